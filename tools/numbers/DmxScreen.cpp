#include "tools/numbers/DmxScreen.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/keyboards/CustomView.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Resources.h"
#include "platform/store/Settings.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TextField.h"
#include "tools/numbers/formulas/DmxAddress.h"

namespace {

constexpr int kDrawnTag = 1000;

double scale() { return ohm::DeviceProfile::current().isPhone() ? 0.5 : 1.0; }

ScreenDecl declare() {
    ScreenDecl s;
    s.prefix = "C12S2";
    s.heading = {"DMX DIP Switch Calculator", "DMX DIP Switch Rechner"};
    FieldDecl field;
    field.keyboard = KeyboardClass::HexOctDecBin;
    field.caption = {"DMX Address", "DMX Adresse"};
    s.fields = {field};
    return s;
}

}  // namespace

Calc12ViewControllerSub2IPAD::Calc12ViewControllerSub2IPAD(QWidget* parent) : CalculatorScreen(declare(), parent) {}

void Calc12ViewControllerSub2IPAD::loadScreenKeys() {
    if (!holder_) buildExtras();
    ohm::settings().set(ohm::Key::KeyBoardType, "DEC");
}

void Calc12ViewControllerSub2IPAD::buildExtras() {
    ohm::TextField* field = textField(1);
    // Digits only: "12.7" or "-5" pasted would draw another address.
    field->setChangeFilter([](int, int, const QString& replacement) {
        return numbers::acceptsAddressEdit(replacement.toStdString());
    });
    connect(field, &ohm::TextField::editingDidBegin, this, [] { ohm::settings().set(ohm::Key::KeyBoardType, "DEC"); });

    QVBoxLayout* v = extraArea();
    QWidget* page = v->parentWidget() ? v->parentWidget() : this;
    const double s = scale();
    holder_ = new QWidget(page);
    holder_->setObjectName("switchHolder");
    holder_->setFixedSize(int(600 * s), int(224 * s) + 44);
    v->addWidget(holder_, 0, Qt::AlignHCenter);

    const QStringList upper{"-8", "-4", "-2", "-1", "+1", "+2", "+4", "+8"};
    const QStringList lower{"-128", "-64", "-32", "-16", "+16", "+32", "+64", "+128"};
    upper_ = new ohm::SegmentedControl(upper, page);
    lower_ = new ohm::SegmentedControl(lower, page);
    upper_->setObjectName("MySegmentControl1");
    lower_->setObjectName("MySegmentControl2");
    for (auto* c : {upper_, lower_}) {
        c->setMomentary(true);
        if (ohm::AppState::useDarkMode()) {
            auto look = c->look();
            const auto a = ohm::AppState::accentColour;
            look.tint = QColor::fromRgbF(a.r, a.g, a.b, a.a);
            c->setLook(look);
        }
        CustomControls::setSegmentControlLook(c, true, false, 14);
        v->addWidget(c);
    }
    connect(upper_, &ohm::SegmentedControl::valueChanged, this, [this](int i) { segmentClicked(0, i); });
    connect(lower_, &ohm::SegmentedControl::valueChanged, this, [this](int i) { segmentClicked(1, i); });
}

void Calc12ViewControllerSub2IPAD::exampleButtonPressed() {
    writeField(1, {.text = "170", .value = 170});
    applyManualLoadChanges();
}

int64_t Calc12ViewControllerSub2IPAD::address() const { return numbers::readAddress(textField(1)->text().toStdString()); }

QLabel* Calc12ViewControllerSub2IPAD::knob(int i) const {
    QLabel* k = i >= 0 && i < 10 ? knobs_[size_t(i)] : nullptr;
    return k && k->isVisibleTo(holder_) ? k : nullptr;
}

QWidget* Calc12ViewControllerSub2IPAD::tapArea(int i) const {
    QPushButton* t = i >= 0 && i < 10 ? taps_[size_t(i)] : nullptr;
    return t && t->isVisibleTo(holder_) ? t : nullptr;
}

void Calc12ViewControllerSub2IPAD::setAddress(int64_t a) {
    writeField(1, {.text = QString::number(a), .value = double(a)});
    doCalculation();
}

void Calc12ViewControllerSub2IPAD::buttonClicked(int i) { setAddress(numbers::toggleSwitch(std::max<int64_t>(0, address()), i)); }

