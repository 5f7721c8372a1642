#include "tools/basics/attenuators/PadScreens.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

#include "core/services/ScreenFactory.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/ui/PageKit.h"
#include "tools/basics/NoteLine.h"
#include "tools/basics/formulas/TargetSearchFormulas.h"
#include "core/values/ResultConvert.h"

using AttenuatorFormulas::Design;
using AttenuatorFormulas::Pad;

namespace {

const QStringList kOhms{" ", " ", "mΩ", "Ω", "kΩ", "MΩ", "GΩ", " ", " "};
const QStringList kNoUnits{" ", " ", " ", " ", " ", " ", " ", " ", " "};
const LangText kAttenuation{"Attenuation", "Dämpfung"};

// Places of the value texts over the pad drawings (resources/draw/basics_pads.cpp):
// the arms of a T and of a Pi, left to right.
constexpr PictureLabelDecl at(int tag, Pad pad, int arm) {
    // T: left series, shunt, right series; Pi: left shunt, series, right shunt.
    constexpr double tee[3][2] = {{0.279, 0.33}, {0.596, 0.48}, {0.721, 0.33}};
    constexpr double pi[3][2] = {{0.4, 0.48}, {0.5, 0.33}, {0.6, 0.48}};
    const auto& p = pad == Pad::T ? tee[arm] : pi[arm];
    return {tag, p[0], p[1]};
}

// The template puts the pictures in one row; a phone has room for the circuit only.
bool onPhone() { return ohm::DeviceProfile::current().isPhone(); }

ExampleDecl ohms(const char* text, double value) {
    return {.dVal = text, .dUnit = "Ω", .rVal = value, .rUnit = "Ω", .rF = 1, .sndVal = std::nullopt};
}

ScreenDecl declareDesign(Pad pad, bool symmetric) {
    const bool tee = pad == Pad::T;
    ScreenDecl s;
    s.prefix = symmetric ? (tee ? "C1S21" : "C1S23") : (tee ? "C1S7" : "C1S8");
    if (symmetric) {
        s.fields = {FieldDecl::generic("Z<sub>0</sub>", kOhms, "Ω", 1), FieldDecl::generic(kAttenuation, kNoUnits, "", 0)};
        s.example = {ohms("75", 75), {.dVal = "20", .rVal = 20, .rF = 1, .sndVal = std::nullopt}};
        s.results = tee ? std::vector<ResultDecl>{{Quantity::Resistance, {"R<sub>1</sub> (each series arm)", "R<sub>1</sub> (je Längszweig)"}},
                                                  {Quantity::Resistance, {"R<sub>2</sub> (shunt arm)", "R<sub>2</sub> (Querzweig)"}}}
                        : std::vector<ResultDecl>{{Quantity::Resistance, {"R<sub>1</sub> (each shunt arm)", "R<sub>1</sub> (je Querzweig)"}},
                                                  {Quantity::Resistance, {"R<sub>2</sub> (series arm)", "R<sub>2</sub> (Längszweig)"}}};
    } else {
        s.fields = {FieldDecl::generic("Z<sub>IN</sub>", kOhms, "Ω", 1), FieldDecl::generic("Z<sub>OUT</sub>", kOhms, "Ω", 2),
                    FieldDecl::generic(kAttenuation, kNoUnits, "", 0)};
        s.example = {ohms("75", 75), ohms("50", 50), {.dVal = "20", .rVal = 20, .rF = 1, .sndVal = std::nullopt}};
        s.results = tee ? std::vector<ResultDecl>{
                              {Quantity::Resistance, {"R<sub>1</sub> (series arm, input side)", "R<sub>1</sub> (Längszweig, Eingang)"}},
                              {Quantity::Resistance, {"R<sub>2</sub> (shunt arm)", "R<sub>2</sub> (Querzweig)"}},
                              {Quantity::Resistance, {"R<sub>3</sub> (series arm, output side)", "R<sub>3</sub> (Längszweig, Ausgang)"}}}
                        : std::vector<ResultDecl>{
                              {Quantity::Resistance, {"R<sub>1</sub> (shunt arm, input side)", "R<sub>1</sub> (Querzweig, Eingang)"}},
                              {Quantity::Resistance, {"R<sub>2</sub> (series arm)", "R<sub>2</sub> (Längszweig)"}},
                              {Quantity::Resistance, {"R<sub>3</sub> (shunt arm, output side)", "R<sub>3</sub> (Querzweig, Ausgang)"}}};
    }
    const QString base = QStringLiteral("Calc1_sub%1%2").arg(tee ? 7 : 8).arg(symmetric ? "b" : "");
    s.pictures = {{.name = base + "_pic01", .resistors = true, .schematic = true,
                   .labels = {at(0, pad, 0), at(1, pad, 1), at(2, pad, 2)}}};
    if (!onPhone()) s.pictures.push_back({.name = base + "_pic02"});
    s.resultTexts = {{"∞"}};
    return s;
}

ScreenDecl declareAnalysis(Pad pad) {
    const bool tee = pad == Pad::T;
    ScreenDecl s;
    s.prefix = tee ? "C1S22" : "C1S24";
    // Unit buttons 1, 2, E-series 3, 4, tolerances 5, 6; Z0's unit 7.
    for (int k = 1; k <= 2; ++k) {
        FieldDecl f = FieldDecl::component(KeyboardClass::ResistorWithTolerance, "R<sub>" + std::to_string(k) + "</sub>", 0);
        f.unitTag = k;
        f.eTag = k + 2;
        f.tTag = k + 4;
        s.fields.push_back(f);
    }
    s.fields.push_back(FieldDecl::generic("Z<sub>0</sub>", kOhms, "Ω", 7));
    const std::string series = ohm::settings().get(ohm::Key::PreferredESeries);
    s.example = {{.dVal = "22", .dUnit = "Ω", .rVal = 22, .rUnit = "Ω", .eVal2 = "10-100", .dF = 10, .rF = 1,
                  .sndVal = TargetSearch::seriesPosition(2.2, series)},
                 {.dVal = "33", .dUnit = "Ω", .rVal = 33, .rUnit = "Ω", .eVal2 = "10-100", .dF = 10, .rF = 1,
                  .sndVal = TargetSearch::seriesPosition(3.3, series)},
                 ohms("50", 50)};
    s.results = {{Quantity::None, {"Return Loss", "Rückflussdämpfung"}, false, {"dB"}},
                 {Quantity::None, {"Attenuation", "Dämpfung"}, false, {"dB"}}};
    const QString base = QStringLiteral("Calc1_sub%1").arg(tee ? 7 : 8);
    // Labels 0 and 1 repeat R1 on both of its arms, label 2 R2.
    s.pictures = {{.name = base + "b_pic01", .resistors = true, .schematic = true,
                   .labels = {at(0, pad, 0), at(1, pad, 2), at(2, pad, 1)}}};
    if (!onPhone()) {
        s.pictures.push_back({.name = base + "c_pic01"});
        s.pictures.push_back({.name = base + "c_pic02", .voltageLetter = true});
    }
    s.resultTexts = {{"∞"}};
    return s;
}

}  // namespace

