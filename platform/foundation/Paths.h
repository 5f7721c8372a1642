#pragma once
#include <filesystem>
#include <string>

namespace ohm::Paths {

// The data directory: set by --data-dir, else $OHMQUILL_DATA_DIR, else
// ~/.local/share/Ohmquill. Created on first use.
std::filesystem::path dataDirectory();
void setDataDirectory(const std::filesystem::path& dir);
// dataDirectory()/Documents, created on first use.
std::filesystem::path documentsDirectory();

// A file name safe to create inside a folder of ours: no separators, no
// "..", no control or format characters (a right-to-left override would
// show "exe.png" for "gnp.exe"). Empty when nothing usable is left.
std::string sanitisedFileName(const std::string& name);

// Writes through a temporary file, flushed to the disk, and a rename, so a
// crash or power loss leaves the old file or the new one, never half of one.
// On failure errno says why.
bool writeFileAtomically(const std::filesystem::path& file, const std::string& bytes);

}  // namespace ohm::Paths
