#include "app/library/SearchIndex.h"

#include <algorithm>
#include <functional>
#include <iterator>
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

QStringList SearchIndex::words(const QString& text) {
    QString plain;
    const QString split = text.normalized(QString::NormalizationForm_D);
    plain.reserve(split.size());
    for (const QChar c : split)
        if (c.category() != QChar::Mark_NonSpacing) plain += c;
    plain = plain.toCaseFolded();
    QStringList out;
    qsizetype from = -1;
    for (qsizetype i = 0; i <= plain.size(); ++i) {
        const bool inWord = i < plain.size() && plain.at(i).isLetterOrNumber();
        if (inWord && from < 0) from = i;
        if (!inWord && from >= 0) {
            out << plain.mid(from, i - from);
            from = -1;
        }
    }
    return out;
}

SearchIndex::SearchIndex(std::vector<SearchEntry> entries, Match match) : entries_(std::move(entries)), match_(match) {
    if (match_ == Match::SubstringThenWords)
        for (const SearchEntry& e : entries_) {
            ownWords_.push_back(words(e.text));
            allWords_.push_back(ownWords_.back() + words(e.also));
        }
    starts_.reserve(entries_.size() + 1);
    std::map<QString, std::vector<int>> groups;
    for (size_t i = 0; i < entries_.size(); ++i) {
        starts_.push_back(folded_.size());
        folded_ += entries_[i].text.toCaseFolded();
        groups[sectionTitle(entries_[i].text)].push_back(int(i));
    }
    starts_.push_back(folded_.size());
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

std::vector<int> SearchIndex::filterWords(const QString& text) const {
    // "or" between words starts another alternative; one last "or" may still
    // be a word being typed ("orange"), so it is an alternative of its own too.
    const QStringList tokens = words(text);
    std::vector<QStringList> alternatives(1);
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const bool separator = (tokens[i] == u"or" || tokens[i] == u"oder") && !alternatives.back().isEmpty();
        if (!separator) alternatives.back() << tokens[i];
        else alternatives.push_back(i + 1 == tokens.size() ? QStringList{tokens[i]} : QStringList{});
    }
    auto begins = [](const QStringList& in, const QString& word) {
        return std::any_of(in.begin(), in.end(), [&word](const QString& w) { return w.startsWith(word); });
    };
    auto all = [&begins](const QStringList& in, const QStringList& alternative) {
        return !alternative.isEmpty() && std::all_of(alternative.begin(), alternative.end(),
                                                     [&](const QString& w) { return begins(in, w); });
    };
    std::vector<int> own, other;
    for (size_t e = 0; e < entries_.size(); ++e) {
        int rank = 2;
        for (const QStringList& a : alternatives) {
            if (all(ownWords_[e], a)) rank = 0;
            else if (rank > 1 && all(allWords_[e], a)) rank = 1;
        }
        if (rank == 0) own.push_back(int(e));
        else if (rank == 1) other.push_back(int(e));
    }
    own.insert(own.end(), other.begin(), other.end());
    return own;
}

std::vector<int> SearchIndex::filter(const QString& text) const {
    if (text.isEmpty()) return {};
    std::vector<int> out = filterSubstring(text);
    if (match_ != Match::SubstringThenWords) return out;
    // The word hits follow, never in place of a row that holds the text.
    std::vector<int> held = out;
    std::sort(held.begin(), held.end());
    for (int r : filterWords(text))
        if (!std::binary_search(held.begin(), held.end(), r)) out.push_back(r);
    return out;
}

std::vector<int> SearchIndex::filterSubstring(const QString& text) const {
    std::vector<int> out;
    const QString needle = text.toCaseFolded();
    const QStringView all(folded_), rest = QStringView(needle).sliced(1);
    const QChar first = needle.at(0);
    const qsizetype n = needle.size();
    size_t entry = 0;  // the one holding `from`
    for (qsizetype from = 0;;) {
        const qsizetype at = all.indexOf(first, from);
        if (at < 0) break;
        while (starts_[entry + 1] <= at) ++entry;
        // A match must lie within one text, not run on into the next.
        if (at + n <= starts_[entry + 1] && all.sliced(at + 1, n - 1) == rest) {
            out.push_back(int(entry));
            from = starts_[++entry];
        } else {
            from = at + 1;
        }
    }
    return out;
}

bool SearchIndex::holds(size_t entry, QStringView needle) const {
    return QStringView(folded_).sliced(starts_[entry], starts_[entry + 1] - starts_[entry]).contains(needle);
}

std::vector<int> SearchIndex::filter(const QString& text, const std::vector<int>& rows) const {
    std::vector<int> out;
    if (text.isEmpty()) return out;
    if (!narrowsAsTyped()) {
        std::vector<int> among = rows;
        std::sort(among.begin(), among.end());
        for (int r : filter(text))
            if (std::binary_search(among.begin(), among.end(), r)) out.push_back(r);
        return out;
    }
    // Over most of the rows one scan of every text is cheaper than a search per row.
    if (rows.size() * 8 > entries_.size() && std::is_sorted(rows.begin(), rows.end(), std::less_equal<>())) {
        const std::vector<int> all = filter(text);
        std::set_intersection(all.begin(), all.end(), rows.begin(), rows.end(), std::back_inserter(out));
        return out;
    }
    const QString needle = text.toCaseFolded();
    for (int r : rows)
        if (r >= 0 && r < size() && holds(size_t(r), needle)) out.push_back(r);
    return out;
}

}  // namespace ohm::library
