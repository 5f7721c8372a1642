#include "tools/basics/dividers/ExtendedDividerScreen.h"

#include <QGridLayout>
#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/keyboards/CustomView.h"
#include "core/keyboards/InvertImage.h"
#include "core/values/ValueConvert.h"
#include "platform/foundation/Resources.h"
#include "core/services/ScreenFactory.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "platform/store/Settings.h"
#include "platform/ui/Animations.h"
#include "platform/ui/FitPicture.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ImageOps.h"
#include "tools/basics/NoteLine.h"
#include "tools/basics/dividers/DividerTexts.h"
#include "tools/basics/formulas/DividerFormulas.h"
#include "tools/basics/formulas/TargetSearchFormulas.h"

using namespace DividerTexts;

namespace {

// The divider's layout, 0..3; a damaged one reads as the first.
constexpr ohm::schema::ScreenInt kMode{{"SEG_1", 0, 0, 3}};

// Results with unit buttons: the current and the powers (what a saved
// calculation keeps); the solved R1, R2, Vin and Vout, each with a unit of
// its own that only its mode shows; then the level.
constexpr int kSolvedR1 = 4, kDb = 8;

FieldDecl field(KeyboardClass keyboard, const std::string& caption, int unitTag) {
    FieldDecl f = FieldDecl::component(keyboard, caption, unitTag);
    return f;
}

ScreenDecl declare() {
    ScreenDecl s;
    s.prefix = "C1S18";
    s.heading = {"Extended voltage divider", "Erweiterter Spannungsteiler"};
    // Pages: R1 units 1, E 2; R2 3, 4; Vin 5, 6; Vout 7, 8.
    s.fields = {field(KeyboardClass::Resistor, "R<sub>1</sub>", 1), field(KeyboardClass::Resistor, "R<sub>2</sub>", 3),
                field(KeyboardClass::Voltage, voltageSymbol("IN"), 5), field(KeyboardClass::Voltage, voltageSymbol("OUT"), 7)};
    const auto preferred = ohm::settings().get(ohm::Key::PreferredESeries);
    ExampleDecl ohms{.dVal = "33", .dUnit = "Ω", .rVal = 33, .rUnit = "Ω", .eVal2 = "10-100", .dF = 10, .rF = 1};
    ohms.sndVal = TargetSearch::seriesPosition(3.3, preferred);
    s.example = {ohms, ohms,
                 {.dVal = "12", .dUnit = "V", .rVal = 12, .rUnit = "V", .eVal1 = "0.1", .eVal2 = "10-100", .maxVal = 89,
                  .dF = 10, .rF = 1, .sndVal = 2},
                 {.dVal = "6", .dUnit = "V", .rVal = 6, .rUnit = "V", .eVal1 = "0.1", .eVal2 = "1-10", .maxVal = 89,
                  .dF = 1, .rF = 1, .sndVal = 50}};
    s.results = {{Quantity::Current, "I"},
                 {Quantity::Power, "P<sub>R1</sub>"},
                 {Quantity::Power, "P<sub>R2</sub>"},
                 {Quantity::Power, "P<sub>tot</sub>"},
                 {.quantity = Quantity::Resistance, .title = "R<sub>1</sub>", .saved = false},
                 {.quantity = Quantity::Resistance, .title = "R<sub>2</sub>", .saved = false},
                 {.quantity = Quantity::Voltage, .title = voltageSymbol("IN"), .saved = false},
                 {.quantity = Quantity::Voltage, .title = voltageSymbol("OUT"), .saved = false},
                 {Quantity::None, "20*log(" + voltageWord("out") + "/" + voltageWord("in") + ")", false, "dB"}};
    s.pictures = {{.name = "Calc1_sub03_pic01", .resistors = true, .schematic = true,
                   .labels = {{0, 0.60, 0.22}, {1, 0.60, 0.61}, {2, 0.11, 0.45}, {3, 0.90, 0.60}, {4, 0.26, 0.0}}}};
    s.firstVisitSuffix = "TF_FirstTime-V3";
    s.resultTexts = {{"∞"}, {"-∞"}};
    return s;
}

const char* kFormulas[] = {"Calc1_sub03_pic03", "Calc1_sub03_pic06", "Calc1_sub03_pic08", "Calc1_sub03_pic07"};

// The voltages named with the chosen letter ("Uin" with "U").
LangText explanation(int mode) {
    const std::string in = ohm::voltageLetter() + "in", out = ohm::voltageLetter() + "out";
    switch (mode) {
        case 0: return {"Now R1, R2 and " + in + " are the input values. " + out + " is being calculated.",
                        "R1, R2 und " + in + " sind jetzt die Eingabewerte. " + out + " wird berechnet."};
        case 1: return {"Now R1, R2 and " + out + " are the input values. " + in + " is being calculated.",
                        "R1, R2 und " + out + " sind jetzt die Eingabewerte. " + in + " wird berechnet."};
        case 2: return {"Now R1, " + in + " and " + out + " are the input values. R2 is being calculated.",
                        "R1, " + in + " und " + out + " sind jetzt die Eingabewerte. R2 wird berechnet."};
        default: return {"Now R2, " + in + " and " + out + " are the input values. R1 is being calculated.",
                         "R2, " + in + " und " + out + " sind jetzt die Eingabewerte. R1 wird berechnet."};
    }
}

}  // namespace

