# cmake -DSEED_COUNT=N -DCOMMAND=fuzzer;option;...;folder -P replay_seeds.cmake
# Runs the fuzzer's replay of the seed folder and fails when it fails, or when it read other than
# the N seeds written there: on an empty or a missing folder libFuzzer runs all the same.
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE result OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
message("${output}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the replay failed: ${result}")
endif()
if(NOT output MATCHES "INFO: seed corpus: files: ${SEED_COUNT} ")
    message(FATAL_ERROR "the replay did not read the ${SEED_COUNT} seeds")
endif()
