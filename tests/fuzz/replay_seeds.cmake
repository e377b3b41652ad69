# cmake -DSEEDS=folder -DCOMMAND=fuzzer;option;... -P replay_seeds.cmake
# Runs the fuzzer's replay of the seed folder and fails when it fails, or when it read other than
# every seed written there: on an empty or a missing folder libFuzzer runs all the same.
file(GLOB seed_files "${SEEDS}/*")
list(LENGTH seed_files seed_count)
if(seed_count EQUAL 0)
    message(FATAL_ERROR "no seeds in ${SEEDS}")
endif()
execute_process(COMMAND ${COMMAND} ${SEEDS} RESULT_VARIABLE result OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
message("${output}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the replay failed: ${result}")
endif()
if(NOT output MATCHES "INFO: seed corpus: files: ${seed_count} ")
    message(FATAL_ERROR "the replay did not read the ${seed_count} seeds")
endif()
