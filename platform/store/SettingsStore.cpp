#include "platform/store/SettingsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <map>
#include <set>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/foundation/Checksum.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/Salvage.h"
#include "platform/store/SetAside.h"

namespace ohm {

namespace fs = std::filesystem;

namespace {
uint64_t gRevision = 1;
void changed() { ++gRevision; }
}  // namespace

struct SettingsStore::Impl {
    static constexpr double kPauseSeconds = 1.0;
    static constexpr int kFoldPages = 2048;
    static constexpr int kOpenBusyMs = 50;
    fs::path file;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    // A key press opens and commits a transaction: kept compiled, not parsed each time.
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    std::map<std::string, Value, std::less<>> values;
    Dictionary defaults;
    int batchDepth = 0;
    bool batchBegun = false;  // the open batch has asked for its transaction (at its first write)
    uint64_t commits = 0;  // transactions that reached the file
    bool batchFailed = false;
    std::set<std::string, std::less<>> batchKeys;  // written in the open batch
    bool readOnly = false;  // loaded from a file this process cannot write
    bool readOnlyPlace = false;  // because of its permissions: tried again once they allow writing
    bool retryOpen = false;  // the file could not be opened for now: tried again with each write
    bool held = false;       // the file has held data (marked beside it)
    int openCode = SQLITE_OK;  // why the last open failed
    bool foreign = false;      // the last open found a database that is not ours
    std::vector<std::string> notices;
    std::set<std::string, std::less<>> unsynced;  // keys whose last write failed
    std::map<fs::path, std::string> unsavedFiles;  // files whose last write failed, with their bytes
    SettingsStore::WriteState state;
    std::function<void(const std::string&)> errorHandler;
    std::function<void(const SettingsStore::WriteState&)> stateHandler;
    std::unique_ptr<QObject> timerOwner;
    ScreenTimer* pause = nullptr;  // checkpoints the journal once writes pause
    long long lastWriteMs = 0;     // on the timers' clock
    // What the last commit did to the file: a commit into the journal leaves
    // the file as it was, unless the journal was folded into it on the way.
    bool committedToJournal = false;
    bool folded = false;
    std::function<void(const std::string&)> fileHandler;
    // The file as this connection last left it: another one in its place, or
    // none, means every write would go where nobody reads it again.
    struct FileId {
        bool known = false;
        dev_t dev = 0;
        ino_t ino = 0;
        off_t size = 0;
        long long mtimeNs = 0;
        bool operator==(const FileId&) const = default;
        bool sameFile(const FileId& o) const { return known && o.known && dev == o.dev && ino == o.ino; }
    } seen, ownJournal;
    bool checkingFile = false;
    // The side log: a healthy store appends each write (a key press's batch
    // in one go) to it, which costs a fraction of a commit into the file; a
    // pause, a flush or closing folds it into the file and cuts it. Opening
    // the file again replays what a killed program left in it. A store that
    // cannot use it writes into the file as before.
    // It goes through SQLite's file layer, as the file does.
    static constexpr sqlite3_int64 kLogFoldBytes = 1 << 20;
    sqlite3_file* log = nullptr;
    sqlite3_filename logName = nullptr;  // the layer keeps it while the log is open
    int logLock = -1;  // held on the log's name while this store has it
    sqlite3_int64 logSize = 0;
    bool logAside = false;  // holds what the file does not yet: no appends until it does
    std::set<std::string, std::less<>> logged;  // in the log, not yet in the file
    bool batchToLog = false;                     // the open batch goes to the log at its end

    ~Impl() {
        // One last try at quitting: space may have been freed since the last retry.
        errorHandler = {};
        stateHandler = {};
        fileChanged();
        if (batchDepth == 0) foldLog();
        if ((!unsynced.empty() || !unsavedFiles.empty()) && batchDepth == 0) flushUnsynced();
        // A file put in its place while the last writes went in: those went
        // where nobody reads them, and every value goes into a fresh file.
        fileChanged();
        fileHandler = {};
        close();
        // An empty log is not left beside the file.
        if (log && logSize == 0 && !logAside) {
            std::error_code ec;
            fs::remove(logPath(), ec);
        }
        closeLog();
    }

    fs::path logPath() const {
        fs::path p = file;
        p += "-keys";
        return p;
    }

