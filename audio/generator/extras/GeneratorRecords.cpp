#include "audio/generator/extras/GeneratorRecords.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_set>

#include "audio/generator/extras/ExtrasStrings.h"
#include "audio/generator/extras/formulas/GeneratorExtrasFormulas.h"
#include "core/values/Units.h"
#include "platform/foundation/AppState.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"

using ohm::Dictionary;
using ohm::Value;
namespace Record = ohm::Key::Record;

namespace {
QString qs(const std::string& s) { return QString::fromStdString(s); }

// ---- presets ---------------------------------------------------------------

const Value* presetEntry(const std::optional<ohm::Array>& row, int index) {
    if (!row || index < 0 || index >= int(row->size())) return nullptr;
    return &(*row)[size_t(index)];
}

std::optional<ohm::Array> presetRow(int row) {
    if (row < 0 || row >= PresetHelperRules::rowCount) return std::nullopt;
    return ohm::settings().get(ohm::Key::CustomPresetsRows[row]);
}

// ---- record fields -----------------------------------------------------------

enum class FieldType { Object, Integer, Float, Double, Bool, MinusOne };

struct Field {
    const char* history;  // entry key, nullptr: not in the history
    ohm::schema::RecordKey<ohm::schema::ValueKey> record;
    ohm::schema::ValueKey setting;  // the setting copied from, empty: none
    FieldType type;
    unsigned recordKinds;   // bit k: written by a save of kind k
    unsigned historyKinds;  // bit k: held by a history entry of kind k
};

constexpr unsigned K(int k) { return 1u << k; }

// A record field, read and written as stored: its type says how a value is kept.
template <class F>
constexpr ohm::schema::RecordKey<ohm::schema::ValueKey> as(const F& field) {
    return {{field.key.name}};
}
template <class S>
constexpr ohm::schema::ValueKey from(const S& setting) {
    return {setting.name};
}

namespace Key = ohm::Key;
using T = FieldType;

// In the order a save writes them.
const Field kFields[] = {
    {"Frequency", as(Record::Frequency), from(Key::QovTF1DVal), T::Object, K(0) | K(1), K(0) | K(1)},
    {"Waveform", as(Record::Waveform), from(Key::QovAppSelectedWaveformIndex), T::Integer, K(0) | K(1) | K(2), K(0) | K(1)},
    {nullptr, as(Record::BurstType), from(Key::BurstTypeClickTrackGenerator), T::Integer, K(5), 0},
    {nullptr, as(Record::BurstValue), from(Key::ValueClickTrackGenerator), T::Integer, K(5), 0},
    {nullptr, as(Record::BurstWaves[0]), from(Key::NumberOfWavesClickTrackGenerator1), T::Integer, K(5), 0},
    {nullptr, as(Record::BurstWaves[1]), from(Key::NumberOfWavesClickTrackGenerator2), T::Integer, K(5), 0},
    {"Channel", as(Record::Channel), {}, T::MinusOne, K(0) | K(1) | K(2) | K(5), K(0) | K(1) | K(2)},
    {"Balance", as(Record::Balance), from(Key::QovAppBalanceValue), T::Float, K(0) | K(1) | K(2) | K(5), K(0) | K(1) | K(2)},
    {"BPMState", as(Record::BpmState), from(Key::QovAppBPMSwitch), T::Bool, K(0), K(0)},
    {"BPMValue", as(Record::BpmValue), from(Key::QovAppBMPIntegerValue), T::Integer, K(0), K(0)},
    {"FrequencyL", as(Record::DualFrequency[0]), from(Key::QovTFDF1DVal), T::Object, K(3), K(3)},
    {"FrequencyR", as(Record::DualFrequency[1]), from(Key::QovTFDF2DVal), T::Object, K(3), K(3)},
    {"WaveformL", as(Record::DualWaveform[0]), from(Key::DFSelectedLeftWaveform), T::Integer, K(3), K(3)},
    {"WaveformR", as(Record::DualWaveform[1]), from(Key::DFSelectedRightWaveform), T::Integer, K(3), K(3)},
    {"AmplitudeL", as(Record::DualAmplitude[0]), from(Key::AmplitudeDualFGenLeftChannel), T::Double, K(3), K(3)},
    {"AmplitudeR", as(Record::DualAmplitude[1]), from(Key::AmplitudeDualFGenRightChannel), T::Double, K(3), K(3)},
    {"PhaseL", as(Record::Phase[0]), from(Key::LeftPhaseSliderValue), T::Double, K(0) | K(3), K(0) | K(3)},
    {"PhaseR", as(Record::Phase[1]), from(Key::RightPhaseSliderValue), T::Double, K(0) | K(3), K(0) | K(3)},
    {"SweepStart", as(Record::SweepStart), from(Key::CalcStartSweepFrequency), T::Double, K(1), K(1)},
    {"SweepStop", as(Record::SweepStop), from(Key::CalcStopSweepFrequency), T::Double, K(1), K(1)},
    {"SweepTime", as(Record::SweepTime), from(Key::CalcSweepTimeValue), T::Double, K(1), K(1)},
    {"SweepType", as(Record::SweepType), from(Key::FrequencyOrVolumeSweepSegmentedControlIndex), T::Integer, K(1), K(1)},
    {"RepeatState", as(Record::RepeatState), from(Key::RepeatIsOn), T::Bool, K(1), K(1)},
    {"RepeatBtnID", as(Record::RepeatButtonState), from(Key::QovRepeatButtonStateID), T::Integer, K(1), K(1)},
    {"FixOrVarID", as(Record::FixOrVariableSweep), from(Key::FixOrVariableSweepSegmentedControlIndex), T::Integer, K(1), K(1)},
    {"SweepStepSize", as(Record::SweepStepSize), from(Key::ExtendedSweepTextField1), T::Float, K(1), K(1)},
    {"SweepStepDuration", as(Record::SweepStepDuration), from(Key::ExtendedSweepTextField2), T::Float, K(1), K(1)},
    {"NoiseTypeKey", as(Record::NoiseType), from(Key::SelectedNoise), T::Integer, K(2), K(2)},
    {"NoiseFilterValueKey", as(Record::NoiseFilterValue), from(Key::JupnoiseFilterSliderCurrentValue), T::Float, K(2), K(2)},
    {"NoiseFilterIsLowPassKey", as(Record::NoiseFilterIsLowPass), from(Key::JupnoiseFilterTypeIsLowPass), T::Bool, K(2), K(2)},
    {"PlayStateL", as(Record::PlayState[0]), {}, T::Bool, 0, K(3)},
    {"PlayStateR", as(Record::PlayState[1]), {}, T::Bool, 0, K(3)},
};

// A field's value as its type stores it; none when it cannot be read so.
std::optional<Value> typed(const Value& v, FieldType t) {
    switch (t) {
    case FieldType::Object:
        if (v.type() == Value::Type::Text || v.isNumber()) return v;
        return std::nullopt;
    case FieldType::MinusOne: return Value(-1);
    default: break;
    }
    if (!v.isNumber()) return std::nullopt;
    switch (t) {
    case FieldType::Integer: return Value(static_cast<long long>(v.toInteger()));
    case FieldType::Float: return Value(v.toFloat());
    case FieldType::Double: return Value(v.toDouble());
    case FieldType::Bool: return Value(v.toBool());
    default: return std::nullopt;
    }
}

Value fromSetting(const Field& f) {
    if (f.type == FieldType::MinusOne) return Value(-1);
    const Value v = ohm::settings().get(f.setting);
    switch (f.type) {
    case FieldType::Object: return v;
    case FieldType::Integer: return Value(static_cast<long long>(v.toInteger()));
    case FieldType::Float: return Value(v.toFloat());
    case FieldType::Double: return Value(v.toDouble());
    case FieldType::Bool: return Value(v.toBool());
    case FieldType::MinusOne: break;
    }
    return {};
}

// ---- history texts -------------------------------------------------------------

QLocale appLocale() { return QLocale(ohm::AppState::languageCode() == "de" ? "de_DE" : "en_US"); }

QString fewDigits(double v, int maxFraction) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", maxFraction, v);
    QString s = QString::fromLatin1(buf);
    if (s.contains('.')) {
        while (s.endsWith('0')) s.chop(1);
        if (s.endsWith('.')) s.chop(1);
    }
    return s == "-0" ? "0" : s;
}

