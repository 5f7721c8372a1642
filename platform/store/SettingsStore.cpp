#include "platform/store/SettingsStore.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <map>
#include <set>

#include "platform/store/SetAside.h"

namespace ohm {

namespace fs = std::filesystem;

struct SettingsStore::Impl {
    fs::path file;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    std::map<std::string, Value, std::less<>> values;
    Dictionary defaults;
    int batchDepth = 0;
    bool batchFailed = false;
    std::set<std::string, std::less<>> batchKeys;  // written in the open batch
    bool readOnly = false;  // loaded from a file this process cannot write
    int openCode = SQLITE_OK;  // why the last open failed
    std::vector<std::string> notices;
    std::set<std::string, std::less<>> unsynced;  // keys whose last write failed
    SettingsStore::WriteState state;
    std::function<void(const std::string&)> errorHandler;
    std::function<void(const SettingsStore::WriteState&)> stateHandler;

    ~Impl() { close(); }

    void close() {
        if (upsert) sqlite3_finalize(upsert);
        if (erase) sqlite3_finalize(erase);
        upsert = erase = nullptr;
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    void report(const std::string& message, int code = -1) {
        if (code < 0) code = db ? sqlite3_extended_errcode(db) : SQLITE_ERROR;
        state.failing = true;
        state.diskFull = (code & 0xff) == SQLITE_FULL;
        state.why = message;
        if (errorHandler) errorHandler(message);
        if (stateHandler) stateHandler(state);
    }

    void recovered() {
        if (!state.failing) return;
        state = {};
        if (stateHandler) stateHandler(state);
    }

    bool exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    bool fail(std::string& why) {
        openCode = db ? sqlite3_extended_errcode(db) : SQLITE_CANTOPEN;
        why = db ? sqlite3_errmsg(db) : "cannot open";
        close();
        return false;
    }

    // Opens the file and loads every row; false when it cannot be used. A
    // read-only open only loads; the connection is closed afterwards.
    bool openAndLoad(std::string& why, const char* readOnlyMode = nullptr) {
        openCode = SQLITE_OK;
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
        sqlite3_busy_timeout(db, 2000);
        if (!readOnlyMode &&
            (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=NORMAL") ||
             !exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value BLOB)"
                   " WITHOUT ROWID")))
            return fail(why);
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
        if (rc != SQLITE_DONE) return fail(why);
        if (readOnlyMode) {
            close();
            values = std::move(loaded);
            return true;
        }
        if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)", -1,
                               &upsert, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(db, "DELETE FROM settings WHERE key = ?1", -1, &erase, nullptr) != SQLITE_OK)
            return fail(why);
        values = std::move(loaded);
        return true;
    }

    // Shows what the file holds without writing to it; false when not even that works.
    bool loadReadOnly(std::string& why) {
        readOnly = true;
        std::error_code ec;
        // A journal that cannot be opened beside the file: read the file alone.
        return fs::exists(file, ec) && (openAndLoad(why, "ro") || openAndLoad(why, "immutable"));
    }

    // A folder or file this process may not write: show what the file holds
    // and keep changes in memory. Never set such a file aside.
    void openReadOnly() {
        std::string why = "no settings file";
        if (loadReadOnly(why)) {
            notices.push_back("The settings folder " + file.parent_path().string() +
                              " is read-only. The stored settings are shown, but changes will not be kept after "
                              "Ohmquill ends.");
            return;
        }
        notices.push_back("The settings file " + file.string() + " cannot be used (" + why +
                          "). Settings will not be kept after Ohmquill ends.");
    }

    // Only what SQLite calls damaged (or a folder where the file belongs) is
    // set aside; a sound file that merely cannot be written now is kept.
    bool damaged() const {
        std::error_code ec;
        const int primary = openCode & 0xff;
        return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ||
               (fs::exists(file, ec) && !fs::is_regular_file(file, ec));
    }

    void open() {
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        if (store::isReadOnlyPlace(file)) return openReadOnly();
        const bool wasEmpty = fs::is_regular_file(file, ec) && fs::file_size(file, ec) == 0;
        std::string why;
        if (openAndLoad(why)) {
            if (wasEmpty && store::hasOtherData(file))
                notices.push_back("The settings file " + file.string() +
                                  " was empty: the settings stored before are lost. Ohmquill started with default "
                                  "settings.");
            return;
        }
        if (!damaged()) {
            std::string again = why;
            if (loadReadOnly(again)) {
                notices.push_back("The settings file " + file.string() + " cannot be written (" + why +
                                  "). The stored settings are shown, but changes will not be kept after Ohmquill "
                                  "ends.");
            } else {
                notices.push_back("The settings file " + file.string() + " cannot be read (" + why +
                                  "). It is left as it is; Ohmquill started with default settings, which will not "
                                  "be kept.");
            }
            return;
        }
        // Set the damaged file aside, never delete it, and start afresh.
        fs::path aside;
        if (fs::exists(file, ec)) aside = store::moveAside(file, "unreadable");
        std::string again;
        if ((!aside.empty() || !fs::exists(file, ec)) && openAndLoad(again)) {
            notices.push_back("The settings file could not be read (" + why + ")." +
                              (aside.empty() ? "" : " It was kept as " + aside.filename().string() + " in " +
                                                        aside.parent_path().string() + ".") +
                              " Ohmquill started with fresh settings.");
            return;
        }
        readOnly = true;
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
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
        std::string bytes;
        if (v) {
            bytes = v->encode();
            sqlite3_bind_int(st, 2, int(v->type()));
            sqlite3_bind_blob(st, 3, bytes.data(), int(bytes.size()), SQLITE_STATIC);
        }
        int rc = sqlite3_step(st);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        return rc == SQLITE_DONE;
    }

    bool write(std::string_view key) {
        if (!db) return !readOnly;  // memory-only store
        if (batchDepth > 0) batchKeys.emplace(key);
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
        if (batchDepth == 0 && unsynced.empty()) recovered();
        return true;
    }

    // Writes every value whose last write failed, in one transaction.
    bool flushUnsynced() {
        if (!db) return unsynced.empty();
        if (batchDepth > 0) return false;
        if (unsynced.empty()) {
            recovered();
            return true;
        }
        bool ok = exec("BEGIN IMMEDIATE");
        for (auto it = unsynced.begin(); ok && it != unsynced.end(); ++it) ok = put(*it);
        if (ok) ok = exec("COMMIT");
        if (!ok) {
            const std::string why = sqlite3_errmsg(db);
            const int code = sqlite3_extended_errcode(db);
            if (!sqlite3_get_autocommit(db)) exec("ROLLBACK");
            report(why, code);
            return false;
        }
        unsynced.clear();
        recovered();
        return true;
    }

    void endBatch() {
        if (!db) return;
        bool ok = !batchFailed;
        if (!sqlite3_get_autocommit(db)) {
            if (!exec("COMMIT")) {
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
        batchKeys.clear();
        batchFailed = false;
        if (ok && state.failing) flushUnsynced();
    }
};

SettingsStore::SettingsStore(const fs::path& file) : impl_(std::make_unique<Impl>()) {
    impl_->file = file;
    impl_->open();
}

SettingsStore::SettingsStore() : impl_(std::make_unique<Impl>()) {}

SettingsStore::~SettingsStore() = default;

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
    return impl_->write(key);
}

