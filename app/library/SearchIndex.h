#pragma once
// The searched texts of the component and formula searches: each row keeps
// where it came from (list, record, series member), so two equal texts pick
// their own records. Sections group the texts under "#" and "A".."Z".
// A search by words finds, after the rows that hold the text, the beginnings
// of words over each row's text and the words it carries besides.
#include <QString>
#include <QStringList>
#include <vector>

namespace ohm::library {

struct SearchEntry {
    QString text;
    int list = 0;     // family index, or the record number of a formula
    int record = 0;
    int member = -1;  // row in a series list; -1 for none
    QString also;     // further words a search by words finds the row by (its tool, its group, keywords)
};

struct SearchSection {
    QString title;         // "#" or "A".."Z" (or the text's own first letter)
    std::vector<int> rows;  // indexes into the entries, sorted by text
};

class SearchIndex {
public:
    enum class Match {
        Substring,  // the text held anywhere in a row's text
        // The substring hits first, in entry order; after them the rows where
        // every word begins a word of the row's text or of its `also` ("or",
        // "oder", between words gives alternatives), own text first.
        SubstringThenWords,
    };
    SearchIndex() = default;
    explicit SearchIndex(std::vector<SearchEntry> entries, Match match = Match::Substring);

    const std::vector<SearchEntry>& entries() const { return entries_; }
    const SearchEntry& entry(int i) const { return entries_[size_t(i)]; }
    int size() const { return int(entries_.size()); }

    // Rows whose text holds `text`, case ignored, in entry order (by words:
    // followed by the word hits, ranked as above); nothing for "".
    std::vector<int> filter(const QString& text) const;
    // The same over `rows` only: a text that extends the last one needs
    // look only at the last one's results (only where `narrowsAsTyped`).
    std::vector<int> filter(const QString& text, const std::vector<int>& rows) const;
    // A longer text never finds more: true for substrings alone, not with
    // words, where "or" widens the search.
    bool narrowsAsTyped() const { return match_ == Match::Substring; }
    // "#" first, then the letters; within a section plain character order,
    // equal texts in entry order.
    const std::vector<SearchSection>& sections() const { return sections_; }

    static QString sectionTitle(const QString& text);

    // The words of a text as a search by words compares them: case-folded,
    // marks taken off ("binär" as "binar"), split at everything but letters and digits.
    static QStringList words(const QString& text);

private:
    bool holds(size_t entry, QStringView needle) const;
    std::vector<int> filterSubstring(const QString& text) const;
    std::vector<int> filterWords(const QString& text) const;
    std::vector<SearchEntry> entries_;
    Match match_ = Match::Substring;
    // By words: each row's own words, then its own and its further words.
    std::vector<QStringList> ownWords_, allWords_;
    // Every text case-folded, end to end, and where each begins (and the end):
    // one scan of it finds the rows, not a search per row.
    QString folded_;
    std::vector<qsizetype> starts_;
    std::vector<SearchSection> sections_;
};

}  // namespace ohm::library