    // The log beside the file, held by this store alone; what it holds is
    // read into memory and the file.
    void openLog() {
        sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
        if (!vfs) return;
        logName = sqlite3_create_filename(logPath().c_str(), "", "", 0, nullptr);
        log = static_cast<sqlite3_file*>(sqlite3_malloc(vfs->szOsFile));
        if (!logName || !log) return closeLog();
        std::memset(log, 0, size_t(vfs->szOsFile));
        int out = 0;
        if (vfs->xOpen(vfs, logName, log, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MAIN_JOURNAL, &out) !=
            SQLITE_OK)
            return closeLog();
        logLock = ::open(logPath().c_str(), O_RDONLY | O_CLOEXEC);
        if (logLock < 0 || ::flock(logLock, LOCK_EX | LOCK_NB) != 0 ||  // another store of this process has it
            log->pMethods->xFileSize(log, &logSize) != SQLITE_OK)
            return closeLog();
        logAside = false;
        replayLog();
    }

    void closeLog() {
        if (log) {
            if (log->pMethods) log->pMethods->xClose(log);
            sqlite3_free(log);
        }
        if (logName) sqlite3_free_filename(logName);
        if (logLock >= 0) ::close(logLock);
        log = nullptr;
        logName = nullptr;
        logLock = -1;
        logSize = 0;
        logged.clear();
    }

    // Records in order; a torn or damaged one ends the log.
    void replayLog() {
        std::string bytes(size_t(std::max<sqlite3_int64>(logSize, 0)), '\0');
        if (!bytes.empty() && log->pMethods->xRead(log, bytes.data(), int(bytes.size()), 0) != SQLITE_OK) bytes.clear();
        std::set<std::string, std::less<>> keys;
        size_t at = 0;
        constexpr size_t kHead = 4 + 8;  // length, sum
        while (at + kHead <= bytes.size()) {
            uint32_t n = 0;
            uint64_t sum = 0;
            std::memcpy(&n, bytes.data() + at, 4);
            std::memcpy(&sum, bytes.data() + at + 4, 8);
            if (n < 5 || n > bytes.size() - at - kHead) break;
            const std::string_view rec(bytes.data() + at + kHead, n);
            if (checksum(rec.data(), rec.size()) != sum) break;
            uint32_t keyLength = 0;
            std::memcpy(&keyLength, rec.data() + 1, 4);
            if (keyLength > n - 5) break;
            const std::string key(rec.substr(5, keyLength));
            if (rec[0] == 1) {
                bool ok = false;
                Value v = Value::decode(rec.substr(5 + keyLength), &ok);
                if (!ok) break;
                values.insert_or_assign(key, std::move(v));
            } else {
                values.erase(key);
            }
            keys.insert(key);
            at += kHead + n;
        }
        if (keys.empty()) return cutLog();
        changed();
        unsynced.insert(keys.begin(), keys.end());
        if (!values.empty()) noteHeld();
        // Cut once the file holds them (now, or with the retry that works).
        logAside = true;
        flushUnsynced();
    }

    void cutLog() {
        if (!log) return;
        if (logSize != 0 && log->pMethods->xTruncate(log, 0) != SQLITE_OK) return;
        logSize = 0;
        logAside = false;
    }

    bool logTakesWrites() const { return log && !logAside && db && unsynced.empty() && !readOnly && !retryOpen; }

    // One write() for every key given, as memory holds it now.
    template <class Keys>
    bool appendLog(const Keys& keys) {
        std::string out;
        for (std::string_view key : keys) {
            auto it = values.find(key);
            std::string rec(1, it == values.end() ? '\0' : '\1');
            const uint32_t keyLength = uint32_t(key.size());
            rec.append(reinterpret_cast<const char*>(&keyLength), 4);
            rec.append(key);
            if (it != values.end()) rec += it->second.encode();
            const uint32_t n = uint32_t(rec.size());
            const uint64_t sum = checksum(rec.data(), rec.size());
            out.append(reinterpret_cast<const char*>(&n), 4);
            out.append(reinterpret_cast<const char*>(&sum), 8);
            out += rec;
        }
        if (log->pMethods->xWrite(log, out.data(), int(out.size()), logSize) == SQLITE_OK) {
            logSize += sqlite3_int64(out.size());
            for (std::string_view key : keys) logged.emplace(key);
            noteHeld();
            ++commits;
            checkpointLater();
            if (logSize > kLogFoldBytes) foldLog();
            return true;
        }
        // A part written would end the replay there; cut it off.
        log->pMethods->xTruncate(log, logSize);
        return false;
    }

    // The log could not take a write: these keys and every one logged go into
    // the file, and the log is kept as it is until the file holds them all.
    template <class Keys>
    bool writeAroundLog(const Keys& keys) {
        for (std::string_view key : keys) unsynced.emplace(key);
        logAside = true;
        return writeLogged();
    }

    // Every key logged into the file, in one transaction; the log is cut once it holds.
    bool foldLog() { return logged.empty() || writeLogged(); }
    bool writeLogged() {
        unsynced.insert(logged.begin(), logged.end());
        logged.clear();
        return flushUnsynced();
    }

