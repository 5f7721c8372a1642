#include "app/shell/FirstFrame.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <thread>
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

void readyPicture(QWidget* window) {
    QBackingStore* store = window->backingStore();
    if (!store) return;
    // As the window's first paint would size it.
    if (store->size() != window->size()) store->resize(window->size());
    QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image) return;
    const auto& image = *static_cast<const QImage*>(device);
    const auto page = uintptr_t(::sysconf(_SC_PAGESIZE));
    const auto from = (uintptr_t(image.constBits()) + page - 1) / page * page;
    const auto to = (uintptr_t(image.constBits()) + uintptr_t(image.sizeInBytes())) / page * page;
    if (to <= from) return;
    // A picture kept through a resize within its memory has its pages already.
    static uintptr_t readiedFrom = 0, readiedTo = 0;
    if (from == readiedFrom && to <= readiedTo) return;
    readiedTo = from == readiedFrom ? std::max(readiedTo, to) : to;
    readiedFrom = from;
    // Only asks for the pages: what is in them stays as it is, and a picture
    // already given back makes the call fail and nothing else. In pieces: the
    // main thread's own mappings wait while a piece is handed over.
    try {
        std::thread([from, to, page] {
            const uintptr_t piece = 16 * page;
            for (uintptr_t at = from; at < to; at += piece)
                if (::madvise(reinterpret_cast<void*>(at), std::min(piece, to - at), MADV_POPULATE_WRITE) != 0) return;
        }).detach();
    } catch (const std::system_error&) {
        // No thread to spare: the first paint takes the pages itself.
    }
}

}  // namespace ohm::FirstFrame
