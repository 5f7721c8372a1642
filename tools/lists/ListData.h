#pragma once
// The component record lists: property lists among the resources whose
// top-level keys are record numbers ("0", "1", ...), each a dictionary of
// named values. Parsed lists are shared and kept per file while it is
// unchanged and the group's pictures are held (Resources::KeepDecoded), so
// going back to a list screen of the open group does not parse again.
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "platform/foundation/Value.h"

namespace lists {

// One record; every read tolerates a missing record.
class Record {
public:
    Record() = default;
    explicit Record(const ohm::Dictionary* d) : d_(d) {}
    bool exists() const { return d_ != nullptr; }
    // The value as text (numbers as their decimal text); none when absent.
    std::optional<QString> text(const std::string& key) const;
    std::optional<QString> text(const char* prefix, long n) const { return text(prefix + std::to_string(n)); }
    bool has(const std::string& key) const { return text(key).has_value(); }
    // A text or empty text.
    QString str(const std::string& key) const { return text(key).value_or(QString()); }
    // Integer values: numbers, or decimal text; absent or no number 0.
    int64_t integer(const std::string& key) const;
    // "NumberOfPackages", never negative.
    int64_t numberOfPackages() const;
    // The rows of the package column: N, held to the package keys present,
    // so a count beyond the data never reads a missing package.
    int packageRows() const;
    // The digit of package p of a digit code under `key`.
    int digit(const std::string& key, int p, bool beyondIsZero = false) const;

private:
    const ohm::Dictionary* d_ = nullptr;
};

// A list's records as read from its file; each record is built from its
// text the first time it is asked for (a screen opens with one list of the
// several it reads in full, and the first record of the others).
class ListBody;

class RecordList {
public:
    RecordList() = default;
    explicit RecordList(std::shared_ptr<const ListBody> b) : b_(std::move(b)) {}
    int count() const;
    Record record(long r) const;
    bool loaded() const { return b_ != nullptr; }
    // The texts of one key over all records, in record order (column rows).
    QStringList column(const std::string& key) const;

private:
    std::shared_ptr<const ListBody> b_;
};

// Reads a list by resource name; a missing or malformed file is an empty list.
RecordList loadList(const QString& name);
// Several lists at once, in the order named.
std::vector<RecordList> loadLists(const QStringList& names);
// Starts reading lists on the resources' pool that loadLists() is soon asked
// for: it takes them as read there (waiting for one being read), or reads
// them itself where no thread has begun.
void readListsAhead(const QStringList& names);
// Forgets every parsed list (tests that change files).
void clearListCache();

// "-" as stored for "no suffix" becomes empty text.
QString suffix(const std::optional<QString>& s);

}  // namespace lists
