#include "tools/lists/ListData.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <future>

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

Record RecordList::record(long r) const {
    if (!d_ || r < 0) return {};
    auto it = d_->find(std::to_string(r));
    if (it == d_->end()) return {};
    return Record(it->second.dictionary());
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
    std::shared_ptr<const ohm::Dictionary> dict;
};
QHash<QString, Cached>& cache() {
    static QHash<QString, Cached> c;
    return c;
}

bool isFresh(const Cached& c, const QFileInfo& info) {
    return c.dict && c.modified == info.lastModified() && c.size == info.size();
}
RecordList keep(const QString& path, const QFileInfo& info, ohm::Dictionary d) {
    // Kept while the group's pictures are, and let go with them: its screens
    // open again at once, a closed group's lists stayed parsed for good (1.3 MB
    // after a walk through every subtool).
    static const bool letGo = (ohm::Resources::whenHeldLetGo([] { cache().clear(); }), true);
    (void)letGo;
    Cached& c = cache()[path];
    c.dict = std::make_shared<const ohm::Dictionary>(std::move(d));
    c.modified = info.lastModified();
    c.size = info.size();
    return RecordList(c.dict);
}
}  // namespace

RecordList loadList(const QString& name) { return loadLists({name}).front(); }

std::vector<RecordList> loadLists(const QStringList& names) {
    std::vector<RecordList> out(size_t(names.size()), RecordList(std::make_shared<const ohm::Dictionary>()));
    struct Parse {
        size_t at;
        QString path;
        QFileInfo info;
        std::future<ohm::Dictionary> dict;
    };
    std::vector<Parse> parses;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString path = ohm::Resources::path(names[i], {"plist"});
        if (path.isEmpty()) continue;
        const QFileInfo info(path);
        if (auto it = cache().constFind(path); it != cache().constEnd() && isFresh(*it, info)) out[size_t(i)] = RecordList(it->dict);
        else parses.push_back({size_t(i), path, info, {}});
    }
    if (parses.empty()) return out;
    // The lists a screen opens with are parsed side by side, the largest on this thread.
    std::sort(parses.begin(), parses.end(), [](const Parse& a, const Parse& b) { return a.info.size() > b.info.size(); });
    for (size_t k = 1; k < parses.size(); ++k)
        parses[k].dict = std::async(std::launch::async, ohm::PropertyList::loadDictionary, parses[k].path);
    out[parses[0].at] = keep(parses[0].path, parses[0].info, ohm::PropertyList::loadDictionary(parses[0].path));
    for (size_t k = 1; k < parses.size(); ++k) out[parses[k].at] = keep(parses[k].path, parses[k].info, parses[k].dict.get());
    return out;
}

void clearListCache() { cache().clear(); }

QString suffix(const std::optional<QString>& s) {
    if (!s || *s == "-") return {};
    return *s;
}

}  // namespace lists
