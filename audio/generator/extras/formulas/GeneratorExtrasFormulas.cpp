#include "audio/generator/extras/formulas/GeneratorExtrasFormulas.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Music_Notes {
namespace {
struct Override {
    int reference;
    int note;
    const char* text;
};
// Entries that lie 0.01 off the rounded equal-tempered value in the tables
// musicians know; kept as they are.
constexpr Override kOverrides[] = {
    {1, 43, "193.32"},  {1, 97, "4374.44"}, {2, 50, "290.99"},  {2, 100, "5226.09"},
    {3, 72, "1041.74"}, {4, 64, "659.25"},  {4, 98, "4698.63"}, {5, 61, "556.88"},
    {5, 89, "2806.52"}, {5, 96, "4205.03"}, {6, 86, "2370.67"}, {7, 84, "2121.54"},
    {7, 95, "4004.95"},
};
}  // namespace

double referencePitch(int referenceIndex) {
    if (referenceIndex < 0 || referenceIndex >= referenceCount) return 0.0;
    return 432.0 + 2.0 * referenceIndex;
}

std::vector<std::string> table(int referenceIndex) {
    std::vector<std::string> out;
    const double a = referencePitch(referenceIndex);
    if (a <= 0) return out;
    out.reserve(noteCount);
    char buf[32];
    for (int n = 0; n < noteCount; ++n) {
        const double f = a * std::pow(2.0, (n - a4Index) / 12.0);
        std::snprintf(buf, sizeof buf, "%.2f", std::round(f * 100.0) / 100.0);
        out.emplace_back(buf);
    }
    for (const Override& o : kOverrides)
        if (o.reference == referenceIndex) out[o.note] = o.text;
    return out;
}

std::vector<std::string> musicNotes432() { return table(0); }
std::vector<std::string> musicNotes434() { return table(1); }
std::vector<std::string> musicNotes436() { return table(2); }
std::vector<std::string> musicNotes438() { return table(3); }
std::vector<std::string> musicNotes440() { return table(4); }
std::vector<std::string> musicNotes442() { return table(5); }
std::vector<std::string> musicNotes444() { return table(6); }
std::vector<std::string> musicNotes446() { return table(7); }

std::optional<double> frequency(int referenceIndex, int noteIndex) {
    if (referenceIndex < 0 || referenceIndex >= referenceCount || noteIndex < 0 || noteIndex >= noteCount)
        return std::nullopt;
    // Tables are small but built per call; keep one per reference.
    static const std::array<std::vector<std::string>, referenceCount> tables = [] {
        std::array<std::vector<std::string>, referenceCount> t;
        for (int i = 0; i < referenceCount; ++i) t[i] = table(i);
        return t;
    }();
    return std::strtod(tables[referenceIndex][noteIndex].c_str(), nullptr);
}

std::optional<int> nearestNote(int referenceIndex, double hz) {
    const auto low = frequency(referenceIndex, 0), high = frequency(referenceIndex, noteCount - 1);
    if (!low || !high || !(hz > 0) || !std::isfinite(hz)) return std::nullopt;
    // Nearest by pitch, so in semitones; half a semitone beyond either end is no note.
    const double semitones = 12.0 * std::log2(hz / *low);
    if (semitones < -0.5 || semitones > noteCount - 0.5) return std::nullopt;
    int best = 0;
    double bestDistance = INFINITY;
    for (int n = 0; n < noteCount; ++n) {
        const double d = std::fabs(std::log2(hz / *frequency(referenceIndex, n)));
        if (d < bestDistance) best = n, bestDistance = d;
    }
    return best;
}
}  // namespace Music_Notes

namespace BpmRules {
int usableTempo(int64_t stored) {
    return (stored < minTempo || stored > maxTempo) ? 1 : int(stored);
}

double halfBeatSeconds(int64_t tempo) { return 60.0 / (2.0 * usableTempo(tempo)); }

std::optional<int> step(int64_t r, bool plus) {
    const int64_t n = plus ? r + 1 : r - 1;
    if (n < minTempo || n > maxTempo) return std::nullopt;
    return int(n);
}

float nextHoldInterval(float interval) {
    if (interval > 0.01f) interval -= 0.005f;
    return interval;
}

int64_t integerOfText(const std::string& text) {
    const double d = doubleOfText(text);
    if (!std::isfinite(d)) return 0;
    if (d > 9.0e18 || d < -9.0e18) return d > 0 ? INT64_MAX : INT64_MIN;
    return int64_t(d);
}

double doubleOfText(const std::string& text) {
    // Only a plain decimal: "inf", "nan" and hexadecimal are no numbers here.
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    size_t j = i;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    bool digits = false;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j, digits = true;
    if (j < text.size() && text[j] == '.') {
        ++j;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j, digits = true;
    }
    if (!digits) return 0.0;
    return std::strtod(text.substr(i, j - i).c_str(), nullptr);
}
}  // namespace BpmRules

