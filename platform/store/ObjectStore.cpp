#include "platform/store/ObjectStore.h"

#include <sqlite3.h>

#include <sched.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <initializer_list>
#include <mutex>
#include <set>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>

#include <QThreadPool>

#include "platform/foundation/Lang.h"
#include "platform/foundation/Paths.h"
#include "platform/store/Salvage.h"
#include "platform/store/SetAside.h"

namespace fs = std::filesystem;

namespace ohm {

namespace {

// Version 1 kept the time stamp as REAL seconds and allowed NULL columns;
// version 2 keeps whole milliseconds and every record holds all four values;
// version 3 keeps each record's storage prefix (the saved string's first
// field) in a column of its own, indexed with what a list shows, so that
// one calculator's list is read from the index instead of from every saved
// string.
constexpr const char* kCreateCurrent =
    "CREATE TABLE CalcData ("
    " id INTEGER PRIMARY KEY NOT NULL,"
    " savedName TEXT NOT NULL DEFAULT '',"
    " savedData TEXT NOT NULL DEFAULT '',"
    " timeStamp INTEGER NOT NULL DEFAULT 0,"
    " prefix TEXT NOT NULL DEFAULT '')";

constexpr const char* kCreateIndex =
    "CREATE INDEX CalcDataByPrefix ON CalcData (prefix, id, savedName, timeStamp)";

constexpr const char* kMigrate1To2 =
    "CREATE TABLE CalcData_v2 ("
    " id INTEGER PRIMARY KEY NOT NULL,"
    " savedName TEXT NOT NULL DEFAULT '',"
    " savedData TEXT NOT NULL DEFAULT '',"
    " timeStamp INTEGER NOT NULL DEFAULT 0);"
    "INSERT INTO CalcData_v2 (id, savedName, savedData, timeStamp)"
    " SELECT id, COALESCE(savedName, ''), COALESCE(savedData, ''),"
    " CAST(ROUND(COALESCE(timeStamp, 0) * 1000) AS INTEGER) FROM CalcData;"
    "DROP TABLE CalcData;"
    "ALTER TABLE CalcData_v2 RENAME TO CalcData";

// ohm_storage_prefix is storagePrefix(), which also gives a new record its prefix.
constexpr const char* kMigrate2To3 =
    "ALTER TABLE CalcData ADD COLUMN prefix TEXT NOT NULL DEFAULT '';"
    "UPDATE CalcData SET prefix = ohm_storage_prefix(savedData)";

// The first field of a saved string: the storage prefix of the calculator that saved it.
std::string_view storagePrefix(std::string_view saved) { return saved.substr(0, saved.find(';')); }

void storagePrefixSql(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const std::string_view prefix =
        storagePrefix(p ? std::string_view(p, size_t(sqlite3_value_bytes(argv[0]))) : std::string_view());
    sqlite3_result_text(ctx, prefix.data(), int(prefix.size()), SQLITE_TRANSIENT);
}

constexpr const char* kIdsPointer = "ohm-ids";

// ohm_collect_ids(id, list): appends each id to the std::vector<int64_t> bound as list.
void collectIdsStep(sqlite3_context*, int, sqlite3_value** argv) {
    if (auto* ids = static_cast<std::vector<int64_t>*>(sqlite3_value_pointer(argv[1], kIdsPointer)))
        ids->push_back(sqlite3_value_int64(argv[0]));
}

void collectIdsFinal(sqlite3_context* ctx) { sqlite3_result_null(ctx); }

// ohm_collect_into(id): the same into the vector the function was made with,
// on a connection of its own: no list value passed for every row.
void collectIntoStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
    static_cast<std::vector<int64_t>*>(sqlite3_user_data(ctx))->push_back(sqlite3_value_int64(argv[0]));
}

// The functions the queries and the migration use, on every connection.
bool addFunctions(sqlite3* db) {
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY;
    return sqlite3_create_function(db, "ohm_storage_prefix", 1, flags, nullptr, storagePrefixSql, nullptr,
                                   nullptr) == SQLITE_OK &&
           sqlite3_create_function(db, "ohm_collect_ids", 2, SQLITE_UTF8 | SQLITE_DIRECTONLY, nullptr, nullptr,
                                   collectIdsStep, collectIdsFinal) == SQLITE_OK;
}

int64_t toMillis(std::chrono::system_clock::time_point tp) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(tp.time_since_epoch()).count();
}

std::chrono::system_clock::time_point fromMillis(int64_t ms) {
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::milliseconds(ms)));
}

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

