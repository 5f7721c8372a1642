#pragma once
// The texts of the dual-tone, settings and saved-configurations pages, looked
// up by key in the app language; keys of the other generator tables fall
// through to them.
#include <QString>
#include <vector>

namespace PageStrings {
QString text(const char* key);
QString text(const char* key, const char* language);
std::vector<const char*> keys();
}  // namespace PageStrings
