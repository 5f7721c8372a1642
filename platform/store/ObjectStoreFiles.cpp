// The saved calculations' files as this process knows them: their stamps,
// which it found sound, the lists it read of them, and the whole-file check
// in the background.
#include "platform/store/ObjectStoreParts.h"

#include <sys/stat.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <set>
#include <system_error>
#include <utility>

#include <QThreadPool>

#include "platform/store/SetAside.h"

namespace fs = std::filesystem;

namespace ohm {

using namespace calcstore;

std::optional<FileStamp> FileStamp::of(const fs::path& file) {
    FileStamp s;
    clock_gettime(CLOCK_REALTIME, &s.taken);
    if (!read(file, s.db))
        return std::nullopt;
    fs::path wal = file;
    wal += "-wal";
    read(wal, s.wal);
    return s;
}

bool FileStamp::settled() const {
    // An empty journal holds no write.
    auto old = [&](const Part& p) { return p.size <= 0 || p.mtime.tv_sec + 2 < taken.tv_sec; };
    return old(db) && old(wal);
}

bool FileStamp::read(const fs::path& file, Part& p) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    p = {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    return true;
}

namespace {

struct CheckedState {
    std::mutex mutex;
    std::set<std::string> checking;
    std::unordered_map<std::string, FileStamp> map;
};

CheckedState& checkedFiles() {
    static CheckedState s;
    return s;
}

}  // namespace

bool CheckedFiles::passed(const std::string& path, const FileStamp& stamp) {
    CheckedState& s = checkedFiles();
    std::lock_guard lock(s.mutex);
    if (s.checking.count(path))
        return true;
    const auto it = s.map.find(path);
    return it != s.map.end() && it->second == stamp;
}

void CheckedFiles::remember(const std::string& path, const FileStamp& stamp) {
    CheckedState& s = checkedFiles();
    std::lock_guard lock(s.mutex);
    if (stamp.settled())
        s.map.insert_or_assign(path, stamp);
    else
        s.map.erase(path);
}

void CheckedFiles::wroteSound(const std::string& path, const FileStamp& stamp) {
    CheckedState& s = checkedFiles();
    std::lock_guard lock(s.mutex);
    s.map.insert_or_assign(path, stamp);
}

bool CheckedFiles::begin(const std::string& path) {
    CheckedState& s = checkedFiles();
    std::lock_guard lock(s.mutex);
    if (!s.checking.insert(path).second)
        return false;
    s.map.erase(path);
    return true;
}

void CheckedFiles::finish(const std::string& path, const std::optional<FileStamp>& stamp, bool sound) {
    CheckedState& s = checkedFiles();
    std::lock_guard lock(s.mutex);
    s.checking.erase(path);
    if (!sound)
        s.map.erase(path);
    else if (stamp && !s.map.count(path) && stamp->settled())
        s.map.insert_or_assign(path, *stamp);
}

namespace {

struct ListReadState {
    std::mutex mutex;
    std::condition_variable idle;
    int count = 0;
    sqlite3* checking = nullptr;
    bool stopped = false;
};

ListReadState& listReading() {
    static ListReadState s;
    return s;
}

int stopWhileReading(void*) {
    ListReadState& s = listReading();
    std::lock_guard lock(s.mutex);
    if (s.count == 0)
        return 0;
    s.stopped = true;
    return 1;
}

// `read` on the check's connection `db`, between list reads: what it
// answers once no list read began while it ran.
template <class Read>
auto betweenListReads(sqlite3* db, const Read& read) {
    ListReadState& s = listReading();
    sqlite3_progress_handler(db, 1000, stopWhileReading, nullptr);
    for (;;) {
        // A statement kept running meanwhile: SQLite forgets an interrupt
        // when a statement starts on a connection running none, and one
        // that came just before `read` started its own would be lost.
        Statement running(db, "SELECT 1");
        running.step();
        {
            std::unique_lock lock(s.mutex);
            s.idle.wait(lock, [&s] { return s.count == 0; });
            s.checking = db;
            s.stopped = false;
        }
        auto answer = read();
        std::lock_guard lock(s.mutex);
        s.checking = nullptr;
        if (!s.stopped)
            return answer;
    }
}

}  // namespace

ListReads::ListReads() {
    ListReadState& s = listReading();
    std::lock_guard lock(s.mutex);
    ++s.count;
    if (s.checking && !s.stopped) {
        sqlite3_interrupt(s.checking);
        s.stopped = true;
    }
}

ListReads::~ListReads() {
    ListReadState& s = listReading();
    {
        std::lock_guard lock(s.mutex);
        --s.count;
    }
    s.idle.notify_all();
}

namespace {

struct KnownEntry {
    std::string path;
    FileStamp stamp;
    KnownList::Lists lists;
    bool complete = false;
};

struct KnownState {
    std::mutex mutex;
    KnownEntry entry;
};

KnownState& knownLists() {
    static KnownState s;
    return s;
}

}  // namespace

std::optional<std::vector<int64_t>> KnownList::find(const std::string& path, const std::string& prefix,
                                                    const FileStamp& now) {
    KnownState& s = knownLists();
    std::lock_guard lock(s.mutex);
    const KnownEntry& e = s.entry;
    if (e.path != path || !same(e.stamp, now))
        return std::nullopt;
    if (const auto it = e.lists.find(prefix); it != e.lists.end())
        return it->second;
    return e.complete ? std::optional<std::vector<int64_t>>(std::in_place) : std::nullopt;
}

void KnownList::keep(const std::string& path, const std::string& prefix, const FileStamp& stamp,
                     const std::vector<int64_t>& ids) {
    KnownState& s = knownLists();
    std::lock_guard lock(s.mutex);
    KnownEntry& e = s.entry;
    if (e.path != path || !same(e.stamp, stamp))
        e = {path, stamp, {}, false};
    e.lists.insert_or_assign(prefix, ids);
}

void KnownList::keepAll(const std::string& path, const FileStamp& stamp, Lists lists) {
    KnownState& s = knownLists();
    std::lock_guard lock(s.mutex);
    s.entry = {path, stamp, std::move(lists), true};
}

void KnownList::wrote(const std::string& path, const FileStamp& before, const FileStamp& after, Write what,
                      int64_t id, const std::string& prefix) {
    KnownState& s = knownLists();
    std::lock_guard lock(s.mutex);
    KnownEntry& e = s.entry;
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

bool KnownList::same(const FileStamp& a, const FileStamp& b) {
    return a.db == b.db && (a.wal.sameWrites(b.wal) || (a.wal.size <= 0 && b.wal.size <= 0));
}

namespace {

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
            sound = betweenListReads(db, [db] {
                Statement st(db, "PRAGMA quick_check");
                return st.ok() && st.step() == SQLITE_ROW && columnText(st.get(), 0) == "ok";
            });
            if (sound)
                lists = betweenListReads(db, [db] { return everyList(db); });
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

}  // namespace ohm