std::string columnText(sqlite3_stmt* stmt, int col) {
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

    static std::optional<FileStamp> of(const fs::path& file) {
        FileStamp s;
        clock_gettime(CLOCK_REALTIME, &s.taken);
        if (!read(file, s.db))
            return std::nullopt;
        fs::path wal = file;
        wal += "-wal";
        read(wal, s.wal);
        return s;
    }
    // A write in the same clock tick as the one before may leave the time
    // as it was; a file written in the two seconds before the stamp (the
    // coarsest clock a file system keeps) is therefore never taken as unchanged.
    bool settled() const {
        // An empty journal holds no write.
        auto old = [&](const Part& p) { return p.size <= 0 || p.mtime.tv_sec + 2 < taken.tv_sec; };
        return old(db) && old(wal);
    }

private:
    static bool read(const fs::path& file, Part& p) {
        struct stat st {};
        if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            return false;
        p = {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
        return true;
    }
};

// The files this process found sound, by path: the whole-file check reads
// every page (about 30 ms at 50,000 records), so a file is checked once per
// run, in the background after the start, and again whenever anything but
// this process has changed it since.
class CheckedFiles {
public:
    // Sound as it stands, or being checked in the background now: an
    // opening does not check it again.
    static bool passed(const std::string& path, const FileStamp& stamp) {
        std::lock_guard lock(mutex());
        if (checking().count(path))
            return true;
        const auto it = map().find(path);
        return it != map().end() && it->second == stamp;
    }
    static void remember(const std::string& path, const FileStamp& stamp) {
        std::lock_guard lock(mutex());
        if (stamp.settled())
            map().insert_or_assign(path, stamp);
        else
            map().erase(path);
    }
    // After this process's own write to a file it held sound: sound still.
    static void wroteSound(const std::string& path, const FileStamp& stamp) {
        std::lock_guard lock(mutex());
        map().insert_or_assign(path, stamp);
    }
    // What was known before is what this check finds out again.
    static bool begin(const std::string& path) {
        std::lock_guard lock(mutex());
        if (!checking().insert(path).second)
            return false;
        map().erase(path);
        return true;
    }
    // The background check's answer; a stamp this process wrote meanwhile stays.
    static void finish(const std::string& path, const std::optional<FileStamp>& stamp, bool sound) {
        std::lock_guard lock(mutex());
        checking().erase(path);
        if (!sound)
            map().erase(path);
        else if (stamp && !map().count(path) && stamp->settled())
            map().insert_or_assign(path, *stamp);
    }

private:
    static std::set<std::string>& checking() {
        static std::set<std::string> s;
        return s;
    }
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    static std::unordered_map<std::string, FileStamp>& map() {
        static std::unordered_map<std::string, FileStamp> m;
        return m;
    }
};

// Lists being read from the index. The whole-file check in the background
// gives way to them: on two cores the two would share the processor, and
// the list is what the user waits for. A check running when a list read
// begins is stopped, and run again from its start once no list is read.
class ListReads {
public:
    ListReads() {
        std::lock_guard lock(mutex());
        ++count();
        if (checking() && !stopped()) {
            sqlite3_interrupt(checking());
            stopped() = true;
        }
    }
    ~ListReads() {
        {
            std::lock_guard lock(mutex());
            --count();
        }
        idle().notify_all();
    }
    ListReads(const ListReads&) = delete;
    ListReads& operator=(const ListReads&) = delete;

    // `read` on the check's connection `db`, between list reads: what it
    // answers once no list read began while it ran.
    template <class Read>
    static auto between(sqlite3* db, const Read& read) {
        sqlite3_progress_handler(db, 1000, stopWhileReading, nullptr);
        for (;;) {
            // A statement kept running meanwhile: SQLite forgets an interrupt
            // when a statement starts on a connection running none, and one
            // that came just before `read` started its own would be lost.
            Statement running(db, "SELECT 1");
            running.step();
            {
                std::unique_lock lock(mutex());
                idle().wait(lock, [] { return count() == 0; });
                checking() = db;
                stopped() = false;
            }
            auto answer = read();
            std::lock_guard lock(mutex());
            checking() = nullptr;
            if (!stopped())
                return answer;
        }
    }

private:
    static int stopWhileReading(void*) {
        std::lock_guard lock(mutex());
        if (count() == 0)
            return 0;
        stopped() = true;
        return 1;
    }
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    static std::condition_variable& idle() {
        static std::condition_variable c;
        return c;
    }
    static int& count() {
        static int n = 0;
        return n;
    }
    static sqlite3*& checking() {
        static sqlite3* db = nullptr;
        return db;
    }
    static bool& stopped() {
        static bool b = false;
        return b;
    }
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
                                                    const FileStamp& now) {
        std::lock_guard lock(mutex());
        const Entry& e = entry();
        if (e.path != path || !same(e.stamp, now))
            return std::nullopt;
        if (const auto it = e.lists.find(prefix); it != e.lists.end())
            return it->second;
        return e.complete ? std::optional<std::vector<int64_t>>(std::in_place) : std::nullopt;
    }
    // One list read at `stamp`: beside the others read at that stamp.
    static void keep(const std::string& path, const std::string& prefix, const FileStamp& stamp,
                     const std::vector<int64_t>& ids) {
        std::lock_guard lock(mutex());
        Entry& e = entry();
        if (e.path != path || !same(e.stamp, stamp))
            e = {path, stamp, {}, false};
        e.lists.insert_or_assign(prefix, ids);
    }
    static void keepAll(const std::string& path, const FileStamp& stamp, Lists lists) {
        std::lock_guard lock(mutex());
        entry() = {path, stamp, std::move(lists), true};
    }
    // This process wrote the file, which stood at `before` and now at
    // `after`: the lists known of it `before` take the write. A rename or a
    // closing (Write::None) changes only their stamp.
    enum class Write { None, Insert, Remove };
    static void wrote(const std::string& path, const FileStamp& before, const FileStamp& after, Write what,
                      int64_t id = 0, const std::string& prefix = {}) {
        std::lock_guard lock(mutex());
        Entry& e = entry();
        if (e.path != path || !same(e.stamp, before))
            return;
        e.stamp = after;
        if (what == Write::Insert) {
            const auto it = e.lists.find(prefix);
            if (it == e.lists.end()) {
                if (e.complete)
                    e.lists.emplace(prefix, std::vector<int64_t>{id});
            } else {
                auto& ids = it->second;  // newest first
                ids.insert(std::lower_bound(ids.begin(), ids.end(), id, std::greater<>()), id);
            }
        } else if (what == Write::Remove) {
            for (auto& [p, ids] : e.lists) {
                const auto at = std::lower_bound(ids.begin(), ids.end(), id, std::greater<>());
                if (at != ids.end() && *at == id) {
                    ids.erase(at);
                    break;
                }
            }
        }
    }
    // Unchanged: the same file, and its journal the same or empty (each
    // opening makes an empty journal anew, and the last closing removes it).
    // The journal's change time is not compared: SQLite gives the journal
    // the file's owner again whenever a connection opens it as root, which
    // moves that time and nothing else.
    static bool same(const FileStamp& a, const FileStamp& b) {
        return a.db == b.db && (a.wal.sameWrites(b.wal) || (a.wal.size <= 0 && b.wal.size <= 0));
    }

private:
    struct Entry {
        std::string path;
        FileStamp stamp;
        Lists lists;
        bool complete = false;
    };
    static Entry& entry() {
        static Entry e;
        return e;
    }
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
};

