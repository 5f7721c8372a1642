#pragma once
// Names and places for store files that cannot be used: they are kept beside
// the store, never deleted and never renamed onto another kept file.
#include <filesystem>
#include <string>

namespace ohm::store {

// file + "." + tag + "-<local time>", with "-n" added while that name is taken.
std::filesystem::path freeAsideName(const std::filesystem::path& file, const std::string& tag);

// Moves the file and its journal files ("-wal", "-shm", "-journal") to
// freeAsideName(); the chosen path, or empty when the file could not be moved.
std::filesystem::path moveAside(const std::filesystem::path& file, const std::string& tag);

// True when the file's folder holds anything of ours besides the file and its
// journals (another store, documents): a store found empty was not new.
bool hasOtherData(const std::filesystem::path& file);

// True when the file (or, while it does not exist, its folder) cannot be
// written by this process although it can be read: the store opens read-only.
bool isReadOnlyPlace(const std::filesystem::path& file);

// The SQLite URI that opens the file read-only: mode "ro", or "immutable"
// when not even a journal beside it can be opened.
std::string readOnlyUri(const std::filesystem::path& file, const std::string& mode);

}  // namespace ohm::store
