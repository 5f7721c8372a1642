#include "tools/physics/SoundSpeedScreen.h"

#include <cmath>
#include <utility>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/keyboards/CustomView.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/Resources.h"
#include "platform/ui/KeptFrameButton.h"
#include "platform/store/Settings.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/Popover.h"
#include "platform/ui/TextField.h"
#include "tools/physics/formulas/PhysicsFormulas.h"

namespace {

const QStringList kTemperature = {" ", " ", "°C", "F", "K", " ", " ", " ", " "};
const QStringList kLength = {" ", "µm", "mm", "cm", "m", "mil", "inch", "foot", " "};
const QStringList kTime = {" ", "ps", "ns", "µs", "ms", "s", "min", "hrs", " "};
const QStringList kSpeed = {" ", " ", "m/s", "km/h", "mph", "ft/s", "knot", " ", " "};

ScreenDecl declare() {
    ScreenDecl s;
    s.prefix = "C30S1";
    s.heading = {"Speed of Sound Calculator", "Geschwindigkeit von Schall"};
    // The air's speed at its temperature, then a time over a distance and a
    // distance over a time, each through the medium picked for it.
    s.parts = {{"Speed of sound in air", "Schallgeschwindigkeit in Luft"},
               {"Time for specific distance", "Zeitdauer für eine gegebene Distanz"},
               {"Distance for specific time", "Distanz für eine gegebene Zeitdauer"}};
    s.fields = {
        inPart(1, FieldDecl::generic({"Temperature", "Temperatur"}, kTemperature, "°C", 1, true)),
        inPart(2, FieldDecl::generic({"Distance", "Distanz"}, kLength, "m", 2)),
        inPart(3, FieldDecl::generic({"Time", "Zeit"}, kTime, "Time", 3)),
        inPart(2, FieldDecl::generic({"Custom Value (medium 1)", "Beliebiger Wert (Medium 1)"}, kSpeed, "m/s", 4)),
        inPart(3, FieldDecl::generic({"Custom Value (medium 2)", "Beliebiger Wert (Medium 2)"}, kSpeed, "m/s", 5)),
    };
    // A saved calculation keeps the first two units; the distance's unit is
    // the screen's own.
    s.results = {inPart(1, {Quantity::Speed, {"Speed of Sound in air", "Schallgeschwindigkeit in Luft"}}),
                 inPart(2, {Quantity::Time, {"Time", "Zeit"}}),
                 {.quantity = Quantity::Length, .title = {"Distance", "Distanz"}, .saved = false, .part = 3}};
    const auto ex = [](const char* d, const char* u, double r, const char* base) {
        return ExampleDecl{.dVal = d, .dUnit = u, .rVal = r, .rUnit = base, .rF = 1, .sndVal = std::nullopt};
    };
    s.example = {ex("20", "°C", 20, "°C"), ex("5", "m", 5, "m"), ex("0.5", "s", 0.5, "s"),
                 ex("1.0", "m/s", 1, "m/s"), ex("1.0", "m/s", 1, "m/s")};
    s.pictures = {{.name = "Calc30_formula01"}};
    return s;
}


// The row picked for each of the two media.
constexpr ohm::schema::ScreenInt kMedium1{{"Val1_Picker"}};
constexpr ohm::schema::ScreenInt kMedium2{{"Val2_Picker"}};

// One entry of the media list; an index past the list is its last entry.
struct Medium {
    QString name, shortName, velocity, unit;
    bool air = false;  // follows the temperature above, as the first result does
};
Medium mediumAt(const ohm::Dictionary& list, int index) {
    const int n = int(list.size());
    const int i = n == 0 ? 0 : std::clamp(index, 0, n - 1);
    Medium m;
    const auto it = list.find(std::to_string(i));
    if (it == list.end() || !it->second.dictionary()) return m;
    const ohm::Dictionary& d = *it->second.dictionary();
    auto text = [&d](const char* k) {
        auto f = d.find(k);
        return f == d.end() ? QString() : QString::fromStdString(f->second.toText().value_or(""));
    };
    const bool de = Lang::isGerman();
    m.name = text(de ? "de" : "en");
    m.shortName = text(de ? "de_short" : "en_short");
    m.velocity = text("velocity");
    m.unit = text("unit");
    m.air = text("en_short") == QLatin1String("Air");
    return m;
}

}  // namespace

Calc30ViewControllerIPAD::Calc30ViewControllerIPAD(QWidget* parent) : CalculatorScreen(declare(), parent) {}

void Calc30ViewControllerIPAD::viewDidLoad() {
    // Their speeds change with every key: a kept button lays each title out once.
    velocity1_ = new ohm::KeptFrameButton(this);
    velocity2_ = new ohm::KeptFrameButton(this);
    velocity1_->setObjectName("velocityButton01");
    velocity2_->setObjectName("velocityButton02");
    for (int m : {1, 2}) {
        QPushButton* b = velocityButton(m);
        b->setFlat(true);
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QPushButton::clicked, this, [this, m] { showPickerHelperView(m); });
    }
    CalculatorScreen::viewDidLoad();
    for (int m : {1, 2}) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(Lang::text("Media", "Medium"), this));
        row->addWidget(velocityButton(m), 1);
        partArea(m + 1)->addLayout(row);
    }
    loadScreenKeys();
    doCalculation();
}

