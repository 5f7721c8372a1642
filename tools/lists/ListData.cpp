#include "tools/lists/ListData.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QThreadPool>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>

#include "platform/foundation/PropertyList.h"
#include "platform/foundation/Resources.h"
#include "tools/lists/formulas/ListDigits.h"

namespace lists {

std::optional<QString> Record::text(const std::string& key) const {
    if (!d_) return std::nullopt;
    auto it = d_->find(key);
    if (it == d_->end()) return std::nullopt;
    auto t = it->second.toText();
    if (!t) return std::nullopt;
    return QString::fromStdString(*t);
}

int64_t Record::integer(const std::string& key) const {
    if (!d_) return 0;
    auto it = d_->find(key);
    if (it == d_->end()) return 0;
    const ohm::Value& v = it->second;
    if (v.type() == ohm::Value::Type::Text) return ListDigits::parseCode(*v.toText()).value_or(0);
    return v.isNumber() ? v.toInteger() : 0;
}

int64_t Record::numberOfPackages() const { return std::max<int64_t>(0, integer("NumberOfPackages")); }

int Record::packageRows() const {
    const int64_t n = std::min<int64_t>(numberOfPackages(), 99);
    int present = 0;
    while (present < n && has("Package" + std::to_string(present + 1))) ++present;
    return present;
}

int Record::digit(const std::string& key, int p, bool beyondIsZero) const {
    return ListDigits::packageDigit(integer(key), numberOfPackages(), p, beyondIsZero);
}

// The records by key: the file's bytes, each value's text in them, and the
// value once built. A file not written plainly is read whole at once.
class ListBody {
public:
    ListBody() = default;
    explicit ListBody(QByteArray bytes) : bytes_(std::move(bytes)) {
        const auto entries = ohm::PropertyList::outline(std::string_view(bytes_.constData(), size_t(bytes_.size())));
        if (!entries) {
            const ohm::Value whole = ohm::PropertyList::parse(bytes_);
            bytes_.clear();
            if (const ohm::Dictionary* d = whole.dictionary())
                for (const auto& [key, v] : *d) slots_[key].value = v;
            return;
        }
        // A key given twice keeps its last value, as the whole read keeps it.
        for (const auto& e : *entries) slots_[e.key].text = e.text;
    }
    int size() const { return int(slots_.size()); }
    const ohm::Dictionary* dictionary(const std::string& key) const {
        auto it = slots_.find(key);
        if (it == slots_.end()) return nullptr;
        const Slot& s = it->second;
        std::call_once(s.once, [&s] {
            if (!s.text.empty()) s.value = ohm::PropertyList::readEntry(s.text);
        });
        return s.value.dictionary();
    }

private:
    struct Slot {
        std::string_view text;  // empty once read whole
        mutable std::once_flag once;
        mutable ohm::Value value;
    };
    QByteArray bytes_;
    std::map<std::string, Slot> slots_;
};

int RecordList::count() const { return b_ ? b_->size() : 0; }

Record RecordList::record(long r) const {
    if (!b_ || r < 0) return {};
    return Record(b_->dictionary(std::to_string(r)));
}

QStringList RecordList::column(const std::string& key) const {
    QStringList rows;
    for (int r = 0; r < count(); ++r) rows << record(r).str(key);
    return rows;
}

namespace {
struct Cached {
    QDateTime modified;
    qint64 size = -1;
    std::shared_ptr<const ListBody> body;
};
QHash<QString, Cached>& cache() {
    static QHash<QString, Cached> c;
    return c;
}

bool isFresh(const Cached& c, const QFileInfo& info) {
    return c.body && c.modified == info.lastModified() && c.size == info.size();
}
std::shared_ptr<const ListBody> readBody(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? std::make_shared<const ListBody>(f.readAll()) : std::make_shared<const ListBody>();
}

// The lists being read ahead, by path. Only the application's thread keeps
// the cache; a job fills its own entry here, which that thread takes.
struct Ahead {
    enum class State { Queued, Reading, Done, Dropped };
    struct Job {
        State state = State::Queued;
        QDateTime modified;
        qint64 size = -1;
        std::shared_ptr<const ListBody> body;
    };
    std::mutex lock;
    std::condition_variable read;
    QHash<QString, std::shared_ptr<Job>> jobs;
};
Ahead& ahead() {
    static auto* a = new Ahead;  // never destroyed: a job may end during shut-down
    return *a;
}

void dropAhead() {
    Ahead& a = ahead();
    std::lock_guard hold(a.lock);
    for (const auto& job : std::as_const(a.jobs))
        if (job->state == Ahead::State::Queued) job->state = Ahead::State::Dropped;
    a.jobs.clear();
}

// The list read ahead as the file still is; none where it was not asked for
// ahead, is still queued (then this thread reads it) or has changed since.
std::shared_ptr<const ListBody> takeAhead(const QString& path, const QFileInfo& info) {
    Ahead& a = ahead();
    std::unique_lock hold(a.lock);
    const auto it = a.jobs.find(path);
    if (it == a.jobs.end()) return nullptr;
    const std::shared_ptr<Ahead::Job> job = *it;
    a.jobs.erase(it);
    if (job->state == Ahead::State::Queued) {
        job->state = Ahead::State::Dropped;
        return nullptr;
    }
    a.read.wait(hold, [&] { return job->state == Ahead::State::Done; });
    if (job->modified != info.lastModified() || job->size != info.size()) return nullptr;
    return job->body;
}

RecordList keep(const QString& path, const QFileInfo& info) {
    // Kept while the group's pictures are, and let go with them: its screens
    // open again at once, a closed group's lists stayed parsed for good (1.3 MB
    // after a walk through every subtool).
    static const bool letGo = (ohm::Resources::whenHeldLetGo([] {
                                   cache().clear();
                                   dropAhead();
                               }),
                               true);
    (void)letGo;
    std::shared_ptr<const ListBody> body = takeAhead(path, info);
    Cached& c = cache()[path];
    c.body = body ? std::move(body) : readBody(path);
    c.modified = info.lastModified();
    c.size = info.size();
    return RecordList(c.body);
}
}  // namespace

void readListsAhead(const QStringList& names) {
    Ahead& a = ahead();
    for (const QString& name : names) {
        const QString path = ohm::Resources::path(name, {"plist"});
        if (path.isEmpty()) continue;
        if (auto it = cache().constFind(path); it != cache().constEnd() && isFresh(*it, QFileInfo(path))) continue;
        auto job = std::make_shared<Ahead::Job>();
        {
            std::lock_guard hold(a.lock);
            if (a.jobs.contains(path)) continue;
            a.jobs.insert(path, job);
        }
        // Ahead of the pictures queued before: the page waits for its lists first.
        ohm::Resources::aheadPool().start(
            [job, path] {
                Ahead& a = ahead();
                {
                    std::lock_guard hold(a.lock);
                    if (job->state != Ahead::State::Queued) return;
                    job->state = Ahead::State::Reading;
                }
                const QFileInfo info(path);
                const QDateTime modified = info.lastModified();
                const qint64 size = info.size();
                std::shared_ptr<const ListBody> body = readBody(path);
                std::lock_guard hold(a.lock);
                job->modified = modified;
                job->size = size;
                job->body = std::move(body);
                job->state = Ahead::State::Done;
                a.read.notify_all();
            },
            1);
    }
}

RecordList loadList(const QString& name) { return loadLists({name}).front(); }

std::vector<RecordList> loadLists(const QStringList& names) {
    // Read on this thread: only the records asked for are built, which costs
    // less than waking threads to build every record of every list.
    std::vector<RecordList> out(size_t(names.size()), RecordList(std::make_shared<const ListBody>()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString path = ohm::Resources::path(names[i], {"plist"});
        if (path.isEmpty()) continue;
        const QFileInfo info(path);
        if (auto it = cache().constFind(path); it != cache().constEnd() && isFresh(*it, info)) out[size_t(i)] = RecordList(it->body);
        else out[size_t(i)] = keep(path, info);
    }
    return out;
}

void clearListCache() {
    cache().clear();
    dropAhead();
}

QString suffix(const std::optional<QString>& s) {
    if (!s || *s == "-") return {};
    return *s;
}

}  // namespace lists
