#pragma once
// Saved-calculation records ("CalcData") in their own SQLite file. Every
// change is durable when the call returns; a failed one is reported, never
// thrown. Changes are announced through NotificationCenter under
// ObjectStore::didChangeNotification (sender: the store that made the change,
// user info "file": the store file's path as std::string), so every store
// open on the same file can refresh; observeChanges() wraps that. A store is
// used by one thread at a time.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/NotificationCenter.h"

namespace ohm {

struct CalcRecord {
    int64_t identifier = 0;
    std::string savedName;
    std::string savedData;  // the saved-calculation string; its first field is the storage prefix
    std::chrono::system_clock::time_point timeStamp;
};

class ObjectStore {
public:
    static constexpr const char* didChangeNotification = "OhmObjectStoreDidChange";
    static constexpr int schemaVersion = 3;

    // Opens (or creates) the file. A file that cannot be opened or is corrupt
    // is moved aside and a fresh one started; one that may only be read is
    // opened read-only. See takeNotices().
    explicit ObjectStore(const std::filesystem::path& file = defaultFile());
    ~ObjectStore();
    ObjectStore(const ObjectStore&) = delete;
    ObjectStore& operator=(const ObjectStore&) = delete;

    // Paths::dataDirectory()/"Ohmquill.sqlite".
    static std::filesystem::path defaultFile();

    // Reads the whole file once on a thread of its own, after the start: an
    // opening meanwhile does not check it, and none after this process's
    // own writes does. What fails the check is checked (and set aside) by
    // the next opening.
    static void checkInBackground(const std::filesystem::path& file = defaultFile());
    // For tests and benchmarks: whole-file checks begun, and background
    // checks ended, in this process.
    static std::atomic<int>& wholeFileChecks();
    static std::atomic<int>& checksDone();
    // For tests: lists read from the index rather than known.
    static std::atomic<int>& listReads();

    bool isOpen() const;
    // Opened from a place this process cannot write: records are listed, every
    // change is refused and reported.
    bool isReadOnly() const;
    // Not writable for now only (a full disk or a disk error at opening): each
    // change tries to open it for writing again.
    bool triesAgain() const;
    std::filesystem::path file() const;

    // Every record, newest (highest identifier) first; empty when the store is not open.
    std::vector<CalcRecord> allRecords() const;
    // The identifiers of the records whose saved string's first field is
    // `prefix`, newest first: all a long list needs before it shows a row.
    std::vector<int64_t> identifiersOf(const std::string& prefix) const;
    // Those records with identifiers from `newest` down to `oldest`, newest
    // first, with their saved strings left empty: a list of names and times
    // reads a string only when it is loaded (savedData).
    std::vector<CalcRecord> recordsWithoutDataOf(const std::string& prefix, int64_t newest = INT64_MAX,
                                                 int64_t oldest = INT64_MIN) const;
    // The names of `prefix`'s records that hold the characters of `text` in
    // that order, whatever lies between them: among them every name that reads
    // as `text` once its format characters are dropped.
    std::vector<std::string> namesHolding(const std::string& prefix, const std::string& text) const;
    // The saved string of one record; nothing when no record has the identifier.
    std::optional<std::string> savedData(int64_t identifier) const;
    // Stores a record with the identifier one above the highest in the store
    // (1 in an empty store) and answers it; nothing on failure.
    std::optional<int64_t> insert(const std::string& savedName, const std::string& savedData,
                                  std::chrono::system_clock::time_point timeStamp = std::chrono::system_clock::now());
    // False when the write failed; true also when no record has the identifier.
    bool rename(int64_t identifier, const std::string& savedName);
    bool remove(int64_t identifier);

    // Called after every change made to this file by any store.
    [[nodiscard]] Observation observeChanges(std::function<void()> callback) const;

    // Messages meant for the user (file set aside, write failed), taken once.
    std::vector<std::string> takeNotices();
    // Called for each failure, besides the notice.
    void setErrorHandler(std::function<void(const std::string&)> handler);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace ohm
