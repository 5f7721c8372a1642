#include "audio/generator/extras/BpmPopover.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

#include "audio/generator/extras/ExtrasStrings.h"
#include "audio/generator/single/SinglePageParts.h"
#include "audio/generator/extras/formulas/GeneratorExtrasFormulas.h"
#include "core/keyboards/MainKeyboard.h"
#include "core/services/GradientLayers.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/Settings.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"
#include "platform/ui/PageKit.h"

namespace {
using ohm::PageKit::dark;
QString accent() { return dark() ? "rgb(71, 196, 255)" : "rgb(0, 122, 255)"; }
QString plain() { return dark() ? "white" : "black"; }
int64_t intOf(const QString& t) { return BpmRules::integerOfText(t.toStdString()); }
double doubleOf(const QString& t) { return BpmRules::doubleOfText(t.toStdString()); }
}  // namespace

bool& WYBPMButtonPopoverViewController::bpmPopoverIsOpen() {
    static bool open = false;
    return open;
}

WYBPMButtonPopoverViewController::WYBPMButtonPopoverViewController(QSize popoverSize, QWidget* parent)
    : QWidget(parent), size_(popoverSize) {
    setObjectName("bpmPopover");
    setFixedSize(size_);
    const bool pad = ohm::DeviceProfile::current().isPad();
    const double s = pad ? 1.4 : 1.0;
    setAttribute(Qt::WA_StyledBackground, true);
    RadialGradiantView layer;
    layer.setFrame(QRectF(QPointF(0, 0), QSizeF(size_)));
    setPatternBackground(this, RadialGradiantView::imageFromLayer(layer));
    setStyleSheet(QString("#bpmPopover { border: 2px solid white; } QLabel { color: %1; }").arg(plain()));

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(10, 3, 10, 10);
    auto* title = new QPushButton(this);
    title->setObjectName("bpmTitleButton");
    title->setFlat(true);
    title->setCursor(Qt::PointingHandCursor);
    auto* tl = new QHBoxLayout(title);
    tl->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QLabel(ExtrasStrings::text("enterBPMText"), title);
    heading->setAlignment(Qt::AlignCenter);
    heading->setStyleSheet(QString("font-weight: bold; font-size: %1px;").arg(int(16 * s)));
    auto* x = new QLabel("X", title);
    x->setStyleSheet(QString("font-size: %1px;").arg(int(20 * s)));
    tl->addWidget(heading, 1);
    tl->addWidget(x);
    title->setMinimumHeight(int(20 * s) + 4);
    connect(title, &QPushButton::clicked, this, [this] {
        if (exitBPMButtonClicked) exitBPMButtonClicked(this);
    });
    v->addWidget(title);

    auto* hint = new QLabel(QString("%1: 1 - %2").arg(ExtrasStrings::text("enterBPMValueWithinRangeText")).arg(600), this);
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    v->addWidget(hint);

    auto* fieldRow = new QHBoxLayout;
    field_ = new ohm::TextField(this);
    field_->setObjectName("bpmField");
    field_->setFixedSize(150, 30);
    field_->setClearButtonShown(true);
    fieldRow->addStretch(1);
    fieldRow->addWidget(field_);
    fieldRow->addSpacing(5);
    auto* unit = new QLabel("BPM", this);
    unit->setFixedWidth(60);
    fieldRow->addWidget(unit);
    fieldRow->addStretch(1);
    v->addLayout(fieldRow);
    if (!ohm::AppState::macMode()) {
        keyboard_ = new MainKeyboard(this);
        keyboard_->hide();
        keyboard_->setUnits(QStringList(9, " "), QString());
        keyboard_->setTextView(field_);
    }

    // Range repair of the stored tempo before anything shows it.
    int64_t stored = ohm::settings().get(ohm::Key::QovAppBMPIntegerValue);
    if (stored <= 1 || stored > 600) {
        stored = 1;
        ohm::settings().set(ohm::Key::QovAppBMPIntegerValue, 1);
    }
    field_->setText(QString::number(stored));

    auto* switchRow = new QHBoxLayout;
    switch_ = new ohm::Switch(this);
    switch_->setObjectName("bpmSwitch");
    switch_->setOn(ohm::settings().get(ohm::Key::QovAppBPMSwitch));
    stateLabel_ = new QLabel(this);
    stateLabel_->setObjectName("bpmStateLabel");
    switchRow->addWidget(switch_);
    switchRow->addWidget(stateLabel_, 1);
    v->addLayout(switchRow);
    connect(switch_, &ohm::Switch::valueChanged, this, [this](bool) { toggleBPMSwitch(); });

    auto* fine = new QLabel(ExtrasStrings::text("fineTuneText"), this);
    fine->setAlignment(Qt::AlignCenter);
    fine->setStyleSheet("font-weight: bold;");
    v->addWidget(fine);

    auto* buttons = new QHBoxLayout;
    const QString look = QString("QPushButton { color: %1; border: 1px solid %1; border-radius: 2px; font-size: 27px; }")
                             .arg(accent());
    minus_ = new QPushButton(QString::fromUtf8("–"), this);
    plus_ = new QPushButton("+", this);
    minus_->setObjectName("bpmMinusButton");
    plus_->setObjectName("bpmPlusButton");
    buttons->addStretch(1);
    for (auto [b, tag] : {std::pair{minus_, 0}, {plus_, 1}}) {
        b->setFixedSize(80, 40);
        b->setStyleSheet(look);
        buttons->addWidget(b);
        buttons->addStretch(1);
        connect(b, &QPushButton::pressed, this, [this, tag = tag] { touchDown(tag); });
        // Qt reports the release before the click: the release ends the
        // repeat wherever it happens, the click (inside only) adds a step.
        connect(b, &QPushButton::released, this, [this] { stopRepeat(); });
        // A release outside the button or a cancelled touch ends it as well.
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, [this, tag = tag] { bpmPlusMinusButtonHelperForTag(tag); });
    }
    v->addLayout(buttons);

    slider_ = new ohm::Slider(this);
    slider_->setObjectName("bpmSlider");
    slider_->setMinimumValue(1);
    slider_->setMaximumValue(600);
    slider_->setValue(doubleOf(field_->text()));
    v->addWidget(slider_);
    connect(slider_, &ohm::Slider::valueChanged, this, [this](double x) { bpmSliderAction(x); });

    repeatTimer_ = new ohm::ScreenTimer(this, [this] { repeatTick(); });
    sliderTimer_ = new ohm::ScreenTimer(this, [this] { sliderTimerTick(); });
    connect(field_, &ohm::TextField::editingChanged, this, [this] { editingChanged(); });
    connect(field_, &ohm::TextField::editingDidBegin, this, [this] { lastValid_ = ohm::settings().get(ohm::Key::QovAppBMPIntegerValue); });
    connect(field_, &QLineEdit::returnPressed, this, [this] { settle(true); });
    connect(field_, &ohm::TextField::editingDidEnd, this, [this] { settle(isVisible()); });
    lastValid_ = stored;
    updateBPMSwitchText();
}