// Foreign: a CalcData table without the columns every version has.
enum class OpenResult { Ok, Damaged, Foreign, TooNew, Failed };

// Every calculator's list of a file of the current version, newest first,
// read from the index from its end; nothing on an older file or a failure.
std::optional<KnownList::Lists> everyList(sqlite3* db) {
    Statement st(db, "SELECT prefix, id FROM CalcData ORDER BY prefix DESC, id DESC");
    if (!st.ok())
        return std::nullopt;
    KnownList::Lists lists;
    std::vector<int64_t>* ids = nullptr;
    std::string prefix;
    int rc;
    while ((rc = st.step()) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
        const std::string_view now(text ? text : "", size_t(sqlite3_column_bytes(st.get(), 0)));
        if (!ids || now != prefix) {
            prefix.assign(now);
            ids = &lists[prefix];
        }
        ids->push_back(sqlite3_column_int64(st.get(), 1));
    }
    if (rc != SQLITE_DONE)
        return std::nullopt;
    return lists;
}

}  // namespace

struct ObjectStore::Impl {
    fs::path file;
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

    void close() {
        if (!db)
            return;
        // Closing folds the journal into the file: still the file found
        // sound, and still the lists known of it.
        const std::optional<FileStamp> before = FileStamp::of(file);
        sqlite3_close_v2(db);
        db = nullptr;
        const std::optional<FileStamp> after = FileStamp::of(file);
        if (before && after)
            KnownList::wrote(fileKey, *before, *after, KnownList::Write::None);
        if (std::exchange(sound, false) && !readOnly && after)
            CheckedFiles::wroteSound(fileKey, *after);
    }

    // After each write of this store: a file found sound when it opened
    // stays so, and the lists known of it take the write (done(), before
    // the change is announced and lists are read again).
    struct OwnWrite {
        explicit OwnWrite(Impl& impl) : impl_(impl), before_(FileStamp::of(impl.file)) {}
        ~OwnWrite() {
            if (impl_.sound)
                if (const auto after = FileStamp::of(impl_.file))
                    CheckedFiles::wroteSound(impl_.fileKey, *after);
        }
        void done(KnownList::Write what, int64_t id = 0, const std::string& prefix = {}) const {
            if (const auto after = FileStamp::of(impl_.file); before_ && after)
                KnownList::wrote(impl_.fileKey, *before_, *after, what, id, prefix);
        }
        Impl& impl_;
        const std::optional<FileStamp> before_;
    };

    void report(const std::string& message) {
        notices.push_back(message);
        if (errorHandler)
            errorHandler(message);
    }

    std::string lastError() const { return db ? sqlite3_errmsg(db) : "not open"; }

    bool exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    static bool isDamage(int rc) {
        rc &= 0xff;
        return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
    }

    OpenResult tryOpen(const char* readOnlyMode = nullptr) {
        const OpenResult r = openOnce(readOnlyMode);
        if (r != OpenResult::Ok && db) {
            lastOpenError = sqlite3_errmsg(db);
            lastOpenCode = sqlite3_extended_errcode(db);
        }
        if (r != OpenResult::Ok && store::diskFull(lastOpenCode, file))
            lastOpenError = diskFullText();
        return r;
    }

    OpenResult openOnce(const char* readOnlyMode) {
        close();
        prefixColumn = false;
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        const std::optional<FileStamp> before = FileStamp::of(file);
        const bool checked = before && CheckedFiles::passed(fileKey, *before);
        // One thread at a time uses a store: no locking around every call.
        int rc = readOnlyMode ? sqlite3_open_v2(store::readOnlyUri(file, readOnlyMode).c_str(), &db,
                                                SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr)
                              : sqlite3_open_v2(file.string().c_str(), &db,
                                                SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            const int code = db ? sqlite3_extended_errcode(db) : rc;
            lastOpenError = sqlite3_errstr(code);
            lastOpenCode = code;
            close();
            // Something that is no file at all (a folder) stands where the
            // store belongs; a file that merely cannot be opened now is kept.
            if (fs::exists(file, ec) && !fs::is_regular_file(file, ec))
                return OpenResult::Damaged;
            return isDamage(code) ? OpenResult::Damaged : OpenResult::Failed;
        }
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 2000);
        if (!addFunctions(db))
            return OpenResult::Failed;

