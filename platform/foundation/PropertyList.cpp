#include "platform/foundation/PropertyList.h"

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/foundation/NumberText.h"

namespace ohm::PropertyList {

namespace {
constexpr int kMaxDepth = 64;

// The lists we ship are written plainly: UTF-8, the five named entities and
// character references, comments, no CDATA and no carriage return. This
// reader reads that form straight from the bytes, several times faster than
// Qt's XML reader with its UTF-16 texts (parsing was most of a cold list
// screen's opening). Whatever it does not know it gives up on, and Qt's
// reader reads the text instead: malformed text ends up there too.
// The bytes a run of text stops at: markup, references, '>' (which may close
// "]]>"), bytes past ASCII and the control characters a plain list never has.
constexpr std::array<bool, 256> kTextStops = [] {
    std::array<bool, 256> a{};
    for (int c = 0; c < 256; ++c) a[size_t(c)] = c == '<' || c == '&' || c == '>' || c >= 0x80 || (c < 0x20 && c != '\t' && c != '\n');
    return a;
}();

class PlainReader {
public:
    PlainReader(const char* begin, const char* end) : p_(begin), end_(end) {}

    // The root value, or none when the text is not of the plain form.
    std::optional<Value> document() {
        if (!prolog()) return std::nullopt;
        Tag t;
        if (!startTag(t, true) || t.empty) return std::nullopt;
        if (t.name == "plist") {
            if (!misc() || !startTag(t, false)) return std::nullopt;
        }
        return value(t, 0);
    }

    // The root dictionary's entries with their values' texts, the whole
    // checked as document() reads it but nothing built; none where
    // document() would give up or the root is no dictionary.
    std::optional<std::vector<Entry>> outline() {
        if (!prolog()) return std::nullopt;
        Tag t;
        if (!startTag(t, true) || t.empty) return std::nullopt;
        if (t.name == "plist") {
            if (!misc() || !startTag(t, false)) return std::nullopt;
        }
        if (t.name != "dict") return std::nullopt;
        std::vector<Entry> out;
        if (t.empty) return out;
        std::string key;
        bool haveKey = false;
        for (;;) {
            if (!misc()) return std::nullopt;
            if (at("</")) {
                if (!endTag("dict")) return std::nullopt;
                return out;
            }
            const char* begin = p_;
            Tag c;
            if (!startTag(c, false)) return std::nullopt;
            if (c.name == "key") {
                if (!text(c, &key)) return std::nullopt;
                haveKey = true;
                continue;
            }
            if (!skip(c, 1) || !haveKey) return std::nullopt;
            out.push_back({key, std::string_view(begin, size_t(p_ - begin))});
            haveKey = false;
        }
    }

    // One value written as outline() found it, at the depth it stood at.
    std::optional<Value> entry() {
        Tag t;
        if (!startTag(t, false)) return std::nullopt;
        return value(t, 1);
    }

private:
    struct Tag {
        std::string_view name;
        bool empty = false;  // <name/>
    };

