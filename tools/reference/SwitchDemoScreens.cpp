#include "tools/reference/SwitchDemoScreens.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QVariantAnimation>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

#include "core/keyboards/InvertImage.h"
#include "core/services/ScreenFactory.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Resources.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Animations.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/PageKit.h"
#include "tools/reference/formulas/ReferenceFormulas.h"

namespace reference {

// ---- state button -------------------------------------------------------------

StateButton::StateButton(const QImage& normal, const QImage& selected, QWidget* parent)
    : QAbstractButton(parent), normal_(normal), selectedImage_(selected) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void StateButton::setSelected(bool s) {
    if (selected_ == s) return;
    selected_ = s;
    update();
}

void StateButton::paintEvent(QPaintEvent*) {
    const QImage& img = shownImage();
    if (img.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), img);
}

// ---- schematic board -----------------------------------------------------------

SchematicBoard::SchematicBoard(QWidget* parent) : QWidget(parent) {
    QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
    p.setHeightForWidth(true);
    setSizePolicy(p);
}

void SchematicBoard::setImage(const QImage& img) {
    image_ = img;
    updateGeometry();
    place();
    update();
}

void SchematicBoard::addOverlay(QWidget* w, const QRectF& r) {
    w->setParent(this);
    overlays_.emplace_back(w, r);
    place();
    w->show();
}

QSize SchematicBoard::sizeHint() const {
    if (image_.isNull()) return {320, 0};
    return {image_.width(), image_.height()};
}

int SchematicBoard::heightForWidth(int w) const {
    if (image_.isNull() || image_.width() <= 0) return 0;
    const double shown = std::min(w, image_.width());
    return int(std::ceil(shown * image_.height() / image_.width()));
}

QRect SchematicBoard::drawnRect() const {
    if (image_.isNull() || image_.width() <= 0) return {};
    double w = std::min(width(), image_.width());
    double h = w * image_.height() / image_.width();
    if (h > height() && h > 0) {
        w *= height() / h;
        h = height();
    }
    return QRect(int((width() - w) / 2), 0, int(w), int(h));
}

void SchematicBoard::place() {
    const QRect d = drawnRect();
    const double s = image_.width() > 0 ? double(d.width()) / image_.width() : 0;
    for (auto& [w, r] : overlays_)
        w->setGeometry(QRectF(d.left() + r.left() * s, d.top() + r.top() * s, r.width() * s, r.height() * s).toRect());
}

void SchematicBoard::paintEvent(QPaintEvent*) {
    if (image_.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(drawnRect(), image_);
}

void SchematicBoard::resizeEvent(QResizeEvent*) {
    // The column gives a height-for-width widget no more than its minimum: ask for what the width needs.
    const int h = heightForWidth(width());
    if (minimumHeight() != h) setMinimumHeight(h);
    place();
}

void SchematicBoard::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && drawnRect().contains(e->pos()) && onClick) onClick();
    QWidget::mouseReleaseEvent(e);
}

// ---- demonstrations ------------------------------------------------------------