WYBPMButtonPopoverViewController::~WYBPMButtonPopoverViewController() = default;

void WYBPMButtonPopoverViewController::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    bpmPopoverIsOpen() = true;
    field_->becomeFirstResponder();
}

void WYBPMButtonPopoverViewController::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // Nothing repeats or settles after the popover went.
    stopRepeat();
    sliderTimer_->stop();
    settle(false);
    if (field_->text().isEmpty()) {
        ohm::settings().set(ohm::Key::QovAppBMPIntegerValue, 1);
        report(1.0f);
    }
}

bool WYBPMButtonPopoverViewController::eventFilter(QObject* o, QEvent* e) {
    if ((o == minus_ || o == plus_) &&
        (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::TouchCancel || e->type() == QEvent::Hide ||
         e->type() == QEvent::EnabledChange))
        stopRepeat();
    return QWidget::eventFilter(o, e);
}

void WYBPMButtonPopoverViewController::report(float tempo) {
    if (updateBPMValue) updateBPMValue(this, tempo);
}

void WYBPMButtonPopoverViewController::updateBPMSwitchText() {
    stateLabel_->setText(ExtrasStrings::text(ohm::settings().get(ohm::Key::QovAppBPMSwitch) ? "switchBPMCurrentlyOnText"
                                                                                     : "switchBPMCurrentlyOffText"));
}