    // Compared in line: these short marks are asked for at every element.
    template <size_t N>
    bool at(const char (&s)[N]) const {
        if (size_t(end_ - p_) < N - 1) return false;
        for (size_t i = 0; i + 1 < N; ++i)
            if (p_[i] != s[i]) return false;
        return true;
    }
    static bool space(char c) { return c == ' ' || c == '\t' || c == '\n'; }
    void skipSpace() {
        while (p_ < end_ && space(*p_)) ++p_;
    }
    static bool nameChar(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.' || c == ':';
    }
    // A comment, its end; false when it is none or not well formed.
    bool comment() {
        const char* close = findText(p_ + 4, "--");
        if (!close || close + 2 >= end_ || close[2] != '>') return false;
        p_ = close + 3;
        return true;
    }
    const char* findText(const char* from, const char* what) const {
        const size_t n = std::strlen(what);
        for (const char* q = from; q + n <= end_; ++q)
            if (std::memcmp(q, what, n) == 0) return q;
        return nullptr;
    }
    // The XML declaration (first, in UTF-8 if it names an encoding), a
    // document type without an internal subset, comments and white space.
    bool prolog() {
        if (at("<?xml") && p_ + 5 < end_ && space(p_[5])) {
            const char* close = findText(p_, "?>");
            if (!close) return false;
            const std::string_view decl(p_, size_t(close - p_));
            const size_t enc = decl.find("encoding");
            if (enc != std::string_view::npos) {
                const std::string_view rest = decl.substr(enc + 8);
                if (rest.find("UTF-8") == std::string_view::npos && rest.find("utf-8") == std::string_view::npos) return false;
            }
            p_ = close + 2;
        }
        for (bool doctype = false;;) {
            skipSpace();
            if (at("<!--")) {
                if (!comment()) return false;
            } else if (at("<!DOCTYPE") && !doctype) {
                const char* q = p_ + 9;
                char quote = 0;
                for (; q < end_; ++q) {
                    if (quote) {
                        if (*q == quote) quote = 0;
                    } else if (*q == '"' || *q == '\'') {
                        quote = *q;
                    } else if (*q == '[' || *q == '<') {
                        return false;
                    } else if (*q == '>') {
                        break;
                    }
                }
                if (q >= end_) return false;
                p_ = q + 1;
                doctype = true;
            } else {
                return true;
            }
        }
    }
    // White space and comments between elements.
    bool misc() {
        for (;;) {
            skipSpace();
            if (!at("<!--")) return true;
            if (!comment()) return false;
        }
    }
    // A start tag; attributes only on the root element (<plist version="1.0">).
    bool startTag(Tag& t, bool root) {
        if (p_ >= end_ || *p_ != '<') return false;
        const char* n = ++p_;
        while (p_ < end_ && nameChar(*p_)) ++p_;
        if (p_ == n) return false;
        t.name = std::string_view(n, size_t(p_ - n));
        t.empty = false;
        int attributes = 0;
        for (;;) {
            const char* before = p_;
            skipSpace();
            if (p_ >= end_) return false;
            if (*p_ == '>') {
                ++p_;
                return true;
            }
            if (*p_ == '/') {
                if (p_ + 1 >= end_ || p_[1] != '>') return false;
                p_ += 2;
                t.empty = true;
                return true;
            }
            // name="value", after white space, once.
            if (!root || ++attributes > 1 || p_ == before) return false;
            const char* a = p_;
            while (p_ < end_ && nameChar(*p_)) ++p_;
            if (p_ == a) return false;
            skipSpace();
            if (p_ >= end_ || *p_ != '=') return false;
            ++p_;
            skipSpace();
            if (p_ >= end_ || (*p_ != '"' && *p_ != '\'')) return false;
            const char quote = *p_++;
            while (p_ < end_ && *p_ != quote) {
                if (*p_ == '<' || *p_ == '&' || static_cast<unsigned char>(*p_) < 0x20 || static_cast<unsigned char>(*p_) >= 0x80)
                    return false;
                ++p_;
            }
            if (p_ >= end_) return false;
            ++p_;
        }
    }
    bool endTag(std::string_view name) {
        if (!at("</")) return false;
        p_ += 2;
        if (size_t(end_ - p_) < name.size()) return false;
        for (size_t i = 0; i < name.size(); ++i)
            if (p_[i] != name[i]) return false;
        p_ += name.size();
        skipSpace();
        if (p_ >= end_ || *p_ != '>') return false;
        ++p_;
        return true;
    }
    static void appendUtf8(std::string& out, uint32_t c) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    // What XML allows as a character.
    static bool xmlChar(uint32_t c) {
        return c == 0x9 || c == 0xA || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
               (c >= 0x10000 && c <= 0x10FFFF);
    }
    // The length of a well-formed UTF-8 sequence of an XML character at p_, or 0.
    size_t utf8Length() const {
        const auto* u = reinterpret_cast<const unsigned char*>(p_);
        const size_t left = size_t(end_ - p_);
        size_t n;
        uint32_t c;
        if (u[0] >= 0xC2 && u[0] <= 0xDF) n = 2, c = u[0] & 0x1F;
        else if (u[0] >= 0xE0 && u[0] <= 0xEF) n = 3, c = u[0] & 0x0F;
        else if (u[0] >= 0xF0 && u[0] <= 0xF4) n = 4, c = u[0] & 0x07;
        else return 0;
        if (left < n) return 0;
        for (size_t i = 1; i < n; ++i) {
            if ((u[i] & 0xC0) != 0x80) return 0;
            c = (c << 6) | (u[i] & 0x3F);
        }
        const uint32_t least = n == 2 ? 0x80 : n == 3 ? 0x800 : 0x10000;
        return c >= least && xmlChar(c) ? n : 0;
    }
    bool entity(std::string* out) {
        const char* semi = static_cast<const char*>(std::memchr(p_, ';', size_t(std::min<ptrdiff_t>(end_ - p_, 12))));
        if (!semi) return false;
        const std::string_view e(p_ + 1, size_t(semi - p_ - 1));
        std::string none;
        std::string& o = out ? *out : none;
        if (e == "amp") o += '&';
        else if (e == "lt") o += '<';
        else if (e == "gt") o += '>';
        else if (e == "quot") o += '"';
        else if (e == "apos") o += '\'';
        else if (e.size() >= 2 && e[0] == '#') {
            const bool hex = e[1] == 'x';
            const std::string_view digits = e.substr(hex ? 2 : 1);
            if (digits.empty()) return false;
            uint32_t c = 0;
            for (char d : digits) {
                int v;
                if (d >= '0' && d <= '9') v = d - '0';
                else if (hex && d >= 'a' && d <= 'f') v = d - 'a' + 10;
                else if (hex && d >= 'A' && d <= 'F') v = d - 'A' + 10;
                else return false;
                c = c * (hex ? 16 : 10) + uint32_t(v);
                if (c > 0x10FFFF) return false;
            }
            if (!xmlChar(c)) return false;
            appendUtf8(o, c);
        } else {
            return false;
        }
        p_ = semi + 1;
        return true;
    }
    // The first byte from q on that a run of text stops at: eight bytes at a
    // time while none of them may be one (most of a list is such runs).
    const char* runEnd(const char* q) const {
        constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
        const auto holds = [](uint64_t w, unsigned char c) {
            const uint64_t x = w ^ (ones * c);
            return (x - ones) & ~x & highs;
        };
        for (;;) {
            for (uint64_t w; end_ - q >= 8; q += 8) {
                std::memcpy(&w, q, 8);
                // Bytes below a space or past ASCII, and the three marks.
                if ((((w - ones * 0x20) | w) & highs) || holds(w, '<') || holds(w, '&') || holds(w, '>')) break;
            }
            const char* const word = std::min(end_, q + 8);
            while (q < word && !kTextStops[static_cast<unsigned char>(*q)]) ++q;
            if (q < word || q >= end_) return q;  // a tab or line feed only: on
        }
    }
    // The text of an element of text up to its end tag, comments left out;
    // without `out` only checked.
    bool text(const Tag& t, std::string* out) {
        if (out) out->clear();
        if (t.empty) return true;
        for (;;) {
            const char* const run = p_;
            const char* q = p_;
            for (;;) {
                q = runEnd(q);
                if (q >= end_ || *q != '>') break;
                // "]]>" may not stand in text.
                if (q - run >= 2 && q[-1] == ']' && q[-2] == ']') return false;
                ++q;
            }
            p_ = q;
            if (out) out->append(run, size_t(p_ - run));
            if (p_ >= end_) return false;
            const auto c = static_cast<unsigned char>(*p_);
            if (c >= 0x80) {
                const size_t n = utf8Length();
                if (n == 0) return false;
                if (out) out->append(p_, n);
                p_ += n;
            } else if (c == '&') {
                if (!entity(out)) return false;
            } else if (c == '<') {
                if (at("<!--")) {
                    if (!comment()) return false;
                } else {
                    return endTag(t.name);
                }
            } else {
                return false;  // a control character, or a carriage return XML would make a line feed
            }
        }
    }
    static bool asciiOnly(const std::string& s) {
        for (char c : s)
            if (static_cast<unsigned char>(c) >= 0x80) return false;
        return true;
    }
    static std::string trimmed(const std::string& s) {
        size_t b = 0, e = s.size();
        while (b < e && space(s[b])) ++b;
        while (e > b && space(s[e - 1])) --e;
        return s.substr(b, e - b);
    }
    // Called just after the value's start tag; leaves the reader after its end tag.
    std::optional<Value> value(const Tag& t, int depth) {
        if (depth > kMaxDepth) return std::nullopt;
        const std::string_view n = t.name;
        if (n == "dict") return dict(t, depth);
        if (n == "array") return array(t, depth);
        if (n == "true" || n == "false") {
            if (!t.empty && !endTag(n)) return std::nullopt;
            return Value(n == "true");
        }
        std::string s;
        if (n == "string" || n == "date") {
            if (!text(t, &s)) return std::nullopt;
            return Value(std::move(s));
        }
        if (n == "integer" || n == "real" || n == "data") {
            if (!text(t, &s) || !asciiOnly(s)) return std::nullopt;
            if (n == "integer") return Value(static_cast<long long>(NumberText::leadingInteger(trimmed(s))));
            if (n == "real") return Value(NumberText::leadingDouble(trimmed(s)));
            return Value(Data{QByteArray::fromBase64(QByteArray::fromStdString(s)).toStdString()});
        }
        return std::nullopt;  // of no kind known here
    }
    std::optional<Value> dict(const Tag& t, int depth) {
        Dictionary d;
        if (t.empty) return Value(std::move(d));
        std::string key, s;
        bool haveKey = false;
        for (;;) {
            if (!misc()) return std::nullopt;
            if (at("</")) {
                if (!endTag("dict")) return std::nullopt;
                return Value(std::move(d));
            }
            Tag c;
            if (!startTag(c, false)) return std::nullopt;
            if (c.name == "key") {
                if (!text(c, &key)) return std::nullopt;
                haveKey = true;
                continue;
            }
            std::optional<Value> v = value(c, depth + 1);
            if (!v || !haveKey) return std::nullopt;
            d[key] = std::move(*v);
            haveKey = false;
        }
    }
    // Checks a value as value() reads it, building nothing.
    bool skip(const Tag& t, int depth) {
        if (depth > kMaxDepth) return false;
        const std::string_view n = t.name;
        if (n == "dict" || n == "array") {
            if (t.empty) return true;
            const bool dict = n == "dict";
            bool haveKey = false;
            for (;;) {
                if (!misc()) return false;
                if (at("</")) return endTag(n);
                Tag c;
                if (!startTag(c, false)) return false;
                if (dict && c.name == "key") {
                    if (!text(c, nullptr)) return false;
                    haveKey = true;
                    continue;
                }
                if (!skip(c, depth + 1) || (dict && !haveKey)) return false;
                haveKey = false;
            }
        }
        if (n == "true" || n == "false") return t.empty || endTag(n);
        if (n == "string" || n == "date") return text(t, nullptr);
        if (n == "integer" || n == "real" || n == "data") return text(t, &scratch_) && asciiOnly(scratch_);
        return false;
    }
    std::optional<Value> array(const Tag& t, int depth) {
        Array a;
        if (t.empty) return Value(std::move(a));
        for (;;) {
            if (!misc()) return std::nullopt;
            if (at("</")) {
                if (!endTag("array")) return std::nullopt;
                return Value(std::move(a));
            }
            Tag c;
            if (!startTag(c, false)) return std::nullopt;
            std::optional<Value> v = value(c, depth + 1);
            if (!v) return std::nullopt;
            a.push_back(std::move(*v));
        }
    }

    const char* p_;
    const char* end_;
    std::string scratch_;
};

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
    if (auto v = PlainReader(bytes.constData(), bytes.constData() + bytes.size()).document()) return std::move(*v);
    return parseEveryForm(bytes);
}

std::optional<std::vector<Entry>> outline(std::string_view bytes) {
    return PlainReader(bytes.data(), bytes.data() + bytes.size()).outline();
}

Value readEntry(std::string_view text) {
    if (auto v = PlainReader(text.data(), text.data() + text.size()).entry()) return std::move(*v);
    return {};
}

Value parseEveryForm(const QByteArray& bytes) {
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
