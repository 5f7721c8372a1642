#pragma once
// Names the user typed, as they are shown and used for files: format
// characters (bidirectional overrides and isolates, zero-width marks) go, so
// "\u202Egnp.exe" cannot pass for "exe.png".
#include <QString>

namespace ohm {

bool isFormatCharacter(char32_t c);
QString shownName(const QString& name);
// Without control characters (NUL, line breaks, tabs), which a list of
// one-line names shows as boxes.
QString withoutControls(const QString& text);
// A text of several lines (a note): the same, but its line breaks and tabs stay.
QString withoutControlsButLines(const QString& text);
// A one-line name as it is shown: shownName without control characters.
QString shownLine(const QString& name);
// At most `length` UTF-16 units of `text`, never half a character.
QString cutBetweenCharacters(const QString& text, int length);

}  // namespace ohm
