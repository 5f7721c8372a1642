#include "tools/timer555/Timer555Led.h"

#include <QEvent>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QVariant>

#include "platform/foundation/Resources.h"

namespace Timer555Led {

QLabel* make(const char* objectName) {
    auto* led = new QLabel;
    led->setObjectName(objectName);
    led->setFixedSize(30, 30);
    led->setScaledContents(true);
    led->setAttribute(Qt::WA_TransparentForMouseEvents);
    return led;
}

namespace {
constexpr const char* kLit = "Calc4_LEDon";
constexpr const char* kDark = "Calc4_LEDoff";

// Images, not pixmaps: a static pixmap would outlive the application.
const QImage& picture(bool on) {
    static const QImage lit = ohm::Resources::image(kLit);
    static const QImage dark = ohm::Resources::image(kDark);
    return on ? lit : dark;
}

// A label scaling its contents scales every new pixmap again on its first
// paint, and an LED changes with most keys on some screens: one of a fixed
// size is given its picture scaled as it would scale it, once per picture and
// size. Until its size or its screen's pixel ratio change: it then goes back
// to the picture itself, for the label to scale.
class Fitted : public QObject {
public:
    explicit Fitted(QLabel* led) : QObject(led) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* led = static_cast<QLabel*>(o);
        const bool gone = e->type() == QEvent::Resize ||
                          (e->type() == QEvent::Paint && led->pixmap().devicePixelRatio() != led->devicePixelRatio());
        if (on && gone) {
            on = false;
            led->setPixmap(QPixmap::fromImage(picture(led->property("ohmLedOn").toBool())));
        }
        return false;
    }
    bool on = false;
};

QPixmap fitted(QLabel* led, const QImage& img) {
    const qreal dpr = led->devicePixelRatio();
    const QSize room = led->contentsRect().size() * dpr;
    auto* fit = led->findChild<Fitted*>(QString(), Qt::FindDirectChildrenOnly);
    if (!led->hasScaledContents() || led->minimumSize() != led->maximumSize() || room.isEmpty() || img.isNull()) {
        if (fit) fit->on = false;
        return QPixmap::fromImage(img);
    }
    static QHash<QPair<qint64, QSize>, QImage> scaled;
    const QPair<qint64, QSize> key(img.cacheKey(), room);
    auto it = scaled.constFind(key);
    if (it == scaled.cend()) {
        if (scaled.size() > 16) scaled.clear();
        // From the pixmap's own pixels, as the label scales them.
        it = scaled.insert(key, QPixmap::fromImage(img).toImage().scaled(room, Qt::IgnoreAspectRatio,
                                                                         Qt::SmoothTransformation));
    }
    if (!fit) {
        fit = new Fitted(led);
        led->installEventFilter(fit);
    }
    fit->on = true;
    QPixmap pm = QPixmap::fromImage(*it);
    pm.setDevicePixelRatio(dpr);
    return pm;
}
}  // namespace

void decodeAhead() {
    for (const char* name : {kLit, kDark}) ohm::Resources::decodeAhead(name, {});
}

void show(QLabel* led, bool on) {
    if (!led) return;
    // Most keys leave the LED as it was: a new pixmap would repaint it and
    // the circuit under it.
    const QVariant shown = led->property("ohmLedOn");
    if (shown.isValid() && shown.toBool() == on) return;
    led->setProperty("ohmLedOn", on);
    led->setPixmap(fitted(led, picture(on)));
}

}  // namespace Timer555Led
