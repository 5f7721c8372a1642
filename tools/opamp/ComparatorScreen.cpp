#include "tools/opamp/ComparatorScreen.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/keyboards/InvertImage.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Resources.h"
#include "platform/store/Settings.h"
#include "platform/ui/ClickableLabel.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/PlainLines.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Slider.h"
#include "platform/ui/ZoomOverlay.h"
#include "tools/opamp/formulas/ComparatorFormulas.h"

using namespace ComparatorFormulas;
using OpAmpTexts::symbol;

namespace {

// The threshold in effect: one line of rich text on a label of fixed size,
// as wide as the text read without its markup (wider than its subscripts),
// so a new value is shown without measuring the text's layout or laying
// the page out again; a longer text widens it first.
void showThreshold(QLabel* l, const QString& text) {
    if (l->text() == text) return;
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'<') {
            plain += text[i];
            continue;
        }
        const qsizetype e = text.indexOf(u'>', i);
        if (e < 0) {
            plain += QStringView(text).mid(i);
            break;
        }
        i = e;
    }
    const QMargins m = l->contentsMargins();
    const int need = ohm::textAdvance(plain, l->font()) + m.left() + m.right() + 2 * l->margin() + 1;
    if (need > l->minimumWidth()) l->setFixedWidth(need);
    l->setText(text);
}


// The input slider (kept as a float), the comparator's configuration and the
// Schmitt triggers' memory.
constexpr ohm::schema::ScreenReal kSlider{{"SliderValue", 0, true}};
constexpr ohm::schema::ScreenInt kConfiguration{{"SegmentedControl"}};
constexpr ohm::schema::ScreenBool kFlip{{"HysteresisFlip"}};

using ClickLabel = ohm::ClickableLabel;

FieldDecl resistorField(int k, int unitTag, int eTag) {
    FieldDecl f = FieldDecl::component(KeyboardClass::Resistor, "R<sub>" + std::to_string(k) + "</sub>", 0);
    f.unitTag = unitTag;
    f.eTag = eTag;
    // No tolerance page, but the example writes the preferred tolerance.
    f.tolerance = true;
    return f;
}

ExampleDecl kilohm(const char* text, double ohms, const char* decade, double dF, int notch) {
    return {.dVal = text, .dUnit = "kΩ", .rVal = ohms, .rUnit = "Ω", .eVal2 = decade, .dF = dF, .rF = 1000, .sndVal = notch};
}

ResultDecl voltage(const std::string& title) { return {Quantity::Voltage, title, true, {}}; }

PictureDecl circuit(const char* name, std::vector<PictureLabelDecl> labels) {
    return {.name = name, .resistors = true, .schematic = true, .labels = std::move(labels)};
}
PictureDecl formula(const char* name) { return {.name = name, .voltageLetter = true}; }

constexpr double kW = 500, kH = 315;
// Below R1, right of R2 (the divider), below R3 and R4 where they are.
const PictureLabelDecl kR1{0, 105 / kW, 208 / kH}, kR2{1, 228 / kW, 232 / kH};