    fs::path journalPath() const {
        fs::path p = file;
        p += "-wal";
        return p;
    }
    FileId onDisk() const { return idOf(file); }
    static FileId idOf(const fs::path& path) {
        struct stat st {};
        FileId id;
        if (::stat(path.c_str(), &st) != 0) return id;
        id.known = true;
        id.dev = st.st_dev;
        id.ino = st.st_ino;
        id.size = st.st_size;
        id.mtimeNs = (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
        return id;
    }
    // After every step of this connection that may change the file itself.
    // Another file at the path is not taken for this one's new state: the
    // next check must still see it, even when it came during the step.
    void noteFile() {
        if (!db) return;
        const FileId now = onDisk();
        if (!seen.known || seen.sameFile(now)) seen = now;
    }
    // A connection just opened: the file and its journal as they are.
    void takeFile() {
        seen = onDisk();
        ownJournal = idOf(journalPath());
    }
    // After a commit: the file's stamp is taken again only if it may have changed.
    void noteCommit() {
        const bool journalOnly = std::exchange(committedToJournal, false) && !std::exchange(folded, false);
        if (!journalOnly) noteFile();
    }
    // Called by the connection after each commit into the journal; it folds
    // the journal into the file as the connection's own rule would.
    static int committed(void* self, sqlite3* db, const char* name, int pages) {
        auto* impl = static_cast<Impl*>(self);
        impl->committedToJournal = true;
        if (pages >= kFoldPages) {
            sqlite3_wal_checkpoint(db, name);
            impl->folded = true;
        }
        return SQLITE_OK;
    }

    // The file was removed or another put in its place while it was open: a
    // fresh file at its place gets every value held in memory. The one put
    // there is kept aside.
    bool fileChanged() {
        if (!db || !seen.known || batchDepth > 0 || checkingFile) return false;
        const FileId now = onDisk();
        if (now == seen) return false;
        checkingFile = true;
        const bool vanished = !now.known;
        // The old connection must not fold its journal into whatever now stands at the path.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        close();
        std::error_code ec;
        fs::path aside;
        if (!vanished) {
            // A journal beside it that is not this connection's belongs to the
            // file put there: kept with it, as one database that reads whole.
            const FileId journal = idOf(journalPath());
            if (journal.known && ownJournal.known && !journal.sameFile(ownJournal)) {
                aside = store::moveAside(file, "replaced");
            } else {
                aside = store::freeAsideName(file, "replaced");
                fs::rename(file, aside, ec);
                if (ec) aside.clear();
            }
        }
        // This connection's journal holds nothing memory does not, and must
        // not be read into the fresh file.
        for (const char* side : {"-wal", "-shm", "-journal"}) {
            fs::path p = file;
            p += side;
            fs::remove(p, ec);
        }
        fs::create_directories(file.parent_path(), ec);
        held = false;
        for (const auto& kv : values) unsynced.insert(kv.first);
        // Its log went with it, or belongs to the file put there.
        const bool hadLog = log != nullptr;
        closeLog();
        fs::remove(logPath(), ec);
        retryOpen = true;
        std::string message = "The settings file " + file.string() +
                              (vanished ? " was removed while Ohmquill was running."
                                        : " was replaced while Ohmquill was running.");
        const bool made = flushUnsynced();
        if (made && hadLog) openLog();
        message += made ? " It was made again with every setting shown."
                        : " It is made again with every setting shown as soon as it can be written.";
        if (!aside.empty())
            message += " The file put in its place was kept as " + aside.filename().string() + ".";
        checkingFile = false;
        if (fileHandler) fileHandler(message);
        else notices.push_back(message);
        return true;
    }

    void close() {
        for (sqlite3_stmt* st : {upsert, erase, begin, commit})
            if (st) sqlite3_finalize(st);
        upsert = erase = begin = commit = nullptr;
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    void report(const std::string& message, int code = -1) {
        if (code < 0) code = db ? sqlite3_extended_errcode(db) : SQLITE_ERROR;
        state.failing = true;
        state.diskFull = store::diskFull(code, file);
        state.why = message;
        if (errorHandler) errorHandler(message);
        if (stateHandler) stateHandler(state);
    }

    void recovered() {
        if (!state.failing || !unsavedFiles.empty() || readOnly) return;
        state = {};
        if (stateHandler) stateHandler(state);
    }

    bool exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    // A compiled statement without rows; a failure stays told by the connection.
    static bool run(sqlite3_stmt* st) {
        const int rc = sqlite3_step(st);
        sqlite3_reset(st);
        return rc == SQLITE_DONE;
    }

    // rc: a statement's own answer, which finalizing it may clear from the connection.
    bool fail(std::string& why, int rc = SQLITE_OK) {
        openCode = rc != SQLITE_OK ? rc : db ? sqlite3_extended_errcode(db) : SQLITE_CANTOPEN;
        why = rc != SQLITE_OK ? sqlite3_errstr(rc) : db ? sqlite3_errmsg(db) : "cannot open";
        close();
        return false;
    }

    // Ours: no tables yet, or our table in our layout (other tables may stand beside it).
    bool isOurs(std::string& why) {
        sqlite3_stmt* q = nullptr;
        bool tables = false, ours = false, layout = false;
        int rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &q, nullptr);
        if (rc != SQLITE_OK) return fail(why);
        while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
            const char* n = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
            const std::string name = n ? n : "";
            if (name.starts_with("sqlite_")) continue;
            tables = true;
            ours = ours || name == "settings";
        }
        sqlite3_finalize(q);
        if (rc != SQLITE_DONE) return fail(why, rc);
        if (ours) {
            std::string columns;
            rc = sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('settings')", -1, &q, nullptr);
            if (rc != SQLITE_OK) return fail(why);
            while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
                const char* n = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
                columns += std::string(n ? n : "") + ",";
            }
            sqlite3_finalize(q);
            if (rc != SQLITE_DONE) return fail(why, rc);
            layout = columns == "key,type,value,";
        }
        if (!tables || (ours && layout)) return true;
        foreign = true;
        fail(why);
        why = ours ? "its settings table has another layout" : "it holds no settings table";
        return false;
    }