        int version = 0;
        {
            Statement st(db, "PRAGMA user_version");
            if (!st.ok())
                return isDamage(sqlite3_errcode(db)) ? OpenResult::Damaged : OpenResult::Failed;
            rc = st.step();
            if (rc != SQLITE_ROW)
                return isDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
            version = sqlite3_column_int(st.get(), 0);
        }
        // Room for every page of a long list (50,000 records take 15 MB): the
        // check reads each page once (a small cache recycles pages at a cost
        // of twice the time). Freed when the store closes. The file is not
        // mapped: a list reads only its index pages (about 2 MB at 50,000
        // records), which a new mapping faulted in at every opening, slower
        // than reading them; and a mapped file cut short by another program,
        // or a read error under it, would end the process instead of being
        // reported.
        exec("PRAGMA cache_size = -32768");
        if (!checked) {
            wholeFileChecks().fetch_add(1);
            Statement st(db, "PRAGMA quick_check");
            if (!st.ok())
                return isDamage(sqlite3_errcode(db)) ? OpenResult::Damaged : OpenResult::Failed;
            rc = st.step();
            if (rc != SQLITE_ROW)
                return isDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
            if (columnText(st.get(), 0) != "ok")
                return OpenResult::Damaged;
            if (before)
                CheckedFiles::remember(fileKey, *before);
        }
        sound = true;
        if (version > schemaVersion)
            return OpenResult::TooNew;
        if (hasTable() ? !hasKnownColumns() : hasOtherTables())
            return OpenResult::Foreign;
        if (readOnlyMode) {
            // Nothing can be migrated: version 2 is listed without its prefix
            // column (a full disk may have stopped the step to 3); version 1
            // is not shown.
            prefixColumn = version == schemaVersion;
            return version >= 2 ? OpenResult::Ok : OpenResult::Failed;
        }
        if (!migrate(version))
            return isDamage(sqlite3_errcode(db)) ? OpenResult::Damaged : OpenResult::Failed;
        prefixColumn = true;
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA synchronous=NORMAL");
        return OpenResult::Ok;
    }

    bool hasTable() {
        Statement st(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'CalcData'");
        return st.ok() && st.step() == SQLITE_ROW;
    }

    bool hasOtherTables() {
        Statement st(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
        return st.ok() && st.step() == SQLITE_ROW;
    }

    bool hasKnownColumns() {
        Statement st(db, "PRAGMA table_info(CalcData)");
        int found = 0;
        while (st.ok() && st.step() == SQLITE_ROW) {
            const std::string name = columnText(st.get(), 1);
            found += name == "id" || name == "savedName" || name == "savedData" || name == "timeStamp";
        }
        return found == 4;
    }

    bool runStep(std::initializer_list<const char*> statements, int toVersion) {
        if (!exec("BEGIN IMMEDIATE"))
            return false;
        bool done = true;
        for (const char* sql : statements)
            done = done && exec(sql);
        const std::string setVersion = "PRAGMA user_version = " + std::to_string(toVersion);
        if (done && exec(setVersion.c_str()) && exec("COMMIT"))
            return true;
        exec("ROLLBACK");
        return false;
    }

    // Forward only, one step at a time; each step is one transaction.
    bool migrate(int version) {
        if (version == 0)
            // A file from before versioning holds the version 1 table, if any.
            version = hasTable() ? 1 : 0;
        if (version == 0)
            return runStep({kCreateCurrent, kCreateIndex}, schemaVersion);
        if (version == 1 && !runStep({kMigrate1To2}, 2))
            return false;
        if (version <= 2 && !runStep({kMigrate2To3, kCreateIndex}, 3))
            return false;
        return true;
    }

    // The file kept beside the store; empty when it could not be moved.
    fs::path moveAside() { return store::moveAside(file, "damaged"); }

    // Every record of the kept file that still reads goes into the fresh
    // one, in one transaction: how many.
    size_t salvageInto(const fs::path& kept) {
        const std::vector<store::SalvagedCalc> rows = store::salvageCalculations(kept);
        if (rows.empty() || !exec("BEGIN IMMEDIATE"))
            return 0;
        Statement st(db, "INSERT OR REPLACE INTO CalcData (id, savedName, savedData, timeStamp, prefix)"
                         " VALUES (?1, ?2, ?3, ?4, ?5)");
        bool ok = st.ok();
        for (size_t i = 0; ok && i < rows.size(); ++i) {
            const store::SalvagedCalc& r = rows[i];
            ok = st.bindInt(1, r.identifier) && st.bindText(2, r.savedName) && st.bindText(3, r.savedData) &&
                 st.bindInt(4, r.timeStamp) && st.bindText(5, std::string(storagePrefix(r.savedData))) &&
                 st.step() == SQLITE_DONE;
            st.reset();
        }
        if (ok && exec("COMMIT"))
            return rows.size();
        exec("ROLLBACK");
        return 0;
    }

    void reportSetAside(const fs::path& kept, bool foreign, size_t recovered) {
        QString text = foreign ? Lang::text("The saved calculations file is not one of Ohmquill's. It was kept as \"%1\" "
                                            "in %2 and a new one was started.",
                                            "Die Datei der gespeicherten Berechnungen stammt nicht von Ohmquill. Sie "
                                            "wurde als \"%1\" in %2 aufbewahrt und eine neue angelegt.")
                               : Lang::text("The saved calculations could not be read. The file was kept as \"%1\" in "
                                            "%2 and a new one was started.",
                                            "Die gespeicherten Berechnungen konnten nicht gelesen werden. Die Datei "
                                            "wurde als \"%1\" in %2 aufbewahrt und eine neue angelegt.");
        text = text.arg(QString::fromStdString(kept.filename().string()),
                        QString::fromStdString(kept.parent_path().string()));
        if (recovered == 1)
            text += Lang::text(" 1 calculation was recovered from it.", " 1 Berechnung wurde daraus gerettet.");
        else if (recovered > 1)
            text += Lang::text(QString(" %1 calculations were recovered from it.").arg(recovered),
                               QString(" %1 Berechnungen wurden daraus gerettet.").arg(recovered));
        report(text.toStdString());
    }

    // Shows what a file in a read-only place holds; it is never set aside.
    void openReadOnly() {
        readOnly = true;
        std::error_code ec;
        // A journal that cannot be opened beside the file: read the file alone.
        if (fs::exists(file, ec) && (tryOpen("ro") == OpenResult::Ok || tryOpen("immutable") == OpenResult::Ok)) {
            report(readOnlyText().toStdString());
            return;
        }
        close();
        report(Lang::text("The saved calculations cannot be opened: their folder is read-only.",
                          "Die gespeicherten Berechnungen lassen sich nicht öffnen: ihr Ordner ist schreibgeschützt.")
                   .toStdString());
    }

    QString readOnlyText() const {
        if (store::folderWritable(file))
            return Lang::text("The saved calculations are shown read-only: their file %1 cannot be written, so "
                              "changes will not be kept.",
                              "Die gespeicherten Berechnungen werden nur angezeigt: ihre Datei %1 ist "
                              "schreibgeschützt, Änderungen werden nicht behalten.")
                .arg(QString::fromStdString(file.string()));
        return Lang::text("The saved calculations are shown read-only: their folder cannot be written, so changes "
                          "will not be kept.",
                          "Die gespeicherten Berechnungen werden nur angezeigt: ihr Ordner ist schreibgeschützt, "
                          "Änderungen werden nicht behalten.");
    }

    // False (and told) when nothing may be written.
    bool writable() {
        if (retryOpen && !reopen()) {
            writeFailed(lastOpenError);
            return false;
        }
        if (!readOnly && db)
            return true;
        if (readOnly)
            report(readOnlyText().toStdString());
        else if (tooNew)
            writeFailed(Lang::text("the saved calculations were written by a newer version and are left untouched",
                                   "die gespeicherten Berechnungen stammen von einer neueren Version und bleiben "
                                   "unberührt")
                            .toStdString());
        else
            writeFailed();
        return false;
    }

    static std::string diskFullText() {
        return Lang::text("the disk is full", "der Datenträger ist voll").toStdString();
    }

    bool holdsRecords() {
        Statement st(db, "SELECT 1 FROM CalcData LIMIT 1");
        return st.ok() && st.step() == SQLITE_ROW;
    }

    // Opened for writing at last (space freed, the disk back): true when it worked.
    bool reopen() {
        const store::CreatedFiles created(file);
        if (tryOpen() == OpenResult::Ok) {
            retryOpen = readOnly = false;
            return true;
        }
        const std::string why = lastOpenError;
        close();
        created.removeIfEmpty();
        // Show again what could be shown before.
        if (readOnly && tryOpen("ro") != OpenResult::Ok && tryOpen("immutable") != OpenResult::Ok)
            close();
        lastOpenError = why;
        return false;
    }

    void open() {
        if (store::isReadOnlyPlace(file))
            return openReadOnly();
        std::error_code ec;
        const bool wasEmpty = fs::is_regular_file(file, ec) && fs::file_size(file, ec) == 0;
        const store::CreatedFiles created(file);
        OpenResult result = tryOpen();
        if (result == OpenResult::Damaged || result == OpenResult::Foreign) {
            close();
            const bool foreign = result == OpenResult::Foreign;
            if (const fs::path kept = moveAside(); !kept.empty()) {
                result = tryOpen();
                // Another program's file holds nothing of ours to take.
                reportSetAside(kept, foreign, result == OpenResult::Ok && !foreign ? salvageInto(kept) : 0);
            }
        }
        if (result == OpenResult::Ok) {
            if (holdsRecords())
                store::markHeldData(file);
            if (wasEmpty && store::heldData(file))
                report(Lang::text("The saved calculations file was empty: calculations saved before are lost.",
                                  "Die Datei der gespeicherten Berechnungen war leer: zuvor gespeicherte "
                                  "Berechnungen sind verloren.")
                           .toStdString());
            return;
        }
        close();
        if (result == OpenResult::Failed) {
            // Not the file's fault: tried again with the next change.
            retryOpen = true;
            created.removeIfEmpty();
        }
        if (result == OpenResult::Failed && !created.existed[0]) {
            report(Lang::text("The saved calculations cannot be created (%1). Ohmquill tries again when a "
                              "calculation is saved.",
                              "Die gespeicherten Berechnungen lassen sich nicht anlegen (%1). Ohmquill versucht "
                              "es erneut, wenn eine Berechnung gespeichert wird.")
                       .arg(QString::fromStdString(lastOpenError))
                       .toStdString());
            return;
        }
        if (result == OpenResult::Failed && fs::exists(file, ec)) {
            // A sound file that cannot be written now (full disk, I/O error):
            // show what it holds, change nothing, replace nothing.
            const std::string why = lastOpenError;
            if (tryOpen("ro") == OpenResult::Ok || tryOpen("immutable") == OpenResult::Ok) {
                readOnly = true;
                report(Lang::text("The saved calculations cannot be written (%1). They are shown; Ohmquill tries "
                                  "again when a calculation is saved.",
                                  "Die gespeicherten Berechnungen lassen sich nicht schreiben (%1). Sie werden "
                                  "angezeigt; Ohmquill versucht es erneut, wenn eine Berechnung gespeichert wird.")
                           .arg(QString::fromStdString(why))
                           .toStdString());
                return;
            }
            close();
        }
        tooNew = result == OpenResult::TooNew;
        if (tooNew)
            report(Lang::text("The saved calculations were written by a newer version and are left untouched.",
                              "Die gespeicherten Berechnungen stammen von einer neueren Version und bleiben "
                              "unberührt.")
                       .toStdString());
        else
            report(Lang::text("The saved calculations cannot be opened; saving is not possible.",
                              "Die gespeicherten Berechnungen lassen sich nicht öffnen; Speichern ist nicht "
                              "möglich.")
                       .toStdString());
    }

    void writeFailed(std::string why = {}) {
        if (why.empty())
            why = db && store::diskFull(sqlite3_extended_errcode(db), file) ? diskFullText() : lastError();
        report(Lang::text("The calculation could not be saved: %1", "Die Berechnung konnte nicht gespeichert "
                                                                    "werden: %1")
                   .arg(QString::fromStdString(why))
                   .toStdString());
    }

    void changed(const ObjectStore* sender) {
        NotificationCenter::defaultCenter().post(didChangeNotification, sender, UserInfo{{"file", fileKey}});
    }
};

ObjectStore::ObjectStore(const fs::path& file) : impl_(std::make_unique<Impl>()) {
    impl_->file = file;
    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(file, ec);
    impl_->fileKey = (ec ? file : canonical).string();
    impl_->open();
}

ObjectStore::~ObjectStore() = default;

void ObjectStore::checkInBackground(const fs::path& file) {
    std::error_code ec;
    const fs::path canonical = fs::weakly_canonical(file, ec);
    const std::string key = (ec ? file : canonical).string();
    if (!fs::is_regular_file(file, ec) || !CheckedFiles::begin(key))
        return;
    QThreadPool::globalInstance()->start([file, key] {
        const std::optional<FileStamp> before = FileStamp::of(file);
        bool sound = true;
        std::optional<KnownList::Lists> lists;
        sqlite3* db = nullptr;
        // Read-only and apart from every store: what it finds damaged is set
        // aside by the next opening, which checks again.
        if (sqlite3_open_v2(store::readOnlyUri(file, "ro").c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                            nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(db, 2000);
            wholeFileChecks().fetch_add(1);
            sound = ListReads::between(db, [db] {
                Statement st(db, "PRAGMA quick_check");
                return st.ok() && st.step() == SQLITE_ROW && columnText(st.get(), 0) == "ok";
            });
            if (sound)
                lists = ListReads::between(db, [db] { return everyList(db); });
        } else {
            sound = false;
        }
        if (db)
            sqlite3_close_v2(db);
        const std::optional<FileStamp> after = FileStamp::of(file);
        // Changed by another while it ran: not known either way. The
        // reading connection leaves an empty journal beside the file.
        const bool same = before && after && before->db == after->db &&
                          (before->wal == after->wal || (before->wal.size < 0 && after->wal.size == 0));
        CheckedFiles::finish(key, same ? after : std::nullopt, sound);
        if (lists && before && after && KnownList::same(*before, *after) && before->settled())
            KnownList::keepAll(key, *after, std::move(*lists));
        checksDone().fetch_add(1);
    });
}

std::atomic<int>& ObjectStore::wholeFileChecks() {
    static std::atomic<int> n{0};
    return n;
}

std::atomic<int>& ObjectStore::listReads() {
    static std::atomic<int> n{0};
    return n;
}

std::atomic<int>& ObjectStore::checksDone() {
    static std::atomic<int> n{0};
    return n;
}

fs::path ObjectStore::defaultFile() {
    return Paths::dataDirectory() / "Ohmquill.sqlite";
}

bool ObjectStore::isOpen() const {
    return impl_->db != nullptr;
}

bool ObjectStore::isReadOnly() const {
    return impl_->readOnly;
}

bool ObjectStore::triesAgain() const {
    return impl_->retryOpen;
}

fs::path ObjectStore::file() const {
    return impl_->file;
}

namespace {

CalcRecord recordAt(sqlite3_stmt* st, int id, int name, int time) {
    CalcRecord r;
    r.identifier = sqlite3_column_int64(st, id);
    r.savedName = columnText(st, name);
    r.timeStamp = fromMillis(sqlite3_column_int64(st, time));
    return r;
}

// The records of the calculator bound to ?1.
std::string ofPrefix(const ObjectStore::Impl& impl) {
    return impl.prefixColumn ? " WHERE prefix = ?1" : " WHERE ohm_storage_prefix(savedData) = ?1";
}

// A GLOB pattern for the texts holding the characters of `text` in that order.
std::string spreadPattern(std::string_view text) {
    std::string pattern = "*";
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '*' || c == '?' || c == '[')
            pattern += std::string("[") + c + "]";
        else
            pattern += c;
        // A character's last byte: what follows is no continuation byte.
        if (i + 1 == text.size() || (static_cast<unsigned char>(text[i + 1]) & 0xc0) != 0x80)
            pattern += '*';
    }
    return pattern;
}

// Appends the ids of `prefix`'s records, ascending, to `ids`: all of them,
// or those in (after, upTo]. Collected by an aggregate inside one step:
// stepping out once per row cost twice the time of the whole scan.
struct IdRange {
    int64_t after = 0, upTo = 0;
};
bool readIds(sqlite3* db, const ObjectStore::Impl& impl, const std::string& prefix,
             std::optional<IdRange> range, std::vector<int64_t>& ids) {
    Statement st(db, ("SELECT ohm_collect_ids(id, ?2) FROM CalcData" + ofPrefix(impl) +
                      (range ? " AND id > ?3 AND id <= ?4" : ""))
                         .c_str());
    return st.bindText(1, prefix) && sqlite3_bind_pointer(st.get(), 2, &ids, kIdsPointer, nullptr) == SQLITE_OK &&
           (!range || (st.bindInt(3, range->after) && st.bindInt(4, range->upTo))) && st.step() == SQLITE_ROW;
}

int coresOfThisProcess() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

// A long list is most of its opening's time in SQLite's walk of the index,
// one core's work: its id range is cut into parts read side by side, each on
// a connection of its own with a cache of a few pages: a walk needs its path
// down the tree and the page it is on, and recycling those is faster than
// filling a cache (the store's large one, or SQLite's default) with every
// page read, each in memory new to the process. A part that cannot be read
// so is read on the store's connection after.
bool readIdsInParts(const ObjectStore::Impl& impl, const std::string& prefix, std::vector<int64_t>& ids) {
    // Each part walks at least this many ids: its own connection and thread
    // cost about half a millisecond, a sixth of such a walk.
    constexpr int64_t kPartSpan = 16384;
    constexpr int kMostParts = 4;
    Statement ends(impl.db, "SELECT (SELECT min(id) FROM CalcData WHERE prefix = ?1),"
                            " (SELECT max(id) FROM CalcData WHERE prefix = ?1)");
    if (!ends.bindText(1, prefix) || ends.step() != SQLITE_ROW)
        return false;
    if (sqlite3_column_type(ends.get(), 0) == SQLITE_NULL)
        return true;
    const int64_t first = sqlite3_column_int64(ends.get(), 0), last = sqlite3_column_int64(ends.get(), 1);
    // This program's ids start at 1; a file with others is read in one walk
    // (its span might not fit).
    const int64_t span = first >= 1 ? last - first : 0;
    const int parts = int(std::clamp<int64_t>(span / kPartSpan, 1, std::min(kMostParts, coresOfThisProcess())));
    if (parts == 1)
        return readIds(impl.db, impl, prefix, {}, ids);
    const auto bound = [&](int k) { return k == parts ? last : first - 1 + span / parts * k; };
    std::vector<IdRange> ranges;
    for (int k = 0; k < parts; ++k)
        ranges.push_back({bound(k), bound(k + 1)});
    std::vector<std::vector<int64_t>> found(ranges.size());
    std::vector<char> read(ranges.size(), 0);
    const auto part = [&](size_t k) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(store::readOnlyUri(impl.file, "ro").c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                            nullptr) == SQLITE_OK &&
            sqlite3_create_function(db, "ohm_collect_into", 1, SQLITE_UTF8 | SQLITE_DIRECTONLY, &found[k], nullptr,
                                    collectIntoStep, collectIdsFinal) == SQLITE_OK) {
            sqlite3_busy_timeout(db, 2000);
            sqlite3_exec(db, "PRAGMA cache_size = 16", nullptr, nullptr, nullptr);
            Statement st(db, "SELECT ohm_collect_into(id) FROM CalcData WHERE prefix = ?1 AND id > ?2 AND id <= ?3");
            read[k] = st.bindText(1, prefix) && st.bindInt(2, ranges[k].after) && st.bindInt(3, ranges[k].upTo) &&
                      st.step() == SQLITE_ROW;
        }
        sqlite3_close_v2(db);
    };
    std::vector<std::thread> threads;
    for (size_t k = 1; k < ranges.size(); ++k) {
        try {
            threads.emplace_back(part, k);
        } catch (const std::system_error&) {
            break;  // read here below
        }
    }
    part(0);
    for (auto& t : threads)
        t.join();
    for (size_t k = 0; k < ranges.size(); ++k) {
        if (!read[k]) {
            found[k].clear();
            if (!readIds(impl.db, impl, prefix, ranges[k], found[k]))
                return false;
        }
        ids.insert(ids.end(), found[k].begin(), found[k].end());
    }
    return true;
}

}  // namespace

