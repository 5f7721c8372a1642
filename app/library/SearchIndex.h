#pragma once
// The searched texts of the component and formula searches: each row keeps
// where it came from (list, record, series member), so two equal texts pick
// their own records. Sections group the texts under "#" and "A".."Z".
#include <QString>
#include <QStringList>
#include <vector>

namespace ohm::library {

struct SearchEntry {
    QString text;
    int list = 0;     // family index, or the record number of a formula
    int record = 0;
    int member = -1;  // row in a series list; -1 for none
};

struct SearchSection {
    QString title;         // "#" or "A".."Z" (or the text's own first letter)
    std::vector<int> rows;  // indexes into the entries, sorted by text
};

class SearchIndex {
public:
    SearchIndex() = default;
    explicit SearchIndex(std::vector<SearchEntry> entries);

    const std::vector<SearchEntry>& entries() const { return entries_; }
    const SearchEntry& entry(int i) const { return entries_[size_t(i)]; }
    int size() const { return int(entries_.size()); }

    // Rows whose text holds `text`, case ignored, in entry order; nothing for "".
    std::vector<int> filter(const QString& text) const;
    // The same over `rows` only: a text that extends the last one needs
    // look only at the last one's results.
    std::vector<int> filter(const QString& text, const std::vector<int>& rows) const;
    // "#" first, then the letters; within a section plain character order,
    // equal texts in entry order.
    const std::vector<SearchSection>& sections() const { return sections_; }

    static QString sectionTitle(const QString& text);

private:
    bool holds(size_t entry, QStringView needle) const;
    std::vector<SearchEntry> entries_;
    // Every text case-folded, end to end, and where each begins (and the end):
    // one scan of it finds the rows, not a search per row.
    QString folded_;
    std::vector<qsizetype> starts_;
    std::vector<SearchSection> sections_;
};

}  // namespace ohm::library
