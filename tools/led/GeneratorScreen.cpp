#include "tools/led/GeneratorScreen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/values/ValueConvert.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "platform/store/Settings.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Slider.h"
#include "platform/ui/StandingBars.h"
#include "platform/ui/Switch.h"
#include "tools/led/LedCircuitView.h"
#include "tools/led/LedScreenKit.h"

namespace {

// The number of LEDs, held to 0..60 wherever it is read: a damaged count must
// not plan 100000 LEDs. The series, and exact (1) or from the series (0).
constexpr ohm::schema::ScreenInt kCount{{"SliderValue", 0, 0, LedFormulas::kMaxLeds, true}};
constexpr ohm::schema::ScreenInt kSeries{{"SegControl"}};
constexpr ohm::schema::ScreenInt kExact{{"SwitchValue"}};

ScreenDecl declare() {
    ScreenDecl s;
    s.prefix = "C10S6";
    s.heading = {"Automatic LED Circuit Generator", "LED Schaltungs-Generator"};
    s.fields = {FieldDecl::generic(LedKit::symbol("IN"), LedKit::voltageUnits(), "V", 1),
                FieldDecl::generic(LedKit::symbol("F"), LedKit::voltageUnits(), "V", 2),
                FieldDecl::generic("I<sub>F</sub>", LedKit::currentUnits(), "A", 3)};
    auto field = [](const char* d, const char* unit, double r, const char* base, double f) {
        return ExampleDecl{.dVal = d, .dUnit = unit, .rVal = r, .rUnit = base, .eVal1 = {}, .eVal2 = {},
                           .maxVal = {}, .dF = 0, .rF = f, .sndVal = std::nullopt};
    };
    s.example = {field("12", "V", 12, "V", 1), field("1.8", "V", 1.8, "V", 1), field("20", "mA", 0.02, "mA", 0.001)};
    return s;
}

QString twoDecimals(double v, Quantity q) {
    if (!std::isfinite(v)) return QString::fromUtf8(LedKit::kDash);
    return labelFor(q, v, 2, 2);
}
QString ohms(double v) { return twoDecimals(v, Quantity::Resistance); }
QString watts(double v) { return twoDecimals(v, Quantity::Power); }

}  // namespace

Calc10ViewControllerSub6IPAD::Calc10ViewControllerSub6IPAD(QWidget* parent) : CalculatorScreen(declare(), parent) {}

void Calc10ViewControllerSub6IPAD::decodePicturesAhead() const {
    CalculatorScreen::decodePicturesAhead();
    LedCircuitView::decodePicturesAhead();
}

