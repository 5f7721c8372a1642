#pragma once
// Reader for XML property lists: dict, array, string, integer, real, true,
// false, data, date (as text). Never throws and never crashes on bad input.
#include <QByteArray>
#include <QString>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/foundation/Value.h"

namespace ohm::PropertyList {

// The root value; absent when the text is not a well-formed property list.
Value parse(const QByteArray& xml);
// The same by Qt's XML reader, which knows every form of XML; parse() hands
// it what is not written plainly.
Value parseEveryForm(const QByteArray& xml);
// A document whose root is a dictionary, checked through as parse() reads it,
// each entry's value left as its text, so that a long list's records are
// built only as they are asked for. None where parse() gives no dictionary or
// the text is not written plainly (parse() hands that to parseEveryForm).
struct Entry {
    std::string key;
    std::string_view text;  // within the bytes given
};
std::optional<std::vector<Entry>> outline(std::string_view bytes);
// An entry's value from the text outline() gave for it.
Value readEntry(std::string_view text);
// The root dictionary, or an empty one for a missing, malformed or
// non-dictionary file.
Dictionary loadDictionary(const QString& path);
// The root array, or an empty one.
Array loadArray(const QString& path);

}  // namespace ohm::PropertyList