namespace PresetHelperRules {
namespace {
constexpr const char* kFactory[rowCount][rowLength] = {
    {"20.0", "31.5", "63.0", "125.0", "250.0", "500.0", "1000.0", "2000.0"},
    {"4000.0", "6400.0", "8000.0", "10000.0", "16000.0", "18100.0", "19000.0", "20000.0"},
    {"16.0", "20.0", "25.0", "31.5", "40.0", "50.0", "63.0", "80.0"},
    {"100.0", "125.0", "160.0", "200.0", "250.0", "315.0", "400.0", "500.0"},
    {"630.0", "800.0", "1000.0", "1250.0", "1600.0", "2000.0", "2500.0", "3150.0"},
    {"4000.0", "5000.0", "6300.0", "8000.0", "10000.0", "12500.0", "16000.0", "20000.0"},
};
}  // namespace

std::vector<std::string> factoryRow(int row) {
    if (row < 0 || row >= rowCount) return {};
    return std::vector<std::string>(std::begin(kFactory[row]), std::end(kFactory[row]));
}

std::string segmentTitle(float hz) {
    if (std::isnan(hz)) return {};
    char buf[48];
    if (hz < 100.0f) std::snprintf(buf, sizeof buf, "%.1f", double(hz));
    else if (hz < 1000.0f) std::snprintf(buf, sizeof buf, "%.0f", double(hz));
    else if (hz < 10000.0f) std::snprintf(buf, sizeof buf, "%.1fk", double(hz) / 1000.0);
    else if (std::isfinite(hz)) std::snprintf(buf, sizeof buf, "%.0fk", double(hz) / 1000.0);
    else return {};
    return buf;
}
}  // namespace PresetHelperRules

namespace FineTuneRules {
float usableStep(float stored) { return (std::isnan(stored) || stored <= 0.0f) ? 1.0f : stored; }

std::optional<float> typedStep(const std::string& text, float limit) {
    const float x = float(BpmRules::doubleOfText(text));
    if (x > limit) return std::nullopt;
    return x;
}

std::optional<float> stepOnClose(const std::string& text) {
    bool blank = true;
    for (char c : text)
        if (c != ' ') blank = false;
    if (blank || BpmRules::doubleOfText(text) == 0.0) return 1.0f;
    return std::nullopt;
}

std::string stepText(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string s = buf;
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    return s == "-0" ? "0" : s;
}
}  // namespace FineTuneRules

namespace SavedConfigurationRules {
Allocation allocate(const std::vector<int64_t>& listed, int64_t counter) {
    if (counter < 0) counter = 0;
    const auto taken = [&](int64_t id) {
        return id == scratchIdentifier || std::find(listed.begin(), listed.end(), id) != listed.end();
    };
    if (listed.empty()) return {1, counter + 1};
    int64_t id = counter + 1;
    while (taken(id)) ++id;
    return {id, id};
}

std::optional<int64_t> parseIdentifier(const std::string& text) {
    if (text.empty() || text.size() > 15) return std::nullopt;
    int64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (v <= 0) return std::nullopt;
    return v;
}

int64_t convertedWaveform(int64_t w) {
    if (w >= 1 && w <= 4) return w - 1;
    if (w == 5) return 0;
    return w;
}
}  // namespace SavedConfigurationRules

namespace HistoryRules {
std::string slotKey(int slot, int page) {
    return std::to_string(slot) + "HistoryDataForTab" + std::to_string(page);
}

std::string channelText(int64_t channel, double balance) {
    if (channel == 0) return "L+R";
    if (channel == 1) return "L";
    if (channel == 2) return "R";
    if (std::isnan(balance) || balance == 0.0) return "L+R";
    if (balance <= -1.0) return "L";
    if (balance >= 1.0) return "R";
    char buf[48];
    std::snprintf(buf, sizeof buf, "L+R (%.1f)", balance);
    return buf;
}

const char* waveformKey(int64_t w, bool emptyForUnknown) {
    switch (w) {
    case 0: return "sineText";
    case 1: return "squareText";
    case 2: return "triangleText";
    case 3: return "sawtoothText";
    default: return emptyForUnknown ? "" : "sineText";
    }
}

const char* noiseKey(int64_t n) {
    static constexpr const char* k[] = {"whiteNoiseText", "pinkNoiseText",  "brownNoiseText", "blueNoiseText",
                                        "violetNoiseText", "greyNoiseText", "customNoiseText"};
    return (n < 0 || n > 6) ? "" : k[n];
}

double phaseDifferenceDegrees(double left, double right) {
    const double d = std::fabs(right - left) * 180.0 / 3.14159265358979323846;
    return (!std::isfinite(d) || d >= 360.0) ? 0.0 : d;
}
}  // namespace HistoryRules

