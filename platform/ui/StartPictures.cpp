#include "platform/ui/StartPictures.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QHash>
#include <QMutex>
#include <QWaitCondition>
#include <QDeadlineTimer>
#include <QSet>
#include <QThreadPool>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <future>
#include <string>

#include "platform/foundation/Checksum.h"
#include "platform/foundation/Paths.h"

namespace ohm::StartPictures {
namespace {
constexpr char kMagic[8] = {'O', 'H', 'M', 'S', 'T', 'P', 'I', 'C'};
constexpr quint32 kVersion = 3;  // 3: the sums of 8-byte words
constexpr int kLargest = 16384;

struct Entry {
    qint32 number = 0;
    qint32 width = 0, height = 0, format = 0;
    qint64 bytesPerLine = 0;
    double dpr = 1;
    quint64 offset = 0, bytes = 0;
    quint64 sum = 0;  // of the picture's bytes: a page written over shows
    bool isPicture() const { return bytes > 0; }
};

struct Made {
    QImage picture;
    int number = 0;
};

struct FileMap;

struct State {
    QMutex lock;
    std::filesystem::path file;
    int fd = -1;
    FileMap* map = nullptr;  // one user is the open file
    QHash<QString, Entry> kept;
    // The same keys in order: a prefix is looked up by halves, not over them all.
    QStringList keptInOrder;
    // Pictures being mapped outside the lock: the file stays open for them.
    int mapping = 0;
    QWaitCondition mapsDone;
    QStringList wanted;
    QSet<QString> wantedSet;
    QHash<QString, Made> made;
    bool open = false, saved = false, painted = false;
    // Keys another thread was set to look up or make when asked for;
    // asked to save before they came, the last of them saves.
    QSet<QString> expected;
    bool saveWhenMade = false;
    QWaitCondition decided;
    std::shared_future<void> writing;
};

State& state() {
    static State* s = new State;  // a pool thread may still save at exit
    return *s;
}

quint64 pageSize() { return quint64(sysconf(_SC_PAGESIZE)); }

bool usableFormat(int f) {
    return f == QImage::Format_ARGB32_Premultiplied || f == QImage::Format_RGB32 || f == QImage::Format_ARGB32;
}

// Reads the file's list, trusting nothing in it.
class Reader {
public:
    Reader(const QByteArray& bytes) : b_(bytes) {}
    bool take(void* to, qsizetype n) {
        if (n < 0 || at_ + n > b_.size()) return false;
        std::memcpy(to, b_.constData() + at_, size_t(n));
        at_ += n;
        return true;
    }
    template <class T>
    bool value(T& v) { return take(&v, sizeof v); }
    qsizetype at() const { return at_; }
    bool bytes(QByteArray& out) {
        quint32 n = 0;
        if (!value(n) || n > quint32(b_.size() - at_)) return false;
        out = b_.mid(at_, n);
        at_ += n;
        return true;
    }

private:
    const QByteArray& b_;
    qsizetype at_ = 0;
};

template <class T>
void put(std::string& out, const T& v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}
void putBytes(std::string& out, const QByteArray& b) {
    put(out, quint32(b.size()));
    out.append(b.constData(), size_t(b.size()));
}

QByteArray readHead(int fd, quint64 size, quint64 want) {
    QByteArray head(qsizetype(std::min(size, want)), Qt::Uninitialized);
    const ssize_t got = ::pread(fd, head.data(), size_t(head.size()), 0);
    if (got < 0) return {};
    head.truncate(got);
    return head;
}

bool readList(const QByteArray& head, quint64 size, QHash<QString, Entry>& kept) {
    Reader r(head);
    char magic[8];
    quint32 version = 0, count = 0;
    quint64 fileSize = 0;
    QByteArray stamp;
    if (!r.take(magic, 8) || std::memcmp(magic, kMagic, 8) != 0 || !r.value(version) || version != kVersion ||
        !r.bytes(stamp) || stamp != buildStamp() || !r.value(fileSize) || fileSize != size || !r.value(count))
        return false;
    const quint64 page = pageSize();
    for (quint32 i = 0; i < count; ++i) {
        QByteArray key;
        Entry e;
        if (!r.bytes(key) || !r.value(e.number) || !r.value(e.width) || !r.value(e.height) || !r.value(e.format) ||
            !r.value(e.bytesPerLine) || !r.value(e.dpr) || !r.value(e.offset) || !r.value(e.bytes) ||
            !r.value(e.sum))
            return false;
        if (e.isPicture()) {
            const bool fits = e.width > 0 && e.height > 0 && e.width <= kLargest && e.height <= kLargest &&
                              usableFormat(e.format) && e.bytesPerLine >= qint64(e.width) * 4 &&
                              e.bytesPerLine <= qint64(kLargest) * 4 &&
                              e.bytes == quint64(e.bytesPerLine) * quint64(e.height) && e.offset % page == 0 &&
                              e.offset <= size && e.bytes <= size - e.offset && e.dpr >= 0.5 && e.dpr <= 8;
            if (!fits) return false;
        }
        kept.insert(QString::fromUtf8(key), e);
    }
    // The list's own sum: a number or size written over is not believed.
    const quint64 listSum = checksum(head.constData(), size_t(r.at()));
    quint64 sum = 0;
    return r.value(sum) && sum == listSum;
}

bool readList(int fd, QHash<QString, Entry>& kept) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size <= 0) return false;
    const auto size = quint64(st.st_size);
    // The list comes first and is small; the pictures are mapped when asked for.
    for (quint64 want = 16 * 1024;; want *= 8) {
        kept.clear();
        if (readList(readHead(fd, size, want), size, kept)) return true;
        if (want >= size || want >= (1 << 20)) return false;
    }
}

