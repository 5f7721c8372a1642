// Opening the settings file: its checks, a damaged or foreign file set aside
// with what still reads of it, and one that can only be read or not yet be
// written.
#include "platform/store/SettingsStoreParts.h"

#include <system_error>
#include <utility>

#include "platform/store/Salvage.h"
#include "platform/store/SetAside.h"

namespace ohm {

namespace fs = std::filesystem;

void SettingsStore::Impl::close() {
    for (sqlite3_stmt* st : {upsert, erase, begin, commit})
        if (st) sqlite3_finalize(st);
    upsert = erase = begin = commit = nullptr;
    if (db) sqlite3_close_v2(db);
    db = nullptr;
}

// rc: a statement's own answer, which finalizing it may clear from the connection.
bool SettingsStore::Impl::fail(std::string& why, int rc) {
    openCode = rc != SQLITE_OK ? rc : db ? sqlite3_extended_errcode(db) : SQLITE_CANTOPEN;
    why = rc != SQLITE_OK ? sqlite3_errstr(rc) : db ? sqlite3_errmsg(db) : "cannot open";
    close();
    return false;
}

// Ours: no tables yet, or our table in our layout (other tables may stand beside it).
bool SettingsStore::Impl::isOurs(std::string& why) {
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
bool SettingsStore::Impl::openAndLoad(std::string& why, const char* readOnlyMode) {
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
bool SettingsStore::Impl::loadReadOnly(std::string& why) {
    readOnly = true;
    std::error_code ec;
    // A journal that cannot be opened beside the file: read the file alone.
    return fs::exists(file, ec) && (openAndLoad(why, "ro") || openAndLoad(why, "immutable"));
}

void SettingsStore::Impl::noteHeld() {
    if (held) return;
    store::markHeldData(file);
    held = true;
}

// Not the file's fault (a full disk, an I/O error): show what can be read,
// keep every change in memory and open the file again once it works.
void SettingsStore::Impl::keepTrying(std::string why, bool existed) {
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
bool SettingsStore::Impl::reopen() {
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
void SettingsStore::Impl::openReadOnly() {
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

std::string SettingsStore::Impl::readOnlyWhy() const {
    if (readOnlyPlace) return store::folderWritable(file) ? "the settings file is read-only"
                                                          : "the settings folder is read-only";
    return "the settings file cannot be used";
}

// Only what SQLite calls damaged (or a folder where the file belongs) is
// set aside; a sound file that merely cannot be written now is kept.
bool SettingsStore::Impl::damaged() const {
    std::error_code ec;
    const int primary = openCode & 0xff;
    return foreign || primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ||
           (fs::exists(file, ec) && !fs::is_regular_file(file, ec));
}

void SettingsStore::Impl::open() {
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

}  // namespace ohm