std::vector<CalcRecord> ObjectStore::allRecords() const {
    std::vector<CalcRecord> records;
    if (!impl_->db)
        return records;
    Statement st(impl_->db, "SELECT id, savedName, savedData, timeStamp FROM CalcData ORDER BY id DESC");
    while (st.ok() && st.step() == SQLITE_ROW) {
        records.push_back(recordAt(st.get(), 0, 1, 3));
        records.back().savedData = columnText(st.get(), 2);
    }
    return records;
}

std::vector<int64_t> ObjectStore::identifiersOf(const std::string& prefix) const {
    std::vector<int64_t> ids;
    if (!impl_->db)
        return ids;
    const std::optional<FileStamp> before = FileStamp::of(impl_->file);
    if (before)
        if (auto known = KnownList::find(impl_->fileKey, prefix, *before))
            return std::move(*known);
    const ListReads reading;
    listReads().fetch_add(1);
    if (!(impl_->prefixColumn ? readIdsInParts(*impl_, prefix, ids) : readIds(impl_->db, *impl_, prefix, {}, ids)))
        return {};
    // The scan comes in ascending order.
    std::reverse(ids.begin(), ids.end());
    if (!std::is_sorted(ids.begin(), ids.end(), std::greater<>()))
        std::sort(ids.begin(), ids.end(), std::greater<>());
    // Kept only when nothing wrote while it was read.
    if (const auto after = FileStamp::of(impl_->file); before && after && before->settled() &&
                                                        KnownList::same(*before, *after))
        KnownList::keep(impl_->fileKey, prefix, *before, ids);
    return ids;
}