namespace {

constexpr const char* kLit = "Calc37_sub5_pic04";
constexpr const char* kDark = "Calc37_sub5_pic05";

// The key of button i, if the demo keeps it.
const ohm::schema::BoolKey* key(SwitchDemo::Kind k, int i) {
    using namespace ohm;
    if (k == SwitchDemo::Kind::TwoWay) return i < 2 ? &Key::Calc37Sub05Buttons[i] : nullptr;
    if (k == SwitchDemo::Kind::ThreeSwitch) return i < 3 ? &Key::Calc37Sub06Buttons[i] : nullptr;
    if (k == SwitchDemo::Kind::Relay) return &Key::Calc37Sub08Button;
    return nullptr;
}

struct Texts {
    Text heading, explanation, hint;
};

const Text kDanger{"DANGER: Be aware of danger when working with high voltages. Home installations should be carried out by qualified "
                   "specialists only.",
                   "VORSICHT: Gefahr beim Arbeiten mit hohen Spannungen! Hausinstallationen sollten nur von qualifizierten Fachleuten "
                   "durchgeführt werden"};

Texts texts(SwitchDemo::Kind k) {
    const Text tapSwitches{"tap on the switches to change their state ...", "Drücke auf die Schalter um deren Zustand zu ändern ..."};
    auto join = [](const Text& a, const Text& b) { return Text{a.en + "\n\n" + b.en, a.de + "\n\n" + b.de}; };
    switch (k) {
    case SwitchDemo::Kind::TwoWay:
        return {{"Multiway Switching (2 switches)", "Wechselschaltung mit 2 Schaltern"},
                join({"This is a typical multiway switching circuit often found in home installations. Two SPDT switches are wired in "
                      "a way so that each switch can turn on/off the lamp independently from the other.",
                      "Dies ist eine typische Wechselschaltung wie sie oft in Haushalten mit Lichtschaltern zum Schalten von Lampen "
                      "verwendet wird. Zwei SPDT Schalter sind so miteinander verbunden, dass jeder Schalter unabhängig vom anderen das "
                      "Licht ein- oder ausschalten kann."},
                     kDanger),
                tapSwitches};
    case SwitchDemo::Kind::ThreeSwitch:
        return {{"Multiway Switching (3 switches)", "Wechselschaltung mit 3 Schaltern"},
                join({"This is a typical multiway switching circuit often found in home installations. Two SPDT switches (3-way) and a "
                      "4-way switch are wired in a way so that each switch can turn on/off the lamp independently from the other.",
                      "Dies ist eine typische Wechselschaltung wie sie oft in Haushalten mit Lichtschaltern zum Schalten von Lampen "
                      "verwendet wird. Zwei SPDT Schalter und ein Kreuzschalter sind so miteinander verbunden, dass jeder Schalter "
                      "unabhängig vom anderen das Licht ein- oder ausschalten kann."},
                     kDanger),
                tapSwitches};
    case SwitchDemo::Kind::Latching:
        return {{"3-way circuit with latching switch", "Tasterschaltung mit Stromstoßschalter (3 Taster)"},
                join({"This is a typical 3-way switching circuit often found in home installations. Three SPST tact switches are "
                      "providing the trigger input to the latching switch. Each of the tact switches can turn on/off the lamp "
                      "independently from the other.",
                      "Dies ist eine typische Tasterschaltung mit Stromstoßschalter wie sie oft in Haushalten mit Lichtschaltern zum "
                      "Schalten von Lampen verwendet wird. Drei SPST Taster sind die Inputs des Stromstoßrelais. Jeder Taster kann "
                      "unabhängig vom anderen das Licht ein- oder ausschalten."},
                     kDanger),
                {"tap on the tact switches to change their state ...", "Drücke auf die Taster um deren Zustand zu ändern ..."}};
    case SwitchDemo::Kind::Relay:
        return {{"Relay Switch", "Relais Schalter"},
                join({"A relay switch circuit can be used to control high-power devices (like motors or lamps) using a low-power control "
                      "signal. The NPN transistor acts as an electronic switch that controls current flow to the relay coil. A small "
                      "current is applied to the base of the transistor. This allows a larger current to flow from the collector to the "
                      "emitter. This larger current energises the relay coil, creates a magnetic field that pulls the relay contacts and "
                      "closes them to power a high-current device.",
                      "Ein Relais-Schaltkreis kann zur Steuerung von Geräten mit hoher Leistung (wie Motoren oder Lampen) unter "
                      "Verwendung eines Steuersignals mit geringer Leistung verwendet werden. Der NPN-Transistor fungiert als "
                      "elektronischer Schalter, der den Stromfluss zur Relaisspule steuert. An der Basis des Transistors wird ein "
                      "kleiner Strom angelegt. Dadurch kann ein größerer Strom vom Kollektor zum Emitter fließen. Dieser größere Strom "
                      "fließt durch das Relais, erzeugt ein Magnetfeld, das die Relaiskontakte anzieht und sie schließt, um ein Gerät mit "
                      "höherem Stromverbrauch zu betreiben."},
                     {"A diode is placed across the relay coil to protect the transistor from voltage spikes generated when the magnetic "
                      "field collapses as the relay is turned off.",
                      "Eine Diode ist parallel zum Relais geschaltet, um den Transistor vor Spannungsspitzen zu schützen, die entstehen, "
                      "wenn das Magnetfeld zusammenbricht, wenn das Relais ausgeschaltet wird."}),
                {"tap on the tact switch to change its state ...", "Drücke auf den Taster um seinen Zustand zu ändern ..."}};
    }
    return {};
}

}  // namespace