void Calc12ViewControllerSub2IPAD::segmentClicked(int row, int segment) {
    setAddress(numbers::stepAddress(address(), numbers::stepOfSegment(row, segment)));
}

namespace {
const QString kSwitchBase = QStringLiteral("Calc12_sub02_pic01"), kKnob = QStringLiteral("Calc12_sub02_pic02");
}  // namespace

void Calc12ViewControllerSub2IPAD::decodePicturesAhead() const {
    CalculatorScreen::decodePicturesAhead();
    for (const QString& name : {kSwitchBase, kKnob}) ohm::Resources::decodeAhead(name, {});
}

// The switch's pictures and buttons are made once; a key moves the knobs
// and sets the value's line.
void Calc12ViewControllerSub2IPAD::buildSwitch() {
    auto* base = new QLabel(holder_);
    base->setObjectName("dipBase");
    base->setProperty("tag", kDrawnTag);
    base->setScaledContents(true);
    base->setPixmap(QPixmap::fromImage(ohm::Resources::image(kSwitchBase)));
    base_ = base;

    valueLabel_ = new QLabel(holder_);
    valueLabel_->setObjectName("valueLabel");
    valueLabel_->setProperty("tag", kDrawnTag);
    QFont f = valueLabel_->font();
    f.setPointSizeF(ohm::DeviceProfile::current().isPhone() ? 14 : 16);
    valueLabel_->setFont(f);

    const QPixmap knobPicture = QPixmap::fromImage(ohm::Resources::image(kKnob));
    for (int i = 0; i < 10; ++i) {
        auto* k = new QLabel(holder_);
        k->setObjectName(QStringLiteral("knob%1").arg(i));
        k->setProperty("tag", kDrawnTag);
        k->setScaledContents(true);
        k->setPixmap(knobPicture);
        knobs_[size_t(i)] = k;
        auto* tap = new QPushButton(holder_);
        tap->setObjectName(QStringLiteral("tapArea%1").arg(i));
        tap->setProperty("tag", i);
        tap->setFlat(true);
        tap->setFocusPolicy(Qt::NoFocus);
        tap->setStyleSheet("QPushButton { background: transparent; border: none; }");
        tap->setCursor(Qt::PointingHandCursor);
        connect(tap, &QPushButton::clicked, this, [this, i] { buttonClicked(i); });
        taps_[size_t(i)] = tap;
    }
}

void Calc12ViewControllerSub2IPAD::doCalculation() {
    if (!holder_) return;
    int64_t a = address();
    if (a < 0) {
        // a damaged or loaded negative text: shown and kept as 0
        a = 0;
        writeField(1, {.text = "0", .value = 0});
    }
    if (!base_) buildSwitch();
    const double s = scale();
    const bool dark = ohm::AppState::useDarkMode();
    const bool valid = numbers::addressValid(a);

    base_->setGeometry(0, 0, int(600 * s), int(224 * s));
    base_->show();
    valueLabel_->setGeometry(0, int(224 * s) + 10, int(600 * s), 30);
    if (valid) {
        valueLabel_->setText(LangText{"Binary Value", "Binärer Wert"}.text() + ": " +
                             QString::fromStdString(numbers::convertDECtoBIN(std::to_string(a))) + "b");
    } else {
        valueLabel_->setText(LangText{"Value out of Range!", "Wert außerhalb des Bereichs!"}.text());
    }
    // Its colour by the palette: a style sheet, changed by every key that
    // crosses the end of the range, had the label polished anew each time.
    QPalette pal = valueLabel_->palette();
    pal.setColor(QPalette::WindowText, !valid ? QColor(Qt::red) : dark ? QColor(Qt::white) : QColor(Qt::black));
    valueLabel_->setPalette(pal);
    valueLabel_->show();

    for (int i = 0; i < 10; ++i) {
        const bool on = (a >> i) & 1;
        const int x = int((16 + 53.25 * i) * s);
        QLabel* k = knobs_[size_t(i)];
        QPushButton* tap = taps_[size_t(i)];
        k->setProperty("on", on);
        k->setGeometry(x, int((20 + (on ? 0 : 90)) * s), int(49 * s), int(75 * s));
        tap->setGeometry(x, int(20 * s), int(49 * s), int(170 * s));
        k->setVisible(valid);
        tap->setVisible(valid);
    }
}

OHM_SCREEN(Calc12ViewControllerSub2IPAD, 12, 2);