ScreenDecl declare(ComparatorKind kind) {
    const ExampleDecl supply{.dVal = "5", .dUnit = "V", .rVal = 5, .rUnit = "V", .rF = 1, .sndVal = std::nullopt};
    const FieldDecl vPlus = FieldDecl::generic(symbol("+"), OpAmpTexts::voltageUnits(), "V", 0, false);
    ScreenDecl s;
    switch (kind) {
        case ComparatorKind::Comparator: {
            s.prefix = "C3S8";
            s.heading = {"Comparator", "Komparator"};
            s.fields = {resistorField(1, 1, 3), resistorField(2, 2, 4), vPlus};
            s.fields[2].unitTag = 5;
            s.results = {voltage(symbol("OUT")), voltage(symbol("REF")), voltage(symbol("IN"))};
            s.example = {kilohm("10", 1e4, "10-100", 10, 0), kilohm("10", 1e4, "10-100", 10, 0), supply};
            // One circuit and formula per configuration; the screen shows the pair in use.
            s.pictures = {circuit("Calc3Sub08_pic01", {kR1, kR2}),
                          circuit("Calc3Sub08_pic04", {{2, kR1.x, kR1.y}, {3, kR2.x, kR2.y}}),
                          formula("Calc3Sub08_pic03"), formula("Calc3Sub08_pic05")};
            break;
        }
        case ComparatorKind::InvertingSchmitt:
            s.prefix = "C3S9";
            s.heading = {"Comparator with Hysteresis (inverting)", "Komparator mit Hysterese (invertierend)"};
            s.fields = {resistorField(1, 1, 4), resistorField(2, 2, 5), resistorField(3, 3, 6), vPlus};
            s.fields[3].unitTag = 7;
            s.results = {voltage(symbol("OUT")), voltage(symbol("L")), voltage(symbol("H")), voltage(symbol("IN"))};
            s.example = {kilohm("100", 1e5, "100-1000", 100, 0), kilohm("100", 1e5, "100-1000", 100, 0),
                         kilohm("470", 4.7e5, "100-1000", 100, 4), supply};
            s.pictures = {circuit("Calc3Sub09_pic01", {kR1, kR2, {2, 350 / kW, 210 / kH}}), formula("Calc3Sub09_pic02")};
            break;
        case ComparatorKind::NonInvertingSchmitt:
            s.prefix = "C3S10";
            s.heading = {"Comparator with Hysteresis (non-inverting)", "Komparator mit Hysterese (nicht-invertierend)"};
            s.fields = {resistorField(1, 1, 5), resistorField(2, 2, 6), resistorField(3, 3, 7), resistorField(4, 4, 8),
                        vPlus};
            s.fields[4].unitTag = 9;
            s.results = {voltage(symbol("OUT")), voltage(symbol("L")), voltage(symbol("H")), voltage(symbol("IN"))};
            s.example = {kilohm("100", 1e5, "100-1000", 100, 0), kilohm("100", 1e5, "100-1000", 100, 0),
                         kilohm("470", 4.7e5, "100-1000", 100, 4),
                         {.dVal = "2.2", .dUnit = "MΩ", .rVal = 2.2e6, .rUnit = "Ω", .eVal2 = "1-10", .dF = 1, .rF = 1e6,
                          .sndVal = 4},
                         supply};
            s.pictures = {circuit("Calc3Sub10_pic01", {kR1, kR2, {2, 130 / kW, 118 / kH}, {3, 335 / kW, 58 / kH}}),
                          formula("Calc3Sub10_pic02")};
            break;
    }
    return s;
}

QString text(const LangText& t) { return t.text(); }

}  // namespace

ComparatorScreen::ComparatorScreen(ComparatorKind kind, QWidget* parent)
    : OpAmpScreen(declare(kind), parent), kind_(kind) {}

int ComparatorScreen::supplyField() const { return numberOfTextFields(); }

bool ComparatorScreen::unitListOpensLeft(int tag) const {
    // The comparator's lists open right of their buttons only on a pad in landscape.
    if (kind_ == ComparatorKind::Comparator) return !(ohm::DeviceProfile::current().isPad() && landscape());
    return OpAmpScreen::unitListOpensLeft(tag);
}

void ComparatorScreen::loadScreenKeys() {
    OpAmpScreen::loadScreenKeys();
    sliderValue_ = float(keys().get(kSlider));
    if (kind_ == ComparatorKind::Comparator) {
        configuration_ = keys().get(kConfiguration);
        if (segments_) segments_->setSelectedSegmentIndex(configurationOf(configuration_) == Configuration::Inverting ? 0 : 1);
        presentImages();
    } else {
        // The stored memory: YES is low on the inverting trigger, high on the other.
        const bool flip = keys().get(kFlip);
        high_ = kind_ == ComparatorKind::InvertingSchmitt ? !flip : flip;
    }
}

void ComparatorScreen::exampleButtonPressed() {
    keys().set(kSlider, 1.0f);
    if (kind_ == ComparatorKind::Comparator) keys().set(kConfiguration, 0);
    OpAmpScreen::exampleButtonPressed();
}