SwitchDemo::SwitchDemo(Kind kind, QWidget* parent) : RefPage(parent), kind_(kind) {}

QImage SwitchDemo::part(const QString& name, bool invert) const {
    QImage img = ohm::Resources::image(name);
    // The parts are line drawings like the schematic; in the dark appearance they turn light with it.
    if (invert && ohm::AppState::useDarkMode() && !img.isNull()) img = InvertImage::inverseColor(img);
    return img;
}

// The board, its switches' positions, the lamps and the contact the page
// shows in either state.
void SwitchDemo::decodePicturesAhead() const {
    const bool dark = ohm::AppState::useDarkMode();
    QStringList names{kLit, kDark};
    const QStringList spdt{"Calc37_spdt_left_pos1", "Calc37_spdt_left_pos2", "Calc37_spdt_right_pos1", "Calc37_spdt_right_pos2"};
    const QStringList tact{"Calc37_tact_released", "Calc37_tact_pressed"};
    switch (kind_) {
    case Kind::TwoWay: names << (dark ? "Calc37_sub5_pic01" : "Calc37_sub5_pic06") << spdt; break;
    case Kind::ThreeSwitch:
        names << (dark ? "Calc37_sub6_pic01" : "Calc37_sub6_pic04") << spdt << "Calc37_cross_pos1" << "Calc37_cross_pos2";
        break;
    case Kind::Latching:
        names << (dark ? "Calc37_sub7_pic01" : "Calc37_sub7_pic06") << tact << "Calc37_sub7_pic02" << "Calc37_sub7_pic03";
        break;
    case Kind::Relay:
        ohm::Resources::decodeAhead("Calc37_sub8_pic01", {.usSymbol = ohm::settings().get(ohm::Key::ResistorSymbolType) == "US"});
        names << tact << "Calc37_sub8_pic01_switchON" << "Calc37_sub8_pic01_switchOFF";
        break;
    }
    for (const QString& name : names) ohm::Resources::decodeAhead(name, {});
}

void SwitchDemo::setPicture(QLabel* l, const QString& name, bool invert) {
    if (!l) return;
    const QImage img = part(name, invert);
    l->setProperty("pictureName", name);
    l->setProperty("image", img);
    if (img.isNull()) l->clear();
    else l->setPixmap(QPixmap::fromImage(img));
}

