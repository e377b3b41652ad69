#pragma once

// The program's Japanese font: the face the desktop falls back to for Japanese, cut down at build
// time to the characters the program shows and embedded in it.
namespace assets {

// Puts the embedded face behind the application's default font. The default face still draws
// the Latin letters, digits and spaces; the Japanese characters, which it lacks, come from the
// embedded face instead of the desktop's fallback, whose font file is then never read. Text
// looks as it does with the fallback. On Windows, whose interface font differs from machine to
// machine, the embedded face draws all of the text. Only the first call does anything.
void useJapaneseFont();

} // namespace assets
