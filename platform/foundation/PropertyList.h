#pragma once
// Reader for XML property lists: dict, array, string, integer, real, true,
// false, data, date (as text). Never throws and never crashes on bad input.
#include <QByteArray>
#include <QString>

#include "platform/foundation/Value.h"

namespace ohm::PropertyList {

// The root value; absent when the text is not a well-formed property list.
Value parse(const QByteArray& xml);
// The same by Qt's XML reader, which knows every form of XML; parse() hands
// it what is not written plainly.
Value parseEveryForm(const QByteArray& xml);
// The root dictionary, or an empty one for a missing, malformed or
// non-dictionary file.
Dictionary loadDictionary(const QString& path);
// The root array, or an empty one.
Array loadArray(const QString& path);

}  // namespace ohm::PropertyList