void SwitchDemo::viewDidLoad() {
    const Texts t = texts(kind_);
    buildFrame(t.heading, true);
    const bool dark = ohm::AppState::useDarkMode();
    hint_ = addText(t.hint, "tapOnSwitchView", 16);
    hint_->setAlignment(Qt::AlignHCenter);
    setHintOpacity(1.0);

    board_ = new SchematicBoard(column());
    board_->setObjectName("schematicView");
    columnLayout()->addWidget(board_);
    board_->onClick = [this] { zoom(zoomCapture()); };

    auto addSwitch = [this](const QString& a, const QString& b, QRectF at) {
        auto* s = new StateButton(part(a, true), part(b, true));
        s->setPictureNames(a, b);
        const int index = int(buttons_.size());
        connect(s, &QAbstractButton::clicked, this, [this, index] { buttonPressed(index); });
        board_->addOverlay(s, at);
        buttons_.push_back(s);
    };
    auto addLamp = [this](QRectF at) {
        auto* l = new QLabel;
        l->setScaledContents(true);
        l->setObjectName("lampImageView");
        board_->addOverlay(l, at);
        lamps_.push_back(l);
    };
    switch (kind_) {
    case Kind::TwoWay:
        board_->setImage(ohm::Resources::image(dark ? "Calc37_sub5_pic01" : "Calc37_sub5_pic06"));
        // Both switches start in their first position with the lamp dark: the
        // second one's first position is its lower contact, so the circuit is open.
        addSwitch("Calc37_spdt_left_pos1", "Calc37_spdt_left_pos2", {130, 50, 80, 100});
        addSwitch("Calc37_spdt_right_pos2", "Calc37_spdt_right_pos1", {390, 50, 80, 100});
        addLamp({500, 60, 80, 80});
        break;
    case Kind::ThreeSwitch:
        board_->setImage(ohm::Resources::image(dark ? "Calc37_sub6_pic01" : "Calc37_sub6_pic04"));
        addSwitch("Calc37_spdt_left_pos1", "Calc37_spdt_left_pos2", {110, 50, 80, 100});
        addSwitch("Calc37_spdt_right_pos1", "Calc37_spdt_right_pos2", {430, 50, 80, 100});
        addSwitch("Calc37_cross_pos1", "Calc37_cross_pos2", {270, 50, 80, 100});
        addLamp({540, 60, 80, 80});
        break;
    case Kind::Latching:
        board_->setImage(ohm::Resources::image(dark ? "Calc37_sub7_pic01" : "Calc37_sub7_pic06"));
        for (double x : {70.0, 150.0, 230.0}) addSwitch("Calc37_tact_released", "Calc37_tact_pressed", {x, 70, 60, 80});
        addLamp({480, 190, 80, 80});
        addLamp({560, 190, 80, 80});
        contact_ = new QLabel;
        contact_->setScaledContents(true);
        contact_->setObjectName("latchingSwitchView");
        board_->addOverlay(contact_, {400, 70, 60, 80});
        break;
    case Kind::Relay: {
        QImage s = ohm::Resources::image("Calc37_sub8_pic01", {.usSymbol = ohm::settings().get(ohm::Key::ResistorSymbolType) == "US"});
        if (dark && !s.isNull()) s = InvertImage::inverseColor(s);
        board_->setImage(s);
        addSwitch("Calc37_tact_released", "Calc37_tact_pressed", {30, 60, 60, 80});
        contact_ = new QLabel;
        contact_->setScaledContents(true);
        contact_->setObjectName("relaisImage");
        board_->addOverlay(contact_, {440, 70, 60, 80});
        addLamp({430, 210, 80, 80});
        break;
    }
    }
    text_ = addText(t.explanation, "textView", 16);
    columnLayout()->addStretch(1);

    fadeTimer_ = new ohm::ScreenTimer(this, [this] { fadeOutText(); });
    releaseTimer_ = new ohm::ScreenTimer(this, [this] { resetSwitch(); });
    fadeTimer_->start(3.0, false);
    showStoredSwitches();
}

void SwitchDemo::showStoredSwitches() {
    // The latching page's pushbuttons are never stored.
    if (kind_ != Kind::Latching)
        for (size_t i = 0; i < buttons_.size(); ++i)
            if (const auto* k = key(kind_, int(i))) buttons_[i]->setSelected(ohm::settings().get(*k));
    updateLampStatus();
}

bool SwitchDemo::showsAgainAsLeft() const { return !runsAnything({fadeTimer_, releaseTimer_}); }

void SwitchDemo::viewWillAppear(bool) {
    if (!std::exchange(left_, false)) return;
    for (auto* a : hint_->findChildren<QVariantAnimation*>()) a->stop();
    faded_ = false;
    setHintOpacity(1.0);
    fadeTimer_->start(3.0, false);
    showStoredSwitches();
}

void SwitchDemo::viewWillDisappear(bool) {
    left_ = true;
    // Nothing of this page runs once it has left: the hint is gone, the pushbuttons are back.
    if (fadeTimer_ && fadeTimer_->isActive()) {
        fadeTimer_->stop();
        faded_ = true;
        setHintOpacity(0);
    }
    if (releaseTimer_ && releaseTimer_->isActive()) {
        releaseTimer_->stop();
        resetSwitch();
    }
}