// The file's pages, mapped once when it is opened: every kept picture points
// into them, and they go with the last picture and the open file.
struct FileMap {
    void* at = nullptr;
    size_t length = 0;
    std::atomic<int> users{1};
};

// The mapping in use, under a lock of its own: a picture's last copy may go
// on any thread, also one that holds the state's lock.
struct Mappings {
    QMutex lock;
    QSet<FileMap*> live;
};
Mappings& mappings() {
    static auto* m = new Mappings;
    return *m;
}

FileMap* mapFile(int fd, quint64 size) {
    void* at = ::mmap(nullptr, size_t(size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (at == MAP_FAILED) return nullptr;
    auto* m = new FileMap;
    m->at = at;
    m->length = size_t(size);
    QMutexLocker hold(&mappings().lock);
    mappings().live.insert(m);
    return m;
}

void release(void* info) {
    auto* m = static_cast<FileMap*>(info);
    if (--m->users > 0) return;
    {
        QMutexLocker hold(&mappings().lock);
        mappings().live.remove(m);
    }
    ::munmap(m->at, m->length);
    delete m;
}

// The kept picture, on the file's pages until its last copy goes.
QImage mapped(FileMap* m, const Entry& e) {
    ++m->users;
    QImage picture(static_cast<const uchar*>(m->at) + e.offset, e.width, e.height, qsizetype(e.bytesPerLine),
                   QImage::Format(e.format), release, m);
    picture.setDevicePixelRatio(e.dpr);
    return picture;
}

void closeFile(State& s) {
    if (s.fd >= 0) ::close(s.fd);
    s.fd = -1;
    if (s.map) release(s.map);
    s.map = nullptr;
}

std::string fileBytes(const QStringList& keys, const QHash<QString, Made>& values, const QSet<QString>& numbers) {
    const quint64 page = pageSize();
    std::string list;
    std::string pictures;
    // Where the pictures start is known once the list is written: offsets are counted from there first.
    struct Placed {
        QString key;
        Entry e;
        const QImage* picture;
    };
    std::vector<Placed> placed;
    quint64 at = 0;
    for (const QString& key : keys) {
        const Made& m = *values.constFind(key);  // a reference into the list, which stays as it is
        Entry e;
        e.number = m.number;
        if (!numbers.contains(key)) {
            const QImage& p = m.picture;
            e.width = p.width();
            e.height = p.height();
            e.format = int(p.format());
            e.bytesPerLine = p.bytesPerLine();
            e.dpr = p.devicePixelRatio();
            e.bytes = quint64(p.sizeInBytes());
            e.offset = at;
            e.sum = checksum(p.constBits(), size_t(e.bytes));
            at += (e.bytes + page - 1) / page * page;
        }
        placed.push_back({key, e, &m.picture});
    }
    auto writeList = [&](quint64 base, quint64 total) {
        std::string out(kMagic, 8);
        put(out, kVersion);
        putBytes(out, buildStamp());
        put(out, total);
        put(out, quint32(placed.size()));
        for (const Placed& p : placed) {
            Entry e = p.e;
            if (e.isPicture()) e.offset += base;
            putBytes(out, p.key.toUtf8());
            put(out, e.number);
            put(out, e.width);
            put(out, e.height);
            put(out, e.format);
            put(out, e.bytesPerLine);
            put(out, e.dpr);
            put(out, e.offset);
            put(out, e.bytes);
            put(out, e.sum);
        }
        put(out, checksum(out.data(), out.size()));
        return out;
    };
    const quint64 listSize = writeList(0, 0).size();
    const quint64 base = (listSize + page - 1) / page * page;
    std::string out = writeList(base, base + at);
    out.resize(size_t(base + at), '\0');
    for (const Placed& p : placed)
        if (p.e.isPicture()) std::memcpy(out.data() + base + p.e.offset, p.picture->constBits(), size_t(p.e.bytes));
    return out;
}

bool samePicture(const QImage& a, const QImage& b) {
    return a.devicePixelRatio() == b.devicePixelRatio() && a.format() == b.format() && a == b;
}
}  // namespace

QByteArray buildStamp() {
    static const QByteArray stamp = [] {
        QByteArray s = QByteArray(qVersion()) + '/' + QByteArray::number(QT_VERSION);
        struct stat st {};
        // The program itself: another build may draw other pictures from the same names.
        if (::stat("/proc/self/exe", &st) == 0)
            s += '/' + QByteArray::number(qint64(st.st_size)) + '/' + QByteArray::number(qint64(st.st_mtim.tv_sec)) +
                 '.' + QByteArray::number(qint64(st.st_mtim.tv_nsec));
        return s;
    }();
    return stamp;
}

QString fileInKey(const QString& file) {
    struct stat st {};
    if (file.isEmpty() || ::stat(file.toLocal8Bit().constData(), &st) != 0) st = {};
    return QStringLiteral("%1/%2.%3/").arg(QString::number(qint64(st.st_size)), QString::number(qint64(st.st_mtim.tv_sec)),
                                           QString::number(qint64(st.st_mtim.tv_nsec))) +
           file;
}

bool open(const std::filesystem::path& file) {
    close();
    State& s = state();
    QMutexLocker hold(&s.lock);
    s.file = file;
    s.open = true;
    s.fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (s.fd < 0) return false;
    struct stat st {};
    if (!readList(s.fd, s.kept) || ::fstat(s.fd, &st) != 0 || !(s.map = mapFile(s.fd, quint64(st.st_size)))) {
        s.kept.clear();
        closeFile(s);
        return false;
    }
    s.keptInOrder = s.kept.keys();
    s.keptInOrder.sort();
    return !s.kept.isEmpty();
}

void close() {
    waitForSave();
    State& s = state();
    QMutexLocker hold(&s.lock);
    while (s.mapping > 0) s.mapsDone.wait(&s.lock);
    closeFile(s);
    s.kept.clear();
    s.keptInOrder.clear();
    s.wanted.clear();
    s.wantedSet.clear();
    s.made.clear();
    s.expected.clear();
    s.file.clear();
    s.open = s.saved = s.painted = s.saveWhenMade = false;
}

QStringList keys() {
    State& s = state();
    QMutexLocker hold(&s.lock);
    return s.kept.keys();
}

bool hasKeyStarting(const QString& prefix) {
    State& s = state();
    QMutexLocker hold(&s.lock);
    if (s.saved) return false;
    const auto it = std::lower_bound(s.keptInOrder.cbegin(), s.keptInOrder.cend(), prefix);
    return it != s.keptInOrder.cend() && it->startsWith(prefix);
}

namespace {
// Under the lock: the key is wanted; its entry, if kept.
const Entry* want(State& s, const QString& key) {
    if (!s.open || s.saved || (s.painted && !s.wantedSet.contains(key))) return nullptr;
    if (!s.wantedSet.contains(key)) {
        s.wantedSet.insert(key);
        s.wanted << key;
    }
    auto it = s.kept.constFind(key);
    return it == s.kept.cend() ? nullptr : &*it;
}
void arrived(State& s, const QString& key);
void saveNow(State& s);
}  // namespace

QImage find(const QString& key) {
    State& s = state();
    QMutexLocker hold(&s.lock);
    const Entry* e = want(s, key);
    if (!e || !e->isPicture() || !s.map) return QImage();  // an expected key stays expected: it is to be made
    // Read with the lock let go: the GUI thread asks for keys meanwhile.
    const Entry entry = *e;
    FileMap* map = s.map;
    ++s.mapping;
    hold.unlock();
    QImage kept = mapped(map, entry);
    // Pixels changed on the disk are made again, and the file written anew.
    const bool sound = !kept.isNull() && checksum(kept.constBits(), size_t(entry.bytes)) == entry.sum;
    if (!sound) kept = QImage();
    hold.relock();
    if (--s.mapping == 0) s.mapsDone.wakeAll();
    if (!sound) {
        s.kept.remove(key);
        return kept;
    }
    arrived(s, key);
    return kept;
}

int findNumber(const QString& key, int missing) {
    State& s = state();
    QMutexLocker hold(&s.lock);
    const Entry* e = want(s, key);
    return e && !e->isPicture() ? e->number : missing;
}

namespace {
// Under the lock: an expected key came, found or made (or not to be made).
void arrived(State& s, const QString& key) {
    if (!s.expected.remove(key)) return;
    if (s.saveWhenMade && s.expected.isEmpty()) saveNow(s);
}

void keep(State& s, const QString& key, Made value) {
    if (!s.open || s.saved || (s.painted && !s.wantedSet.contains(key))) return;
    want(s, key);
    s.made.insert(key, std::move(value));
    arrived(s, key);
}
}  // namespace

void expect(const QString& key) {
    State& s = state();
    QMutexLocker hold(&s.lock);
    if (!s.open || s.saved || s.painted) return;
    want(s, key);
    s.expected.insert(key);
}

void made(const QString& key, const QImage& picture) {
    State& s = state();
    QMutexLocker hold(&s.lock);
    if (picture.isNull() || picture.depth() != 32 || !usableFormat(picture.format())) return arrived(s, key);
    keep(s, key, Made{picture, 0});
}

void madeNumber(const QString& key, int number) {
    State& s = state();
    QMutexLocker hold(&s.lock);
    keep(s, key, Made{QImage(), number});
}

void framePainted() {
    State& s = state();
    QMutexLocker hold(&s.lock);
    s.painted = true;
}

void save() {
    State& s = state();
    QMutexLocker hold(&s.lock);
    if (!s.open || s.saved) return;
    // A face composed ahead on another thread may still be on its way: saved
    // without it, the next start would make it and write the file again.
    if (!s.expected.isEmpty()) {
        s.saveWhenMade = true;
        return;
    }
    saveNow(s);
}

namespace {
void saveNow(State& s) {
    s.saved = true;
    s.saveWhenMade = false;
    s.decided.wakeAll();
    // What the next start is to find: what this one made, else what it found kept.
    QStringList keys;
    QHash<QString, Made> values;
    QSet<QString> numbers;
    bool changed = false;
    for (const QString& key : s.wanted) {
        const auto kept = s.kept.constFind(key);
        const auto made = s.made.constFind(key);
        if (made == s.made.cend() && kept == s.kept.cend()) {
            changed = true;  // still being made: kept by a later start
            continue;
        }
        const bool isNumber = made != s.made.cend() ? made->picture.isNull() : !kept->isPicture();
        Made value;
        if (made != s.made.cend()) value = *made;
        if (kept != s.kept.cend()) {
            QImage was = kept->isPicture() && s.map ? mapped(s.map, *kept) : QImage();
            if (made == s.made.cend())
                value = Made{was, kept->number};
            else if (isNumber ? (kept->isPicture() || kept->number != made->number)
                              : (!kept->isPicture() || !samePicture(was, made->picture)))
                changed = true;
        } else {
            changed = true;
        }
        if (isNumber) numbers.insert(key);
        else if (value.picture.isNull()) continue;
        keys << key;
        values.insert(key, value);
    }
    if (s.kept.size() != keys.size()) changed = true;
    s.made.clear();
    if (!changed || s.file.empty()) return;
    const std::filesystem::path file = s.file;
    auto done = std::make_shared<std::promise<void>>();
    s.writing = done->get_future().share();
    QThreadPool::globalInstance()->start([file, keys, values, numbers, done] {
        // Only a cache: a failed write leaves the next start to make its pictures itself.
        Paths::writeFileAtomically(file, fileBytes(keys, values, numbers));
        done->set_value();
    });
}
}  // namespace

void handBackPages() {
    QMutexLocker hold(&mappings().lock);
    for (const FileMap* m : std::as_const(mappings().live)) ::madvise(m->at, m->length, MADV_DONTNEED);
}

void waitForSave() {
    std::shared_future<void> writing;
    {
        State& s = state();
        QMutexLocker hold(&s.lock);
        // A picture that never comes leaves the file as it is.
        while (s.saveWhenMade)
            if (!s.decided.wait(&s.lock, QDeadlineTimer(10000))) break;
        writing = s.writing;
    }
    if (writing.valid()) writing.wait();
}

}  // namespace ohm::StartPictures