void Calc10ViewControllerSub6IPAD::viewDidLoad() {
    CalculatorScreen::viewDidLoad();
    mainHeading()->setWordWrap(true);  // long German headings fit a phone
    auto* area = extraArea();
    const QString style = LedKit::darkAwareStyle();
    auto* grid = new QGridLayout;
    auto caption = [&](const char* en, const char* de, int tag) {
        auto* l = new QLabel(Lang::text(en, de));
        l->setProperty("tag", tag);
        l->setStyleSheet(style);
        l->setWordWrap(true);  // beside the controls on a narrow page
        return l;
    };
    slider_ = new ohm::Slider;
    slider_->setObjectName("Calc10Slider01");
    slider_->setMinimumValue(0);
    slider_->setMaximumValue(LedFormulas::kMaxLeds);
    connect(slider_, &ohm::Slider::valueChanged, this, [this](double v) { Calc10SliderValue01Changed(v); });
    countLabel_ = new QLabel;
    countLabel_->setObjectName("numberOfLEDsLabel");
    countLabel_->setWordWrap(true);  // "Anzahl der LEDs: 33" beside the slider on a 375-point phone
    countLabel_->setStyleSheet(style);
    segment_ = new ohm::SegmentedControl({"E6", "E12", "E24"});
    segment_->setObjectName("Calc10Segment01");
    connect(segment_, &ohm::SegmentedControl::valueChanged, this, [this](int i) { changeCalc10Segment01(i); });
    switch_ = new ohm::Switch;
    switch_->setObjectName("Calc10Switch01");
    connect(switch_, &ohm::Switch::valueChanged, this, [this](bool on) { changeCalc10Switch01(on); });
    LedKit::applyDarkTint(segment_, switch_);
    grid->addWidget(caption("Number of LEDs", "Anzahl der LEDs", 0), 0, 0);
    grid->addWidget(slider_, 0, 1);
    grid->addWidget(countLabel_, 0, 2);
    grid->addWidget(caption("Recommended E series values", "Empfohlene E-Reihen Widerstandswerte", 1), 1, 0);
    grid->addWidget(segment_, 1, 1, Qt::AlignLeft);
    grid->addWidget(caption("Show actual values", "Anzeigen der genauen Werte", 2), 2, 0);
    grid->addWidget(switch_, 2, 1, Qt::AlignLeft);
    area->addLayout(grid);

    error_ = new QLabel;
    error_->setObjectName("Calc10ErrorLabel");
    error_->setStyleSheet(ohm::AppState::useDarkMode() ? "color: red;" : "color: #c00000;");
    power_ = new ohm::MeasuredLabel;
    power_->setObjectName("powerLabel");
    // Wrapped where the line may not fit: a phone's width.
    power_->setWordWrap(ohm::DeviceProfile::current().isPhone());
    error_->setWordWrap(true);
    power_->setStyleSheet(style);
    area->addWidget(error_);
    area->addWidget(power_);

    // Its bars come and go with the circuit's length on many keys.
    QScrollArea* scroll = ohm::standingBarsArea();
    scroll->setObjectName("scrollView");
    scroll->setMinimumHeight(ohm::DeviceProfile::current().isPhone() ? 220 : 360);
    scroll->setWidgetResizable(false);
    // A string of many LEDs is longer than any page: the circuit scrolls along it.
    scroll->setProperty("scrollsSideways", true);
    circuit_ = new LedCircuitView;
    scroll->setWidget(circuit_);
    circuit_->setAutoFillBackground(false);  // it fills its ground itself, around its LEDs
    // The area's background is one colour: as its bars come and go, what
    // repaints is the strip a bar leaves, not the whole area.
    scroll->viewport()->setAttribute(Qt::WA_StaticContents);
    ohm::PageKit::stepByLines(scroll);
    area->addWidget(scroll);

    loadScreenKeys();
    doCalculation();
}

void Calc10ViewControllerSub6IPAD::loadScreenKeys() {
    n_ = int(keys().get(kCount));
    if (!slider_) return;
    slider_->setValue(n_);
    countLabel_->setText(Lang::text(QStringLiteral("Number of LEDs: %1").arg(n_),
                                    QStringLiteral("Anzahl der LEDs: %1").arg(n_)));
    const auto seg = keys().get(kSeries);
    segment_->setSelectedSegmentIndex(seg >= 0 && seg <= 2 ? int(seg) : -1);
    switch_->setOn(keys().get(kExact) != 0);
}

void Calc10ViewControllerSub6IPAD::exampleButtonPressed() {
    keys().set(kCount, 33);
    keys().set(kSeries, 1);
    keys().set(kExact, 0);
    CalculatorScreen::exampleButtonPressed();
}

void Calc10ViewControllerSub6IPAD::Calc10SliderValue01Changed(double v) {
    n_ = LedFormulas::clampLedCount(std::isfinite(v) ? (long long)std::trunc(v) : 0);
    keys().set(kCount, n_);
    countLabel_->setText(Lang::text(QStringLiteral("Number of LEDs: %1").arg(n_),
                                    QStringLiteral("Anzahl der LEDs: %1").arg(n_)));
    doCalculation();
}

void Calc10ViewControllerSub6IPAD::changeCalc10Segment01(int index) {
    keys().set(kSeries, index);
    doCalculation();
}

