# A Windows program finds the DLLs it needs in its own folder, and Qt's setup puts every program
# of a Windows build in the top of the build folder: the build copies there the DLLs of Qt (and
# its platform plugin, into platforms/), of the sound file library and of the compiler's runtime,
# so that the program and the tests run from the build folder, under Wine on this machine.
set(runtime_dlls $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>)
find_file(TODOFUKEN_SNDFILE_DLL NAMES libsndfile.dll libsndfile-1.dll
    PATHS ${SNDFILE_PREFIX}/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
list(APPEND runtime_dlls ${TODOFUKEN_SNDFILE_DLL})
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    list(APPEND runtime_dlls ${path})
endforeach()
set(program_folder ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
add_custom_target(todofuken_runtime_dlls ALL
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${runtime_dlls} ${program_folder}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${program_folder}/platforms
    COMMAND ${CMAKE_COMMAND} -E copy_if_different
            $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> ${program_folder}/platforms
    COMMENT "Copying the DLLs the programs need beside them"
    VERBATIM)
