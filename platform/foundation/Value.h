#pragma once
// A typed value as the settings store keeps it: absent, or exactly one of
// bool, integer, double, float, text, data, array, dictionary. Reads coerce
// the way the mobile user-defaults store does, so callers can ask for the
// type they need whatever was written.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace ohm {

class Value;
using Array = std::vector<Value>;
using Dictionary = std::map<std::string, Value>;

// Raw bytes, distinct from text.
struct Data {
    std::string bytes;
    bool operator==(const Data&) const = default;
};

class Value {
public:
    enum class Type { Absent, Bool, Int, Double, Float, Text, Data, Array, Dictionary };

    Value() = default;
    Value(bool b) : v_(b) {}
    Value(int i) : v_(static_cast<int64_t>(i)) {}
    Value(long i) : v_(static_cast<int64_t>(i)) {}
    Value(long long i) : v_(static_cast<int64_t>(i)) {}
    Value(double d) : v_(d) {}
    Value(float f) : v_(f) {}
    Value(const char* s) : v_(std::string(s ? s : "")) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(ohm::Data d) : v_(std::move(d)) {}
    Value(ohm::Array a) : v_(std::make_shared<const ohm::Array>(std::move(a))) {}
    Value(ohm::Dictionary d) : v_(std::make_shared<const ohm::Dictionary>(std::move(d))) {}

    Type type() const { return static_cast<Type>(v_.index()); }
    bool isAbsent() const { return v_.index() == 0; }
    bool isNumber() const;  // bool, int, double or float

    // Coercing reads.
    bool toBool() const;          // absent false; number != 0; text starting Y/y/T/t/1-9
    int64_t toInteger() const;    // doubles truncate; text gives its leading number
    double toDouble() const;      // text gives its leading number; absent 0.0
    float toFloat() const;
    std::optional<std::string> toText() const;  // numbers give their decimal text; absent none
    const ohm::Array* array() const;            // null unless an array
    const ohm::Dictionary* dictionary() const;  // null unless a dictionary
    const ohm::Data* data() const;

    bool operator==(const Value& o) const;

    // Compact binary form, used by the store and for nested values.
    std::string encode() const;
    static Value decode(std::string_view bytes, bool* ok = nullptr);

private:
    std::variant<std::monostate, bool, int64_t, double, float, std::string, ohm::Data,
                 std::shared_ptr<const ohm::Array>, std::shared_ptr<const ohm::Dictionary>>
        v_;
};

}  // namespace ohm
