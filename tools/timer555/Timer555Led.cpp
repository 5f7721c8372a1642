#include "tools/timer555/Timer555Led.h"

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

void show(QLabel* led, bool on) {
    if (!led) return;
    // Most keys leave the LED as it was: a new pixmap would repaint it and
    // the circuit under it.
    const QVariant shown = led->property("ohmLedOn");
    if (shown.isValid() && shown.toBool() == on) return;
    led->setProperty("ohmLedOn", on);
    // Images, not pixmaps: a static pixmap would outlive the application.
    static const QImage lit = ohm::Resources::image("Calc4_LEDon");
    static const QImage dark = ohm::Resources::image("Calc4_LEDoff");
    led->setPixmap(QPixmap::fromImage(on ? lit : dark));
}

}  // namespace Timer555Led