bool SettingsStore::removeObjectForKey(std::string_view key) {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return true;
    impl_->values.erase(it);
    return impl_->write(key);
}

void SettingsStore::registerDefaults(const Dictionary& defaults) {
    for (const auto& [k, v] : defaults) impl_->defaults[k] = v;
}

bool SettingsStore::synchronize() {
    if (!impl_->db || impl_->batchDepth > 0) return true;
    int rc = sqlite3_wal_checkpoint_v2(impl_->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return rc == SQLITE_OK || rc == SQLITE_BUSY;
}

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

bool SettingsStore::retryUnsaved() { return impl_->flushUnsynced(); }

void SettingsStore::setWriteStateHandler(std::function<void(const WriteState&)> handler) {
    impl_->stateHandler = std::move(handler);
}

BatchWrite::BatchWrite(SettingsStore& store) : store_(store) {
    auto& d = *store_.impl_;
    if (d.batchDepth++ == 0 && d.db) {
        d.batchFailed = false;
        d.batchKeys.clear();
        if (!d.exec("BEGIN IMMEDIATE")) d.report(sqlite3_errmsg(d.db));
    }
}

BatchWrite::~BatchWrite() {
    auto& d = *store_.impl_;
    if (--d.batchDepth == 0) d.endBatch();
}

}  // namespace ohm
