#include "platform/foundation/Value.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/foundation/NumberText.h"

namespace ohm {

namespace {
int64_t truncateToInt(double d) {
    if (std::isnan(d)) return 0;
    if (d >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
    if (d <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(d);
}

bool textAsBool(const std::string& s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    while (i < s.size() && s[i] == '0') ++i;
    if (i >= s.size()) return false;
    char c = s[i];
    return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}
}  // namespace

bool Value::isNumber() const {
    auto t = type();
    return t == Type::Bool || t == Type::Int || t == Type::Double || t == Type::Float;
}

bool Value::toBool() const {
    switch (type()) {
        case Type::Bool: return std::get<bool>(v_);
        case Type::Int: return std::get<int64_t>(v_) != 0;
        case Type::Double: return std::get<double>(v_) != 0.0;
        case Type::Float: return std::get<float>(v_) != 0.0f;
        case Type::Text: return textAsBool(std::get<std::string>(v_));
        default: return false;
    }
}

int64_t Value::toInteger() const {
    switch (type()) {
        case Type::Bool: return std::get<bool>(v_) ? 1 : 0;
        case Type::Int: return std::get<int64_t>(v_);
        case Type::Double: return truncateToInt(std::get<double>(v_));
        case Type::Float: return truncateToInt(std::get<float>(v_));
        case Type::Text: return truncateToInt(NumberText::leadingDouble(std::get<std::string>(v_)));
        default: return 0;
    }
}

double Value::toDouble() const {
    switch (type()) {
        case Type::Bool: return std::get<bool>(v_) ? 1.0 : 0.0;
        case Type::Int: return static_cast<double>(std::get<int64_t>(v_));
        case Type::Double: return std::get<double>(v_);
        case Type::Float: return static_cast<double>(std::get<float>(v_));
        case Type::Text: return NumberText::leadingDouble(std::get<std::string>(v_));
        default: return 0.0;
    }
}

float Value::toFloat() const {
    if (type() == Type::Float) return std::get<float>(v_);
    return static_cast<float>(toDouble());
}

std::optional<std::string> Value::toText() const {
    switch (type()) {
        case Type::Text: return std::get<std::string>(v_);
        case Type::Bool: return std::string(std::get<bool>(v_) ? "1" : "0");
        case Type::Int: return std::to_string(std::get<int64_t>(v_));
        case Type::Double: return NumberText::shortest(std::get<double>(v_));
        case Type::Float: {
            // Shortest text of the float itself, not of its double widening.
            float f = std::get<float>(v_);
            char buf[64];
            auto r = std::to_chars(buf, buf + sizeof buf, f);
            return std::string(buf, r.ptr);
        }
        default: return std::nullopt;
    }
}

const Array* Value::array() const {
    auto p = std::get_if<std::shared_ptr<const Array>>(&v_);
    return p ? p->get() : nullptr;
}
const Dictionary* Value::dictionary() const {
    auto p = std::get_if<std::shared_ptr<const Dictionary>>(&v_);
    return p ? p->get() : nullptr;
}
const Data* Value::data() const { return std::get_if<Data>(&v_); }

bool Value::operator==(const Value& o) const {
    if (type() != o.type()) return false;
    switch (type()) {
        case Type::Absent: return true;
        case Type::Bool: return std::get<bool>(v_) == std::get<bool>(o.v_);
        case Type::Int: return std::get<int64_t>(v_) == std::get<int64_t>(o.v_);
        // Bit for bit: -0.0 is not 0.0, and a value equals what it was stored as.
        case Type::Double: {
            double a = std::get<double>(v_), b = std::get<double>(o.v_);
            return std::memcmp(&a, &b, sizeof a) == 0;
        }
        case Type::Float: {
            float a = std::get<float>(v_), b = std::get<float>(o.v_);
            return std::memcmp(&a, &b, sizeof a) == 0;
        }
        case Type::Text: return std::get<std::string>(v_) == std::get<std::string>(o.v_);
        case Type::Data: return *data() == *o.data();
        case Type::Array: return *array() == *o.array();
        case Type::Dictionary: return *dictionary() == *o.dictionary();
    }
    return false;
}

// Encoding: one tag byte, then the payload. Numbers are stored as their raw
// bytes so a double comes back bit-exact; lengths are 32-bit little endian.
namespace {
template <class T> void putRaw(std::string& out, T v) {
    char b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    out.append(b, sizeof(T));
}
void putString(std::string& out, const std::string& s) {
    putRaw<uint32_t>(out, static_cast<uint32_t>(s.size()));
    out.append(s);
}
struct Reader {
    std::string_view in;
    size_t pos = 0;
    bool ok = true;
    template <class T> T raw() {
        T v{};
        if (pos + sizeof(T) > in.size()) { ok = false; return v; }
        std::memcpy(&v, in.data() + pos, sizeof(T));
        pos += sizeof(T);
        return v;
    }
    std::string str() {
        uint32_t n = raw<uint32_t>();
        if (!ok || pos + n > in.size()) { ok = false; return {}; }
        std::string s(in.substr(pos, n));
        pos += n;
        return s;
    }
};
void encodeInto(const Value& v, std::string& out);
Value decodeFrom(Reader& r, int depth);
}  // namespace

std::string Value::encode() const {
    std::string out;
    encodeInto(*this, out);
    return out;
}

Value Value::decode(std::string_view bytes, bool* ok) {
    Reader r{bytes};
    Value v = decodeFrom(r, 0);
    bool good = r.ok && r.pos == bytes.size();
    if (ok) *ok = good;
    return good ? v : Value();
}

namespace {
void encodeInto(const Value& v, std::string& out) {
    out.push_back(static_cast<char>(v.type()));
    switch (v.type()) {
        case Value::Type::Absent: break;
        case Value::Type::Bool: out.push_back(v.toBool() ? 1 : 0); break;
        case Value::Type::Int: putRaw<int64_t>(out, v.toInteger()); break;
        case Value::Type::Double: putRaw<double>(out, v.toDouble()); break;
        case Value::Type::Float: putRaw<float>(out, v.toFloat()); break;
        case Value::Type::Text: putString(out, *v.toText()); break;
        case Value::Type::Data: putString(out, v.data()->bytes); break;
        case Value::Type::Array:
            putRaw<uint32_t>(out, static_cast<uint32_t>(v.array()->size()));
            for (const auto& e : *v.array()) encodeInto(e, out);
            break;
        case Value::Type::Dictionary:
            putRaw<uint32_t>(out, static_cast<uint32_t>(v.dictionary()->size()));
            for (const auto& [k, e] : *v.dictionary()) {
                putString(out, k);
                encodeInto(e, out);
            }
            break;
    }
}

Value decodeFrom(Reader& r, int depth) {
    if (depth > 64) { r.ok = false; return {}; }
    auto tag = r.raw<uint8_t>();
    if (!r.ok) return {};
    switch (static_cast<Value::Type>(tag)) {
        case Value::Type::Absent: return {};
        case Value::Type::Bool: return Value(r.raw<uint8_t>() != 0);
        case Value::Type::Int: return Value(static_cast<long long>(r.raw<int64_t>()));
        case Value::Type::Double: return Value(r.raw<double>());
        case Value::Type::Float: return Value(r.raw<float>());
        case Value::Type::Text: return Value(r.str());
        case Value::Type::Data: return Value(Data{r.str()});
        case Value::Type::Array: {
            uint32_t n = r.raw<uint32_t>();
            Array a;
            for (uint32_t i = 0; i < n && r.ok; ++i) a.push_back(decodeFrom(r, depth + 1));
            return Value(std::move(a));
        }
        case Value::Type::Dictionary: {
            uint32_t n = r.raw<uint32_t>();
            Dictionary d;
            for (uint32_t i = 0; i < n && r.ok; ++i) {
                std::string k = r.str();
                d[k] = decodeFrom(r, depth + 1);
            }
            return Value(std::move(d));
        }
    }
    r.ok = false;
    return {};
}
}  // namespace

}  // namespace ohm
