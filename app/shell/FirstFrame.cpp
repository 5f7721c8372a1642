#include "app/shell/FirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace ohm::FirstFrame {

namespace {
const char* const kPainted = "ohmFirstFramePainted";
const char* const kWatcher = "ohmFirstFrameWatcher";

// Sees every widget's paint until the window's first; then hands the work to the loop.
class Watcher : public QObject {
public:
    explicit Watcher(QWidget* window) : QObject(window), window_(window) {
        setObjectName(kWatcher);
        qApp->installEventFilter(this);
    }
    std::vector<std::function<void()>> work;

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint || !o->isWidgetType() || static_cast<QWidget*>(o)->window() != window_)
            return false;
        qApp->removeEventFilter(this);
        window_->setProperty(kPainted, true);
        // After this paint and the rest of the frame.
        QTimer::singleShot(0, window_, [todo = std::move(work)] {
            for (const auto& w : todo) w();
        });
        work.clear();
        deleteLater();
        return false;
    }

private:
    QWidget* window_;
};
}  // namespace

void whenPainted(QWidget* window, std::function<void()> work) {
    if (!window || !work) return;
    if (window->property(kPainted).toBool()) {
        QTimer::singleShot(0, window, std::move(work));
        return;
    }
    auto* watcher = static_cast<Watcher*>(window->findChild<QObject*>(kWatcher, Qt::FindDirectChildrenOnly));
    if (!watcher) watcher = new Watcher(window);
    watcher->work.push_back(std::move(work));
}

}  // namespace ohm::FirstFrame