// The voltage names over each circuit.
QStringList ComparatorScreen::voltagePictures() const {
    QStringList names;
    const int circuits = kind_ == ComparatorKind::Comparator ? 2 : 1;
    for (int i = 0; i < circuits && i < int(declaration().pictures.size()); ++i)
        names << declaration().pictures[size_t(i)].name;
    return names;
}

namespace {
constexpr const char* kLedOn = "Calc4_LEDon";
constexpr const char* kLedOff = "Calc4_LEDoff";
}  // namespace

void ComparatorScreen::decodePicturesAhead() const {
    OpAmpScreen::decodePicturesAhead();
    for (const char* name : {"Calc3_graph", kLedOn, kLedOff}) ohm::Resources::decodeAhead(name, {});
}

void ComparatorScreen::viewDidLoad() {
    OpAmpScreen::viewDidLoad();
    const bool dark = ohm::AppState::useDarkMode();
    const QString ink = dark ? "white" : "black";
    const bool pad = ohm::DeviceProfile::current().isPad();

    // The voltage names and the LED over each circuit.
    const QStringList voltages = voltagePictures();
    for (int i = 0; i < int(voltages.size()); ++i) {
        PictureOverlay* o = overlay(i);
        if (!o) continue;
        layVoltagePicture(i, voltages[i]);
        auto* led = new QLabel(o);
        led->setObjectName("ledView");
        led->setAttribute(Qt::WA_TransparentForMouseEvents);
        const double s = o->scale();
        led->setGeometry(int(450 * s), int(205 * s), int(40 * s), int(40 * s));
        led->setScaledContents(true);
        if (i == 0) led_ = led;
        led->show();
    }

    QVBoxLayout* area = extraArea();
    if (!area) return;
    if (kind_ == ComparatorKind::Comparator) {
        segments_ = new ohm::SegmentedControl({text({"Inverting", "Invertierend"}), text({"Non-Inverting", "Nicht-Invertierend"})});
        segments_->setObjectName("SegmentedControl");
        ohm::SegmentedControl::Look look;
        if (dark) look.tint = QColor::fromRgbF(0.28, 0.77, 1.0);
        look.dividers = false;
        segments_->setLook(look);
        segments_->setSelectedSegmentIndex(configurationOf(configuration_) == Configuration::Inverting ? 0 : 1);
        connect(segments_, &ohm::SegmentedControl::valueChanged, this, [this](int i) { segmentChosen(i); });
        area->addWidget(segments_);
    } else {
        vrefLabel_ = new ohm::MeasuredLabel;
        vrefLabel_->setObjectName("vrefLabel");
        QFont f = vrefLabel_->font();
        f.setBold(true);
        f.setPixelSize(16);
        vrefLabel_->setFont(f);
        // One line at the height its symbols give it, whatever the value.
        vrefLabel_->setText(QString::fromStdString(symbol("REF") + " = " + symbol("L") + " = "));
        vrefLabel_->setFixedHeight(vrefLabel_->sizeHint().height());
        vrefLabel_->clear();
        area->addWidget(vrefLabel_);
    }
    if (kind_ == ComparatorKind::NonInvertingSchmitt) {
        errorLabel_ = new ohm::WrapLabel(text({"Unsuited R3 or R4 resistor values detected. Please select different values.",
                                       "Ungeeignete Werte für R3 oder R4 detektiert. Bitte verwende andere Werte."}));
        errorLabel_->setObjectName("errorLabel");
        errorLabel_->setStyleSheet("color: red;");
        errorLabel_->setVisible(false);
        ohm::PageKit::keepsPlaceWhenHidden(errorLabel_);
        area->addWidget(errorLabel_);
    }
    sliderLabel_ = new QLabel(QString::fromStdString(symbol("IN")) + text({" Setting", " Einstellung"}));
    sliderLabel_->setObjectName("uinSliderLabel");
    sliderLabel_->setStyleSheet(QStringLiteral("color: %1;").arg(ink));
    area->addWidget(sliderLabel_);
    inputSlider_ = new ohm::Slider;
    inputSlider_->setObjectName("uinSlider");
    connect(inputSlider_, &ohm::Slider::valueChanged, this, [this](double v) { inputSliderMoved(v); });
    area->addWidget(inputSlider_);

    // The graph with the reference (or threshold) line and the input line;
    // their names sit in the band right of the lines.
    auto* graph = new ClickLabel;
    graph->setObjectName("graphView");
    QImage img = ohm::Resources::image("Calc3_graph");
    if (!img.isNull() && dark) img = InvertImage::inverseColor(img);
    // On a phone the graph keeps 350 points where the page has them and shrinks
    // with a 375-point phone, so the page does not scroll sideways.
    const int w = pad ? 500 : std::min(350, ohm::DeviceProfile::current().pageWidth() - 40), h = w * 3 / 5;
    graph->setFixedSize(w, h);
    if (!img.isNull()) graph->setPixmap(QPixmap::fromImage(img.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    graph->onClick = [this] { zoomGraph(); };
    graph->setCursor(Qt::PointingHandCursor);
    graph_ = graph;
    refLine_ = new QWidget(graph);
    refLine_->setObjectName("uRefLineView");
    inLine_ = new QWidget(graph);
    inLine_->setObjectName("uInLineView");
    const QString lineStyle = QStringLiteral("background: %1; border-radius: 0px;");
    refLine_->setStyleSheet(lineStyle.arg(ink));
    inLine_->setStyleSheet(lineStyle.arg("red"));
    for (QWidget* line : {refLine_, inLine_}) {
        line->setAttribute(Qt::WA_StyledBackground);
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    auto makeLabel = [&](const std::string& rest, const QString& colour, const char* objectName) {
        auto* l = new QLabel(QString::fromStdString(symbol(rest)), graph);
        l->setObjectName(objectName);
        l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour));
        QFont f = l->font();
        f.setPixelSize(pad ? 16 : 12);
        l->setFont(f);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        return l;
    };
    refLabel_ = makeLabel("REF", ink, "urefLabel");
    inLabel_ = makeLabel("IN", "red", "uinLabel");
    plusLabel_ = makeLabel("+", ink, "uPlusLabel");
    area->addWidget(graph, 0, Qt::AlignHCenter);
    presentImages();
    doCalculation();
}

void ComparatorScreen::presentImages() {
    if (kind_ != ComparatorKind::Comparator) return;
    const bool inverting = configurationOf(configuration_) == Configuration::Inverting;
    for (int i = 0; i < 4; ++i) {
        PictureOverlay* o = overlay(i);
        if (o && o->parentWidget()) o->parentWidget()->setVisible((i % 2 == 0) == inverting);
    }
}

void ComparatorScreen::inputSliderMoved(double value) {
    sliderValue_ = float(value);
    keys().set(kSlider, sliderValue_);
    doCalculation();
}

void ComparatorScreen::segmentChosen(int index) {
    configuration_ = index;
    keys().set(kConfiguration, index);
    presentImages();
    doCalculation();
}

void ComparatorScreen::setLEDState(bool on) {
    // Read once (as images: a static pixmap would outlive the application); a
    // drag switches the LED at every crossing.
    static const QImage lit = ohm::Resources::image(kLedOn);
    static const QImage dark = ohm::Resources::image(kLedOff);
    if (led_ && ledLit_ == on && !led_->pixmap().isNull()) return;
    ledLit_ = on;
    const QPixmap pm = QPixmap::fromImage(on ? lit : dark);
    for (int i = 0; i < (kind_ == ComparatorKind::Comparator ? 2 : 1); ++i)
        if (PictureOverlay* o = overlay(i))
            if (auto* led = o->findChild<QLabel*>("ledView")) led->setPixmap(pm);
}

void ComparatorScreen::doCalculation() {
    const double vPlus = value(supplyField());
    // The input never leaves 0..V+; a value pulled down with V+ is what is
    // kept. Without a V+ the range is not known: the input stays where it is.
    const bool supplied = !std::isnan(vPlus);
    const float vinF = supplied ? clampInput(sliderValue_, vPlus) : sliderValue_;
    if (vinF != sliderValue_) {
        sliderValue_ = vinF;
        keys().set(kSlider, vinF);
    }
    if (inputSlider_ && supplied) {
        inputSlider_->setMinimumValue(0);
        inputSlider_->setMaximumValue(inputMaximum(vPlus));
        inputSlider_->setValue(vinF);
    }
    const double vin = vinF;
    double reference = 0;
    // Whether the output is known: a threshold without a value decides
    // nothing, and a trigger keeps the state it had.
    bool decided = supplied;
    switch (kind_) {
        case ComparatorKind::Comparator: {
            reference = ComparatorFormulas::reference(value(1), value(2), vPlus);
            decided = decided && !std::isnan(reference);
            if (decided) high_ = comparatorHigh(configurationOf(configuration_), vin, reference);
            show(1, reference);
            show(2, vin);
            setRLabel(2, repeatText(1));
            setRLabel(3, repeatText(2));
            break;
        }
        case ComparatorKind::InvertingSchmitt:
        case ComparatorKind::NonInvertingSchmitt: {
            const bool inverting = kind_ == ComparatorKind::InvertingSchmitt;
            const Thresholds t = inverting ? invertingThresholds(value(1), value(2), value(3), vPlus)
                                           : nonInvertingThresholds(value(1), value(2), value(3), value(4), vPlus);
            if (errorLabel_) ohm::PageKit::showInPlace(errorLabel_, t.clamped);
            const Decision d = inverting ? invertingStep(high_, t, vin) : nonInvertingStep(high_, t, vin);
            decided = decided && !std::isnan(d.comparedWith);
            if (decided) {
                high_ = d.high;
                const bool flip = inverting ? !high_ : high_;
                if (!keys().has(kFlip) || keys().get(kFlip) != flip) keys().set(kFlip, flip);
            }
            // The line and the text both name the threshold now in effect.
            reference = decided ? d.inEffect : std::nan("");
            show(1, t.low);
            show(2, t.high);
            show(3, vin);
            if (vrefLabel_) {
                const bool upper = high_ == inverting;
                const QString value = std::isnan(reference) ? QString()
                                                            : resultTextFor(Quantity::Voltage, reference, 0).value_or(QString()) +
                                                                  autoUnitFor(Quantity::Voltage, reference);
                showThreshold(vrefLabel_, QString::fromStdString(symbol("REF") + " = " + symbol(upper ? "H" : "L") + " = ") + value);
            }
            break;
        }
    }
    setLEDState(decided && high_);
    show(0, !decided ? std::nan("") : high_ ? vPlus : 0.0);
    for (int k = 1; k < supplyField(); ++k) setRLabel(k - 1, repeatText(k));
    placeLines(reference, vin, vPlus);
}

void ComparatorScreen::placeLines(double reference, double vin, double vPlus) {
    if (!graph_) return;
    const GraphFrame g{0, 0, float(graph_->width()), float(graph_->height())};
    const int lineWidth = std::max(0, graph_->width() - 100);
    // A line on the bottom edge stays inside the picture.
    const int bottom = std::max(0, graph_->height() - 1);
    const int refY = std::min(bottom, int(std::lround(lineY(g, reference, vPlus))));
    const int inY = std::min(bottom, int(std::lround(lineY(g, vin, vPlus))));
    refLine_->setGeometry(0, refY, lineWidth, 1);
    inLine_->setGeometry(0, inY, lineWidth, 1);
    const float s = g.w / 500.0f;
    refLabel_->setGeometry(lineWidth + 4, refY - 15, 96, 30);
    inLabel_->setGeometry(lineWidth + 4, inY - 15, 96, 30);
    plusLabel_->setGeometry(lineWidth + 4, int(std::lround(48 * s)) - 15, 96, 30);
    plusLabel_->raise();
}

void ComparatorScreen::zoomGraph() {
    if (!graph_) return;
    ohm::PageKit::zoom(this, ohm::ImageOps::grabForZoom(graph_, {}, ohm::PageKit::zoomGround()));
}

OHM_SCREEN(Calc3ViewControllerSub8IPAD, 3, 8);
OHM_SCREEN(Calc3ViewControllerSub9IPAD, 3, 9);
OHM_SCREEN(Calc3ViewControllerSub10IPAD, 3, 10);