    // Opens the file and loads every row; false when it cannot be used. A
    // read-only open only loads; the connection is closed afterwards.
    bool openAndLoad(std::string& why, const char* readOnlyMode = nullptr) {
        openCode = SQLITE_OK;
        foreign = false;
        int rc = readOnlyMode
                     ? sqlite3_open_v2(store::readOnlyUri(file, readOnlyMode).c_str(), &db,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr)
                     : sqlite3_open_v2(file.c_str(), &db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            const bool hasDb = db != nullptr;
            fail(why);
            if (!hasDb) openCode = rc;
            return false;
        }
        sqlite3_extended_result_codes(db, 1);
        // A file another program holds locked is not waited for here: the
        // start (or a retry on the main thread) goes on, the retries open it later.
        sqlite3_busy_timeout(db, kOpenBusyMs);
        if (!readOnlyMode && !isOurs(why)) return false;
        // The journal is folded into the file when typing pauses: a fold
        // inside a key's commit waits for two disk syncs. It holds a couple of
        // thousand keys of uninterrupted typing first, and keeps its size
        // while typing goes on instead of growing back from a cut.
        if (!readOnlyMode &&
            (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=NORMAL") ||
             !exec("PRAGMA journal_size_limit=8388608") ||
             !exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value BLOB)"
                   " WITHOUT ROWID")))
            return fail(why);
        committedToJournal = folded = false;
        if (!readOnlyMode) sqlite3_wal_hook(db, &Impl::committed, this);
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &q, nullptr) != SQLITE_OK)
            return fail(why);
        std::map<std::string, Value, std::less<>> loaded;
        while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
            const char* k = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
            const void* blob = sqlite3_column_blob(q, 1);
            int n = sqlite3_column_bytes(q, 1);
            bool ok = false;
            Value v = Value::decode(std::string_view(static_cast<const char*>(blob), blob ? size_t(n) : 0), &ok);
            if (k && ok) loaded.emplace(k, std::move(v));
        }
        sqlite3_finalize(q);
        if (rc != SQLITE_DONE) return fail(why, rc);
        if (readOnlyMode) {
            close();
            values = std::move(loaded);
            changed();
            return true;
        }
        if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)", -1,
                               &upsert, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(db, "DELETE FROM settings WHERE key = ?1", -1, &erase, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr) != SQLITE_OK)
            return fail(why);
        values = std::move(loaded);
        changed();
        takeFile();
        sqlite3_busy_timeout(db, 2000);
        return true;
    }

    // Shows what the file holds without writing to it; false when not even that works.
    bool loadReadOnly(std::string& why) {
        readOnly = true;
        std::error_code ec;
        // A journal that cannot be opened beside the file: read the file alone.
        return fs::exists(file, ec) && (openAndLoad(why, "ro") || openAndLoad(why, "immutable"));
    }

    void noteHeld() {
        if (held) return;
        store::markHeldData(file);
        held = true;
    }

    // Not the file's fault (a full disk, an I/O error): show what can be read,
    // keep every change in memory and open the file again once it works.
    void keepTrying(std::string why, bool existed) {
        const int code = openCode;
        if (store::diskFull(code, file)) why = "the disk is full";
        std::string again;
        const fs::path folder = file.parent_path();
        if (const FolderFault fault = folderFault(folder); fault != FolderFault::None) {
            // No retry can ever write there: say what stands in the folder's place.
            const char* what = fault == FolderFault::File           ? "is a file, not a folder"
                               : fault == FolderFault::DanglingLink ? "is a link to something that does not exist"
                                                                           : "is a link that leads back to itself";
            why = "the data folder " + folder.string() + " " + what;
            notices.push_back("The data folder " + folder.string() + " " + what +
                              ". Nothing can be kept until another data folder is chosen (--data-dir); the settings "
                              "changed now stay in memory while Ohmquill runs.");
            state.folderFault = fault;
            state.folder = folder.string();
        } else if (existed && loadReadOnly(again))
            notices.push_back("The settings file " + file.string() + " cannot be written (" + why +
                              "). The stored settings are shown; changes are kept and saved as soon as the file "
                              "can be written.");
        else if (existed)
            notices.push_back("The settings file " + file.string() + " cannot be read (" + why +
                              "). It is left as it is; Ohmquill started with default settings and saves changes "
                              "as soon as the file can be used.");
        else
            notices.push_back("The settings file " + file.string() + " cannot be created (" + why +
                              "). Changes are kept and saved as soon as it can be created.");
        readOnly = false;
        retryOpen = true;
        report(why, code);
    }

    // The file opens at last: what it holds, with this run's changes over it.
    bool reopen() {
        const store::CreatedFiles created(file);
        const auto mine = values;
        std::string why;
        if (!openAndLoad(why)) {
            created.removeIfEmpty();
            report(store::diskFull(openCode, file) ? "the disk is full" : why, openCode);
            return false;
        }
        for (const auto& k : unsynced) {
            auto it = mine.find(k);
            if (it == mine.end()) values.erase(k);
            else values.insert_or_assign(k, it->second);
        }
        changed();
        retryOpen = false;
        if (!values.empty()) noteHeld();
        return true;
    }

    // A folder or file this process may not write: show what the file holds
    // and keep changes in memory. Never set such a file aside.
    void openReadOnly() {
        std::string why = "no settings file";
        readOnlyPlace = true;
        // Told on the write-failure line from the start, and with every change.
        state.failing = true;
        state.why = readOnlyWhy();
        if (loadReadOnly(why)) {
            notices.push_back((store::folderWritable(file) ? "The settings file " + file.string()
                                                           : "The settings folder " + file.parent_path().string()) +
                              " is read-only. The stored settings are shown; changes are kept in memory and "
                              "written once it may be written.");
            return;
        }
        notices.push_back("The settings file " + file.string() + " cannot be used (" + why +
                          "). Changes are kept in memory and written once it may be written.");
    }

    std::string readOnlyWhy() const {
        if (readOnlyPlace) return store::folderWritable(file) ? "the settings file is read-only"
                                                              : "the settings folder is read-only";
        return "the settings file cannot be used";
    }

    // Only what SQLite calls damaged (or a folder where the file belongs) is
    // set aside; a sound file that merely cannot be written now is kept.
    bool damaged() const {
        std::error_code ec;
        const int primary = openCode & 0xff;
        return foreign || primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ||
               (fs::exists(file, ec) && !fs::is_regular_file(file, ec));
    }

    void open() {
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        held = store::heldData(file);
        if (store::isReadOnlyPlace(file)) return openReadOnly();
        const bool wasEmpty = fs::is_regular_file(file, ec) && fs::file_size(file, ec) == 0;
        const store::CreatedFiles created(file);
        std::string why;
        if (openAndLoad(why)) {
            openLog();
            if (wasEmpty && held)
                notices.push_back("The settings file " + file.string() +
                                  " was empty: the settings stored before are lost. Ohmquill started with default "
                                  "settings.");
            if (!values.empty()) noteHeld();
            return;
        }
        if (!damaged()) {
            created.removeIfEmpty();
            return keepTrying(why, created.existed[0]);
        }
        // Set the damaged file aside, never delete it, and start afresh with
        // what can still be read from it.
        const bool wasForeign = foreign;
        const std::string what = wasForeign ? "The settings file is not one of Ohmquill's (" + why + ")."
                                            : "The settings file could not be read (" + why + ").";
        fs::path aside;
        if (fs::exists(file, ec)) aside = store::moveAside(file, "unreadable");
        std::string again;
        if ((!aside.empty() || !fs::exists(file, ec)) && openAndLoad(again)) {
            size_t recovered = 0;
            if (!aside.empty() && !wasForeign) {
                auto rows = store::salvageSettings(aside);
                recovered = rows.size();
                beginBatch();
                for (auto& [k, v] : rows) {
                    values.insert_or_assign(k, std::move(v));
                    write(k);
                }
                finishBatch();
            }
            notices.push_back(what +
                              (aside.empty() ? "" : " It was kept as " + aside.filename().string() + " in " +
                                                        aside.parent_path().string() + ".") +
                              (recovered ? " " + std::to_string(recovered) +
                                               (recovered == 1 ? " setting was" : " settings were") +
                                               " recovered from it."
                                         : std::string(" Ohmquill started with fresh settings.")));
            return;
        }
        readOnly = true;
        state.failing = true;
        state.why = readOnlyWhy();
        notices.push_back("The settings file " + file.string() + " cannot be used (" + why + ")." +
                          (aside.empty() ? "" : " It was kept as " + aside.filename().string() + " in " +
                                                    aside.parent_path().string() + ".") +
                          " Settings will not be kept after Ohmquill ends.");
    }

    // One row written or removed as the map holds it now.
    bool put(std::string_view key) {
        auto it = values.find(key);
        const Value* v = it == values.end() ? nullptr : &it->second;
        sqlite3_stmt* st = v ? upsert : erase;
        // Every parameter is bound anew before each step and the statement
        // reset after it: the key and bytes need no copy.
        sqlite3_bind_text(st, 1, key.data(), int(key.size()), SQLITE_STATIC);
        std::string bytes;
        if (v) {
            bytes = v->encode();
            sqlite3_bind_int(st, 2, int(v->type()));
            sqlite3_bind_blob(st, 3, bytes.data(), int(bytes.size()), SQLITE_STATIC);
        }
        const int rc = sqlite3_step(st);
        sqlite3_reset(st);
        return rc == SQLITE_DONE;
    }

    bool write(std::string_view key) {
        // Every value, this one with them, went into a fresh file.
        if (batchDepth == 0 && fileChanged()) return unsynced.empty();
        if (batchToLog) {
            batchKeys.emplace(key);
            return true;
        }
        // The log holds values the file does not: a write counts only once the
        // file holds them all with it, or the log's older value would come back.
        if (logAside) {
            unsynced.emplace(key);
            return batchDepth == 0 && flushUnsynced();
        }
        if (batchDepth == 0 && logTakesWrites()) {
            const std::array<std::string_view, 1> one{key};
            return appendLog(one) || writeAroundLog(one);
        }
        if (!db && retryOpen) {
            unsynced.emplace(key);
            return batchDepth == 0 && flushUnsynced();
        }
        if (!db) {
            if (!readOnly) return true;  // memory-only store
            unsynced.emplace(key);
            report(readOnlyWhy());
            return false;
        }
        if (batchDepth > 0) {
            batchKeys.emplace(key);
            beginTransaction();
        }
        if (!put(key)) {
            if (batchDepth > 0) batchFailed = true;
            unsynced.emplace(key);
            report(sqlite3_errmsg(db));
            return false;
        }
        if (!unsynced.empty()) {
            auto u = unsynced.find(key);
            if (u != unsynced.end()) unsynced.erase(u);
            // The disk takes writes again: what failed before goes now.
            if (batchDepth == 0) flushUnsynced();
        }
        noteHeld();
        if (batchDepth == 0) {
            noteCommit();
            ++commits;
            if (unsynced.empty()) recovered();
            checkpointLater();
        }
        return true;
    }

    // Each key press adds a page to the journal: it is folded into the file
    // and cut back once typing pauses.
    void checkpointLater() {
        lastWriteMs = ScreenTimer::now();
        if (!pause) {
            timerOwner = std::make_unique<QObject>();
            pause = new ScreenTimer(timerOwner.get(), [this] { pauseEnded(); });
            pause->setBackground(true);
        }
        // Not started anew on every key: its end looks at the last write.
        if (!pause->isActive()) pause->start(kPauseSeconds, false);
    }
    void pauseEnded() {
        const long long left = lastWriteMs + (long long)(kPauseSeconds * 1000) - ScreenTimer::now();
        if (left > 0) pause->start(double(left) / 1000, false);
        else checkpoint();
    }

    bool checkpoint() {
        if (pause) pause->stop();
        if (!db || batchDepth > 0 || fileChanged()) return true;
        if (!foldLog()) return false;
        const int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        noteFile();
        return rc == SQLITE_OK || rc == SQLITE_BUSY;
    }

    // Writes every value whose last write failed, in one transaction.
    // Writes one file; kept (and told) when that fails.
    bool writeFile(const fs::path& path, std::string bytes) {
        if (Paths::writeFileAtomically(path, bytes)) {
            unsavedFiles.erase(path);
            return true;
        }
        const int err = errno;
        unsavedFiles.insert_or_assign(path, std::move(bytes));
        report("cannot write " + path.filename().string() + ": " + std::strerror(err),
               err == ENOSPC || err == EDQUOT ? SQLITE_FULL : SQLITE_IOERR_WRITE);
        return false;
    }

    bool writeKeptFiles() {
        while (!unsavedFiles.empty()) {
            auto first = unsavedFiles.begin();
            std::string bytes = first->second;
            if (!writeFile(first->first, std::move(bytes))) return false;
        }
        return true;
    }

    bool flushUnsynced() {
        if (batchDepth > 0) return false;
        if (!writeKeptFiles()) return false;
        // Permissions given back: the file opens for writing.
        if (!db && readOnlyPlace && !store::isReadOnlyPlace(file)) {
            readOnlyPlace = readOnly = false;
            retryOpen = true;
        }
        if (!db && retryOpen && !reopen()) return false;
        if (!db) return unsynced.empty();
        if (unsynced.empty()) {
            recovered();
            return true;
        }
        bool ok = run(begin);
        for (auto it = unsynced.begin(); ok && it != unsynced.end(); ++it) ok = put(*it);
        if (ok) ok = run(commit);
        if (!ok) {
            const std::string why = sqlite3_errmsg(db);
            const int code = sqlite3_extended_errcode(db);
            if (!sqlite3_get_autocommit(db)) exec("ROLLBACK");
            report(why, code);
            return false;
        }
        unsynced.clear();
        ++commits;
        noteHeld();
        noteCommit();
        recovered();
        if (logged.empty()) cutLog();
        return true;
    }

    void beginBatch() {
        if (batchDepth == 0) fileChanged();
        if (batchDepth++ == 0) {
            batchFailed = false;
            batchBegun = false;
            batchKeys.clear();
            batchToLog = logTakesWrites();
        }
    }

    // At a batch's first write: a batch that writes nothing (every value as
    // stored) takes no lock and commits nothing.
    void beginTransaction() {
        if (std::exchange(batchBegun, true)) return;
        if (!run(begin)) report(sqlite3_errmsg(db));
    }

    void finishBatch() {
        if (--batchDepth == 0) endBatch();
    }

    void endBatch() {
        if (std::exchange(batchToLog, false)) {
            std::set<std::string, std::less<>> keys;
            keys.swap(batchKeys);
            if (!keys.empty() && !appendLog(keys)) writeAroundLog(keys);
            return;
        }
        if (logAside) {
            batchKeys.clear();
            flushUnsynced();
            return;
        }
        if (!db) {
            if (retryOpen && !unsynced.empty()) flushUnsynced();
            return;
        }
        bool ok = !batchFailed;
        if (!sqlite3_get_autocommit(db)) {
            if (!run(commit)) {
                const std::string why = sqlite3_errmsg(db);
                const int code = sqlite3_extended_errcode(db);
                exec("ROLLBACK");
                report(why, code);
                ok = false;
            }
        }
        // A failed statement may have rolled the whole batch back: every key
        // of it is written again later.
        if (!ok) unsynced.insert(batchKeys.begin(), batchKeys.end());
        else if (!batchKeys.empty()) {
            ++commits;
            noteCommit();
            checkpointLater();
        }
        batchKeys.clear();
        batchFailed = false;
        if (ok && state.failing) flushUnsynced();
    }
};

