#include "tools/physics/OhmsLawScreen.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/keyboards/InvertImage.h"
#include "core/keyboards/UnitListKeyboard.h"
#include "core/values/ResultConvert.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/NumberText.h"
#include "platform/foundation/Resources.h"
#include "platform/store/Settings.h"
#include "platform/ui/FitPicture.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ImageOps.h"
#include "platform/foundation/ValuesContext.h"
#include "tools/physics/formulas/PhysicsFormulas.h"

namespace {

const QStringList kUnits[4] = {
    {" ", " ", "mΩ", "Ω", "kΩ", "MΩ", "GΩ", " ", " "},
    {" ", " ", "pA", "nA", "µA", "mA", "A", " ", " "},
    {" ", " ", "µV", "mV", "V", "kV", " ", " ", " "},
    {" ", " ", "µW", "mW", "W", "kW", "MW", " ", " "},
};

// The two fields typed last (0..4; a damaged one reads as 0), the formula
// segment, and the formula the results were last worked out by.
constexpr ohm::schema::ScreenInt kOlder{{"TF_fieldOld", 0, 0, 4}};
constexpr ohm::schema::ScreenInt kNewer{{"TF_fieldNew", 0, 0, 4}};
constexpr ohm::schema::ScreenInt kFormula{{"SEG_1"}};
constexpr ohm::schema::ScreenInt kPreviousFormula{{"TF_prevFormulaType"}};
bool letterV() { return ohm::settings().get(ohm::Key::VoltageCharacterType) == "V"; }
QString withLetter(QString s) { return letterV() ? s.replace('U', 'V') : s; }

ScreenDecl declare() {
    const std::string u = letterV() ? "V" : "U";
    ScreenDecl s;
    s.prefix = "C13S1";
    s.heading = {"Ohm's Law Calculator", "Ohmsches Gesetz"};
    s.fields = {FieldDecl::generic({"Resistance (R)", "Widerstand (R)"}, kUnits[0], "Ω", 1),
                FieldDecl::generic({"Current (I)", "Strom (I)"}, kUnits[1], "A", 2),
                FieldDecl::generic({"Voltage (" + u + ")", "Spannung (" + u + ")"}, kUnits[2], "V", 3),
                FieldDecl::generic({"Power (P)", "Leistung (P)"}, kUnits[3], "W", 4)};
    const auto ex = [](const char* d, const char* unit, double r) {
        return ExampleDecl{.dVal = d, .dUnit = unit, .rVal = r, .rUnit = unit, .rF = 1, .sndVal = std::nullopt};
    };
    s.example = {ex("5", "Ω", 5), ex("2", "A", 2), ex("10", "V", 10), ex("20", "W", 20)};
    return s;
}

const char* const kExplanation[6][2] = {
    {"Now R and I are the input values. U and P are being calculated.", "R und I sind jetzt die Eingabewerte. U und P werden berechnet."},
    {"Now R and U are the input values. I and P are being calculated.", "R und U sind jetzt die Eingabewerte. I und P werden berechnet."},
    {"Now R and P are the input values. U and I are being calculated.", "R und P sind jetzt die Eingabewerte. U und I werden berechnet."},
    {"Now I and U are the input values. R and P are being calculated.", "I und U sind jetzt die Eingabewerte. R und P werden berechnet."},
    {"Now I and P are the input values. R and U are being calculated.", "I und P sind jetzt die Eingabewerte. R und U werden berechnet."},
    {"Now U and P are the input values. R and I are being calculated.", "U und P sind jetzt die Eingabewerte. R und I werden berechnet."},
};

}  // namespace

Calc13ViewControllerIPAD::Calc13ViewControllerIPAD(QWidget* parent) : CalculatorScreen(declare(), parent) {}

