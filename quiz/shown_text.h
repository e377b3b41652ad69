#pragma once

#include <string>

// Every text the program shows is written here or is a prefecture name of the table. The build
// makes the program's Japanese font from exactly these characters, so a text written anywhere
// else could show a character that the font lacks.
namespace quiz::shown_text {

inline constexpr const char* kMainWindowCaption = "都道府県パズル";
inline constexpr const char* kTitleWindowCaption = "Copy Right";
// The start button's caption as designed, and after the first finished game.
inline constexpr const char* kQuestionCaption = "問　題";
inline constexpr const char* kStartCaption = "スタート";
inline constexpr const char* kHideMapCaption = "非表示";
inline constexpr const char* kShowMapCaption = "表示";
// A time is a space, the seconds and this unit: " 125秒".
inline constexpr const char* kSecondsUnit = "秒";
// What counts and times are written with.
inline constexpr const char* kNumberCharacters = " 0123456789";

// All the texts above and every prefecture name, one after another, in UTF-8.
std::string allText();

} // namespace quiz::shown_text