PadDesignScreen::PadDesignScreen(Pad pad, bool symmetric, QWidget* parent)
    : ValueTextScreen(declareDesign(pad, symmetric), parent), pad_(pad), symmetric_(symmetric) {}

void PadDesignScreen::loadScreenKeys() {
    const int fields = symmetric_ ? 2 : 3;
    for (int k = 1; k < fields; ++k) syncGenericFactor(k);
    // The attenuation is typed in dB as it stands: its factor is 1 whatever
    // the store holds.
    syncGenericFactor(fields, true);
    // The hint's label exists before the template's first calculation.
    if (!hint_ && extraArea()) {
        hint_ = new ohm::WrapLabel;
        hint_->setObjectName("padHint");
        hint_->setAlignment(Qt::AlignCenter);
        hint_->setStyleSheet(QStringLiteral("color: rgb(230, 40, 40);"));
        extraArea()->addItem(NoteLine::place(hint_, extraArea()->parentWidget()));
    }
}

QString PadDesignScreen::hint() const { return hint_ && !ohm::PageKit::fadedOut(hint_) ? hint_->text() : QString(); }

void PadDesignScreen::doCalculation() {
    const auto d = symmetric_ ? AttenuatorFormulas::symmetric(pad_, value(1), value(2))
                              : AttenuatorFormulas::design(pad_, value(1), value(2), value(3));
    QString text;
    if (d.status == Design::ImpedanceNotPositive) {
        text = symmetric_ ? Lang::text("Enter an impedance above 0 Ω.", "Bitte eine Impedanz über 0 Ω eingeben.")
                          : Lang::text("Enter impedances above 0 Ω.", "Bitte Impedanzen über 0 Ω eingeben.");
    } else if (d.status == Design::LossTooLow) {
        text = d.minimumLossDb > 0
                   ? Lang::text("These impedances need an attenuation above the least loss of %1 dB.",
                                "Diese Impedanzen brauchen eine Dämpfung über der Mindestdämpfung von %1 dB.")
                         .arg(QString::fromStdString(ResultConvert::numberText(d.minimumLossDb)))
                   : Lang::text("Enter an attenuation above 0 dB.", "Bitte eine Dämpfung über 0 dB eingeben.");
    }
    if (hint_) {
        // Once shown, the hint keeps its place, faded out while the pad can
        // be made: shown and hidden, it laid the page out on every other key.
        if (!text.isEmpty()) {
            ohm::PageKit::setTextInPlace(hint_, text);
            NoteLine::show(hint_, true);
        }
        ohm::PageKit::fadeOut(hint_, text.isEmpty());
    }
    const int results = symmetric_ ? 2 : 3;
    for (int t = 0; t < results; ++t) showResult(t, d.r[size_t(t)]);
    for (int tag = 0; tag < 3; ++tag) setRLabel(tag, fixedTwo(d.r[size_t(tag)], Quantity::Resistance));
}

