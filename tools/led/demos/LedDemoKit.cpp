#include "tools/led/demos/LedDemoKit.h"

#include <QHideEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/keyboards/InvertImage.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Resources.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/ClickableLabel.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/ZoomOverlay.h"
#include "tools/timer555/Timer555Led.h"
#include "platform/store/Settings.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/SharedIcons.h"

namespace LedDemo {

namespace {
using PictureLabel = ohm::ClickableLabel;
}  // namespace

void showLED(QLabel* led, bool on) {
    if (!led) return;
    // The 555 screens' LED: the same pictures, set only when it changes.
    Timer555Led::show(led, on);
    led->setProperty("lit", on);
}

namespace {
constexpr const char* kSwitchOn = "Calc33_sub02_pic02";
constexpr const char* kSwitchOff = "Calc33_sub02_pic03";

ohm::Resources::Variant variantOf(bool resistors, bool letter) {
    ohm::Resources::Variant variant;
    variant.usSymbol = resistors && ohm::settings().get(ohm::Key::ResistorSymbolType) == "US";
    if (letter) variant.voltageLetter = ohm::settings().get(ohm::Key::VoltageCharacterType) == "V" ? 'v' : 'u';
    return variant;
}
}  // namespace

void ledAhead() { Timer555Led::decodeAhead(); }

void switchAhead() {
    for (const char* name : {kSwitchOn, kSwitchOff}) ohm::Resources::decodeAhead(QString::fromLatin1(name), {});
}

QImage switchImage(bool on) {
    static const QImage onImage = ohm::Resources::image(kSwitchOn);
    static const QImage offImage = ohm::Resources::image(kSwitchOff);
    QImage img = on ? onImage : offImage;
    // The dark appearance draws the switch in one colour: green on, red off.
    if (ohm::AppState::useDarkMode() && !img.isNull())
        img = ohm::ImageOps::tinted(img, on ? QColor::fromRgbF(0.0157, 0.9569, 0.0) : QColor(255, 59, 48));
    return img;
}

void showSwitch(QAbstractButton* button, bool on) {
    if (!button) return;
    // A new icon for the same switch is a new picture for the style to scale
    // and keep: only a change of state or appearance sets one.
    const bool dark = ohm::AppState::useDarkMode();
    if (const QVariant was = button->property("on"); was.isValid() && was.toBool() == on &&
                                                      button->property("onDark").toBool() == dark && !button->icon().isNull())
        return;
    button->setIcon(ohm::SharedIcons::ofPicture(switchImage(on)));
    button->setProperty("on", on);
    button->setProperty("onDark", dark);
}

// ---- Touch pad --------------------------------------------------------------

TouchPad::TouchPad(QWidget* parent) : QPushButton(parent) {
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // Dragged off: QAbstractButton reports it as released.
    connect(this, &QPushButton::released, this, [this] {
        if (!isDown()) end();
    });
}

void TouchPad::mousePressEvent(QMouseEvent* e) {
    QPushButton::mousePressEvent(e);
    if (e->button() == Qt::LeftButton) held_ = true;
}

void TouchPad::mouseReleaseEvent(QMouseEvent* e) {
    const bool inside = rect().contains(e->position().toPoint());
    const bool wasHeld = held_;
    QPushButton::mouseReleaseEvent(e);
    if (e->button() != Qt::LeftButton) return;
    if (wasHeld && inside) emit tapped();
    end();
}

bool TouchPad::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::UngrabMouse:
    case QEvent::TouchCancel:
    case QEvent::WindowDeactivate:
        end();
        break;
    case QEvent::EnabledChange:
        if (!isEnabled()) end();
        break;
    default:
        break;
    }
    return QPushButton::event(e);
}

void TouchPad::hideEvent(QHideEvent* e) {
    QPushButton::hideEvent(e);
    end();
}

void TouchPad::end() {
    const bool was = held_;
    held_ = false;
    if (isDown()) setDown(false);
    if (was) emit pressEnded();
}

