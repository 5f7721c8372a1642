#pragma once
// What the saved-calculations store's sources share: its statements, the
// stamps that tell whether anyone wrote a file, what this process knows of
// each file, and the store's own state. The store's sources include it, no
// other file.
#include <sqlite3.h>

#include <sys/types.h>

#include <climits>
#include <ctime>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/store/ObjectStore.h"

namespace ohm {

namespace calcstore {

// The first field of a saved string: the storage prefix of the calculator that saved it.
inline std::string_view storagePrefix(std::string_view saved) { return saved.substr(0, saved.find(';')); }

// The functions the queries and the migration use, on every connection.
bool addFunctions(sqlite3* db);

class Statement {
public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return rc_ == SQLITE_OK && stmt_; }
    sqlite3_stmt* get() const { return stmt_; }
    bool bindText(int index, const std::string& s) {
        if (s.size() > static_cast<size_t>(INT_MAX))
            return false;
        return sqlite3_bind_text(stmt_, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    }
    bool bindInt(int index, int64_t v) { return sqlite3_bind_int64(stmt_, index, v) == SQLITE_OK; }
    int step() { return sqlite3_step(stmt_); }
    void reset() { sqlite3_reset(stmt_); }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_ERROR;
};

inline std::string columnText(sqlite3_stmt* stmt, int col) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt, col))) : std::string();
}

// What a file and its journal looked like before it was opened: equal
// stamps mean no one wrote to either in between.
struct FileStamp {
    struct Part {
        dev_t dev = 0;
        ino_t ino = 0;
        off_t size = -1;
        timespec mtime{}, ctime{};
        // Alike but perhaps for the change time.
        bool sameWrites(const Part& o) const {
            return dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
                   mtime.tv_nsec == o.mtime.tv_nsec;
        }
        bool operator==(const Part& o) const {
            return sameWrites(o) && ctime.tv_sec == o.ctime.tv_sec && ctime.tv_nsec == o.ctime.tv_nsec;
        }
    };
    Part db, wal;  // a journal that does not exist keeps size -1
    timespec taken{};  // when the stamp was read; not compared
    bool operator==(const FileStamp& o) const { return db == o.db && wal == o.wal; }

    static std::optional<FileStamp> of(const std::filesystem::path& file);
    // A write in the same clock tick as the one before may leave the time
    // as it was; a file written in the two seconds before the stamp (the
    // coarsest clock a file system keeps) is therefore never taken as unchanged.
    bool settled() const;

private:
    static bool read(const std::filesystem::path& file, Part& p);
};

// The files this process found sound, by path: the whole-file check reads
// every page (about 30 ms at 50,000 records), so a file is checked once per
// run, in the background after the start, and again whenever anything but
// this process has changed it since.
class CheckedFiles {
public:
    // Sound as it stands, or being checked in the background now: an
    // opening does not check it again.
    static bool passed(const std::string& path, const FileStamp& stamp);
    static void remember(const std::string& path, const FileStamp& stamp);
    // After this process's own write to a file it held sound: sound still.
    static void wroteSound(const std::string& path, const FileStamp& stamp);
    // What was known before is what this check finds out again.
    static bool begin(const std::string& path);
    // The background check's answer; a stamp this process wrote meanwhile stays.
    static void finish(const std::string& path, const std::optional<FileStamp>& stamp, bool sound);
};

// Lists being read from the index. The whole-file check in the background
// gives way to them: on two cores the two would share the processor, and
// the list is what the user waits for. A check running when a list read
// begins is stopped, and run again from its start once no list is read.
class ListReads {
public:
    ListReads();
    ~ListReads();
    ListReads(const ListReads&) = delete;
    ListReads& operator=(const ListReads&) = delete;
};