void SwitchDemo::setHintOpacity(double a) {
    hintOpacity_ = a;
    // The hint's colour carries the fade (a graphics effect is drawn out of place in a scrolled column's capture).
    const QColor c = ohm::AppState::useDarkMode() ? QColor(0, 255, 0) : QColor::fromRgbF(0.1f, 0.67f, 0.0f);
    hint_->setStyleSheet(QStringLiteral("color: rgba(%1,%2,%3,%4);").arg(c.red()).arg(c.green()).arg(c.blue()).arg(int(std::lround(a * 255))));
}

void SwitchDemo::fadeOutText() {
    if (faded_) return;
    faded_ = true;
    auto* anim = new QVariantAnimation(hint_);
    anim->setDuration(500);
    anim->setStartValue(hintOpacity_);
    anim->setEndValue(0.0);
    anim->setEasingCurve(QEasingCurve::OutCubic);
    connect(anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { setHintOpacity(v.toDouble()); });
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

void SwitchDemo::buttonPressed(int index) {
    if (index < 0 || index >= int(buttons_.size())) return;
    StateButton* b = buttons_[size_t(index)];
    b->setSelected(!b->isSelected());
    if (kind_ == Kind::Latching) {
        // Momentary: back 0.25 s after the first of overlapping taps; the relay flips at the tap.
        if (!releaseTimer_->isActive()) releaseTimer_->start(0.25, false);
        ohm::settings().set(ohm::Key::Calc37Sub07LampState, !ohm::settings().get(ohm::Key::Calc37Sub07LampState));
        ohm::SettingsStore::standard().synchronize();
    } else {
        if (const auto* k = key(kind_, index)) ohm::settings().set(*k, b->isSelected());
    }
    updateLampStatus();
}

void SwitchDemo::resetSwitch() {
    if (kind_ != Kind::Latching) return;
    for (StateButton* b : buttons_) b->setSelected(false);
}

bool SwitchDemo::lampLit() const {
    auto sel = [this](size_t i) { return i < buttons_.size() && buttons_[i]->isSelected(); };
    switch (kind_) {
    case Kind::TwoWay: return SwitchLogic::twoWayLit(sel(0), sel(1));
    case Kind::ThreeSwitch: return SwitchLogic::threeSwitchLit(sel(0), sel(1), sel(2));
    case Kind::Latching: return ohm::settings().get(ohm::Key::Calc37Sub07LampState);
    case Kind::Relay: return sel(0);
    }
    return false;
}

void SwitchDemo::updateLampStatus() {
    const bool lit = lampLit();
    for (QLabel* l : lamps_) setPicture(l, lit ? kLit : kDark, false);
    if (kind_ == Kind::Latching) setPicture(contact_, lit ? "Calc37_sub7_pic03" : "Calc37_sub7_pic02", true);
    // Loaded afresh each time, so the dark appearance inverts it exactly once.
    if (kind_ == Kind::Relay) setPicture(contact_, lit ? "Calc37_sub8_pic01_switchON" : "Calc37_sub8_pic01_switchOFF", true);
}

QString SwitchDemo::lampPicture(int i) const {
    return i >= 0 && i < int(lamps_.size()) ? lamps_[size_t(i)]->property("pictureName").toString() : QString();
}

QString SwitchDemo::contactPicture() const { return contact_ ? contact_->property("pictureName").toString() : QString(); }

QImage SwitchDemo::zoomCapture() {
    if (!board_ || board_->image().isNull()) return {};
    QRect area = board_->drawnRect();
    // The relay page takes a little more on both sides, for the supply labels.
    if (kind_ == Kind::Relay) area = area.adjusted(-30, 0, 40, 0).intersected(board_->rect());
    return ohm::ImageOps::grabForZoom(board_, area, ohm::PageKit::zoomGround());
}

}  // namespace reference

OHM_SCREEN(Calc37ViewControllerSub5IPAD, 37, 5);
OHM_SCREEN(Calc37ViewControllerSub6IPAD, 37, 6);
OHM_SCREEN(Calc37ViewControllerSub7IPAD, 37, 7);
OHM_SCREEN(Calc37ViewControllerSub8IPAD, 37, 8);
