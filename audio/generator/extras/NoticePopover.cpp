#include "audio/generator/extras/NoticePopover.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "audio/generator/extras/ExtrasStrings.h"
#include "audio/generator/extras/formulas/GeneratorExtrasFormulas.h"
#include "core/services/GradientLayers.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/Settings.h"
#include "platform/ui/Slider.h"
#include "platform/ui/PageKit.h"

using ExtrasStrings::text;

namespace {
using ohm::PageKit::dark;

const char* headingKey(int type, int index) {
    static const char* repeat[] = {"repeatModeIsOffText", "repeatModeIsOnText", "sirenModeIsOnText"};
    static const char* output[] = {"bothChannelsEnabledText", "leftChannelEnabledText", "rightChannelEnabledText"};
    if (index < 0 || index > 2) return nullptr;
    return type == 0 ? repeat[index] : output[index];
}
}  // namespace

WYNotificationPopoverViewController::WYNotificationPopoverViewController(int type, int index, QSize popoverSize,
                                                                         QWidget* parent)
    : QWidget(parent), type_(type == 1 ? 1 : 0) {
    setObjectName("noticePopover");
    setFixedSize(popoverSize);
    setAttribute(Qt::WA_StyledBackground, true);
    RadialGradiantView layer;
    layer.setFrame(QRectF(QPointF(0, 0), QSizeF(popoverSize)));
    setPatternBackground(this, RadialGradiantView::imageFromLayer(layer));
    setStyleSheet(QString("#noticePopover { border: 2px solid white; border-radius: 5px; } QLabel { color: %1; }")
                      .arg(dark() ? "white" : "black"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(10, 0, 10, 4);
    heading_ = new QLabel(this);
    heading_->setObjectName("noticeHeading");
    heading_->setAlignment(Qt::AlignCenter);
    heading_->setWordWrap(true);
    if (const char* k = headingKey(type_, index)) heading_->setText(text(k));
    v->addWidget(heading_, 1);
    installEventFilter(this);

    if (type_ == 1) {
        auto* title = new QLabel(text("balanceText"), this);
        title->setAlignment(Qt::AlignCenter);
        title->setStyleSheet("font-weight: bold;");
        v->addWidget(title);
        auto* ends = new QHBoxLayout;
        ends->addWidget(new QLabel(text("leftText"), this));
        balanceLabel_ = new QLabel(this);
        balanceLabel_->setObjectName("balanceLabel");
        balanceLabel_->setAlignment(Qt::AlignCenter);
        ends->addWidget(balanceLabel_, 1);
        auto* r = new QLabel(text("rightText"), this);
        r->setAlignment(Qt::AlignRight);
        ends->addWidget(r);
        v->addLayout(ends);
        slider_ = new ohm::Slider(this);
        slider_->setObjectName("balanceSlider");
        slider_->setMinimumValue(-1.0);
        slider_->setMaximumValue(1.0);
        const float b = BalanceRules::usable(float(ohm::settings().get(ohm::Key::QovAppBalanceValue)));
        setSlider(b);
        if (b != 0.0f) balanceLabel_->setText(QString::asprintf("%.1f", double(b)));
        connect(slider_, &ohm::Slider::valueChanged, this, [this](double x) {
            if (!setting_) balanceSliderChanged(float(x));
        });
        v->addWidget(slider_);
        auto* presets = new QHBoxLayout;
        const QString look = QString("QPushButton { color: %1; border: none; font-size: 12px; }")
                                 .arg(dark() ? "rgb(71, 196, 255)" : "rgb(0, 122, 255)");
        const char* titles[] = {"-1.0", "0.0", "1.0"};
        for (int tag = 0; tag < 3; ++tag) {
            auto* b = new QPushButton(titles[tag], this);
            b->setObjectName(QString("balancePreset%1").arg(tag));
            b->setFixedSize(30, 30);
            b->setStyleSheet(look);
            presets_[tag] = b;
            connect(b, &QPushButton::clicked, this, [this, tag] { buttonPressed(tag); });
            if (tag) presets->addStretch(1);
            presets->addWidget(b);
            // A touch on any control of the popover keeps it open.
            b->installEventFilter(this);
        }
        slider_->installEventFilter(this);
        v->addLayout(presets);
    }
    timer_ = new ohm::ScreenTimer(this, [this] {
        if (closePopupAction) closePopupAction(this);
    });
    timer_->start(type_ == 1 ? 2.5 : 1.5, false);
}

bool WYNotificationPopoverViewController::isCountingDown() const { return timer_->isActive(); }

float WYNotificationPopoverViewController::balance() const { return slider_ ? float(slider_->value()) : 0.0f; }

void WYNotificationPopoverViewController::setSlider(float v) {
    setting_ = true;
    slider_->setValue(double(v));
    setting_ = false;
}

void WYNotificationPopoverViewController::stopTimer() { timer_->stop(); }

bool WYNotificationPopoverViewController::eventFilter(QObject* o, QEvent* e) {
    if (type_ == 1 && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::TouchBegin)) stopTimer();
    return QWidget::eventFilter(o, e);
}

void WYNotificationPopoverViewController::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    timer_->stop();
}

void WYNotificationPopoverViewController::updateBalanceLabelAndText() {
    float v = balance();
    balanceLabel_->setText(QString::asprintf("%.1f", double(v)));
    if (BalanceRules::snapped(v) == 0.0f) {
        v = 0.0f;
        setSlider(0.0f);
        balanceLabel_->clear();
    }
    ohm::settings().set(ohm::Key::QovAppBalanceValue, v);
    const QString h = text(v == -1.0f ? "leftChannelEnabledText" : v == 1.0f ? "rightChannelEnabledText"
                                                                              : "bothChannelsEnabledText");
    if (heading_->text() != h) heading_->setText(h);
}

void WYNotificationPopoverViewController::balanceSliderChanged(float v) {
    if (!slider_) return;
    setSlider(BalanceRules::usable(v));
    updateBalanceLabelAndText();
    stopTimer();
    if (returnBalanceValue) returnBalanceValue(this, balance());
}

void WYNotificationPopoverViewController::buttonPressed(int tag) {
    if (!slider_ || tag < 0 || tag > 2) return;
    setSlider(tag == 0 ? -1.0f : tag == 1 ? 0.0f : 1.0f);
    ohm::settings().set(ohm::Key::QovAppBalanceValue, balance());
    updateBalanceLabelAndText();
    stopTimer();
    if (returnBalanceValue) returnBalanceValue(this, balance());
}

// ---- indicator ---------------------------------------------------------------------

BalancedLinesViewHelper::BalancedLinesViewHelper(double balance, QWidget* parent) : QWidget(parent), balance_(balance) {
    setObjectName("balanceIndicator");
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    updateWithBalance(balance);
}

void BalancedLinesViewHelper::updateWithBalance(double b) {
    balance_ = b;
    update();
}

int BalancedLinesViewHelper::lineX() const { return BalanceRules::indicatorX(balance_, width()); }

void BalancedLinesViewHelper::resizeEvent(QResizeEvent*) { update(); }

void BalancedLinesViewHelper::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor c = ohm::settings().get(ohm::Key::UseDarkMode) ? Qt::white : Qt::black;
    p.fillRect(QRect(0, height() / 2, width(), 1), c);
    p.fillRect(QRect(lineX(), 0, 1, height()), c);
}