QString freqText(double hz, int maxFraction) {
    const float f = float(hz);
    return fewDigits(Quantities::autoValue(Quantity::Frequency, f), maxFraction) + qs(Quantities::autoUnit(Quantity::Frequency, f));
}

QString timeValueText(double s) {
    const float t = float(s);
    return fewDigits(Quantities::autoValue(Quantity::Time, t), 1) + qs(Quantities::autoUnit(Quantity::Time, t));
}

const Value& field(const Dictionary& d, const char* k) {
    static const Value absent;
    auto it = d.find(k);
    return it == d.end() ? absent : it->second;
}

QString S(const char* key) { return ExtrasStrings::text(key); }

bool validEntryValue(const Value& v, int depth) {
    switch (v.type()) {
    case Value::Type::Bool:
    case Value::Type::Int:
    case Value::Type::Text: return true;
    case Value::Type::Double:
    case Value::Type::Float: return true;
    case Value::Type::Dictionary:
        if (depth > 4) return false;
        for (const auto& [k, x] : *v.dictionary())
            if (!validEntryValue(x, depth + 1)) return false;
        return true;
    default: return false;
    }
}
}  // namespace

// ============================================================================

namespace PresetHelperQov {
QString getSegmentStringForValue(float hz) { return qs(PresetHelperRules::segmentTitle(hz)); }

QString getSegmentStringForRow(int row, int index) {
    const auto r = presetRow(row);
    const Value* e = presetEntry(r, index);
    return e ? getSegmentStringForValue(e->toFloat()) : QString();
}

float getSegmentValueForRow(int row, int index) {
    const auto r = presetRow(row);
    const Value* e = presetEntry(r, index);
    if (!e) return 0.0f;
    const float f = e->toFloat();
    return std::isfinite(f) ? f : 0.0f;
}

void changePresetsToDefault() {
    ohm::BatchWrite batch;
    for (int r = 0; r < PresetHelperRules::rowCount; ++r) {
        ohm::Array a;
        for (const auto& t : PresetHelperRules::factoryRow(r)) a.emplace_back(t);
        ohm::settings().set(ohm::Key::CustomPresetsRows[r], std::move(a));
    }
}

bool isInitialized() {
    for (int r = 0; r < PresetHelperRules::rowCount; ++r) {
        const auto a = presetRow(r);
        if (!a || a->empty()) return false;
    }
    return true;
}

bool setPresetText(int row, int index, const std::string& text) {
    auto r = presetRow(row);
    if (!presetEntry(r, index)) return false;
    (*r)[size_t(index)] = Value(text);
    ohm::settings().set(ohm::Key::CustomPresetsRows[row], std::move(*r));
    return true;
}
}  // namespace PresetHelperQov

