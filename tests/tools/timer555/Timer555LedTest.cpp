#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "platform/foundation/Resources.h"
#include "tools/timer555/Timer555Led.h"

namespace {
// What a label scaling its contents shows of the picture itself.
QImage shownOf(bool on, QSize size) {
    QLabel ref;
    ref.setFixedSize(size);
    ref.setScaledContents(true);
    ref.setPixmap(QPixmap::fromImage(ohm::Resources::image(on ? "Calc4_LEDon" : "Calc4_LEDoff")));
    return ref.grab().toImage();
}
}  // namespace

// The LED is shown as the label would show its picture, through changes of
// state and of size (a picture scaled for one size is not scaled again for
// another).
TEST(Timer555Led, ShowsItsPictureAsTheLabelScalesItAtEverySize) {
    std::unique_ptr<QLabel> led(Timer555Led::make("led"));
    const struct {
        bool on;
        QSize size;
    } steps[] = {{true, {30, 30}}, {false, {30, 30}}, {true, {30, 30}}, {true, {44, 44}},
                 {false, {44, 44}}, {false, {6, 6}},  {true, {6, 6}},   {true, {30, 30}}};
    for (const auto& s : steps) {
        led->setFixedSize(s.size);
        Timer555Led::show(led.get(), s.on);
        EXPECT_EQ(led->grab().toImage(), shownOf(s.on, s.size)) << s.on << " at " << s.size.width();
    }
}
