#include "tools/capcharge/ChargingScreen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "core/keyboards/InvertImage.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Resources.h"
#include "platform/store/Settings.h"
#include "platform/ui/Animations.h"
#include "platform/ui/FitPicture.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/ZoomOverlay.h"
#include "platform/ui/PageKit.h"
#include "tools/capcharge/CapChargeTexts.h"
#include "tools/capcharge/ChargingCurveView.h"

namespace {

// Charging (0) or discharging (1).
constexpr ohm::schema::ScreenInt kDischarging{{"SegControl"}};
bool letterV() { return ohm::settings().get(ohm::Key::VoltageCharacterType) == "V"; }

ScreenDecl declare() {
    using namespace CapChargeTexts;
    ScreenDecl s;
    s.prefix = "C35S1";
    s.heading = {"Charging a Capacitor", "Laden eines Kondensators"};
    s.fields = {component(KeyboardClass::Resistor, {"Resistance R", "Widerstand R"}, 1, 3),
                component(KeyboardClass::Capacitor, {"Capacitance C", "Kapazität C"}, 2, 4),
                FieldDecl::generic(voltageSymbol("0"), voltageUnits(), "V", 5)};
    s.example = {{.dVal = "10", .dUnit = "Ω", .rVal = 10, .rUnit = "Ω", .eVal1 = {}, .eVal2 = "10-100", .maxVal = {}, .dF = 10, .rF = 1, .sndVal = 0},
                 {.dVal = "10", .dUnit = "µF", .rVal = 1e-5, .rUnit = "F", .eVal1 = {}, .eVal2 = "10-100", .maxVal = {}, .dF = 10, .rF = 1e-6, .sndVal = 0},
                 {.dVal = "5", .dUnit = "V", .rVal = 5, .rUnit = "V", .eVal1 = {}, .eVal2 = {}, .maxVal = {}, .dF = 0, .rF = 1, .sndVal = std::nullopt}};
    return s;
}

QImage shown(const QString& name, bool resistors) {
    ohm::Resources::Variant v;
    v.usSymbol = resistors && ohm::settings().get(ohm::Key::ResistorSymbolType) == "US";
    v.voltageLetter = letterV() ? 'v' : 'u';
    QImage img = ohm::Resources::image(name, v);
    return !img.isNull() && ohm::AppState::useDarkMode() ? InvertImage::inverseColor(img) : img;
}

}  // namespace

Calc35ViewControllerSub1IPAD::Calc35ViewControllerSub1IPAD(QWidget* parent) : CalculatorScreen(declare(), parent) {}

bool Calc35ViewControllerSub1IPAD::discharging() const { return keys().get(kDischarging) != 0; }

void Calc35ViewControllerSub1IPAD::viewDidLoad() {
    segment_ = new ohm::SegmentedControl(
        {LangText{"Charging", "Laden"}.text(), LangText{"Discharging", "Entladen"}.text()}, this);
    segment_->setObjectName("triggerSegmentedControl");
    ohm::SegmentedControl::Look look = segment_->look();
    look.dividers = false;
    if (ohm::AppState::useDarkMode()) look.tint = QColor::fromRgbF(0.28f, 0.77f, 1.0f);
    segment_->setLook(look);
    connect(segment_, &ohm::SegmentedControl::valueChanged, this, [this](int i) { triggerSegmentedControlChanged(i); });
    curve_ = new ChargingCurveView(this);
    auto makePicture = [this](const char* name, const QImage& img) {
        // Shrinks with a narrow phone instead of pushing the page sideways.
        auto* l = new ohm::FitPicture;
        l->setObjectName(name);
        l->setProperty("image", img);
        // At its own size until laid out: fitted first to a new widget's
        // size, it was scaled down only to be fitted again at the layout's width.
        if (!img.isNull()) l->resize(ohm::ImageOps::pointSize(img).toSize());
        l->setImage(img);
        l->setCursor(Qt::PointingHandCursor);
        l->onClick = [this, l] { zoom(l); };
        return l;
    };
    charge_ = makePicture("schematicImage02", shown("Calc35Sub1_pic05", true));
    discharge_ = makePicture("schematicImage04", shown("Calc35Sub1_pic06", true));
    formula_ = makePicture("formulaImage01", QImage());
    CalculatorScreen::viewDidLoad();
    if (QVBoxLayout* area = extraArea()) {
        area->addWidget(segment_);
        area->addWidget(curve_);
        // Side by side they are wider than a phone: there they stand one above the other.
        auto* row = new QBoxLayout(ohm::DeviceProfile::current().isPhone() ? QBoxLayout::TopToBottom
                                                                            : QBoxLayout::LeftToRight);
        row->addWidget(charge_);
        row->addWidget(discharge_);
        row->addWidget(formula_);
        area->addLayout(row);
    }
    loadScreenKeys();
    doCalculation();
}

void Calc35ViewControllerSub1IPAD::loadScreenKeys() {
    if (!segment_) return;
    segment_->setSelectedSegmentIndex(discharging() ? 1 : 0);
    updateDiagram();
}

void Calc35ViewControllerSub1IPAD::exampleButtonPressed() {
    keys().set(kDischarging, 0);
    CalculatorScreen::exampleButtonPressed();
}

void Calc35ViewControllerSub1IPAD::triggerSegmentedControlChanged(int index) {
    keys().set(kDischarging, index == 1 ? 1 : 0);
    doCalculation();
    updateDiagram();
}

void Calc35ViewControllerSub1IPAD::updateDiagram() {
    if (!charge_) return;
    const bool down = discharging();
    formulaName_ = QString("Calc35Sub1_pic0%1-%2").arg(down ? 4 : 3).arg(letterV() ? 'v' : 'u');
    const int swap = ++swap_;
    // Out in 0.15 s, then the direction's pictures in over 0.75 s; a newer
    // swap leaves an older one's steps undone.
    for (ohm::FitPicture* l : {charge_, discharge_, formula_})
        ohm::Animations::fade(l, 1, 0, 0.15, [this, l, swap, down] {
            if (swap != swap_) return;
            if (l == formula_) {
                // "-u" names no file of its own: the variant lookup falls back to the plain picture.
                ohm::Resources::Variant v;
                v.voltageLetter = letterV() ? 'v' : 'u';
                QImage img = ohm::Resources::image(QString("Calc35Sub1_pic0%1").arg(down ? 4 : 3), v);
                if (!img.isNull() && ohm::AppState::useDarkMode()) img = InvertImage::inverseColor(img);
                formula_->setProperty("image", img);
                formula_->setImage(img);
            }
            const bool mine = l == formula_ || (l == discharge_) == down;
            l->setVisible(mine);
            if (mine) ohm::Animations::fade(l, 0, 1, 0.75);
        });
}

QLabel* Calc35ViewControllerSub1IPAD::circuit(bool discharging) const { return discharging ? discharge_ : charge_; }

void Calc35ViewControllerSub1IPAD::zoom(QLabel* picture) {
    ohm::PageKit::zoom(this, ohm::ImageOps::fillTransparency(picture->property("image").value<QImage>(),
                                                        ohm::PageKit::zoomGround()));
}

void Calc35ViewControllerSub1IPAD::doCalculation() {
    // No guard here: the curve shows its own message for a zero τ or V0.
    if (curve_) curve_->setCurve(value(1) * value(2), value(3), discharging());
}

OHM_SCREEN(Calc35ViewControllerSub1IPAD, 35, 1);