// ============================================================================

namespace SavedConfigurations {
std::string key(int64_t id, const char* suffix) { return std::to_string(id) + suffix; }

std::vector<int64_t> identifiers() {
    std::vector<int64_t> out;
    const auto list = ohm::settings().get(ohm::Key::NumberOfSequences);
    if (!list) return out;
    // The first of each identifier kept, found in a set: a search of the list
    // for every entry cost the order of its size squared.
    std::unordered_set<int64_t> seen;
    seen.reserve(list->size());
    out.reserve(list->size());
    for (const Value& v : *list) {
        std::optional<int64_t> id;
        if (v.type() == Value::Type::Text) id = SavedConfigurationRules::parseIdentifier(*v.toText());
        else if (v.type() == Value::Type::Int && v.toInteger() > 0) id = v.toInteger();
        if (id && seen.insert(*id).second) out.push_back(*id);
    }
    return out;
}

void writeIdentifiers(const std::vector<int64_t>& ids) {
    ohm::Array a;
    for (int64_t id : ids) a.emplace_back(std::to_string(id));
    ohm::settings().set(ohm::Key::NumberOfSequences, std::move(a));
}

std::optional<int> kindOf(int64_t id) {
    const Value v = ohm::settings().get(as(Record::Type), id);
    if (v.isAbsent()) return 0;  // a field never written reads as 0
    if (!v.isNumber()) return std::nullopt;
    const double d = v.toDouble();
    if (!(d >= 0 && d <= 5) || d != std::floor(d)) return std::nullopt;
    return int(d);
}

std::vector<int64_t> identifiersOfKind(int kind) {
    std::vector<int64_t> out;
    for (int64_t id : identifiers())
        if (kindOf(id) == kind) out.push_back(id);
    return out;
}

void clearRecord(int64_t id) {
    ohm::BatchWrite batch;
    auto keys = ohm::settings();
    for (std::string_view name : ohm::schema::recordFieldNames()) {
        const ohm::schema::RecordKey<ohm::schema::ValueKey> f{{name}};
        if (keys.has(f, id)) keys.remove(f, id);
    }
}

void remove(int64_t id) {
    auto ids = identifiers();
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    writeIdentifiers(ids);
}

void removeAllOfKind(int kind) {
    auto ids = identifiers();
    ids.erase(std::remove_if(ids.begin(), ids.end(), [&](int64_t id) { return kindOf(id) == kind; }), ids.end());
    writeIdentifiers(ids);
}

void convertStoredWaveforms() {
    auto keys = ohm::settings();
    const int64_t counter = keys.get(ohm::Key::OverallStoredSequences);
    ohm::BatchWrite batch;
    // Walk the stored keys, not 1..counter: a damaged counter stays cheap.
    for (const std::string& k : ohm::SettingsStore::standard().allKeys()) {
        constexpr std::string_view suffix = Record::Waveform.key.name;
        if (k.size() <= suffix.size() || k.compare(k.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
        const auto id = SavedConfigurationRules::parseIdentifier(k.substr(0, k.size() - suffix.size()));
        if (!id || *id > counter) continue;
        // The key as found: an identifier written with leading zeros stays so.
        const ohm::schema::NamedKey<ohm::schema::IntKey> field{k, Record::Waveform.key};
        const int64_t w = keys.get(field);
        const int64_t c = SavedConfigurationRules::convertedWaveform(w);
        if (c != w) keys.set(field, c);
    }
}
}  // namespace SavedConfigurations

namespace SaveToSequenceViewController {
int64_t save() {
    ohm::BatchWrite batch;
    auto keys = ohm::settings();
    auto ids = SavedConfigurations::identifiers();
    const auto a = SavedConfigurationRules::allocate(ids, keys.get(ohm::Key::OverallStoredSequences));
    keys.set(ohm::Key::OverallStoredSequences, a.counter);
    ids.push_back(a.identifier);
    SavedConfigurations::writeIdentifiers(ids);
    SavedConfigurations::clearRecord(a.identifier);
    const int64_t page = keys.get(ohm::Key::FuncGenTabBarSetting);
    keys.set(Record::Type, a.identifier, page);
    if (page >= 0 && page <= 5)
        for (const Field& f : kFields)
            if (f.recordKinds & K(int(page))) keys.set(f.record, a.identifier, fromSetting(f));
    return a.identifier;
}
}  // namespace SaveToSequenceViewController

// ============================================================================

namespace GeneratorHistory {
double Entry::date() const { return field(fields, "Date").toDouble(); }

std::optional<Dictionary> decode(const Value& slot) {
    const ohm::Data* d = slot.data();
    if (!d || d->bytes.empty() || d->bytes.size() > size_t(maxEncodedBytes)) return std::nullopt;
    bool ok = false;
    const Value v = Value::decode(d->bytes, &ok);
    if (!ok || !v.dictionary() || !validEntryValue(v, 0)) return std::nullopt;
    const Dictionary& e = *v.dictionary();
    const Value& date = field(e, "Date");
    if (!date.isNumber() || !std::isfinite(date.toDouble())) return std::nullopt;
    const Value& type = field(e, "Type");
    if (!type.isNumber()) return std::nullopt;
    const double t = type.toDouble();
    if (!(t >= 0 && t <= 3) || t != std::floor(t)) return std::nullopt;
    // Known fields must hold what their record field can take.
    for (const Field& f : kFields)
        if (f.history && e.count(f.history) && !typed(field(e, f.history), f.type)) return std::nullopt;
    return e;
}

Value encode(const Dictionary& entry) { return Value(ohm::Data{Value(entry).encode()}); }

std::vector<Entry> load(int page) {
    std::vector<Entry> out;
    for (int s = 0; s < slotCount; ++s) {
        const Value v = ohm::settings().get(ohm::Key::GeneratorHistorySlot, s, page);
        if (auto d = decode(v)) out.push_back({s, std::move(*d)});
    }
    std::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.date() > b.date(); });
    return out;
}

Dictionary entryFromSettings(int kind) {
    Dictionary e;
    e["Type"] = Value(kind);
    for (const Field& f : kFields)
        if (f.history && !f.setting.name.empty() && (f.historyKinds & K(kind))) e[f.history] = fromSetting(f);
        else if (f.history && f.type == FieldType::MinusOne && (f.historyKinds & K(kind))) e[f.history] = Value(-1);
    if (kind == 3) {
        e["PlayStateL"] = Value(true);
        e["PlayStateR"] = Value(true);
    }
    return e;
}

int save(const QDateTime& now) {
    const int64_t page = ohm::settings().get(ohm::Key::FuncGenTabBarSetting);
    if (page < 0 || page > 3) return -1;
    const double t = double(now.toMSecsSinceEpoch()) / 1000.0;
    const auto entries = load(int(page));
    int slot = -1;
    if (!entries.empty() && t - entries.front().date() >= 0 && t - entries.front().date() < foldSeconds) {
        slot = entries.front().slot;  // press-and-hold saves on every step: one entry
    } else {
        for (int s = 0; s < slotCount && slot < 0; ++s) {
            const bool used = std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.slot == s; });
            if (!used) slot = s;
        }
        if (slot < 0) slot = entries.back().slot;  // the oldest
    }
    Dictionary e = entryFromSettings(int(page));
    e["Date"] = Value(t);
    ohm::settings().set(ohm::Key::GeneratorHistorySlot, slot, int(page), encode(e));
    return slot;
}

