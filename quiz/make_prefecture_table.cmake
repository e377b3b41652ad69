# Writes the C++ prefecture table from prefectures.tsv, so that the program, the picture
# generator and the map data tool all read the same facts.
#   cmake -DTABLE=prefectures.tsv -DOUTPUT=prefecture_table.cpp -P make_prefecture_table.cmake
file(STRINGS "${TABLE}" lines ENCODING UTF-8 REGEX "^[^#]")
set(number "(0|[1-9][0-9]*)")
set(row_pattern "^${number}\t([^\t\"\\]+)\t[A-Za-z]+\t${number}\t${number}\t${number}\t${number}\t#([0-9A-F]+)$")
set(rows "")
set(expected 0)
foreach(line IN LISTS lines)
    if(NOT line MATCHES "${row_pattern}")
        message(FATAL_ERROR "${TABLE}: not a prefecture line: ${line}")
    endif()
    string(LENGTH "${CMAKE_MATCH_7}" fill_digits)
    if(NOT CMAKE_MATCH_1 EQUAL expected OR NOT fill_digits EQUAL 6)
        message(FATAL_ERROR "${TABLE}: expected index ${expected} with a #RRGGBB fill: ${line}")
    endif()
    math(EXPR expected "${expected} + 1")
    string(APPEND rows "    {\"${CMAKE_MATCH_2}\", ${CMAKE_MATCH_3}, ${CMAKE_MATCH_4}, "
        "${CMAKE_MATCH_5}, ${CMAKE_MATCH_6}, 0x${CMAKE_MATCH_7}},\n")
endforeach()
if(NOT expected EQUAL 47)
    message(FATAL_ERROR "${TABLE}: 47 prefectures expected, found ${expected}")
endif()
file(CONFIGURE OUTPUT "${OUTPUT}" @ONLY CONTENT [[
// Written by the build from quiz/prefectures.tsv; change the facts there.
#include "quiz/prefecture_table.h"

namespace quiz {

const std::array<PrefectureRow, kPrefectureCount> kPrefectures = {{
@rows@}};

} // namespace quiz
]])
