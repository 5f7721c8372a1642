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
    bool writeFailureNoticed = false;
    bool readOnly = false;  // loaded from a file this process cannot write
    std::vector<std::string> notices;
    std::set<std::string, std::less<>> unsynced;  // keys whose last write failed
    std::function<void(const std::string&)> errorHandler;

    ~Impl() { close(); }

    void close() {
        if (upsert) sqlite3_finalize(upsert);
        if (erase) sqlite3_finalize(erase);
        upsert = erase = nullptr;
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    void report(const std::string& message) {
        if (!writeFailureNoticed) {
            notices.push_back("Ohmquill could not save a setting (" + message +
                              "). Changes are kept until the program ends but may be lost.");
            writeFailureNoticed = true;
        }
        if (errorHandler) errorHandler(message);
    }

    bool exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    // Opens the file and loads every row; false when it cannot be used. A
    // read-only open only loads; the connection is closed afterwards.
    bool openAndLoad(std::string& why, const char* readOnlyMode = nullptr) {
        int rc = readOnlyMode
                     ? sqlite3_open_v2(store::readOnlyUri(file, readOnlyMode).c_str(), &db,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr)
                     : sqlite3_open_v2(file.c_str(), &db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            why = db ? sqlite3_errmsg(db) : "cannot open";
            close();
            return false;
        }
        sqlite3_busy_timeout(db, 2000);
        if (!readOnlyMode &&
            (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=NORMAL") ||
             !exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value BLOB)"
                   " WITHOUT ROWID"))) {
            why = sqlite3_errmsg(db);
            close();
            return false;
        }
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &q, nullptr) != SQLITE_OK) {
            why = sqlite3_errmsg(db);
            close();
            return false;
        }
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
        if (rc != SQLITE_DONE) {
            why = sqlite3_errmsg(db);
            close();
            return false;
        }
        if (readOnlyMode) {
            close();
            values = std::move(loaded);
            return true;
        }
        if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)", -1,
                               &upsert, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(db, "DELETE FROM settings WHERE key = ?1", -1, &erase, nullptr) != SQLITE_OK) {
            why = sqlite3_errmsg(db);
            close();
            return false;
        }
        values = std::move(loaded);
        return true;
    }

    // A folder or file this process may not write: show what the file holds
    // and keep changes in memory. Never set such a file aside.
    void openReadOnly() {
        readOnly = true;
        writeFailureNoticed = true;  // the notice below says it once
        std::error_code ec;
        std::string why = "no settings file";
        // A journal that cannot be opened beside the file: read the file alone.
        if (fs::exists(file, ec) && (openAndLoad(why, "ro") || openAndLoad(why, "immutable"))) {
            notices.push_back("The settings folder " + file.parent_path().string() +
                              " is read-only. The stored settings are shown, but changes will not be kept after "
                              "Ohmquill ends.");
            return;
        }
        notices.push_back("The settings file " + file.string() + " cannot be used (" + why +
                          "). Settings will not be kept after Ohmquill ends.");
    }

    void open() {
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        if (store::isReadOnlyPlace(file)) return openReadOnly();
        std::string why;
        if (openAndLoad(why)) return;
        // Set the unusable file aside, never delete it, and start afresh.
        fs::path aside;
        if (fs::exists(file, ec)) aside = store::moveAside(file, "unreadable");
        std::string again;
        if ((!aside.empty() || !fs::exists(file, ec)) && openAndLoad(again)) {
            notices.push_back("The settings file could not be read (" + why + ")." +
                              (aside.empty() ? "" : " It was kept as " + aside.filename().string() + ".") +
                              " Ohmquill started with fresh settings.");
            return;
        }
        notices.push_back("The settings file " + file.string() + " cannot be used (" + why +
                          "). Settings will not be kept after Ohmquill ends.");
    }

    bool write(std::string_view key, const Value* v) {
        if (!db) return !readOnly;  // memory-only store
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
        if (rc != SQLITE_DONE) {
            if (batchDepth > 0) batchFailed = true;
            unsynced.emplace(key);
            report(sqlite3_errmsg(db));
            return false;
        }
        if (!unsynced.empty()) {
            auto u = unsynced.find(key);
            if (u != unsynced.end()) unsynced.erase(u);
        }
        return true;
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
    return impl_->write(key, &value);
}

bool SettingsStore::removeObjectForKey(std::string_view key) {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return true;
    impl_->values.erase(it);
    return impl_->write(key, nullptr);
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

BatchWrite::BatchWrite(SettingsStore& store) : store_(store) {
    auto& d = *store_.impl_;
    if (d.batchDepth++ == 0 && d.db) {
        d.batchFailed = false;
        if (!d.exec("BEGIN IMMEDIATE")) d.report(sqlite3_errmsg(d.db));
    }
}

BatchWrite::~BatchWrite() {
    auto& d = *store_.impl_;
    if (--d.batchDepth == 0 && d.db && !sqlite3_get_autocommit(d.db)) {
        if (!d.exec("COMMIT")) {
            d.report(sqlite3_errmsg(d.db));
            d.exec("ROLLBACK");
        }
    }
}

}  // namespace ohm
