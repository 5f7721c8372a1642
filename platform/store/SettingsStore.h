#pragma once
// The key-value settings store: every set is durable when it returns (one
// SQLite row per key, WAL journal), reads come from memory. Absent keys are
// distinct from every value; registered defaults answer reads for absent keys
// without being stored.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Value.h"

namespace ohm {

class SettingsStore {
public:
    // Opens (or creates) the store file. Only a file SQLite finds corrupt (or
    // not a database at all) is moved aside and a fresh one started; one that
    // cannot be written (full disk, permissions, I/O errors) is read from and
    // never replaced. See takeNotices().
    explicit SettingsStore(const std::filesystem::path& file);
    // A store kept in memory only (nothing durable); used when no data
    // directory has been set up.
    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The process-wide store. Until openStandard() it is an in-memory store.
    static SettingsStore& standard();
    // Opens dataDir/settings.sqlite as the process-wide store.
    static SettingsStore& openStandard(const std::filesystem::path& dataDir);
    static void closeStandard();

    Value objectForKey(std::string_view key) const;
    std::optional<std::string> stringForKey(std::string_view key) const;
    double doubleForKey(std::string_view key) const;
    float floatForKey(std::string_view key) const;
    int64_t integerForKey(std::string_view key) const;
    bool boolForKey(std::string_view key) const;
    std::optional<Array> arrayForKey(std::string_view key) const;
    std::optional<Dictionary> dictionaryForKey(std::string_view key) const;
    bool hasObject(std::string_view key) const;  // stored, not merely registered

    // Each returns false (and reports) when the write could not be made
    // durable; the value is kept in memory either way.
    bool setObject(const Value& value, std::string_view key);  // absent removes
    bool setString(std::string_view value, std::string_view key) { return setObject(Value(value), key); }
    bool setDouble(double value, std::string_view key) { return setObject(Value(value), key); }
    bool setFloat(float value, std::string_view key) { return setObject(Value(value), key); }
    bool setInteger(int64_t value, std::string_view key) { return setObject(Value(static_cast<long long>(value)), key); }
    bool setBool(bool value, std::string_view key) { return setObject(Value(value), key); }
    bool removeObjectForKey(std::string_view key);

    void registerDefaults(const Dictionary& defaults);
    // Moves on with every value or default set or removed in any store, and
    // with every store opened or closed: what a reader took from a store
    // holds while this stays the same.
    static uint64_t revision();
    // Writes are durable already; this only checkpoints the journal.
    bool synchronize();
    // The journal is also checkpointed (and cut back) once writes pause this long.
    static double checkpointPauseSeconds();

    std::vector<std::string> allKeys() const;
    // Transactions written to the file so far: a write outside a batch is
    // one, a batch one however many keys it holds.
    uint64_t commits() const;
    std::filesystem::path file() const;

    // Messages meant for the user at start-up (store set aside, read-only,
    // found empty), taken once. Failed writes are told through the handlers.
    std::vector<std::string> takeNotices();
    // Called for each failed write.
    void setErrorHandler(std::function<void(const std::string&)> handler);

    // Values whose last write failed are kept in memory and written again
    // with the next write that works, or by retryUnsaved().
    // What keeps a data folder from being one, so that nothing can be kept in
    // it however often a write is tried: a file where it should be (or on its
    // way), a link to nothing, a link that leads back to itself.
    enum class FolderFault { None, File, DanglingLink, LinkLoop };
    static FolderFault folderFault(const std::filesystem::path& folder);
    struct WriteState {
        bool failing = false;
        bool diskFull = false;
        std::string why;  // SQLite's message for the last failure
        // What stands where the data folder should be (a file, a link to
        // nothing, a link loop): nothing is kept until another one is chosen.
        FolderFault folderFault = FolderFault::None;
        std::string folder;
    };
    WriteState writeState() const;
    // True when every value (and every kept file) is durable (again).
    bool retryUnsaved();
    // Values and files changed in this run that are not on the disk.
    size_t unsavedCount() const;

    // A file of the data folder (a note's drawing) written through the store:
    // when the write fails its bytes are kept, told like a failed setting and
    // written with the retries. keptFile answers bytes not written yet;
    // removeFile drops them together with the file.
    bool writeFile(const std::filesystem::path& file, std::string bytes);
    std::optional<std::string> keptFile(const std::filesystem::path& file) const;
    bool removeFile(const std::filesystem::path& file);
    // Called when writes start failing, on each further failure, and once
    // when they work again.
    void setWriteStateHandler(std::function<void(const WriteState&)> handler);

    // A file removed, or another put in its place, while the store is open
    // is noticed at the next write (or by checkFile): a fresh file gets every
    // value held, the one put there is kept aside, and the handler (else the
    // notices) is told. checkFile answers whether that happened.
    bool checkFile();
    void setFileHandler(std::function<void(const std::string&)> handler);

    struct Impl;

private:
    friend class BatchWrite;
    std::unique_ptr<Impl> impl_;
};

// Groups bulk rewrites into one transaction, committed when it goes out of
// scope. Nested batches join the outer one.
class BatchWrite {
public:
    explicit BatchWrite(SettingsStore& store = SettingsStore::standard());
    ~BatchWrite();
    BatchWrite(const BatchWrite&) = delete;
    BatchWrite& operator=(const BatchWrite&) = delete;

private:
    SettingsStore& store_;
};

}  // namespace ohm