SettingsStore::SettingsStore(const fs::path& file) : impl_(std::make_unique<Impl>()) {
    impl_->file = file;
    impl_->open();
    changed();
}

SettingsStore::SettingsStore() : impl_(std::make_unique<Impl>()) { changed(); }

SettingsStore::~SettingsStore() { changed(); }

namespace {
std::unique_ptr<SettingsStore>& standardSlot() {
    static std::unique_ptr<SettingsStore> s;
    return s;
}
}  // namespace

SettingsStore& SettingsStore::standard() {
    auto& s = standardSlot();
    if (!s) s = std::make_unique<SettingsStore>();
    return *s;
}

SettingsStore::FolderFault SettingsStore::folderFault(const fs::path& folder) {
    std::error_code ec;
    const fs::file_status link = fs::symlink_status(folder, ec);
    if (ec) return ec == std::errc::not_a_directory ? FolderFault::File : FolderFault::None;
    if (!fs::exists(link)) return FolderFault::None;  // made when first needed
    const fs::file_status target = fs::status(folder, ec);
    if (ec == std::errc::too_many_symbolic_link_levels) return FolderFault::LinkLoop;
    if (fs::is_symlink(link) && (ec || !fs::exists(target))) return FolderFault::DanglingLink;
    return !ec && !fs::is_directory(target) ? FolderFault::File : FolderFault::None;
}