std::vector<CalcRecord> ObjectStore::recordsWithoutDataOf(const std::string& prefix, int64_t newest,
                                                          int64_t oldest) const {
    std::vector<CalcRecord> records;
    if (!impl_->db)
        return records;
    Statement st(impl_->db, ("SELECT id, savedName, timeStamp FROM CalcData" + ofPrefix(*impl_) +
                             " AND id BETWEEN ?3 AND ?2 ORDER BY id DESC")
                                .c_str());
    if (!st.bindText(1, prefix) || !st.bindInt(2, newest) || !st.bindInt(3, oldest))
        return records;
    while (st.step() == SQLITE_ROW)
        records.push_back(recordAt(st.get(), 0, 1, 2));
    return records;
}

std::vector<std::string> ObjectStore::namesHolding(const std::string& prefix, const std::string& text) const {
    std::vector<std::string> names;
    if (!impl_->db)
        return names;
    Statement st(impl_->db, ("SELECT savedName FROM CalcData" + ofPrefix(*impl_) + " AND savedName GLOB ?2").c_str());
    if (!st.bindText(1, prefix) || !st.bindText(2, spreadPattern(text)))
        return names;
    while (st.step() == SQLITE_ROW)
        names.push_back(columnText(st.get(), 0));
    return names;
}

