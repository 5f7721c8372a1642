// Opening the saved calculations' file: its checks and migration, a
// damaged or foreign file set aside with what still reads of it, and a file
// that can only be read.
#include "platform/store/ObjectStoreParts.h"

#include <initializer_list>
#include <system_error>

#include "platform/foundation/Lang.h"
#include "platform/store/Salvage.h"
#include "platform/store/SetAside.h"

namespace fs = std::filesystem;

namespace ohm {

using namespace calcstore;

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

}  // namespace

OpenResult ObjectStore::Impl::tryOpen(const char* readOnlyMode) {
    const OpenResult r = openOnce(readOnlyMode);
    if (r != OpenResult::Ok && db) {
        lastOpenError = sqlite3_errmsg(db);
        lastOpenCode = sqlite3_extended_errcode(db);
    }
    if (r != OpenResult::Ok && store::diskFull(lastOpenCode, file))
        lastOpenError = diskFullText();
    return r;
}

OpenResult ObjectStore::Impl::openOnce(const char* readOnlyMode) {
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

bool ObjectStore::Impl::hasTable() {
    Statement st(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'CalcData'");
    return st.ok() && st.step() == SQLITE_ROW;
}

bool ObjectStore::Impl::hasOtherTables() {
    Statement st(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
    return st.ok() && st.step() == SQLITE_ROW;
}

bool ObjectStore::Impl::hasKnownColumns() {
    Statement st(db, "PRAGMA table_info(CalcData)");
    int found = 0;
    while (st.ok() && st.step() == SQLITE_ROW) {
        const std::string name = columnText(st.get(), 1);
        found += name == "id" || name == "savedName" || name == "savedData" || name == "timeStamp";
    }
    return found == 4;
}

bool ObjectStore::Impl::runStep(std::initializer_list<const char*> statements, int toVersion) {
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
bool ObjectStore::Impl::migrate(int version) {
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
fs::path ObjectStore::Impl::moveAside() { return store::moveAside(file, "damaged"); }

// Every record of the kept file that still reads goes into the fresh
// one, in one transaction: how many.
size_t ObjectStore::Impl::salvageInto(const fs::path& kept) {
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

void ObjectStore::Impl::reportSetAside(const fs::path& kept, bool foreign, size_t recovered) {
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
void ObjectStore::Impl::openReadOnly() {
    readOnly = true;
    std::error_code ec;
    // A journal that cannot be opened beside the file: read the file alone.
    if (fs::exists(file, ec) && (tryOpen("ro") == OpenResult::Ok || tryOpen("immutable") == OpenResult::Ok)) {
        report(readOnlyText());
        return;
    }
    close();
    report(Lang::text("The saved calculations cannot be opened: their folder is read-only.",
                      "Die gespeicherten Berechnungen lassen sich nicht öffnen: ihr Ordner ist schreibgeschützt.")
               .toStdString());
}

std::string ObjectStore::Impl::readOnlyText() const {
    if (store::folderWritable(file))
        return Lang::text("The saved calculations are shown read-only: their file %1 cannot be written, so "
                          "changes will not be kept.",
                          "Die gespeicherten Berechnungen werden nur angezeigt: ihre Datei %1 ist "
                          "schreibgeschützt, Änderungen werden nicht behalten.")
            .arg(QString::fromStdString(file.string()))
            .toStdString();
    return Lang::text("The saved calculations are shown read-only: their folder cannot be written, so changes "
                      "will not be kept.",
                      "Die gespeicherten Berechnungen werden nur angezeigt: ihr Ordner ist schreibgeschützt, "
                      "Änderungen werden nicht behalten.")
        .toStdString();
}

bool ObjectStore::Impl::holdsRecords() {
    Statement st(db, "SELECT 1 FROM CalcData LIMIT 1");
    return st.ok() && st.step() == SQLITE_ROW;
}

// Opened for writing at last (space freed, the disk back): true when it worked.
bool ObjectStore::Impl::reopen() {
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

void ObjectStore::Impl::open() {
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

}  // namespace ohm
