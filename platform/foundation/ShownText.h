#pragma once
// Names the user typed, as they are shown and used for files: format
// characters (bidirectional overrides and isolates, zero-width marks) go, so
// "\u202Egnp.exe" cannot pass for "exe.png".
#include <QString>

namespace ohm {

bool isFormatCharacter(char32_t c);
QString shownName(const QString& name);

}  // namespace ohm
