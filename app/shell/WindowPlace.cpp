#include "app/shell/WindowPlace.h"

#include <QByteArray>
#include <QEvent>
#include <QWidget>

#include "platform/foundation/ScreenTimer.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"

namespace ohm::WindowPlace {

namespace {

void save(QWidget& window) {
    const QByteArray g = window.saveGeometry();
    const Value v(Data{std::string(g.constData(), size_t(g.size()))});
    if (!(settings().get(Key::WindowGeometry) == v)) settings().set(Key::WindowGeometry, v);
}

// Moves and resizes come in bursts while the user drags: one write once they stop.
class Keeper : public QObject {
public:
    explicit Keeper(QWidget& window)
        : QObject(&window), window_(window), timer_(new ScreenTimer(this, [this] { save(window_); })) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == &window_) {
            switch (e->type()) {
            case QEvent::Move:
            case QEvent::Resize: timer_->start(0.5, false); break;
            case QEvent::WindowStateChange:
            case QEvent::Close: save(window_); break;
            default: break;
            }
        }
        return false;
    }

private:
    QWidget& window_;
    ScreenTimer* timer_;
};

}  // namespace

bool restore(QWidget& window) {
    const Value v = settings().get(Key::WindowGeometry);
    const Data* d = v.data();
    if (!d || d->bytes.empty()) return false;
    return window.restoreGeometry(QByteArray(d->bytes.data(), qsizetype(d->bytes.size())));
}

void keep(QWidget& window) { window.installEventFilter(new Keeper(window)); }

}  // namespace ohm::WindowPlace