PadAnalysisScreen::PadAnalysisScreen(Pad pad, QWidget* parent) : ValueTextScreen(declareAnalysis(pad), parent), pad_(pad) {}

void PadAnalysisScreen::loadScreenKeys() { syncGenericFactor(3); }

void PadAnalysisScreen::doCalculation() {
    const auto a = AttenuatorFormulas::analyse(pad_, value(1), value(2), value(3));
    showResult(0, a.returnLossDb);
    showResult(1, a.attenuationDb);
    setRLabel(0, repeatText(1));
    setRLabel(1, repeatText(1));
    setRLabel(2, repeatText(2));
}

Calc1ViewControllerSub7aIPAD::Calc1ViewControllerSub7aIPAD(QWidget* parent) : PadDesignScreen(Pad::T, false, parent) {}
Calc1ViewControllerSub8aIPAD::Calc1ViewControllerSub8aIPAD(QWidget* parent) : PadDesignScreen(Pad::Pi, false, parent) {}
Calc1ViewControllerSub7bIPAD::Calc1ViewControllerSub7bIPAD(QWidget* parent) : PadDesignScreen(Pad::T, true, parent) {}
Calc1ViewControllerSub8bIPAD::Calc1ViewControllerSub8bIPAD(QWidget* parent) : PadDesignScreen(Pad::Pi, true, parent) {}
Calc1ViewControllerSub7cIPAD::Calc1ViewControllerSub7cIPAD(QWidget* parent) : PadAnalysisScreen(Pad::T, parent) {}
Calc1ViewControllerSub8cIPAD::Calc1ViewControllerSub8cIPAD(QWidget* parent) : PadAnalysisScreen(Pad::Pi, parent) {}

// The hosts make their pads themselves; the layout names let the contract
// checks reach every pad screen.
OHM_SCREEN_LAYOUT(Calc1ViewControllerSub7aIPAD, "Calc1ViewSub7a_iphone");
OHM_SCREEN_LAYOUT(Calc1ViewControllerSub8aIPAD, "Calc1ViewSub8a_iphone");
OHM_SCREEN_LAYOUT(Calc1ViewControllerSub7bIPAD, "Calc1ViewSub7b_iphone");
OHM_SCREEN_LAYOUT(Calc1ViewControllerSub8bIPAD, "Calc1ViewSub8b_iphone");
OHM_SCREEN_LAYOUT(Calc1ViewControllerSub7cIPAD, "Calc1ViewSub7c_iphone");
OHM_SCREEN_LAYOUT(Calc1ViewControllerSub8cIPAD, "Calc1ViewSub8c_iphone");