void Calc10ViewControllerSub6IPAD::changeCalc10Switch01(bool on) {
    keys().set(kExact, on ? 1 : 0);
    doCalculation();
}

void Calc10ViewControllerSub6IPAD::doCalculation() {
    if (!circuit_) return;  // the template's first pass, before this screen's widgets exist
    const auto plan = LedFormulas::plan(value(1), value(2), n_);
    QString error;
    if (value(2) == 0) error = Lang::text("Vf cannot be 0!", "Vf darf nicht Null sein!");
    else if (!plan.valid())
        error = Lang::text("Vin too low! Increase Input Voltage", "Vin ist zu niedrig! Eingangsspannung erhöhen!");
    ohm::PageKit::setTextInPlace(error_, error);
    if (!error.isEmpty()) {
        // What was drawn belongs to other inputs: it goes with the error.
        circuit_->clear();
        ohm::PageKit::setTextInPlace(power_, QString());
        return;
    }
    modifyScrollView();
}

void Calc10ViewControllerSub6IPAD::modifyScrollView() {
    const std::string series = LedFormulas::seriesName(keys().get(kSeries));
    const auto st = LedFormulas::strings(value(1), value(2), value(3), n_, series);
    const bool exact = keys().get(kExact) != 0;
    LedCircuitView::Labels labels{ohms(st.eFull), ohms(st.eLast), {}, {}};
    if (!std::isfinite(st.rFull)) labels.eFull = labels.eLast = QString::fromUtf8(LedKit::kDash);
    if (exact) {
        const QString name = Lang::text("exact value", "genauer Wert");
        labels.exactFull = name + ": " + ohms(st.rFull);
        labels.exactLast = name + ": " + ohms(st.rLast);
    }
    const double s = ohm::DeviceProfile::current().isPhone() ? 0.5 : 1.0;
    const QSize before = circuit_->size();
    auto* area = circuit_->parentWidget() ? qobject_cast<QAbstractScrollArea*>(circuit_->parentWidget()->parentWidget()) : nullptr;
    if (!area) {
        circuit_->setPlan(st.plan, labels, s, exact);
    } else {
        // The bars come and go with the circuit's length. Qt places them in a
        // call of its own after the key's paint, and the window is painted
        // again where they went; placed now, they are painted with the key's
        // changes. Each change of a bar's range (with the circuit's size, then
        // the viewport's) queued one more such call, and a bar shown or
        // hidden asked for one more, each placing them where they stood: the
        // bars are quiet while placed here, until their ranges ask no more.
        QScrollBar* const bars[] = {area->horizontalScrollBar(), area->verticalScrollBar()};
        const QSignalBlocker quietH(bars[0]), quietV(bars[1]);
        circuit_->setPlan(st.plan, labels, s, exact);
        const auto placed = [&bars] {
            return std::all_of(std::begin(bars), std::end(bars), [](const QScrollBar* b) {
                return ohm::barShows(b) == (b->minimum() < b->maximum());
            });
        };
        if (circuit_->size() != before) {
            for (int pass = 0; pass < 3; ++pass) {
                QEvent placeBars(QEvent::LayoutRequest);
                QCoreApplication::sendEvent(area, &placeBars);
                if (placed()) break;
            }
            QCoreApplication::removePostedEvents(area, QEvent::LayoutRequest);
        }
    }
    // The line spans the page: a new width of its powers, on most keys, laid
    // the page out again for nothing. Unwrapped, it keeps the room it has taken.
    const QString power = Lang::text(QStringLiteral("P(single LED): %1, P(Total): %2"),
                                     QStringLiteral("P(einzelne LED): %1, P(Gesamt): %2"))
                              .arg(watts(st.pLed), watts(st.pTotal));
    ohm::PageKit::setTextKeepingRoom(power_, power);
}

OHM_SCREEN(Calc10ViewControllerSub6IPAD, 10, 6);
