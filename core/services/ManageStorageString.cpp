#include "core/services/ManageStorageString.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <system_error>

#include <QString>

#include "core/values/Units.h"
#include "core/services/RetrieveStorageString.h"
#include "platform/foundation/NumberText.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"

namespace {

enum class Kind { Text, Double, Integer };

struct FieldSlot {
    const char* group;  // "TF" or "SL"
    const char* suffix;
    Kind kind;
};

// The thirteen values of a text field, in the order of the string.
constexpr std::array<FieldSlot, 13> fieldSlots{{
    {"TF", "dVal", Kind::Text},
    {"TF", "dUnit", Kind::Text},
    {"TF", "rVal", Kind::Double},
    {"TF", "rUnit", Kind::Text},
    {"TF", "EVal1", Kind::Text},
    {"TF", "EVal2", Kind::Text},
    {"SL", "MinVal", Kind::Double},
    {"SL", "MaxVal", Kind::Double},
    {"SL", "dF", Kind::Double},
    {"SL", "rF", Kind::Double},
    {"TF", "TVal", Kind::Text},
    {"TF", "TrVal", Kind::Double},
    {"SL", "SndVal", Kind::Integer},
}};

constexpr std::string_view kTextField = "TEXTFIELD";
constexpr std::string_view kCustomValues = "CUSTOMVALUES";
constexpr std::string_view kUnitSelectors = "UNITSELECTORS";
constexpr std::string_view kVersion = "VERSION";
// What the writer puts for a text key that holds nothing.
constexpr std::string_view kAbsentText = "(null)";

int32_t clampToInt32(double v) {
    if (std::isnan(v))
        return 0;
    v = std::trunc(v);
    if (v <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (v >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v);
}

int32_t clampToInt32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// A text never carries the separator, or every later token would shift.
std::string textToken(std::optional<std::string> text) {
    if (!text)
        return std::string(kAbsentText);
    std::erase(*text, ';');
    return std::move(*text);
}

std::string doubleToken(double v) {
    if (!std::isfinite(v))
        return "0";
    return ohm::NumberText::shortest(v);
}

std::string floatToken(float v) {
    if (!std::isfinite(v))
        return "0";
    std::array<char, 32> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    return std::string(buf.data(), res.ptr);
}

// The field number of a "TEXTFIELD%d" token, or 0.
int32_t textFieldNumber(std::string_view token) {
    if (!token.starts_with(kTextField))
        return 0;
    std::string_view digits = token.substr(kTextField.size());
    if (digits.empty() || digits.size() > 9 || digits.front() == '0')
        return 0;
    int32_t n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

bool isMarker(std::string_view token) {
    return token == kCustomValues || token == kUnitSelectors || token == kVersion ||
           (token.starts_with(kTextField) && token.size() > kTextField.size() &&
            std::all_of(token.begin() + kTextField.size(), token.end(),
                        [](char c) { return c >= '0' && c <= '9'; }));
}

std::vector<std::string_view> splitTokens(std::string_view s) {
    std::vector<std::string_view> tokens;
    size_t start = 0;
    while (true) {
        size_t end = s.find(';', start);
        if (end == std::string_view::npos) {
            tokens.push_back(s.substr(start));
            break;
        }
        tokens.push_back(s.substr(start, end - start));
        start = end + 1;
    }
    return tokens;
}

size_t findFirst(const std::vector<std::string_view>& tokens, std::string_view marker) {
    auto it = std::find(tokens.begin(), tokens.end(), marker);
    return it == tokens.end() ? std::string_view::npos : static_cast<size_t>(it - tokens.begin());
}

// The float a number token names, rounded once (a detour through double
// could round twice).
float tokenFloat(std::string_view token) {
    while (!token.empty() && (token.front() == ' ' || token.front() == '+'))
        token.remove_prefix(1);
    float f = 0;
    auto res = std::from_chars(token.data(), token.data() + token.size(), f);
    if (res.ec == std::errc())
        return f;
    return static_cast<float>(ohm::NumberText::leadingDouble(token));
}

// Loading the snapshot that is shown already rewrites nothing.
void put(ohm::SettingsStore& store, const ohm::Value& value, const std::string& key) {
    if (!(store.objectForKey(key) == value))
        store.setObject(value, key);
}

bool isCustomType(std::string_view type) {
    return type == "INT" || type == "DBL" || type == "FLT" || type == "BOO";
}

}  // namespace

bool ManageStorageString::carriesText(std::string_view text) {
    return text.find(';') == std::string_view::npos && !isMarker(text) && text != kAbsentText;
}

std::string ManageStorageString::fieldKey(std::string_view prefix, std::string_view group, int32_t field,
                                          std::string_view suffix) {
    return ohm::schema::fieldKey(prefix, group, field, suffix);
}

std::vector<std::string> ManageStorageString::getArrayForCalc(std::string_view prefix, int32_t nrOfTextFields,
                                                              const StorageCustomValues* subStrings,
                                                              int32_t nrOfIDs) {
    const ohm::SettingsStore& store = ohm::SettingsStore::standard();
    std::vector<std::string> tokens;
    tokens.emplace_back(prefix);

    for (int32_t i = 1; i <= nrOfTextFields; ++i) {
        tokens.push_back(std::string(kTextField) + std::to_string(i));
        for (const FieldSlot& slot : fieldSlots) {
            const std::string key = fieldKey(prefix, slot.group, i, slot.suffix);
            switch (slot.kind) {
            case Kind::Text: tokens.push_back(textToken(store.stringForKey(key))); break;
            case Kind::Double: tokens.push_back(doubleToken(store.doubleForKey(key))); break;
            case Kind::Integer: tokens.push_back(std::to_string(clampToInt32(store.doubleForKey(key)))); break;
            }
        }
    }

    tokens.emplace_back(kCustomValues);
    if (subStrings) {
        for (const StorageCustomValue& cv : *subStrings) {
            const std::string key = std::string(prefix) + cv.suffix;
            std::string value;
            if (cv.type == "INT")
                value = std::to_string(clampToInt32(store.integerForKey(key)));
            else if (cv.type == "DBL")
                value = doubleToken(store.doubleForKey(key));
            else if (cv.type == "FLT")
                value = floatToken(store.floatForKey(key));
            else if (cv.type == "BOO")
                value = store.boolForKey(key) ? "1" : "0";
            else
                continue;
            tokens.push_back(cv.type);
            tokens.push_back(textToken(cv.suffix));
            tokens.push_back(std::move(value));
        }
    }

    tokens.emplace_back(kUnitSelectors);
    for (int32_t k = 0; k < nrOfIDs; ++k)
        tokens.push_back(std::to_string(
            clampToInt32(store.integerForKey(std::string(prefix) + "US_" + std::to_string(k)))));

    tokens.emplace_back(kVersion);
    tokens.emplace_back("V1.0");
    tokens.emplace_back();
    return tokens;
}

void ManageStorageString::setStringForCalc(std::string_view prefix, std::string_view string,
                                           int32_t nrOfTextFields) {
    ohm::SettingsStore& store = ohm::SettingsStore::standard();
    const std::vector<std::string_view> tokens = splitTokens(string);
    ohm::BatchWrite batch(store);

    // Fields: the first "TEXTFIELD%d" of each wanted number.
    std::map<int32_t, size_t> fieldStarts;
    for (size_t idx = 0; idx < tokens.size(); ++idx) {
        int32_t i = textFieldNumber(tokens[idx]);
        if (i >= 1 && i <= nrOfTextFields)
            fieldStarts.try_emplace(i, idx);
    }
    for (const auto& [i, start] : fieldStarts) {
        // A whole field is followed by the next marker; a field cut short, or
        // shifted by a lost or extra ";", is not.
        const size_t next = start + fieldSlots.size() + 1;
        if (next >= tokens.size() || !isMarker(tokens[next]))
            continue;
        bool wellFormed = true;
        for (size_t s = 0; s < fieldSlots.size() && wellFormed; ++s) {
            std::string_view tok = tokens[start + 1 + s];
            wellFormed = !isMarker(tok) && (fieldSlots[s].kind == Kind::Text || ohm::NumberText::isNumber(tok));
        }
        if (!wellFormed)
            continue;  // a shifted or damaged field would scramble its keys
        for (size_t s = 0; s < fieldSlots.size(); ++s) {
            const FieldSlot& slot = fieldSlots[s];
            std::string_view tok = tokens[start + 1 + s];
            const std::string key = fieldKey(prefix, slot.group, i, slot.suffix);
            switch (slot.kind) {
            case Kind::Text:
                // A key that was absent when saved is absent again, not the word.
                if (tok == kAbsentText)
                    store.removeObjectForKey(key);
                else
                    put(store, ohm::Value(tok), key);
                break;
            case Kind::Double: put(store, ohm::Value(ohm::NumberText::leadingDouble(tok)), key); break;
            case Kind::Integer: put(store, ohm::Value(static_cast<long long>(ohm::NumberText::leadingInteger(tok))), key); break;
            }
        }
        // The string does not carry the factor a generic keyboard's field types
        // with; without it the next typed character would scale by the factor
        // of whatever unit was shown before the load.
        std::string_view unit = tokens[start + 2];
        if (unit != kAbsentText)
            put(store, ohm::Value(Units::factor(unit).value_or(1)),
                ohm::schema::fieldKey(prefix, TF::rF, i));
    }

    // Custom values and unit selectors only as the prefix's layout lists them,
    // so a foreign string cannot write arbitrary keys.
    const StorageLayout* layout = RetrieveStorageString::layoutForCalc(prefix);
    if (!layout)
        return;
    const size_t custom = findFirst(tokens, kCustomValues);
    const size_t units = findFirst(tokens, kUnitSelectors);
    const size_t version = findFirst(tokens, kVersion);

    if (custom != std::string_view::npos && units != std::string_view::npos && custom < units) {
        const size_t triples = (units - custom - 1) / 3;
        for (size_t t = 0; t < triples; ++t) {
            std::string_view type = tokens[custom + 1 + 3 * t];
            std::string_view suffix = tokens[custom + 2 + 3 * t];
            std::string_view value = tokens[custom + 3 + 3 * t];
            if (!isCustomType(type) || !ohm::NumberText::isNumber(value))
                continue;
            const bool listed = std::any_of(layout->customValues.begin(), layout->customValues.end(),
                                            [&](const StorageCustomValue& cv) {
                                                return cv.type == type && cv.suffix == suffix;
                                            });
            if (!listed)
                continue;
            const std::string key = std::string(prefix) + std::string(suffix);
            if (type == "INT")
                store.setInteger(ohm::NumberText::leadingInteger(value), key);
            else if (type == "DBL")
                store.setDouble(ohm::NumberText::leadingDouble(value), key);
            else if (type == "FLT")
                store.setFloat(tokenFloat(value), key);
            else
                store.setBool(ohm::NumberText::leadingDouble(value) != 0.0, key);
        }
    }

    // Unit selectors are told apart by position only, so a section with a
    // token too many or too few cannot be matched to its keys.
    if (units != std::string_view::npos && version != std::string_view::npos && units < version &&
        version - units - 1 == static_cast<size_t>(std::max(0, layout->unitSelectors))) {
        for (size_t j = 0; units + 1 + j < version; ++j) {
            std::string_view tok = tokens[units + 1 + j];
            if (!ohm::NumberText::isNumber(tok))
                continue;
            put(store, ohm::Value(static_cast<long long>(ohm::NumberText::leadingInteger(tok))),
                std::string(prefix) + "US_" + std::to_string(j));
        }
    }
}
