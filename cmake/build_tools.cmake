# Programs that the build runs to make parts of the program: they must run on this machine. A
# build for this machine makes them and lists them in build-tools.cmake in its folder; a build for
# another system (Windows) makes none and takes them, under the same names, from such a build,
# whose list TODOFUKEN_BUILD_TOOLS names.
if(CMAKE_CROSSCOMPILING)
    set(TODOFUKEN_BUILD_TOOLS "" CACHE FILEPATH
        "build-tools.cmake of a build for this machine, whose programs this build runs")
    if(NOT EXISTS "${TODOFUKEN_BUILD_TOOLS}")
        message(FATAL_ERROR "A build for another system needs TODOFUKEN_BUILD_TOOLS: the "
            "build-tools.cmake of a build for this machine (tools/build-windows.sh makes one)")
    endif()
    include(${TODOFUKEN_BUILD_TOOLS})
endif()

# todofuken_add_build_tool(NAME SOURCES source... LIBRARIES library...)
# Adds the program to this machine's build; in a build for another system the name stands for
# the program of this machine's build.
function(todofuken_add_build_tool name)
    if(CMAKE_CROSSCOMPILING)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    set_property(GLOBAL APPEND PROPERTY TODOFUKEN_BUILD_TOOL_TARGETS ${name})
endfunction()

# Called once every tool is added.
function(todofuken_export_build_tools)
    if(NOT CMAKE_CROSSCOMPILING)
        get_property(tools GLOBAL PROPERTY TODOFUKEN_BUILD_TOOL_TARGETS)
        export(TARGETS ${tools} FILE ${PROJECT_BINARY_DIR}/build-tools.cmake)
    endif()
endfunction()
