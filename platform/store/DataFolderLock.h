#pragma once
// One program per data folder: a lock file in the folder, held while this
// object lives, so a second program cannot write stale values over the
// first one's. A later start on the same folder asks the holder, through a
// local socket named after the folder, to bring its window forward.
#include <filesystem>
#include <functional>
#include <memory>

namespace ohm {

class DataFolderLock {
public:
    explicit DataFolderLock(const std::filesystem::path& dir);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Another live program holds the folder. A folder where no lock file can
    // be made at all (read-only) is not in use: the stores open it read-only.
    bool inUse() const;
    static std::filesystem::path lockFile(const std::filesystem::path& dir);
    // The folder removed (or its lock file) while the program runs: takes the
    // lock again on a new file, and listens again, so a later start still
    // finds the folder held and this program to raise. False when the lock
    // is not held now.
    bool holdAgain();
    // In the holder (needs the event loop): a file of the folder added or
    // removed, or the folder itself removed, is noticed at once; the lock is
    // taken again first when its file went, then `changed` is called, for
    // what else belongs in the folder.
    void watch(std::function<void()> changed);

    // In the holder: called when a later start asks (needs the event loop).
    // Listening starts with the first call: make it as soon as the lock is
    // held, so a start at the same instant finds the holder.
    void onRaiseRequest(std::function<void()> raise);
    // In a later start: asks the holder to raise its window; false when no
    // holder listens or answers within about two seconds.
    static bool askHolderToRaise(const std::filesystem::path& dir);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace ohm
