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

// A mark beside the store, made once it has held data, so that a store found
// empty later is told as lost only when something was there to lose.
void markHeldData(const std::filesystem::path& file);
bool heldData(const std::filesystem::path& file);

// What a failed open created: the file (still empty) and its journals.
// Nothing that existed before the open is touched.
struct CreatedFiles {
    explicit CreatedFiles(const std::filesystem::path& file);
    void removeIfEmpty() const;
    std::filesystem::path file;
    bool existed[4] = {};  // the file, "-wal", "-shm", "-journal"
};

// SQLite's answer for a write, the disk named when it is full. A full disk
// may also come back as an I/O error on the journal; the free space decides.
bool diskFull(int sqliteCode, const std::filesystem::path& file);

// True when the file (or, while it does not exist, its folder) cannot be
// written by this process although it can be read: the store opens read-only.
bool isReadOnlyPlace(const std::filesystem::path& file);

// True when the folder of the file may be written (so only the file itself is read-only).
bool folderWritable(const std::filesystem::path& file);

// The SQLite URI that opens the file read-only: mode "ro", or "immutable"
// when not even a journal beside it can be opened.
std::string readOnlyUri(const std::filesystem::path& file, const std::string& mode);

}  // namespace ohm::store
