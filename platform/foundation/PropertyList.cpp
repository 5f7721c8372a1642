#include "platform/foundation/PropertyList.h"

#include <QFile>
#include <QXmlStreamReader>

#include "platform/foundation/NumberText.h"

namespace ohm::PropertyList {

namespace {
constexpr int kMaxDepth = 64;

Value readValue(QXmlStreamReader& xml, int depth, bool& ok);

// Reads the children of an open <dict> up to its end tag.
Value readDict(QXmlStreamReader& xml, int depth, bool& ok) {
    Dictionary d;
    QString key;
    bool haveKey = false;
    while (ok && xml.readNextStartElement()) {
        if (xml.name() == u"key") {
            key = xml.readElementText();
            haveKey = true;
        } else {
            Value v = readValue(xml, depth + 1, ok);
            if (!haveKey) { ok = false; break; }
            d[key.toStdString()] = std::move(v);
            haveKey = false;
        }
    }
    return Value(std::move(d));
}

Value readArray(QXmlStreamReader& xml, int depth, bool& ok) {
    Array a;
    while (ok && xml.readNextStartElement()) a.push_back(readValue(xml, depth + 1, ok));
    return Value(std::move(a));
}

// Called with the reader on a start element; leaves it on that element's end.
Value readValue(QXmlStreamReader& xml, int depth, bool& ok) {
    if (depth > kMaxDepth) { ok = false; return {}; }
    const auto name = xml.name();
    if (name == u"dict") return readDict(xml, depth, ok);
    if (name == u"array") return readArray(xml, depth, ok);
    if (name == u"string" || name == u"date") return Value(xml.readElementText().toStdString());
    if (name == u"integer") {
        std::string t = xml.readElementText().trimmed().toStdString();
        return Value(static_cast<long long>(NumberText::leadingInteger(t)));
    }
    if (name == u"real") {
        std::string t = xml.readElementText().trimmed().toStdString();
        return Value(NumberText::leadingDouble(t));
    }
    if (name == u"true" || name == u"false") {
        bool b = name == u"true";
        xml.skipCurrentElement();
        return Value(b);
    }
    if (name == u"data") {
        QByteArray raw = QByteArray::fromBase64(xml.readElementText().toLatin1());
        return Value(Data{raw.toStdString()});
    }
    xml.skipCurrentElement();  // unknown element: ignored
    return {};
}
}  // namespace

Value parse(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes);
    bool ok = true;
    Value root;
    if (xml.readNextStartElement()) {
        if (xml.name() == u"plist") {
            if (xml.readNextStartElement()) root = readValue(xml, 0, ok);
        } else {
            root = readValue(xml, 0, ok);
        }
    }
    if (!ok || xml.hasError()) return {};
    return root;
}

Dictionary loadDictionary(const QString& path) {
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly)) return {};
    Value v = parse(f.readAll());
    if (auto d = v.dictionary()) return *d;
    return {};
}

Array loadArray(const QString& path) {
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly)) return {};
    Value v = parse(f.readAll());
    if (auto a = v.array()) return *a;
    return {};
}

}  // namespace ohm::PropertyList