void Calc13ViewControllerIPAD::viewDidLoad() {
    segment_ = new ohm::SegmentedControl(
        {"R+I", withLetter("R+U"), "R+P", withLetter("I+U"), "I+P", withLetter("U+P")}, this);
    segment_->setObjectName("calculationTypeSegment");
    connect(segment_, &ohm::SegmentedControl::valueChanged, this, [this](int i) { changeCalculationTypeSegment(i); });
    explanation_ = new QLabel(this);
    explanation_->setObjectName("explanationLabel");
    explanation_->setWordWrap(true);
    highlight_ = new ohm::FitPicture(this);  // shrinks with a narrow phone
    highlight_->setObjectName("highlightPicture");
    CalculatorScreen::viewDidLoad();
    auto* caption = new QLabel(ohm::DeviceProfile::current().isPad()
                                   ? Lang::text("Manual Input Selection:", "Manuelle Auswahl:")
                                   : Lang::text("Manual Input Selection (optional):", "Manuelle Auswahl (optional):"),
                               this);
    extraArea()->insertWidget(0, caption);
    extraArea()->insertWidget(1, segment_);
    extraArea()->insertWidget(2, explanation_);
    extraArea()->insertWidget(3, highlight_, 0, Qt::AlignHCenter);
    for (int k = 1; k <= 4; ++k) {
        ohm::TextField* f = textField(k);
        connect(f, &ohm::TextField::editingDidBegin, this, [this, k] { editing_ = k; });
        connect(f, &ohm::TextField::editingDidEnd, this, [this, k] {
            if (editing_ == k) editing_ = 0;
        });
    }
    loadScreenKeys();
    doCalculation();
}

void Calc13ViewControllerIPAD::loadScreenKeys() {
    if (!beyond_ && inputNotes()) {
        beyond_ = new QLabel;
        beyond_->setObjectName("beyondLabel");
        beyond_->setWordWrap(true);
        ohm::PageKit::showAsError(beyond_);
        beyond_->hide();
        inputNotes()->addWidget(beyond_);
    }
    older_ = int(keys().get(kOlder));
    newer_ = int(keys().get(kNewer));
    if (segment_) {
        QSignalBlocker block(segment_);
        const auto seg = keys().get(kFormula);
        segment_->setSelectedSegmentIndex(seg >= 0 && seg <= 5 ? int(seg) : 0);
    }
}

void Calc13ViewControllerIPAD::exampleButtonPressed() {
    keys().set(kOlder, 2);
    keys().set(kNewer, 3);
    older_ = 2;
    newer_ = 3;
    CalculatorScreen::exampleButtonPressed();
}

void Calc13ViewControllerIPAD::writePair() {
    keys().set(kOlder, older_);
    keys().set(kNewer, newer_);
}

void Calc13ViewControllerIPAD::changeCalculationTypeSegment(int index) {
    const OhmsLaw::Pair p = OhmsLaw::pairOfSegment(index);
    if (p.older == 0) return;
    hideKeyboards();
    editing_ = 0;
    older_ = p.older;
    newer_ = p.newer;
    writePair();
    keys().set(kFormula, index);
    doCalculation();
}

bool Calc13ViewControllerIPAD::isComputed(int k) const { return k >= 1 && k <= 4 && computed_[k]; }

// A computed value goes back into its own field, in the unit its size picks.
void Calc13ViewControllerIPAD::writeBack(int k, double v) {
    const OhmsLaw::Shown s = OhmsLaw::show(OhmsLaw::Quantity(k), v, ohm::ValuesContext::decimalPoints());
    if (!s.valid) {
        // 0/0 has no value: the field is emptied rather than left with its old answer.
        writeField(k, {.text = QString(), .value = 0});
        if (auto* u = unitButton(k)) u->setText(fieldText(ohm::FieldKey::dUnit, k));
        return;
    }
    // Past the field's units a power of ten ("1.0e28" Ω), never a row of digits.
    const QString text = QString::fromStdString(ResultConvert::numberText(s.scaled, false, 1e6, -1, 1));
    const QString unit = QString::fromStdString(s.unit);
    // The unit first: a field being typed is kept only while it shows the stored unit.
    keys().set(ohm::FieldKey::dUnit, k, s.unit);
    keys().set(ohm::FieldKey::rUnit, k, s.baseUnit);
    // Shown from what is written, not read back: the field's other keys stay as they were.
    writeField(k, {.text = text, .value = v});
    keys().set(ohm::FieldKey::rF, k, s.factor);
    if (auto* u = unitButton(k)) u->setText(unit);
    // Its keyboard opens on that unit; set up again only when it shows another
    // (every key wrote the same list and marks again).
    auto* kb = qobject_cast<UnitListKeyboard*>(customKeyboard(k));
    if (kb && !(kb->unitArray == kUnits[k - 1] && kb->unitArray.lastIndexOf(unit) == kb->selUnit))
        kb->setUnits(kUnits[k - 1], unit);
}

