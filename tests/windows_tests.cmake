# The tests of a Windows build, included by CMakeLists.txt in place of its Linux part.
set(TODOFUKEN_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH
    "GoogleTest's source (Debian's googletest), built with the tests for Windows")
# It names its libraries GTest::gtest and GTest::gtest_main, as the installed package does.
add_subdirectory(${TODOFUKEN_GOOGLETEST_SOURCE} googletest EXCLUDE_FROM_ALL SYSTEM)

# Wine keeps its Windows in a prefix of the build's own, made at the first test, and opens no
# window on any display. Its user folders lead into a home of the build's own, and it writes no
# menu entries: the tests leave the desktop they run from as it was.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/wine-home)
set(wine_environment
    WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix
    HOME=${CMAKE_BINARY_DIR}/wine-home
    WINEDEBUG=-all
    WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=
    DISPLAY=)

# todofuken_add_test(NAME SOURCES ...): as on Linux, one GoogleTest program, labelled unit; it
# runs without an application object.
function(todofuken_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
    add_dependencies(${name} todofuken_runtime_dlls)
    add_test(NAME ${name} COMMAND ${name})
    # The first test makes Wine's prefix, which takes a while on a busy machine.
    set_tests_properties(${name} PROPERTIES LABELS unit TIMEOUT 180
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} ENVIRONMENT "${wine_environment}"
        RESOURCE_LOCK wine_prefix)
endfunction()
