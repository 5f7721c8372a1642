#pragma once
// What the settings store's sources share: the store's own state. The
// store's sources include it, no other file.
#include <sqlite3.h>

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/SettingsStore.h"

class QObject;

namespace ohm {

class ScreenTimer;

struct SettingsStore::Impl {
    static constexpr double kPauseSeconds = 1.0;
    static constexpr int kFoldPages = 2048;
    static constexpr int kOpenBusyMs = 50;
    std::filesystem::path file;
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
    std::map<std::filesystem::path, std::string> unsavedFiles;  // files whose last write failed, with their bytes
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

    ~Impl();
    // The file's path with `suffix` added: its journal, its log.
    std::filesystem::path besideFile(const char* suffix) const {
        std::filesystem::path p = file;
        p += suffix;
        return p;
    }
    // Moves the revision on (see SettingsStore::revision()).
    static void changed();

    // The side log (SettingsStoreLog.cpp).
    std::filesystem::path logPath() const { return besideFile("-keys"); }
    void openLog();
    void closeLog();
    void replayLog();
    void cutLog();
    bool logTakesWrites() const { return log && !logAside && db && unsynced.empty() && !readOnly && !retryOpen; }
    template <class Keys>
    bool appendLog(const Keys& keys);
    template <class Keys>
    bool writeAroundLog(const Keys& keys);
    // Every key logged into the file, in one transaction; the log is cut once it holds.
    bool foldLog() { return logged.empty() || writeLogged(); }
    bool writeLogged();

    // The file's identity (SettingsStoreFile.cpp).
    std::filesystem::path journalPath() const { return besideFile("-wal"); }
    FileId onDisk() const { return idOf(file); }
    static FileId idOf(const std::filesystem::path& path);
    void noteFile();
    void takeFile();
    void noteCommit();
    static int committed(void* self, sqlite3* db, const char* name, int pages);
    bool fileChanged();

    // Opening the file (SettingsStoreOpen.cpp).
    void close();
    bool fail(std::string& why, int rc = SQLITE_OK);
    bool isOurs(std::string& why);
    bool openAndLoad(std::string& why, const char* readOnlyMode = nullptr);
    bool loadReadOnly(std::string& why);
    void noteHeld();
    void keepTrying(std::string why, bool existed);
    bool reopen();
    void openReadOnly();
    std::string readOnlyWhy() const;
    bool damaged() const;
    void open();

    // Writing (SettingsStore.cpp).
    void report(const std::string& message, int code = -1);
    void recovered();
    bool exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    static bool run(sqlite3_stmt* st);
    bool put(std::string_view key);
    bool write(std::string_view key);
    void checkpointLater();
    void pauseEnded();
    bool checkpoint();
    bool writeFile(const std::filesystem::path& path, std::string bytes);
    bool writeKeptFiles();
    bool flushUnsynced();
    void beginBatch();
    void beginTransaction();
    void finishBatch();
    void endBatch();
};

}  // namespace ohm