Calc1ViewControllerSub3bIPAD::Calc1ViewControllerSub3bIPAD(QWidget* parent) : DividerScreen(declare(), parent) {}

int Calc1ViewControllerSub3bIPAD::solvedField(int mode) { return 4 - std::clamp(mode, 0, 3); }

void Calc1ViewControllerSub3bIPAD::loadScreenKeys() {
    if (!segment_) buildOwnWidgets();
    mode_ = int(keys().get(kMode));
    if (segment_) segment_->setSelectedSegmentIndex(mode_);
    layoutForMode();
}

void Calc1ViewControllerSub3bIPAD::buildOwnWidgets() {
    auto* page = mainHeading()->parentWidget();
    auto* v = qobject_cast<QVBoxLayout*>(page->layout());
    if (!v) return;
    const QString out = QString::fromStdString(voltageWord("out")), in = QString::fromStdString(voltageWord("in"));
    segment_ = new ohm::SegmentedControl({out + " = ?", in + " = ?", "R2 = ?", "R1 = ?"}, page);
    segment_->setObjectName("calculationTypeSegment");
    CustomControls::setSegmentControlLook(segment_, false, false, 14);
    connect(segment_, &ohm::SegmentedControl::valueChanged, this, [this](int i) { changeCalculationTypeSegment(i); });
    auto* manual = new QLabel(Lang::text("Input Selection:", "Auswahl der Eingabewerte:"), page);
    explanation_ = new QLabel(page);
    explanation_->setObjectName("explanationLabel");
    explanation_->setWordWrap(true);
    v->insertWidget(1, manual);
    v->insertWidget(2, segment_, 0, Qt::AlignLeft);
    v->insertWidget(3, explanation_);
    invalid_ = new QLabel(Lang::text("Invalid Entry: Vout cannot be higher than Vin!",
                                     "Ungültige Eingabe: Vout kann nicht größer als Vin sein!"), page);
    invalid_->setObjectName("invalidEntryLabel");
    invalid_->setStyleSheet("color: red;");
    invalid_->setWordWrap(true);
    extraArea()->addItem(NoteLine::place(invalid_, extraArea()->parentWidget()));
    formula_ = new ohm::FitPicture(page);  // shrinks with a narrow phone
    formula_->setObjectName("modeFormula");
    extraArea()->addWidget(formula_, 0, Qt::AlignLeft);
}