void Calc13ViewControllerIPAD::doCalculation() {
    // Typing in a field makes it a member of the pair.
    if (editing_) {
        const OhmsLaw::Pair p = OhmsLaw::afterEdit({older_, newer_}, editing_);
        if (p.older != older_ || p.newer != newer_) {
            older_ = p.older;
            newer_ = p.newer;
            writePair();
        }
    }
    const int seg = OhmsLaw::segmentOf({older_, newer_});
    if (seg < 0) return;  // no pair: nothing changes
    if (segment_) {
        QSignalBlocker block(segment_);
        segment_->setSelectedSegmentIndex(seg);
    }
    keys().set(kFormula, seg);
    const OhmsLaw::Values out = OhmsLaw::solve(seg, {value(1), value(2), value(3), value(4)});
    double values[5] = {0, out.r, out.i, out.u, out.p};
    const OhmsLaw::Pair p = OhmsLaw::pairOfSegment(seg);
    // "∞" only from a given zero (a division by it); any other infinity is
    // a value past the largest double: no number, and the reason.
    const bool byZero = value(p.older) == 0 || value(p.newer) == 0;
    bool beyond = false;
    for (int k = 1; k <= 4; ++k)
        if (k != p.older && k != p.newer && std::isinf(values[k]) && !byZero) {
            values[k] = std::numeric_limits<double>::quiet_NaN();
            beyond = true;
        }
    if (beyond_) {
        if (beyond) {
            const std::string_view w = Lang::isGerman() ? Domain::kBeyondDoubles.de : Domain::kBeyondDoubles.en;
            beyond_->setText(QString::fromUtf8(w.data(), qsizetype(w.size())));
        }
        beyond_->setVisible(beyond);
    }
    // Only the computed fields are shown again: the given two already show
    // what they hold, and each text set again is laid out anew.
    for (int k = 1; k <= 4; ++k) {
        computed_[k] = k != p.older && k != p.newer;
        if (computed_[k]) writeBack(k, values[k]);
    }
    // Given fields in the input colour, computed ones in the result colour;
    // the palette keeps the field's frame.
    const bool dark = ohm::AppState::useDarkMode();
    for (int k = 1; k <= 4; ++k) {
        const QColor colour = !computed_[k] ? (dark ? QColor(Qt::white) : QColor(Qt::black))
                                 : (dark ? QColor(Qt::yellow) : QColor(127, 0, 0));
        if (ohm::TextField* f = textField(k); f && f->palette().color(QPalette::Text) != colour) {
            QPalette pal = f->palette();
            pal.setColor(QPalette::Text, colour);
            f->setPalette(pal);
        }
    }
    const int type = OhmsLaw::formulaTypeOf(seg);
    if (keys().get(kPreviousFormula) != type) {
        keys().set(kPreviousFormula, type);
    }
    doAnimation(seg);
}

void Calc13ViewControllerIPAD::doAnimation(int seg) {
    if (!explanation_) return;
    // The explanation and the wheel with the pair's highlight laid over it,
    // made again only when what they show changes: most keys keep the pair.
    ohm::Resources::Variant variant;
    variant.voltageLetter = letterV() ? 'v' : 'u';
    const bool dark = ohm::AppState::useDarkMode();
    const int look = ((seg * 2 + (variant.voltageLetter == 'v')) * 2 + dark) * 2 + Lang::isGerman();
    if (look == shownLook_) return;
    shownLook_ = look;
    explanation_->setText(withLetter(Lang::text(kExplanation[seg][0], kExplanation[seg][1])));
    if (look / 2 == composedFor_) return;  // another language alone: the same wheel
    composedFor_ = look / 2;
    QImage img = ohm::Resources::image("Calc13_pic00", variant);
    const QImage over = ohm::Resources::image(QString("Calc13_pic0%1").arg(seg + 1), variant);
    if (!img.isNull() && !over.isNull()) {
        img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter p(&img);
        p.drawImage(QRect(QPoint(0, 0), img.size()), over);
    }
    if (ohm::AppState::useDarkMode()) img = InvertImage::inverseColor(img);
    // Until laid out it stands at its own size: fitted first to a new widget's
    // size, it was scaled down only to be fitted again at the layout's width.
    if (!highlight_->testAttribute(Qt::WA_Resized) && !img.isNull()) highlight_->resize(ohm::ImageOps::pointSize(img).toSize());
    highlight_->setImage(img);
    highlight_->setProperty("segment", seg);
}

QLabel* Calc13ViewControllerIPAD::highlightPicture() const { return highlight_; }

OHM_SCREEN(Calc13ViewControllerIPAD, 13, 1);