void replayIntoScratch(const Dictionary& entry) {
    const int64_t id = SavedConfigurationRules::scratchIdentifier;
    const Value& type = field(entry, "Type");
    const int kind = type.isNumber() ? int(type.toInteger()) : -1;
    ohm::BatchWrite batch;
    SavedConfigurations::clearRecord(id);
    if (kind < 0 || kind > 3) return;
    auto keys = ohm::settings();
    keys.set(Record::Type, id, kind);
    for (const Field& f : kFields) {
        if (!f.history || !(f.historyKinds & K(kind))) continue;
        const Value& v = field(entry, f.history);
        if (v.isAbsent()) continue;
        if (auto t = typed(v, f.type == FieldType::MinusOne ? FieldType::Integer : f.type)) keys.set(f.record, id, *t);
    }
}

bool removeEntry(int page, double date) {
    auto keys = ohm::settings();
    for (int s = 0; s < slotCount; ++s) {
        const auto d = decode(keys.get(ohm::Key::GeneratorHistorySlot, s, page));
        if (d && field(*d, "Date").toDouble() == date) {
            keys.remove(ohm::Key::GeneratorHistorySlot, s, page);
            return true;
        }
    }
    return false;
}

void clear(int page) {
    ohm::BatchWrite batch;
    auto keys = ohm::settings();
    for (int s = 0; s < slotCount; ++s) keys.remove(ohm::Key::GeneratorHistorySlot, s, page);
}

