#include "audio/generator/extras/GeneratorRecords.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "audio/generator/extras/ExtrasStrings.h"
#include "audio/generator/extras/formulas/GeneratorExtrasFormulas.h"
#include "core/values/Units.h"
#include "platform/foundation/AppState.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"

using ohm::Dictionary;
using ohm::Value;

namespace {
ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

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
    const char* suffix;   // record field
    const char* setting;  // the setting copied from, nullptr: none
    FieldType type;
    unsigned recordKinds;   // bit k: written by a save of kind k
    unsigned historyKinds;  // bit k: held by a history entry of kind k
};

constexpr unsigned K(int k) { return 1u << k; }

// In the order a save writes them.
const Field kFields[] = {
    {"Frequency", "Frequency", ohm::Key::QovTF1DVal.name.data(), FieldType::Object, K(0) | K(1), K(0) | K(1)},
    {"Waveform", "Waveform", ohm::Key::QovAppSelectedWaveformIndex.name.data(), FieldType::Integer, K(0) | K(1) | K(2),
     K(0) | K(1)},
    {nullptr, "BurstTypeClickTrackGenerator", ohm::Key::BurstTypeClickTrackGenerator.name.data(), FieldType::Integer, K(5), 0},
    {nullptr, "ValueClickTrackGenerator", ohm::Key::ValueClickTrackGenerator.name.data(), FieldType::Integer, K(5), 0},
    {nullptr, "NumberOfWavesClickTrackGenerator1", ohm::Key::NumberOfWavesClickTrackGenerator1.name.data(), FieldType::Integer, K(5), 0},
    {nullptr, "NumberOfWavesClickTrackGenerator2", ohm::Key::NumberOfWavesClickTrackGenerator2.name.data(), FieldType::Integer, K(5), 0},
    {"Channel", "Channel", nullptr, FieldType::MinusOne, K(0) | K(1) | K(2) | K(5), K(0) | K(1) | K(2)},
    {"Balance", "Balance", ohm::Key::QovAppBalanceValue.name.data(), FieldType::Float, K(0) | K(1) | K(2) | K(5),
     K(0) | K(1) | K(2)},
    {"BPMState", "bpmStateKey", ohm::Key::QovAppBPMSwitch.name.data(), FieldType::Bool, K(0), K(0)},
    {"BPMValue", "bpmValue", ohm::Key::QovAppBMPIntegerValue.name.data(), FieldType::Integer, K(0), K(0)},
    {"FrequencyL", "FrequencyL", ohm::Key::QovTFDF1DVal.name.data(), FieldType::Object, K(3), K(3)},
    {"FrequencyR", "FrequencyR", ohm::Key::QovTFDF2DVal.name.data(), FieldType::Object, K(3), K(3)},
    {"WaveformL", "WaveformL", ohm::Key::DFSelectedLeftWaveform.name.data(), FieldType::Integer, K(3), K(3)},
    {"WaveformR", "WaveformR", ohm::Key::DFSelectedRightWaveform.name.data(), FieldType::Integer, K(3), K(3)},
    {"AmplitudeL", "AmplitudeL", ohm::Key::AmplitudeDualFGenLeftChannel.name.data(), FieldType::Double, K(3), K(3)},
    {"AmplitudeR", "AmplitudeR", ohm::Key::AmplitudeDualFGenRightChannel.name.data(), FieldType::Double, K(3), K(3)},
    {"PhaseL", "PhaseL", ohm::Key::LeftPhaseSliderValue.name.data(), FieldType::Double, K(0) | K(3), K(0) | K(3)},
    {"PhaseR", "PhaseR", ohm::Key::RightPhaseSliderValue.name.data(), FieldType::Double, K(0) | K(3), K(0) | K(3)},
    {"SweepStart", "sweepStartKey", ohm::Key::CalcStartSweepFrequency.name.data(), FieldType::Double, K(1), K(1)},
    {"SweepStop", "sweepStopKey", ohm::Key::CalcStopSweepFrequency.name.data(), FieldType::Double, K(1), K(1)},
    {"SweepTime", "sweepTimeKey", ohm::Key::CalcSweepTimeValue.name.data(), FieldType::Double, K(1), K(1)},
    {"SweepType", "sweepTypeKey", ohm::Key::FrequencyOrVolumeSweepSegmentedControlIndex.name.data(), FieldType::Integer, K(1),
     K(1)},
    {"RepeatState", "repeatStateKey", ohm::Key::RepeatIsOn.name.data(), FieldType::Bool, K(1), K(1)},
    {"RepeatBtnID", "repeatButtonStateIDKey", ohm::Key::QovRepeatButtonStateID.name.data(), FieldType::Integer, K(1), K(1)},
    {"FixOrVarID", "fixOrVariableSweepTypeKey", ohm::Key::FixOrVariableSweepSegmentedControlIndex.name.data(),
     FieldType::Integer, K(1), K(1)},
    {"SweepStepSize", "sweepStepSizeKey", ohm::Key::ExtendedSweepTextField1.name.data(), FieldType::Float, K(1), K(1)},
    {"SweepStepDuration", "sweepStepDurationKey", ohm::Key::ExtendedSweepTextField2.name.data(), FieldType::Float, K(1), K(1)},
    {"NoiseTypeKey", "noiseTypeKey", ohm::Key::SelectedNoise.name.data(), FieldType::Integer, K(2), K(2)},
    {"NoiseFilterValueKey", "noiseFilterValueKey", ohm::Key::JupnoiseFilterSliderCurrentValue.name.data(), FieldType::Float, K(2), K(2)},
    {"NoiseFilterIsLowPassKey", "noiseFilterIsLowPassKey", ohm::Key::JupnoiseFilterTypeIsLowPass.name.data(), FieldType::Bool, K(2), K(2)},
    {"PlayStateL", "PlayStateL", nullptr, FieldType::Bool, 0, K(3)},
    {"PlayStateR", "PlayStateR", nullptr, FieldType::Bool, 0, K(3)},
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
    auto& s = store();
    switch (f.type) {
    case FieldType::Object: return s.objectForKey(f.setting);
    case FieldType::Integer: return Value(static_cast<long long>(s.integerForKey(f.setting)));
    case FieldType::Float: return Value(s.floatForKey(f.setting));
    case FieldType::Double: return Value(s.doubleForKey(f.setting));
    case FieldType::Bool: return Value(s.boolForKey(f.setting));
    case FieldType::MinusOne: return Value(-1);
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
    ohm::BatchWrite batch(store());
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
    for (const Value& v : *list) {
        std::optional<int64_t> id;
        if (v.type() == Value::Type::Text) id = SavedConfigurationRules::parseIdentifier(*v.toText());
        else if (v.type() == Value::Type::Int && v.toInteger() > 0) id = v.toInteger();
        if (id && std::find(out.begin(), out.end(), *id) == out.end()) out.push_back(*id);
    }
    return out;
}

void writeIdentifiers(const std::vector<int64_t>& ids) {
    ohm::Array a;
    for (int64_t id : ids) a.emplace_back(std::to_string(id));
    ohm::settings().set(ohm::Key::NumberOfSequences, std::move(a));
}

std::optional<int> kindOf(int64_t id) {
    const Value v = store().objectForKey(key(id, "Type"));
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
    ohm::BatchWrite batch(store());
    for (const auto& s : SavedConfigurationRules::allFieldSuffixes()) {
        const std::string k = key(id, s.c_str());
        if (store().hasObject(k)) store().removeObjectForKey(k);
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
    const int64_t counter = ohm::settings().get(ohm::Key::OverallStoredSequences);
    ohm::BatchWrite batch(store());
    // Walk the stored keys, not 1..counter: a damaged counter stays cheap.
    for (const std::string& k : store().allKeys()) {
        constexpr std::string_view suffix = "Waveform";
        if (k.size() <= suffix.size() || k.compare(k.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
        const auto id = SavedConfigurationRules::parseIdentifier(k.substr(0, k.size() - suffix.size()));
        if (!id || *id > counter) continue;
        const int64_t w = store().integerForKey(k);
        const int64_t c = SavedConfigurationRules::convertedWaveform(w);
        if (c != w) store().setInteger(c, k);
    }
}
}  // namespace SavedConfigurations

namespace SaveToSequenceViewController {
int64_t save() {
    auto& s = store();
    ohm::BatchWrite batch(s);
    auto ids = SavedConfigurations::identifiers();
    const auto a = SavedConfigurationRules::allocate(ids, ohm::settings().get(ohm::Key::OverallStoredSequences));
    ohm::settings().set(ohm::Key::OverallStoredSequences, a.counter);
    ids.push_back(a.identifier);
    SavedConfigurations::writeIdentifiers(ids);
    SavedConfigurations::clearRecord(a.identifier);
    const int64_t page = ohm::settings().get(ohm::Key::FuncGenTabBarSetting);
    s.setInteger(page, SavedConfigurations::key(a.identifier, "Type"));
    if (page >= 0 && page <= 5)
        for (const Field& f : kFields)
            if (f.recordKinds & K(int(page)))
                s.setObject(fromSetting(f), SavedConfigurations::key(a.identifier, f.suffix));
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
        const Value v = store().objectForKey(HistoryRules::slotKey(s, page));
        if (auto d = decode(v)) out.push_back({s, std::move(*d)});
    }
    std::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.date() > b.date(); });
    return out;
}

Dictionary entryFromSettings(int kind) {
    Dictionary e;
    e["Type"] = Value(kind);
    for (const Field& f : kFields)
        if (f.history && f.setting && (f.historyKinds & K(kind))) e[f.history] = fromSetting(f);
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
    store().setObject(encode(e), HistoryRules::slotKey(slot, int(page)));
    return slot;
}

void replayIntoScratch(const Dictionary& entry) {
    const int64_t id = SavedConfigurationRules::scratchIdentifier;
    const Value& type = field(entry, "Type");
    const int kind = type.isNumber() ? int(type.toInteger()) : -1;
    ohm::BatchWrite batch(store());
    SavedConfigurations::clearRecord(id);
    if (kind < 0 || kind > 3) return;
    store().setInteger(kind, SavedConfigurations::key(id, "Type"));
    for (const Field& f : kFields) {
        if (!f.history || !(f.historyKinds & K(kind))) continue;
        const Value& v = field(entry, f.history);
        if (v.isAbsent()) continue;
        if (auto t = typed(v, f.type == FieldType::MinusOne ? FieldType::Integer : f.type))
            store().setObject(*t, SavedConfigurations::key(id, f.suffix));
    }
}

bool removeEntry(int page, double date) {
    for (int s = 0; s < slotCount; ++s) {
        const std::string k = HistoryRules::slotKey(s, page);
        const auto d = decode(store().objectForKey(k));
        if (d && field(*d, "Date").toDouble() == date) {
            store().removeObjectForKey(k);
            return true;
        }
    }
    return false;
}

void clear(int page) {
    ohm::BatchWrite batch(store());
    for (int s = 0; s < slotCount; ++s) store().removeObjectForKey(HistoryRules::slotKey(s, page));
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
