#include "tools/frequency/CutOffScreen.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>

#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "tools/frequency/FilterView.h"
#include "tools/frequency/formulas/FrequencyFormulas.h"

namespace {

ScreenDecl declare() {
    ScreenDecl s;
    s.prefix = "C6S1";
    s.heading = {"Cut-Off Frequency", "Grenzfrequenz eines RC Filters"};
    FieldDecl r = FieldDecl::component(KeyboardClass::Resistor, "R", 1);
    FieldDecl c = FieldDecl::component(KeyboardClass::Capacitor, "C", 3);
    r.tolerance = c.tolerance = true;  // the example writes the preferred tolerance, unused here
    s.fields = {r, c};
    s.results = {{Quantity::Frequency, {"Cut-Off Frequency f<sub>C</sub>", "Grenzfrequenz f<sub>C</sub>"}},
                 {Quantity::Time, {"Time Constant τ", "Zeitkonstante τ"}}};
    s.example = {{.dVal = "220", .dUnit = "Ω", .rVal = 220, .rUnit = "Ω", .eVal2 = "100-1000", .dF = 100, .rF = 1, .sndVal = 4},
                 {.dVal = "47", .dUnit = "nF", .rVal = 4.7e-8, .rUnit = "nF", .eVal2 = "10-100", .dF = 10, .rF = 1e-9, .sndVal = 8}};
    s.pictures = {{.name = "Calc6_sub01_pic01", .resistors = true},
                  {.name = "Calc6_sub01_pic02", .resistors = true},
                  {.name = "Calc6_sub01_pic03"}};
    return s;
}

// A press on it shrinks the enlarged curve.
class OutsideArea : public QWidget {
public:
    std::function<void()> onPress;
    using QWidget::QWidget;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (onPress) onPress();
        e->accept();
    }
};

}  // namespace

Calc6ViewControllerSub1IPAD::Calc6ViewControllerSub1IPAD(QWidget* parent) : CalculatorScreen(declare(), parent) {}

void Calc6ViewControllerSub1IPAD::viewDidLoad() {
    CalculatorScreen::viewDidLoad();
    const bool phone = ohm::DeviceProfile::current().isPhone();
    auto* row = phone ? static_cast<QBoxLayout*>(new QVBoxLayout) : new QHBoxLayout;
    const QColor tint = ohm::AppState::useDarkMode() ? QColor::fromRgbF(0.2, 0.6, 1.0) : QColor(0, 122, 255);
    auto column = [&](bool low, FilterView*& view, QPushButton*& button, int tag) {
        auto* v = new QVBoxLayout;
        auto* caption = new QLabel(low ? Lang::text("Low-Pass Filter", "Tiefpass Filter")
                                       : Lang::text("High-Pass Filter", "Hochpass Filter"), this);
        caption->setObjectName(low ? "tLabel0" : "tLabel1");
        view = new FilterView(this);
        view->setObjectName(low ? "filterViewLP" : "filterViewHP");
        view->setIsLowPass(low);
        view->setupFilterView();
        button = new QPushButton(Lang::text("Enlarge", "Vergrößern"), this);
        button->setObjectName(QStringLiteral("enlargeButton%1").arg(tag));
        button->setFlat(true);
        button->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; }").arg(tint.name()));
        connect(button, &QPushButton::clicked, this, [this, tag] { enlargeButtonTapped(tag); });
        v->addWidget(caption);
        v->addWidget(view);
        v->addWidget(button, 0, Qt::AlignRight);
        row->addLayout(v);
    };
    column(true, lp_, enlargeLP_, 0);
    column(false, hp_, enlargeHP_, 1);
    extraArea()->addLayout(row);

    outside_ = new OutsideArea(this);
    outside_->setObjectName("outsideArea");
    static_cast<OutsideArea*>(outside_)->onPress = [this] { touchOutside(); };
    outside_->hide();
    big_ = new FilterView(this);
    big_->setObjectName("enlargedFilterView");
    big_->setupFilterView();
    big_->setAutoFillBackground(true);
    big_->hide();
    animation_ = new QPropertyAnimation(big_, "geometry", this);
    animation_->setDuration(300);
    doCalculation();
}

void Calc6ViewControllerSub1IPAD::doCalculation() {
    const double r = value(1), c = value(2);
    for (FilterView* v : {lp_, hp_, big_}) {
        if (!v) continue;
        v->setValues(r, c);
    }
    const auto k = FrequencyFormulas::cutOff(r, c);
    setResult(0, k.fc);
    setResult(1, k.tau);
}

void Calc6ViewControllerSub1IPAD::enlargeButtonTapped(int tag) {
    if (!lp_ || !big_) return;
    if (active_) {
        shrink(true);
        return;
    }
    FilterView* source = tag == 0 ? lp_ : tag == 1 ? hp_ : nullptr;
    if (!source) return;
    active_ = source;
    original_ = QRect(source->mapTo(this, QPoint(0, 0)), source->size());
    big_->setR(source->R());
    big_->setC(source->C());
    big_->setIsLowPass(source->isLowPass());
    QPalette pal = big_->palette();
    pal.setColor(QPalette::Window, ohm::AppState::useDarkMode() ? Qt::black : Qt::white);
    big_->setPalette(pal);
    outside_->setGeometry(rect());
    outside_->show();
    outside_->raise();
    big_->setGeometry(original_);
    big_->show();
    big_->raise();
    // The phone takes the screen's width from its left edge; the pad 640
    // points centred on the screen, the height scaled alike.
    const bool phone = ohm::DeviceProfile::current().isPhone();
    const int a = std::min(phone ? width() : 640, std::max(width(), 1));
    const double k = double(a) / std::max(1, original_.width());
    const int h = int(std::lround(original_.height() * k));
    const QRect target = phone ? QRect(0, original_.y(), a, h) : QRect((width() - a) / 2, (height() - h) / 2, a, h);
    animation_->stop();
    animation_->setStartValue(original_);
    animation_->setEndValue(target);
    animation_->start();
}

void Calc6ViewControllerSub1IPAD::touchOutside() {
    if (active_) shrink(true);
}

void Calc6ViewControllerSub1IPAD::shrink(bool animated) {
    active_ = nullptr;
    outside_->hide();
    animation_->stop();
    if (!animated) {
        big_->hide();
        return;
    }
    animation_->setStartValue(big_->geometry());
    animation_->setEndValue(original_);
    QObject::connect(animation_, &QPropertyAnimation::finished, big_, [this] {
        if (!active_) big_->hide();
    }, Qt::SingleShotConnection);
    animation_->start();
}

void Calc6ViewControllerSub1IPAD::viewWillDisappear(bool animated) {
    CalculatorScreen::viewWillDisappear(animated);
    if (active_ || (big_ && big_->isVisible())) shrink(false);
}

void Calc6ViewControllerSub1IPAD::resizeEvent(QResizeEvent* e) {
    CalculatorScreen::resizeEvent(e);
    // The layout moves the curves: an enlarged copy would point at an old place.
    if (active_ || (big_ && big_->isVisible())) shrink(false);
}

OHM_SCREEN(Calc6ViewControllerSub1IPAD, 6, 1);