void WYBPMButtonPopoverViewController::bpmPlusMinusButtonHelperForTag(int tag) {
    const auto next = BpmRules::step(intOf(field_->text()), tag == 1);
    if (!next) return;
    field_->setText(QString::number(*next));
    field_->setStyleSheet(QString());
    lastValid_ = *next;
    ohm::settings().set(ohm::Key::QovAppBMPIntegerValue, *next);
    settingSlider_ = true;
    slider_->setValue(*next);
    settingSlider_ = false;
    report(float(*next));
}

void WYBPMButtonPopoverViewController::touchDown(int tag) {
    repeatTag_ = tag;
    interval_ = BpmRules::firstHoldInterval;
    repeatTimer_->setMinimumInterval(1);
    repeatTimer_->start(interval_, false);
}

void WYBPMButtonPopoverViewController::repeatTick() {
    bpmPlusMinusButtonHelperForTag(repeatTag_);
    interval_ = BpmRules::nextHoldInterval(interval_);
    repeatTimer_->start(interval_, false);
}

void WYBPMButtonPopoverViewController::stopRepeat() { repeatTimer_->stop(); }

bool WYBPMButtonPopoverViewController::isRepeating() const { return repeatTimer_->isActive(); }

void WYBPMButtonPopoverViewController::bpmSliderAction(double x) {
    if (settingSlider_) return;
    const int64_t r = int64_t(x);
    field_->setText(QString::number(r));
    field_->setStyleSheet(QString());
    lastValid_ = r;
    ohm::settings().set(ohm::Key::QovAppBMPIntegerValue, r);
    sliderTimer_->start(0.1, false);
}

void WYBPMButtonPopoverViewController::sliderTimerTick() {
    // Heard once the finger has left the slider.
    if (auto* q = slider_->findChild<QSlider*>(); q && q->isSliderDown()) {
        sliderTimer_->start(0.1, false);
        return;
    }
    report(float(doubleOf(field_->text())));
}

// The typed tempo, none while the text is blank or unreadable, 0 when out of range.
std::optional<int64_t> WYBPMButtonPopoverViewController::typedTempo(double* typed) const {
    *typed = doubleOf(field_->text());
    if (field_->text().trimmed().isEmpty()) return std::nullopt;
    if (ohm::AppState::macMode()) {
        // Read whole on the system keyboard.
        *typed = SinglePage::readNumber(field_->text(), "");
        if (!std::isfinite(*typed)) return std::nullopt;
    }
    const int64_t r = !ohm::AppState::macMode() ? intOf(field_->text()) : int64_t(std::floor(*typed));
    return r < 1 || r > 600 ? 0 : r;
}

void WYBPMButtonPopoverViewController::editingChanged() {
    double typed = 0;
    const auto r = typedTempo(&typed);
    // An unreadable or refused text is marked and kept while typing; Return
    // or closing decides.
    const bool unreadable = !r && !field_->text().trimmed().isEmpty();
    field_->setStyleSheet(unreadable || (r && *r == 0) ? QString::fromLatin1(ohm::PageKit::warningSheet()) : QString());
    if (r && *r > 0) {
        ohm::settings().set(ohm::Key::QovAppBMPIntegerValue, *r);
        settingSlider_ = true;
        slider_->setValue(typed);
        settingSlider_ = false;
        report(float(typed));
    }
    updateBPMSwitchText();
}

void WYBPMButtonPopoverViewController::settle(bool tell) {
    double typed = 0;
    const auto r = typedTempo(&typed);
    if (!r) return;
    if (*r > 0) {
        lastValid_ = *r;
        return;
    }
    field_->setText(QString::number(lastValid_));
    field_->setStyleSheet(QString());
    ohm::settings().set(ohm::Key::QovAppBMPIntegerValue, lastValid_);
    settingSlider_ = true;
    slider_->setValue(double(lastValid_));
    settingSlider_ = false;
    report(float(lastValid_));
    if (!tell) return;
    auto* a = new ohm::Alert(ExtrasStrings::text("outOfRangeText"),
                             QString("%1: 1 - %2").arg(ExtrasStrings::text("enterBPMValueWithinRangeText")).arg(600), this);
    a->addButton("OK");
    a->present();
}

void WYBPMButtonPopoverViewController::toggleBPMSwitch() {
    ohm::settings().set(ohm::Key::QovAppBPMSwitch, switch_->isOn());
    updateBPMSwitchText();
    report(float(doubleOf(field_->text())));
}
