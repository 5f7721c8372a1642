#include <QApplication>
#include <gtest/gtest.h>

#include "platform/foundation/ScreenTimer.h"
#include "platform/ui/PageKit.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    ohm::PageKit::paintMovedWidgetsAnew();
    QApplication app(argc, argv);
    // Every timer and animation waits for the test to move the clock on
    // (ScreenTimer::advance): a loaded machine changes nothing.
    ohm::ScreenTimer::setManualClock(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
