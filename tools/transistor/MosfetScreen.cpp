#include "tools/transistor/MosfetScreen.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/keyboards/InvertImage.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Resources.h"
#include "platform/store/Settings.h"
#include "platform/ui/Animations.h"
#include "platform/ui/ClickableLabel.h"
#include "tools/transistor/formulas/TransistorFormulas.h"

namespace {


ScreenDecl declare(Channel channel) {
    const bool n = channel == Channel::N;
    ScreenDecl s;
    s.prefix = n ? "C8S8" : "C8S9";
    s.heading = n ? LangText{"N-Channel MOSFET", "N-Kanal MOSFET"} : LangText{"P-Channel MOSFET", "P-Kanal MOSFET"};
    FieldDecl r = FieldDecl::component(KeyboardClass::Resistor, "R", 1);
    r.tolerance = true;
    s.fields = {r,
                FieldDecl::generic("R<sub>DS(on)</sub>", {" ", " ", "mΩ", "Ω", "kΩ", "MΩ", "GΩ", " ", " "}, "Ω", 3),
                FieldDecl::generic(TransistorTexts::symbol("IN"), TransistorTexts::voltageUnits(), "V", 4)};
    s.results = {{Quantity::Current, {"Current (I)", "Strom (I)"}, true, {}},
                 {Quantity::Voltage, TransistorTexts::symbol("OUT"), true, {}},
                 {Quantity::Power, "P<sub>R</sub>", true, {}},
                 {Quantity::Power, "P<sub>FET</sub>", true, {}}};
    s.example = {{.dVal = "1.5", .dUnit = "Ω", .rVal = 1.5, .rUnit = "Ω", .eVal1 = {}, .eVal2 = "1-10", .maxVal = {},
                  .dF = 1, .rF = 1, .sndVal = 2},
                 {.dVal = "0.1", .dUnit = "Ω", .rVal = 0.1, .rUnit = "Ω", .eVal1 = {}, .eVal2 = {}, .maxVal = {}, .dF = 0,
                  .rF = 1, .sndVal = std::nullopt},
                 {.dVal = "6", .dUnit = "V", .rVal = 6, .rUnit = "V", .eVal1 = {}, .eVal2 = {}, .maxVal = {}, .dF = 0,
                  .rF = 1, .sndVal = std::nullopt}};
    s.pictures = {{.name = n ? "Calc8_sub08_pic01" : "Calc8_sub09_pic01", .resistors = true, .voltageLetter = true,
                   .schematic = true, .labels = {}},
                  {.name = n ? "Calc8_sub08_pic03" : "Calc8_sub09_pic03", .voltageLetter = true, .labels = {}}};
    s.resultTexts = {{TransistorTexts::kDash}};
    return s;
}

// A layer of the circuit's size laid exactly over it.
QLabel* layer(const QString& name) {
    QImage img = ohm::Resources::image(name);
    if (!img.isNull() && ohm::AppState::useDarkMode()) img = InvertImage::inverseColor(img);
    auto* l = new QLabel;
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setProperty("image", img);
    return l;
}

void fit(QLabel* l) {
    auto* pic = qobject_cast<QLabel*>(l->parentWidget());
    if (!pic) return;
    const QImage img = l->property("image").value<QImage>();
    const QPixmap pm = pic->pixmap();
    if (img.isNull() || pm.isNull()) return;
    const QSize size = pm.deviceIndependentSize().toSize();
    // Shown again at the size it was fitted to, it keeps its picture: scaled
    // smoothly at every appearance, the two switches were a quarter of it.
    const QString fitted = QStringLiteral("%1 %2x%3").arg(img.cacheKey()).arg(size.width()).arg(size.height());
    if (l->property("fitted").toString() != fitted) {
        l->setPixmap(QPixmap::fromImage(img.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        l->setProperty("fitted", fitted);
    }
    l->setGeometry((pic->width() - size.width()) / 2, (pic->height() - size.height()) / 2, size.width(), size.height());
}

}  // namespace

namespace {
// The switch, open and closed, laid over the circuit.
const QString kSwitchOpen = QStringLiteral("Calc8_switch_open"), kSwitchClosed = QStringLiteral("Calc8_switch_closed");
}  // namespace

void MosfetScreen::decodePicturesAhead() const {
    TransistorScreen::decodePicturesAhead();
    for (const QString& name : {kSwitchOpen, kSwitchClosed}) ohm::Resources::decodeAhead(name, {});
}

MosfetScreen::MosfetScreen(Channel channel, QWidget* parent) : TransistorScreen(declare(channel), parent), channel_(channel) {}

int MosfetScreen::calculationMethod() { return ohm::settings().get(ohm::Key::MOSFETCalculationMethod) != 0 ? 1 : 0; }

void MosfetScreen::viewDidLoad() {
    TransistorScreen::viewDidLoad();
    open_ = layer(kSwitchOpen);
    closed_ = layer(kSwitchClosed);
    for (QLabel* l : {open_, closed_}) {
        addOverPicture(0, l, 0.5, 0.5);
        fit(l);
    }
    if (auto* area = extraArea()) {
        // A text that wraps on the narrowest phones, answering a tap as the switch does.
        auto* hint = new ohm::ClickableLabel(LangText{"tap here to change the calculation method ...",
                                                      "drücke hier um die Art der Berechnung zu ändern ..."}
                                                 .text());
        hint->setObjectName("tapOnSchematicToTextView");
        hint->setWordWrap(true);
        hint->setCursor(Qt::PointingHandCursor);
        hint->setStyleSheet(ohm::AppState::useDarkMode() ? "color: #30d030;" : "color: #108010;");
        hint->onClick = [this] { changeCalculationMethod(); };
        area->addWidget(hint);
        tapHint_ = hint;
    }
    animateMOSFETDrawing();
}

void MosfetScreen::viewDidAppear(bool animated) {
    TransistorScreen::viewDidAppear(animated);
    // The other MOSFET screen may have switched while this one waited in its slot.
    for (QLabel* l : {open_, closed_})
        if (l) fit(l);
    animateMOSFETDrawing();
    doCalculation();
}

void MosfetScreen::changeCalculationMethod() {
    ohm::settings().set(ohm::Key::MOSFETCalculationMethod, 1 - calculationMethod());
    animateMOSFETDrawing();
    doCalculation();
}

void MosfetScreen::animateMOSFETDrawing() {
    if (!open_ || !closed_) return;
    // From the picture of the state left to the one of the state now.
    const bool on = calculationMethod() != 0;
    ohm::Animations::fade(closed_, on ? 0 : 1, on ? 1 : 0, 0.8);
    ohm::Animations::fade(open_, on ? 1 : 0, on ? 0 : 1, 0.8);
}

void MosfetScreen::doCalculation() {
    const bool on = calculationMethod() != 0;
    const auto m = channel_ == Channel::N ? TransistorFormulas::nChannel(value(1), value(2), value(3), on)
                                          : TransistorFormulas::pChannel(value(1), value(2), value(3), on);
    show(0, m.i);
    show(1, m.vout);
    show(2, m.pR);
    show(3, m.pFet);
}

OHM_SCREEN(Calc8ViewControllerSub8IPAD, 8, 8);
OHM_SCREEN(Calc8ViewControllerSub9IPAD, 8, 9);
