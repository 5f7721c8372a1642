// The report sequence of every keyboard class: key presses and the reports
// the delegate receives, in order.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>

#include "KeyboardRecorder.h"
#include "TempDataDir.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/TextField.h"

using namespace kbtest;

namespace {

template <class K>
std::function<std::unique_ptr<KeyboardBase>(Recorder&, ohm::TextField&)> component(SetupTexts s) {
    return [s](Recorder& r, ohm::TextField& f) {
        auto kb = std::make_unique<K>();
        kb->setTextView(&f);
        kb->setKeyboardWithUnit(QString::fromUtf8(s.unit), s.series, s.decade, s.tolerance);
        kb->setDelegate(&r);
        return std::unique_ptr<KeyboardBase>(std::move(kb));
    };
}

const QStringList kVolts{" ", " ", "µV", "mV", "V", "kV", " ", " ", " "};

template <class K>
std::function<std::unique_ptr<KeyboardBase>(Recorder&, ohm::TextField&)> generic(QStringList units, const char* saved) {
    return [units, saved](Recorder& r, ohm::TextField& f) {
        auto kb = std::make_unique<K>();
        kb->setTextView(&f);
        kb->setUnits(units, QString::fromUtf8(saved));
        kb->setDelegate(&r);
        return std::unique_ptr<KeyboardBase>(std::move(kb));
    };
}

template <class K>
std::function<std::unique_ptr<KeyboardBase>(Recorder&, ohm::TextField&)> mode(const char* page) {
    return [page](Recorder& r, ohm::TextField& f) {
        ohm::SettingsStore::standard().setString(page, "KeyBoardType");
        auto kb = std::make_unique<K>();
        kb->setTextView(&f);
        kb->setDelegate(&r);
        return std::unique_ptr<KeyboardBase>(std::move(kb));
    };
}

struct Case {
    const char* name;
    std::function<std::unique_ptr<KeyboardBase>(Recorder&, ohm::TextField&)> make;
    const char* presses;
    std::vector<std::string> reports;
};

std::vector<Case> cases() {
    const double e = 1e-6;
    return {
        {"resistor kΩ", component<ResistorKeyboard>({"kΩ", "E12", "10-100", "5%"}), "4 . 7",
         {value(4, "kΩ", 4000, "Ω"), slider(11, 12, 8.2, 10, 1000), value(4, "kΩ", 4000, "Ω"),
          slider(11, 12, 8.2, 10, 1000), value(4.7, "kΩ", 4700, "Ω"), slider(11, 12, 8.2, 10, 1000)}},
        {"resistor mΩ and GΩ", component<ResistorKeyboard>({"mΩ", "", "", ""}), "2 5 0 u:GΩ",
         {value(2, "mΩ", 0.002, "Ω"), slider(89, 90, 9.9, 0, 0.001), value(25, "mΩ", 0.025, "Ω"),
          slider(89, 90, 9.9, 0, 0.001), value(250, "mΩ", 0.25, "Ω"), slider(89, 90, 9.9, 0, 0.001),
          value(250, "GΩ", 250e9, "Ω"), slider(89, 90, 9.9, 0, 1e9)}},
        {"resistor E page: page report, then series keys", component<ResistorKeyboard>({"Ω", "E12", "1-10", ""}),
         "page u:E96 u:100-1000 page",
         {page("ΩE"), value(0, "Ω", 0, "Ω"), series("E96", "1-10"), slider(95, 96, 9.76, 1, 1), value(0, "Ω", 0, "Ω"),
          series("E96", "100-1000"), slider(95, 96, 9.76, 100, 1), page("Ω")}},
        {"resistor never set: blank unit, series and decade at position 0", component<ResistorKeyboard>({"", "", "", ""}),
         "page 3", {page("ΩE"), value(3, " ", 3, ""), series("0.1", "0.1"), slider(89, 90, 9.9, 0, 1)}},
        {"resistor hide", component<ResistorKeyboard>({"kΩ", "E12", "10-100", ""}), "hide", {"hide"}},
        {"resistor with tolerance on its tolerance page",
         component<ResistorKeyboardWithTolerance>({"kΩ", "E24", "10-100", "5%"}), "page page 1 u:1%",
         {value(1, "kΩ", 1000, "Ω"), tolerance("5%", 0.05), slider(23, 24, 9.1, 10, 1000), value(1, "kΩ", 1000, "Ω"),
          tolerance("1%", 0.01), slider(23, 24, 9.1, 10, 1000)}},
        {"resistor with tolerance on its E page", component<ResistorKeyboardWithTolerance>({"MΩ", "0.1", "1-10", "5%"}),
         "page 2", {value(2, "MΩ", 2e6, "Ω"), series("0.1", "1-10"), slider(89, 90, 9.9, 1, 1e6)}},
        {"capacitor nF", component<CapacitorKeyboard>({"nF", "E6", "1-10", "5%"}), "page page 4 . 7",
         {value(4, "nF", 4e-9, "F"), slider(5, 6, 6.8, 1, 1e-9), value(4, "nF", 4e-9, "F"), slider(5, 6, 6.8, 1, 1e-9),
          value(4.7, "nF", 4.7 * 1e-9, "F"), slider(5, 6, 6.8, 1, 1e-9)}},
        {"capacitor: a Greek mu matches no key", component<CapacitorKeyboard>({"\u03bcF", "E12", "10-100", ""}), "2",
         {value(2, " ", 2, ""), slider(11, 12, 8.2, 10, 1)}},
        {"capacitor with tolerance: a tolerance without key is not reported",
         component<CapacitorKeyboardWithTolerance>({"µF", "E12", "10-100", "0.1%"}), "page page 1 u:20%",
         {value(1, "µF", e, "F"), slider(11, 12, 8.2, 10, e), value(1, "µF", e, "F"), tolerance("20%", 0.2),
          slider(11, 12, 8.2, 10, e)}},
        {"inductor µH", component<InductorKeyboard>({"µH", "E12", "10-100", "1%"}), "2 . 2",
         {value(2, "µH", 2 * e, "H"), slider(11, 12, 8.2, 10, e), value(2, "µH", 2 * e, "H"), slider(11, 12, 8.2, 10, e),
          value(2.2, "µH", 2.2 * e, "H"), slider(11, 12, 8.2, 10, e)}},
        {"inductor with tolerance 0.05%", component<InductorKeyboardWithTolerance>({"mH", "E48", "100-1000", "0.05%"}),
         "page page 3", {value(3, "mH", 0.003, "H"), tolerance("0.05%", 0.0005), slider(47, 48, 9.53, 100, 0.001)}},
        {"voltage: page reports and the step list", component<VoltageKeyboard>({"mV", "E12", "10-100", ""}),
         "page u:1-10 1 page",
         {page("VE"), value(0, "mV", 0, "V"), series("0.1", "1-10"), slider(89, 90, 9.9, 1, 0.001),
          value(1, "mV", 0.001, "V"), series("0.1", "1-10"), slider(89, 90, 9.9, 1, 0.001), page("V")}},
        {"voltage µV", component<VoltageKeyboard>({"µV", "0.1", "1-10", ""}), "3 . 3",
         {value(3, "µV", 3 * e, "V"), slider(89, 90, 9.9, 1, e), value(3, "µV", 3 * e, "V"), slider(89, 90, 9.9, 1, e),
          value(3.3, "µV", 3.3 * 0.000001, "V"), slider(89, 90, 9.9, 1, e)}},
        {"voltage with tolerance: value and tolerance only",
         component<VoltageKeyboardWithTolerance>({"V", "0.1", "1-10", "1%"}), "1 page 2 u:0.25% page",
         {value(1, "V", 1, "V"), value(12, "V", 12, "V"), tolerance("1%", 0.01), value(12, "V", 12, "V"),
          tolerance("0.25%", 0.0025)}},
        {"voltage with tolerance: 5% has no key", component<VoltageKeyboardWithTolerance>({"kV", "", "", "5%"}),
         "page 1", {value(1, "kV", 1000, "V")}},
        {"frequency kHz, page key silent", component<FrequencyKeyboard>({"kHz", "0.1", "10-100", ""}), "2 . 5 page page",
         {value(2, "kHz", 2000, "Hz"), slider(89, 90, 9.9, 10, 1000), value(2, "kHz", 2000, "Hz"),
          slider(89, 90, 9.9, 10, 1000), value(2.5, "kHz", 2500, "Hz"), slider(89, 90, 9.9, 10, 1000)}},
        {"time ms: E12 is no key here", component<TimeKeyboard>({"ms", "E12", "1-10", ""}), "page 5",
         {value(5, "ms", 0.005, "Sec"), series("0.1", "1-10"), slider(89, 90, 9.9, 1, 0.001)}},
        {"time s", component<TimeKeyboard>({"s", "0.1", "100-1000", ""}), "2",
         {value(2, "s", 2, "Sec"), slider(89, 90, 9.9, 100, 1)}},
        {"main mV", generic<MainKeyboard>(kVolts, "mV"), "4 7",
         {mainValue(4, "mV", 0.004, "V", 0.001), mainValue(47, "mV", 0.047, "V", 0.001)}},
        {"main length units", generic<MainKeyboard>({"mil", "oz", "inch"}, "mil"), "2 u:oz u:inch",
         {mainValue(2, "mil", 2 * (0.0254 / 1000), "m", 0.0254 / 1000), mainValue(2, "oz", 2 * 3.4798e-5, "m", 3.4798e-5),
          mainValue(2, "inch", 0.0508, "m", 0.0254)}},
        {"main speed and area", generic<MainKeyboard>({"km/h", "knot", "mm2"}, "km/h"), "1 u:knot u:mm2",
         {mainValue(1, "km/h", 1000.0 / 3600, "m/s", 1000.0 / 3600), mainValue(1, "knot", 1852.0 / 3600, "m/s", 1852.0 / 3600),
          mainValue(1, "mm2", 1e-6, "m2", 1e-6)}},
        {"main unknown title", generic<MainKeyboard>({" ", "rpm"}, "rpm"), "3", {mainValue(3, "rpm", 3, "", 1)}},
        {"minus dBm", generic<MainKeyboardMinus>({"dBm", "dBW", "°C", "K"}, "dBm"), "1 0 - u:dBW u:°C u:K",
         {mainValue(1, "dBm", -29, "", 1), mainValue(10, "dBm", -20, "", 1), mainValue(-10, "dBm", -40, "", 1),
          mainValue(-10, "dBW", -10, "dBW", 1), mainValue(-10, "°C", -10, "°C", 1), mainValue(-10, "K", -10, "", 1)}},
        {"minus mA", generic<MainKeyboardMinus>({"mA", "A"}, "mA"), "- 5",
         {mainValue(0, "mA", 0, "A", 0.001), mainValue(-5, "mA", -0.005, "A", 0.001)}},
        {"main hide", generic<MainKeyboard>(kVolts, "V"), "hide", {"hide"}},
        {"hex: the decimal reading only", mode<HexOctDecBinKeyboard>("HEX"), "1 A del del",
         {"hex 1 none 1 ''", "hex 1 none 1 ''", "hex 1 none 1 ''", "hex 0 none 0 ''"}},
        {"code: no value report", mode<RLCCodeKeyboard>("RLC-C"), "1 0 5 M hide", {"hide"}},
    };
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class KeyboardReports : public ::testing::TestWithParam<Case> {
protected:
    ohm::test::TempDataDir dir;
};

TEST_P(KeyboardReports, sequence) {
    const Case& c = GetParam();
    Recorder rec;
    ohm::TextField field;
    auto kb = c.make(rec, field);
    ASSERT_TRUE(press(*kb, QString::fromUtf8(c.presses))) << "a key of the script is missing";
    EXPECT_EQ(rec.log, c.reports);
}

INSTANTIATE_TEST_SUITE_P(AllKeyboards, KeyboardReports, ::testing::ValuesIn(cases()),
                         [](const auto& info) {
                             std::string n;
                             for (char ch : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(ch))) n += ch;
                             return n + "_" + std::to_string(info.index);
                         });

}  // namespace