// The identifier lists read last, with the file's stamp then: a list opened
// again over an unchanged file takes its list instead of reading every entry
// of the index again (about 4 ms at 50,000 records). The background check
// reads every list of the file once it found it sound ("complete": a prefix
// without a list has no records), and this process's own writes keep them
// as they are, so an opening after the start or after a save reads none.
// Any other write changes the stamp; a file written (by another) in the last
// two seconds is never taken as unchanged.
class KnownList {
public:
    using Lists = std::unordered_map<std::string, std::vector<int64_t>>;
    static std::optional<std::vector<int64_t>> find(const std::string& path, const std::string& prefix,
                                                    const FileStamp& now);
    // One list read at `stamp`: beside the others read at that stamp.
    static void keep(const std::string& path, const std::string& prefix, const FileStamp& stamp,
                     const std::vector<int64_t>& ids);
    static void keepAll(const std::string& path, const FileStamp& stamp, Lists lists);
    // This process wrote the file, which stood at `before` and now at
    // `after`: the lists known of it `before` take the write. A rename or a
    // closing (Write::None) changes only their stamp.
    enum class Write { None, Insert, Remove };
    static void wrote(const std::string& path, const FileStamp& before, const FileStamp& after, Write what,
                      int64_t id = 0, const std::string& prefix = {});
    // Unchanged: the same file, and its journal the same or empty (each
    // opening makes an empty journal anew, and the last closing removes it).
    // The journal's change time is not compared: SQLite gives the journal
    // the file's owner again whenever a connection opens it as root, which
    // moves that time and nothing else.
    static bool same(const FileStamp& a, const FileStamp& b);
};

// Foreign: a CalcData table without the columns every version has.
enum class OpenResult { Ok, Damaged, Foreign, TooNew, Failed };

}  // namespace calcstore

struct ObjectStore::Impl {
    std::filesystem::path file;
    std::string fileKey;  // compared with the notification's "file"
    sqlite3* db = nullptr;
    bool readOnly = false;  // a file this process may read but not write
    bool prefixColumn = false;  // version 3 on; a file opened read-only may be older
    bool retryOpen = false;  // could not be opened for writing now: tried again with each change
    bool sound = false;      // found sound (or being checked) when it opened: its own writes keep it so
    bool tooNew = false;     // written by a newer version: left untouched, never written
    std::string lastOpenError;
    int lastOpenCode = SQLITE_OK;
    std::vector<std::string> notices;
    std::function<void(const std::string&)> errorHandler;

    ~Impl() { close(); }

    void close();

    // After each write of this store: a file found sound when it opened
    // stays so, and the lists known of it take the write (done(), before
    // the change is announced and lists are read again).
    struct OwnWrite {
        explicit OwnWrite(Impl& impl);
        ~OwnWrite();
        void done(calcstore::KnownList::Write what, int64_t id = 0, const std::string& prefix = {}) const;
        Impl& impl_;
        const std::optional<calcstore::FileStamp> before_;
    };

    void report(const std::string& message);
    std::string lastError() const { return db ? sqlite3_errmsg(db) : "not open"; }
    bool exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    static bool isDamage(int rc) {
        rc &= 0xff;
        return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
    }

    // Opening, checking and migrating the file.
    calcstore::OpenResult tryOpen(const char* readOnlyMode = nullptr);
    calcstore::OpenResult openOnce(const char* readOnlyMode);
    bool hasTable();
    bool hasOtherTables();
    bool hasKnownColumns();
    bool runStep(std::initializer_list<const char*> statements, int toVersion);
    bool migrate(int version);
    void open();
    void openReadOnly();
    std::string readOnlyText() const;
    bool holdsRecords();
    bool reopen();

    // A damaged or foreign file set aside, and what still reads of it.
    std::filesystem::path moveAside();
    size_t salvageInto(const std::filesystem::path& kept);
    void reportSetAside(const std::filesystem::path& kept, bool foreign, size_t recovered);

    // Writing.
    bool writable();
    static std::string diskFullText();
    void writeFailed(std::string why = {});
    void changed(const ObjectStore* sender);
};

}  // namespace ohm