std::optional<std::string> ObjectStore::savedData(int64_t identifier) const {
    if (!impl_->db)
        return std::nullopt;
    Statement st(impl_->db, "SELECT savedData FROM CalcData WHERE id = ?1");
    if (!st.ok() || !st.bindInt(1, identifier) || st.step() != SQLITE_ROW)
        return std::nullopt;
    return columnText(st.get(), 0);
}

std::optional<int64_t> ObjectStore::insert(const std::string& savedName, const std::string& savedData,
                                           std::chrono::system_clock::time_point timeStamp) {
    if (!impl_->writable())
        return std::nullopt;
    const Impl::OwnWrite own(*impl_);
    Statement st(impl_->db,
                 "INSERT INTO CalcData (id, savedName, savedData, timeStamp, prefix)"
                 " VALUES ((SELECT COALESCE(MAX(id), 0) + 1 FROM CalcData), ?1, ?2, ?3, ?4)");
    if (!st.ok() || !st.bindText(1, savedName) || !st.bindText(2, savedData) ||
        !st.bindInt(3, toMillis(timeStamp)) || !st.bindText(4, std::string(storagePrefix(savedData))) ||
        st.step() != SQLITE_DONE) {
        impl_->writeFailed();
        return std::nullopt;
    }
    const int64_t id = sqlite3_last_insert_rowid(impl_->db);
    own.done(KnownList::Write::Insert, id, std::string(storagePrefix(savedData)));
    store::markHeldData(impl_->file);
    impl_->changed(this);
    return id;
}