namespace BalanceRules {
float usable(float stored) { return std::isnan(stored) ? 0.0f : std::clamp(stored, -1.0f, 1.0f); }

float snapped(float v) { return std::fabs(v) < 0.05f ? 0.0f : v; }

int indicatorX(double b, int width) {
    b = std::isnan(b) ? 0.0 : std::clamp(b, -1.0, 1.0);
    double x = (b + 1.0) / 2.0 * width;
    if (x < 0) x = 0;
    if (x > width - 1) x = width - 1;
    return int(std::floor(x));
}
}  // namespace BalanceRules

namespace SettingsRules {
Checked rangeCheck(double minF, double maxF, double sweep, double step) {
    Checked c{minF, maxF, sweep, step, 0, 0};
    const auto fail = [&](int rule) {
        c.failed |= 1u << rule;
        c.lastFailedRule = rule;
    };
    const auto outside = [](double v, double lo, double hi) { return !(v >= lo && v <= hi); };
    if (!(c.minFrequency >= 1.0)) c.minFrequency = 1.0, fail(1);
    if (c.minFrequency > 21000.0) c.minFrequency = 1.0, fail(2);
    if (outside(c.maxFrequency, 1.0, 21000.0) || c.maxFrequency < c.minFrequency) c.maxFrequency = 21000.0, fail(3);
    if (outside(c.maxSweepTime, 0.1, 600.0)) c.maxSweepTime = 10.0, fail(4);
    if (outside(c.stepSize, 0.01, 100.0)) c.stepSize = 0.1, fail(5);
    if (c.minFrequency > c.maxFrequency) c.minFrequency = 1.0, fail(6);
    return c;
}
}  // namespace SettingsRules

namespace PhaseRules {
namespace {
constexpr double kPi = 3.14159265358979323846;
}

double usable(double r) { return std::isnan(r) ? 0.0 : std::clamp(r, -kPi, kPi); }

int degrees(double r) { return int(std::lround(usable(r) * 180.0 / kPi)); }

std::string degreeText(double r) { return std::to_string(degrees(r)) + "\u00B0"; }

double stepped(int shown, double slider, bool plus) {
    const int step = plus ? (shown < 180 ? 1 : 0) : (shown > -180 ? -1 : 0);
    const int d = std::clamp(degrees(slider) + step, -180, 180);
    return d / 90.0 * kPi / 2.0;
}

std::vector<float> trace(double a, double F, double P, int k, int width, double screenWidth) {
    std::vector<float> y;
    if (width < 0 || !(screenWidth > 0)) return y;
    const float q = float(F * 2048.0 / (32580.0 * screenWidth));
    const int n = width;
    // Half period: positive samples before the first negative one.
    int t = 0;
    for (int x = 0; x <= n; ++x) {
        const double v = a * std::sin(double(q * float(x)));
        if (v < 0) break;
        if (v > 0) ++t;
    }
    const double w = 2.0 * t;
    y.reserve(size_t(n) + 1);
    float prev = 0.0f;
    for (int x = 0; x <= n; ++x) {
        const double s = P + double(q) * x;
        double v = prev;
        switch (k) {
        case 0:
        case 4: v = a * std::sin(s); break;
        case 1: v = std::sin(s) * -a > 0 ? -a : a; break;
        case 2:
            if (w > 0) {
                const double c = std::fmod((P + kPi / 2) * w / (2 * kPi) + x, w);
                v = a - std::fabs(2 * a * (c - w / 2) / (w / 2));
            } else v = 0;  // no period to draw: a flat line
            break;
        case 3:
            if (w > 0) {
                const double c = std::fmod((P + kPi) * w / (2 * kPi) + x, w);
                v = a * (2 * c / w - 1);
            } else v = 0;
            break;
        default: break;
        }
        prev = float(v);
        y.push_back(prev);
    }
    return y;
}
}  // namespace PhaseRules
