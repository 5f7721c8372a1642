#pragma once
#include <filesystem>
#include <functional>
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

// The temporary files of writeFileAtomically that a killed program left in
// `dir` for files whose name ends with `suffix`: one that `complete` accepts
// and that is newer than its file takes the file's place, any other is
// removed. Only for a folder no other program writes meanwhile.
void settleInterruptedWrites(const std::filesystem::path& dir, const std::string& suffix,
                             const std::function<bool(const std::filesystem::path&)>& complete);

}  // namespace ohm::Paths
