#include "app/library/SearchIndex.h"

#include <algorithm>
#include <map>

namespace ohm::library {

QString SearchIndex::sectionTitle(const QString& text) {
    if (text.isEmpty()) return "#";
    const QChar c = text.at(0);
    if (!c.isLetter()) return "#";
    // Letters with marks go with their base letter (Ä with A).
    const QString base = QString(c).normalized(QString::NormalizationForm_D).left(1).toUpper();
    const QChar b = base.isEmpty() ? c.toUpper() : base.at(0);
    if (b >= QChar('A') && b <= QChar('Z')) return QString(b);
    return QString(c.toUpper());
}

SearchIndex::SearchIndex(std::vector<SearchEntry> entries) : entries_(std::move(entries)) {
    folded_.reserve(entries_.size());
    std::map<QString, std::vector<int>> groups;
    for (size_t i = 0; i < entries_.size(); ++i) {
        folded_.push_back(entries_[i].text.toCaseFolded());
        groups[sectionTitle(entries_[i].text)].push_back(int(i));
    }
    auto before = [](const QString& a, const QString& b) {
        if (a == "#") return b != "#";
        if (b == "#") return false;
        return a < b;
    };
    std::vector<QString> titles;
    for (const auto& [t, rows] : groups) titles.push_back(t);
    std::sort(titles.begin(), titles.end(), before);
    for (const QString& t : titles) {
        SearchSection s{t, groups[t]};
        // "dB gain" sorts among the other d's, not after "Zener" as raw code points put it.
        std::stable_sort(s.rows.begin(), s.rows.end(), [this](int a, int b) {
            const QString &x = entries_[size_t(a)].text, &y = entries_[size_t(b)].text;
            const int c = x.compare(y, Qt::CaseInsensitive);
            return c != 0 ? c < 0 : x < y;
        });
        sections_.push_back(std::move(s));
    }
}

std::vector<int> SearchIndex::filter(const QString& text) const {
    std::vector<int> out;
    if (text.isEmpty()) return out;
    const QString needle = text.toCaseFolded();
    for (size_t i = 0; i < folded_.size(); ++i)
        if (folded_[i].contains(needle)) out.push_back(int(i));
    return out;
}

std::vector<int> SearchIndex::filter(const QString& text, const std::vector<int>& rows) const {
    std::vector<int> out;
    if (text.isEmpty()) return out;
    const QString needle = text.toCaseFolded();
    for (int r : rows)
        if (r >= 0 && r < int(folded_.size()) && folded_[size_t(r)].contains(needle)) out.push_back(r);
    return out;
}

}  // namespace ohm::library
