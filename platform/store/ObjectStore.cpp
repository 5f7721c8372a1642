#include "platform/store/ObjectStore.h"

#include <sched.h>

#include <algorithm>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/foundation/Lang.h"
#include "platform/foundation/Paths.h"
#include "platform/store/ObjectStoreParts.h"
#include "platform/store/SetAside.h"

namespace fs = std::filesystem;

namespace ohm {

using namespace calcstore;

namespace {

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

}  // namespace

bool calcstore::addFunctions(sqlite3* db) {
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY;
    return sqlite3_create_function(db, "ohm_storage_prefix", 1, flags, nullptr, storagePrefixSql, nullptr,
                                   nullptr) == SQLITE_OK &&
           sqlite3_create_function(db, "ohm_collect_ids", 2, SQLITE_UTF8 | SQLITE_DIRECTONLY, nullptr, nullptr,
                                   collectIdsStep, collectIdsFinal) == SQLITE_OK;
}

namespace {

int64_t toMillis(std::chrono::system_clock::time_point tp) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(tp.time_since_epoch()).count();
}

std::chrono::system_clock::time_point fromMillis(int64_t ms) {
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::milliseconds(ms)));
}

}  // namespace

void ObjectStore::Impl::close() {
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

ObjectStore::Impl::OwnWrite::OwnWrite(Impl& impl) : impl_(impl), before_(FileStamp::of(impl.file)) {}

ObjectStore::Impl::OwnWrite::~OwnWrite() {
    if (impl_.sound)
        if (const auto after = FileStamp::of(impl_.file))
            CheckedFiles::wroteSound(impl_.fileKey, *after);
}

void ObjectStore::Impl::OwnWrite::done(KnownList::Write what, int64_t id, const std::string& prefix) const {
    if (const auto after = FileStamp::of(impl_.file); before_ && after)
        KnownList::wrote(impl_.fileKey, *before_, *after, what, id, prefix);
}

void ObjectStore::Impl::report(const std::string& message) {
    notices.push_back(message);
    if (errorHandler)
        errorHandler(message);
}

// False (and told) when nothing may be written.
bool ObjectStore::Impl::writable() {
    if (retryOpen && !reopen()) {
        writeFailed(lastOpenError);
        return false;
    }
    if (!readOnly && db)
        return true;
    if (readOnly)
        report(readOnlyText());
    else if (tooNew)
        writeFailed(Lang::text("the saved calculations were written by a newer version and are left untouched",
                               "die gespeicherten Berechnungen stammen von einer neueren Version und bleiben "
                               "unberührt")
                        .toStdString());
    else
        writeFailed();
    return false;
}

std::string ObjectStore::Impl::diskFullText() {
    return Lang::text("the disk is full", "der Datenträger ist voll").toStdString();
}

void ObjectStore::Impl::writeFailed(std::string why) {
    if (why.empty())
        why = db && store::diskFull(sqlite3_extended_errcode(db), file) ? diskFullText() : lastError();
    report(Lang::text("The calculation could not be saved: %1", "Die Berechnung konnte nicht gespeichert "
                                                                "werden: %1")
               .arg(QString::fromStdString(why))
               .toStdString());
}

void ObjectStore::Impl::changed(const ObjectStore* sender) {
    NotificationCenter::defaultCenter().post(didChangeNotification, sender, UserInfo{{"file", fileKey}});
}

ObjectStore::ObjectStore(const fs::path& file) : impl_(std::make_unique<Impl>()) {
    impl_->file = file;
    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(file, ec);
    impl_->fileKey = (ec ? file : canonical).string();
    impl_->open();
}

ObjectStore::~ObjectStore() = default;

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
