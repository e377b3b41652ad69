/*
 * Joins the shown captions, then each prefecture name in table order, into one UTF-8 string with
 * nothing between them, so repeated characters simply appear repeatedly.
 */
#include "quiz/shown_text.h"

#include "quiz/prefecture_table.h"

namespace quiz::shown_text {

std::string allText() {
    std::string text;
    for (const char* shown :
         {kMainWindowCaption, kTitleWindowCaption, kQuestionCaption, kStartCaption, kHideMapCaption,
          kShowMapCaption, kSecondsUnit, kNumberCharacters})
        text += shown;
    for (const PrefectureRow& row : kPrefectures)
        text += row.name;
    return text;
}

} // namespace quiz::shown_text