bool ObjectStore::rename(int64_t identifier, const std::string& savedName) {
    if (!impl_->writable())
        return false;
    const Impl::OwnWrite own(*impl_);
    Statement st(impl_->db, "UPDATE CalcData SET savedName = ?1 WHERE id = ?2");
    if (!st.ok() || !st.bindText(1, savedName) || !st.bindInt(2, identifier) || st.step() != SQLITE_DONE) {
        impl_->writeFailed();
        return false;
    }
    own.done(KnownList::Write::None);
    if (sqlite3_changes(impl_->db) > 0)
        impl_->changed(this);
    return true;
}

bool ObjectStore::remove(int64_t identifier) {
    if (!impl_->writable())
        return false;
    const Impl::OwnWrite own(*impl_);
    Statement st(impl_->db, "DELETE FROM CalcData WHERE id = ?1");
    if (!st.ok() || !st.bindInt(1, identifier) || st.step() != SQLITE_DONE) {
        impl_->writeFailed();
        return false;
    }
    own.done(KnownList::Write::Remove, identifier);
    if (sqlite3_changes(impl_->db) > 0)
        impl_->changed(this);
    return true;
}

Observation ObjectStore::observeChanges(std::function<void()> callback) const {
    return NotificationCenter::defaultCenter().observe(
        didChangeNotification, [file = impl_->fileKey, cb = std::move(callback)](const Notification& n) {
            const std::string* f = n.info<std::string>("file");
            if (f && *f == file && cb)
                cb();
        });
}

std::vector<std::string> ObjectStore::takeNotices() {
    std::vector<std::string> out;
    out.swap(impl_->notices);
    return out;
}

void ObjectStore::setErrorHandler(std::function<void(const std::string&)> handler) {
    impl_->errorHandler = std::move(handler);
}

}  // namespace ohm