SettingsStore& SettingsStore::openStandard(const fs::path& dataDir) {
    auto& s = standardSlot();
    s.reset();
    s = std::make_unique<SettingsStore>(dataDir / "settings.sqlite");
    return *s;
}

void SettingsStore::closeStandard() { standardSlot().reset(); }

Value SettingsStore::objectForKey(std::string_view key) const {
    auto it = impl_->values.find(key);
    if (it != impl_->values.end()) return it->second;
    auto d = impl_->defaults.find(std::string(key));
    return d == impl_->defaults.end() ? Value() : d->second;
}

std::optional<std::string> SettingsStore::stringForKey(std::string_view key) const { return objectForKey(key).toText(); }
double SettingsStore::doubleForKey(std::string_view key) const { return objectForKey(key).toDouble(); }
float SettingsStore::floatForKey(std::string_view key) const { return objectForKey(key).toFloat(); }
int64_t SettingsStore::integerForKey(std::string_view key) const { return objectForKey(key).toInteger(); }
bool SettingsStore::boolForKey(std::string_view key) const { return objectForKey(key).toBool(); }

std::optional<Array> SettingsStore::arrayForKey(std::string_view key) const {
    Value v = objectForKey(key);
    if (auto a = v.array()) return *a;
    return std::nullopt;
}