QString dayLabel(const QDateTime& date, const QDateTime& now) {
    const QDate d = date.date(), today = now.date();
    if (d == today) return S("todayText");
    if (d == today.addDays(-1)) return S("yesterdayText");
    const QLocale loc = appLocale();
    const int back = (today.dayOfWeek() - int(loc.firstDayOfWeek()) + 7) % 7;
    const QDate weekStart = today.addDays(-back);
    if (d >= weekStart && d <= today) return S("thisWeekText");
    if (d >= weekStart.addDays(-7) && d < weekStart) return S("lastWeekText");
    return loc.toString(d, "MMM d, yyyy");
}

QString timeText(const QDateTime& date) { return appLocale().toString(date.time(), QLocale::ShortFormat); }

QString detailText(const Dictionary& e) {
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(qint64(std::llround(field(e, "Date").toDouble() * 1000.0)));
    const QString time = timeText(when);
    const int64_t kind = field(e, "Type").toInteger();
    const QString channel = qs(HistoryRules::channelText(
        field(e, "Channel").isAbsent() ? -1 : field(e, "Channel").toInteger(), field(e, "Balance").toDouble()));
    const auto wave = [&](const char* k, bool emptyForUnknown) {
        const char* key = HistoryRules::waveformKey(field(e, k).toInteger(), emptyForUnknown);
        return *key ? S(key) : QString();
    };
    switch (kind) {
    case 0: {
        const QString bpm = field(e, "BPMState").toBool()
                                ? QString("BPM %1 (%2)").arg(S("capitalONText")).arg(field(e, "BPMValue").toInteger())
                                : QString("BPM %1").arg(S("capitalOFFText"));
        char phase[48];
        std::snprintf(phase, sizeof phase, "%.1f",
                      HistoryRules::phaseDifferenceDegrees(field(e, "PhaseL").toDouble(), field(e, "PhaseR").toDouble()));
        return QStringList{time, wave("Waveform", false), freqText(field(e, "Frequency").toDouble(), 3), channel, bpm,
                           QString::fromUtf8("Δ-Φ: %1°").arg(QString::fromLatin1(phase))}
            .join(", ");
    }
    case 1: {
        const bool volume = field(e, "SweepType").toInteger() != 0;
        const int64_t fixOrVar = field(e, "FixOrVarID").toInteger();
        const QString title = volume ? S("volumeSweepText") : (fixOrVar == 1 ? S("varSweepText") : S("fSweepText"));
        const QString start = freqText(field(e, "SweepStart").toDouble(), 1);
        const QString range = volume ? start : start + "-" + freqText(field(e, "SweepStop").toDouble(), 1);
        const int64_t r = field(e, "RepeatState").toBool() ? field(e, "RepeatBtnID").toInteger() : 0;
        char secs[48];
        std::snprintf(secs, sizeof secs, "%.1fs", field(e, "SweepTime").toDouble());
        QString repeat = QString::fromLatin1(secs) + ", " + channel + ", ";
        repeat += r == 2 ? S("sirenShortText")
                         : S("repeatShortText") + " " + (r == 1 ? S("capitalONText") : S("capitalOFFText"));
        QStringList items{time, title, range, wave("Waveform", false), repeat};
        if (!volume && fixOrVar != 0)
            items << S("stepEveryText").arg(freqText(field(e, "SweepStepSize").toDouble(), 1),
                                            timeValueText(field(e, "SweepStepDuration").toDouble()));
        return items.join(", ");
    }
    case 2: {
        const int64_t n = field(e, "NoiseTypeKey").toInteger();
        const char* nk = HistoryRules::noiseKey(n);
        QStringList items{time, *nk ? S(nk) : QString(), channel};
        if (n == 6)
            items << QString("%1, %2").arg(field(e, "NoiseFilterIsLowPassKey").toBool() ? "LP" : "HP",
                                           freqText(field(e, "NoiseFilterValueKey").toDouble(), 3));
        return items.join(", ");
    }
    case 3: {
        const auto side = [&](const char* name, const char* f, const char* w, const char* a, const char* p) {
            char amp[48], ph[48];
            std::snprintf(amp, sizeof amp, "%.0f%%", field(e, a).toDouble() * 100.0);
            std::snprintf(ph, sizeof ph, "%.1f", field(e, p).toDouble() * 180.0 / 3.14159265358979323846);
            return QString("%1: %2, %3, %4, %5").arg(name, freqText(field(e, f).toDouble(), 3), wave(w, true),
                                                      QString::fromLatin1(amp), QString::fromLatin1(ph) + QString::fromUtf8("°"));
        };
        QStringList ch;
        if (field(e, "PlayStateL").toBool()) ch << side("L", "FrequencyL", "WaveformL", "AmplitudeL", "PhaseL");
        if (field(e, "PlayStateR").toBool()) ch << side("R", "FrequencyR", "WaveformR", "AmplitudeR", "PhaseR");
        return time + ", " + ch.join(", ");
    }
    default: return time;
    }
}
}  // namespace GeneratorHistory

namespace SaveToHistoryViewController {
void save() { GeneratorHistory::save(); }
}