void Calc1ViewControllerSub3bIPAD::changeCalculationTypeSegment(int mode) {
    if (mode < 0 || mode > 3) return;
    keys().set(kMode, mode);
    mode_ = mode;
    hideKeyboards();
    layoutForMode();
    doCalculation();
}

void Calc1ViewControllerSub3bIPAD::layoutForMode() {
    if (!segment_) return;
    // The solved field's row (caption, text, buttons, slider) gives way; the others show.
    QGridLayout* grid = nullptr;
    for (auto* g : findChildren<QGridLayout*>())
        if (g->indexOf(textField(1)) >= 0) grid = g;
    for (int k = 1; k <= 4; ++k) {
        const bool shown = k != solvedField(mode_);
        if (grid) {
            int row = 0, col = 0, rs = 0, cs = 0;
            grid->getItemPosition(grid->indexOf(textField(k)), &row, &col, &rs, &cs);
            for (int c = 0; c < grid->columnCount(); ++c)
                if (auto* item = grid->itemAtPosition(row, c))
                    if (item->widget()) item->widget()->setVisible(shown);
        }
        if (slider(k)) slider(k)->setVisible(shown);
    }
    // Only the mode's solved quantity shows, with its unit; it fades in.
    for (int t = kSolvedR1; t < kSolvedR1 + 4; ++t) {
        const bool shown = t == solvedResult();
        for (QWidget* w : {static_cast<QWidget*>(tLabel(t)), static_cast<QWidget*>(resultTextField(t)),
                           static_cast<QWidget*>(resultUnitButton(t))}) {
            if (!w) continue;
            w->setVisible(shown);
            if (shown && shownMode_ != mode_) ohm::Animations::fade(w, 0, 1, 0.5);
        }
    }
    explanation_->setText(explanation(mode_).text());
    // The mode's formula.
    if (formula_) {
        ohm::Resources::Variant variant;
        variant.voltageLetter = ohm::settings().get(ohm::Key::VoltageCharacterType) == "V" ? 'v' : 'u';
        QImage img = ohm::Resources::image(kFormulas[mode_], variant);
        if (!img.isNull() && ohm::AppState::useDarkMode()) img = InvertImage::inverseColor(img);
        // Until laid out it stands at its own size: fitted first to a new widget's
        // size, it was scaled down only to be fitted again at the layout's width.
        if (!formula_->testAttribute(Qt::WA_Resized) && !img.isNull()) formula_->resize(ohm::ImageOps::pointSize(img).toSize());
        formula_->setImage(img);
        if (shownMode_ != mode_) ohm::Animations::fade(formula_, 0, 1, 0.5);
    }
    shownMode_ = mode_;
}

void Calc1ViewControllerSub3bIPAD::doCalculation() {
    const auto s = DividerFormulas::solve(mode_, value(1), value(2), value(3), value(4));
    const double r1 = mode_ == 3 ? s.solved : value(1), r2 = mode_ == 2 ? s.solved : value(2);
    const double vin = mode_ == 1 ? s.solved : value(3), vout = mode_ == 0 ? s.solved : value(4);
    const double values[] = {s.current, s.p1, s.p2, s.ptot};
    for (int t = 0; t < 4; ++t) showValue(t, values[t]);
    showValue(kDb, s.db);
    // The solved quantity in its unit; blank where it cannot be built.
    showValue(solvedResult(), s.solved);
    if (invalid_) NoteLine::show(invalid_, !s.valid);
    setRLabel(0, resistanceLabel(r1));
    setRLabel(1, resistanceLabel(r2));
    setRLabel(2, voltageLabel(vin));
    setRLabel(3, voltageLabel(vout));
    setRLabel(4, currentLabel(s.current));
}

OHM_SCREEN_LAYOUT(Calc1ViewControllerSub3bIPAD, "Calc1ViewSub3b_iphone");

QWidget* Calc1ViewControllerSub3bIPAD::answer() const { return resultTextField(solvedResult()); }