std::optional<Dictionary> SettingsStore::dictionaryForKey(std::string_view key) const {
    Value v = objectForKey(key);
    if (auto d = v.dictionary()) return *d;
    return std::nullopt;
}

bool SettingsStore::hasObject(std::string_view key) const { return impl_->values.find(key) != impl_->values.end(); }

bool SettingsStore::setObject(const Value& value, std::string_view key) {
    if (value.isAbsent()) return removeObjectForKey(key);
    auto it = impl_->values.find(key);
    if (it != impl_->values.end()) {
        // The same value again (every key press repeats most reports): already durable.
        if (it->second == value && impl_->unsynced.find(key) == impl_->unsynced.end()) return true;
        it->second = value;
    } else {
        impl_->values.emplace(std::string(key), value);
    }
    changed();
    return impl_->write(key);
}

bool SettingsStore::removeObjectForKey(std::string_view key) {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return true;
    impl_->values.erase(it);
    changed();
    return impl_->write(key);
}

void SettingsStore::registerDefaults(const Dictionary& defaults) {
    for (const auto& [k, v] : defaults) impl_->defaults[k] = v;
    changed();
}

bool SettingsStore::synchronize() {
    if (!impl_->db || impl_->batchDepth > 0 || impl_->fileChanged()) return true;
    if (!impl_->foldLog()) return false;
    int rc = sqlite3_wal_checkpoint_v2(impl_->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    impl_->noteFile();
    return rc == SQLITE_OK || rc == SQLITE_BUSY;
}

bool SettingsStore::checkFile() { return impl_->fileChanged(); }

void SettingsStore::setFileHandler(std::function<void(const std::string&)> handler) {
    impl_->fileHandler = std::move(handler);
}

size_t SettingsStore::unsavedCount() const { return impl_->unsynced.size() + impl_->unsavedFiles.size(); }

uint64_t SettingsStore::revision() { return gRevision; }

double SettingsStore::checkpointPauseSeconds() { return Impl::kPauseSeconds; }

std::vector<std::string> SettingsStore::allKeys() const {
    std::vector<std::string> keys;
    keys.reserve(impl_->values.size());
    for (const auto& kv : impl_->values) keys.push_back(kv.first);
    return keys;
}

fs::path SettingsStore::file() const { return impl_->file; }

std::vector<std::string> SettingsStore::takeNotices() {
    std::vector<std::string> out;
    out.swap(impl_->notices);
    return out;
}

void SettingsStore::setErrorHandler(std::function<void(const std::string&)> handler) {
    impl_->errorHandler = std::move(handler);
}

SettingsStore::WriteState SettingsStore::writeState() const { return impl_->state; }

uint64_t SettingsStore::commits() const { return impl_->commits; }

bool SettingsStore::retryUnsaved() { return impl_->flushUnsynced(); }

bool SettingsStore::writeFile(const fs::path& file, std::string bytes) {
    if (!impl_->writeFile(file, std::move(bytes))) return false;
    if (impl_->unsynced.empty()) impl_->recovered();
    return true;
}

std::optional<std::string> SettingsStore::keptFile(const fs::path& file) const {
    auto it = impl_->unsavedFiles.find(file);
    if (it == impl_->unsavedFiles.end()) return std::nullopt;
    return it->second;
}

bool SettingsStore::removeFile(const fs::path& file) {
    impl_->unsavedFiles.erase(file);
    if (impl_->unsynced.empty()) impl_->recovered();
    std::error_code ec;
    fs::remove(file, ec);
    return !ec;
}

void SettingsStore::setWriteStateHandler(std::function<void(const WriteState&)> handler) {
    impl_->stateHandler = std::move(handler);
}

BatchWrite::BatchWrite(SettingsStore& store) : store_(store) { store_.impl_->beginBatch(); }

BatchWrite::~BatchWrite() { store_.impl_->finishBatch(); }

}  // namespace ohm
