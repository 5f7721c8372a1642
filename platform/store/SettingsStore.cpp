#include "platform/store/SettingsStore.h"

#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/foundation/Paths.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/SetAside.h"
#include "platform/store/SettingsStoreParts.h"

namespace ohm {

namespace fs = std::filesystem;

namespace {
uint64_t gRevision = 1;
}  // namespace

void SettingsStore::Impl::changed() { ++gRevision; }

SettingsStore::Impl::~Impl() {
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

void SettingsStore::Impl::report(const std::string& message, int code) {
    if (code < 0) code = db ? sqlite3_extended_errcode(db) : SQLITE_ERROR;
    state.failing = true;
    state.diskFull = store::diskFull(code, file);
    state.why = message;
    if (errorHandler) errorHandler(message);
    if (stateHandler) stateHandler(state);
}

void SettingsStore::Impl::recovered() {
    if (!state.failing || !unsavedFiles.empty() || readOnly) return;
    state = {};
    if (stateHandler) stateHandler(state);
}

// A compiled statement without rows; a failure stays told by the connection.
bool SettingsStore::Impl::run(sqlite3_stmt* st) {
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    return rc == SQLITE_DONE;
}

// One row written or removed as the map holds it now.
bool SettingsStore::Impl::put(std::string_view key) {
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

bool SettingsStore::Impl::write(std::string_view key) {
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
void SettingsStore::Impl::checkpointLater() {
    lastWriteMs = ScreenTimer::now();
    if (!pause) {
        timerOwner = std::make_unique<QObject>();
        pause = new ScreenTimer(timerOwner.get(), [this] { pauseEnded(); });
        pause->setBackground(true);
    }
    // Not started anew on every key: its end looks at the last write.
    if (!pause->isActive()) pause->start(kPauseSeconds, false);
}

void SettingsStore::Impl::pauseEnded() {
    const long long left = lastWriteMs + (long long)(kPauseSeconds * 1000) - ScreenTimer::now();
    if (left > 0) pause->start(double(left) / 1000, false);
    else checkpoint();
}

bool SettingsStore::Impl::checkpoint() {
    if (pause) pause->stop();
    if (!db || batchDepth > 0 || fileChanged()) return true;
    if (!foldLog()) return false;
    const int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    noteFile();
    return rc == SQLITE_OK || rc == SQLITE_BUSY;
}

// Writes one file; kept (and told) when that fails.
bool SettingsStore::Impl::writeFile(const fs::path& path, std::string bytes) {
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

bool SettingsStore::Impl::writeKeptFiles() {
    while (!unsavedFiles.empty()) {
        auto first = unsavedFiles.begin();
        std::string bytes = first->second;
        if (!writeFile(first->first, std::move(bytes))) return false;
    }
    return true;
}

// Writes every value whose last write failed, in one transaction.
bool SettingsStore::Impl::flushUnsynced() {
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

void SettingsStore::Impl::beginBatch() {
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
void SettingsStore::Impl::beginTransaction() {
    if (std::exchange(batchBegun, true)) return;
    if (!run(begin)) report(sqlite3_errmsg(db));
}

void SettingsStore::Impl::finishBatch() {
    if (--batchDepth == 0) endBatch();
}

void SettingsStore::Impl::endBatch() {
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

SettingsStore::SettingsStore(const fs::path& file) : impl_(std::make_unique<Impl>()) {
    impl_->file = file;
    impl_->open();
    Impl::changed();
}

SettingsStore::SettingsStore() : impl_(std::make_unique<Impl>()) { Impl::changed(); }

SettingsStore::~SettingsStore() { Impl::changed(); }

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
    Impl::changed();
    return impl_->write(key);
}

bool SettingsStore::removeObjectForKey(std::string_view key) {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return true;
    impl_->values.erase(it);
    Impl::changed();
    return impl_->write(key);
}

void SettingsStore::registerDefaults(const Dictionary& defaults) {
    for (const auto& [k, v] : defaults) impl_->defaults[k] = v;
    Impl::changed();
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
