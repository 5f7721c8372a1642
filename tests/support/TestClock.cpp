#include "TestClock.h"

#include <QCoreApplication>

#include "platform/foundation/ScreenTimer.h"

namespace ohm::test {

void runFor(int ms) {
    ScreenTimer::advance(ms);
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace ohm::test