const ohm::Dictionary& Calc30ViewControllerIPAD::media() {
    if (!std::exchange(mediaRead_, true)) media_ = ohm::Resources::propertyList("WaveVelocity");
    return media_;
}

void Calc30ViewControllerIPAD::loadScreenKeys() {
    pickerVal01_ = int(keys().get(kMedium1));
    pickerVal02_ = int(keys().get(kMedium2));
}

void Calc30ViewControllerIPAD::exampleButtonPressed() {
    keys().set(kMedium1, 1);
    keys().set(kMedium2, 1);
    pickerVal01_ = pickerVal02_ = 1;
    CalculatorScreen::exampleButtonPressed();
}

void Calc30ViewControllerIPAD::showPickerHelperView(int medium) {
    hideKeyboards();
    auto* content = new QWidget;
    auto* v = new QVBoxLayout(content);
    v->setContentsMargins(10, 10, 10, 10);
    v->addWidget(new QLabel(Lang::text("Speed of sound in ...", "Schallgeschwindigkeit in ..."), content));
    const int current = medium == 1 ? pickerVal01_ : pickerVal02_;
    for (int i = 0; i < int(media().size()); ++i) {
        auto* b = new QPushButton(mediumAt(media(), i).name, content);
        b->setObjectName(QStringLiteral("pickerRow%1").arg(i));
        CustomView::forButtonPickerPopoverView(b);
        if (i == current) b->setStyleSheet(b->styleSheet() + " QPushButton { font-weight: bold; }");
        connect(b, &QPushButton::clicked, this, [this, medium, i] { returnFromJupPickerHelper(medium, i); });
        v->addWidget(b);
    }
    if (picker_) picker_->dismiss(false);
    picker_ = new ohm::Popover(content, this);
    connect(picker_, &QObject::destroyed, this, [this, p = picker_] {
        if (picker_ == p) picker_ = nullptr;
    });
    QPushButton* anchor = velocityButton(medium);
    picker_->presentFromRect(QRect(anchor->mapTo(this, QPoint(0, 0)), anchor->size()), this, ohm::Popover::Arrow::Up, true);
}

void Calc30ViewControllerIPAD::returnFromJupPickerHelper(int medium, int row) {
    if (picker_) picker_->dismiss(true);
    if (row < 0 || row >= int(media().size())) return;
    keys().set((medium == 1 ? kMedium1 : kMedium2), row);
    (medium == 1 ? pickerVal01_ : pickerVal02_) = row;
    doCalculation();
}

void Calc30ViewControllerIPAD::updateMaterialSelector(int medium) {
    const Medium m = mediumAt(media(), medium == 1 ? pickerVal01_ : pickerVal02_);
    const int k = medium == 1 ? 4 : 5;
    const bool custom = m.velocity == "custom";
    QString speed = m.velocity, unit = m.unit;
    if (custom) {
        speed = textField(k) ? textField(k)->text() : QString();
        unit = unitButton(k) ? unitButton(k)->text() : QString();
    } else if (m.air) {
        // The speed the results use: the one of the temperature above.
        const Checked c = SoundSpeed::inAir(celsius());
        speed = std::isfinite(c.value) ? resultTextFor(Quantity::None, c.value, 0).value_or(QString()) : QStringLiteral("–");
        unit = QStringLiteral("m/s");
    }
    if (auto* f = textField(k)) f->setEnabled(custom);
    if (auto* u = unitButton(k)) u->setEnabled(custom);
    if (auto* b = velocityButton(medium)) ohm::PageKit::setTextInPlace(b, QString("%1: %2 %3").arg(m.shortName, speed, unit));
}

double Calc30ViewControllerIPAD::celsius() const {
    return SoundSpeed::toCelsius(value(1), fieldText(ohm::FieldKey::dUnit, 1).toStdString());
}

void Calc30ViewControllerIPAD::doCalculation() {
    const Checked air = SoundSpeed::inAir(celsius());
    setResult(0, air);
    // Air at the temperature typed, so that one speed of air stands on the
    // screen; the other media at the temperature their names give.
    auto speedOf = [this, &air](int medium) {
        const Medium m = mediumAt(media(), medium == 1 ? pickerVal01_ : pickerVal02_);
        if (m.air) return air;
        // Not a number (a damaged entry) counts as 0.
        return Checked(m.velocity == "custom" ? value(medium == 1 ? 4 : 5) : m.velocity.toDouble());
    };
    const Checked s1 = speedOf(1), s2 = speedOf(2);
    // Only a medium without speed takes forever; any other "∞" is beyond doubles.
    setResult(1, s1.hasValue() ? Domain::finiteOrBeyond(SoundSpeed::travelTime(value(2), s1.value), s1.value == 0) : s1);
    setResult(2, s2.hasValue() ? Domain::finiteOrBeyond(SoundSpeed::travelDistance(s2.value, value(3))) : s2);
    updateMaterialSelector(1);
    updateMaterialSelector(2);
}

OHM_SCREEN(Calc30ViewControllerIPAD, 30, 1);