// ---- Page ---------------------------------------------------------------------

DemoPage::DemoPage(QWidget* parent) : ohm::ViewController(parent) {}

double DemoPage::pictureRoom(int perRow) {
    const auto& p = ohm::DeviceProfile::current();
    // Within the page's width, a scroll bar's room kept.
    const int page = p.pageWidth() - 14;
    if (p.isPhone()) return std::max(160, page - 16);
    return std::clamp((page - 32) / std::max(1, perRow) - 8, 160, 600);
}

void DemoPage::buildPage(const QString& heading) {
    const ohm::PageKit::ScrollingPage p = ohm::PageKit::scrollingPage(this, true);
    QWidget* page = p.page;
    body_ = p.rows;
    heading_ = ohm::PageKit::heading(heading, page);
    body_->addWidget(heading_);
    if (ohm::AppState::useDarkMode()) page->setStyleSheet("QLabel { color: white; }");
}

QLabel* DemoPage::addSubHeading(QBoxLayout* into, const QString& text) {
    auto* l = new QLabel(text);
    QFont f = l->font();
    f.setPointSizeF(f.pointSizeF() * 1.2);
    l->setFont(f);
    into->addWidget(l);
    return l;
}

void DemoPage::pictureAhead(const PictureName& p) {
    ohm::Resources::decodeAhead(QString::fromLatin1(p.name), variantOf(p.resistors, p.letter));
}

Picture DemoPage::addPicture(QBoxLayout* into, const QString& name, double w, double h, bool resistors, bool letter,
                             bool capture, bool asIs, double width) {
    QImage img = ohm::Resources::image(name, variantOf(resistors, letter));
    if (!img.isNull() && !asIs && ohm::AppState::useDarkMode()) img = InvertImage::inverseColor(img);
    const double room = width > 0 ? width : pictureRoom(1);
    const double scale = std::min(1.0, room / w);
    const QSize size(int(std::lround(w * scale)), int(std::lround(h * scale)));
    auto* pic = new PictureLabel;
    pic->setObjectName(name);
    pic->setFixedSize(size);
    pic->setProperty("image", img);
    pic->setProperty("tag", capture ? 100 : 0);
    // A missing picture leaves its place empty.
    if (!img.isNull())
        pic->setPixmap(QPixmap::fromImage(img.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    pic->onClick = [this, pic, capture] { zoom(pic, capture); };
    pic->setCursor(Qt::PointingHandCursor);
    into->addWidget(pic, 0, Qt::AlignLeft | Qt::AlignTop);
    Picture p{pic, scale};
    pictures_.push_back(p);
    return p;
}

void DemoPage::place(const Picture& pic, QWidget* w, LedDemoPictures::Pt at, double width, double height) {
    if (!pic.label || !w) return;
    w->setParent(pic.label);
    const int ww = std::max(1, int(std::lround(width * pic.scale))), hh = std::max(1, int(std::lround(height * pic.scale)));
    w->setGeometry(int(std::lround(at.x * pic.scale - ww / 2.0)), int(std::lround(at.y * pic.scale - hh / 2.0)), ww, hh);
    w->show();
}

QLabel* DemoPage::addLED(const Picture& pic, LedDemoPictures::Pt at) {
    auto* led = new QLabel;
    led->setScaledContents(true);
    led->setAttribute(Qt::WA_TransparentForMouseEvents);
    place(pic, led, at, 30, 30);
    showLED(led, false);
    return led;
}

void DemoPage::zoom(QLabel* picture, bool capture) {
    if (!picture) return;
    const QColor ground = ohm::PageKit::zoomGround();
    const QImage drawn = picture->property("image").value<QImage>();
    QImage img = ohm::ImageOps::fillTransparency(drawn, ground);
    // A circuit with LEDs and switches over it zooms as it is shown.
    if (capture) img = ohm::ImageOps::zoomedWithChildren(picture, drawn, ground);
    ohm::PageKit::zoom(this, img);
}

}  // namespace LedDemo
