# The tests of a Windows build, included by CMakeLists.txt in place of its Linux part.
set(TODOFUKEN_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH
    "GoogleTest's source (Debian's googletest), built with the tests for Windows")
# It names its libraries GTest::gtest and GTest::gtest_main, as the installed package does.
add_subdirectory(${TODOFUKEN_GOOGLETEST_SOURCE} googletest EXCLUDE_FROM_ALL SYSTEM)

# The DLLs a test needs, for Wine to find: Qt's and the other libraries' from the prefixes the
# build was given, and the compiler's runtime.
set(dll_folders)
foreach(prefix IN LISTS CMAKE_PREFIX_PATH)
    list(APPEND dll_folders ${prefix}/bin)
endforeach()
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
    OUTPUT_VARIABLE libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
    OUTPUT_VARIABLE winpthread OUTPUT_STRIP_TRAILING_WHITESPACE)
foreach(dll ${libstdcxx} ${winpthread})
    get_filename_component(folder ${dll} DIRECTORY)
    list(APPEND dll_folders ${folder})
endforeach()
list(TRANSFORM dll_folders PREPEND "Z:")
list(JOIN dll_folders "\\;" wine_path)

# Wine keeps its Windows in a prefix of the build's own, made at the first test, and opens no
# window on any display.
set(wine_environment
    WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix
    WINEPATH=${wine_path}
    WINEDEBUG=-all
    WINEDLLOVERRIDES=mscoree,mshtml=
    DISPLAY=)

# todofuken_add_test(NAME SOURCES ...): as on Linux, one GoogleTest program, labelled unit; it
# runs without an application object.
function(todofuken_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
    add_test(NAME ${name} COMMAND ${name})
    # The first test makes Wine's prefix, which takes a while on a busy machine.
    set_tests_properties(${name} PROPERTIES LABELS unit TIMEOUT 180
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} ENVIRONMENT "${wine_environment}"
        RESOURCE_LOCK wine_prefix)
endfunction()
