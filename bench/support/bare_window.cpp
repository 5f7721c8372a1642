// A bare Qt Widgets window (one label) timed as ohmquill times its start:
// what any Qt program pays before its first paint, for the start-up bench.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {
std::chrono::steady_clock::time_point execStart;

class FirstPaint : public QObject {
public:
    explicit FirstPaint(bool quit) : quit_(quit) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, [this] {
                const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - execStart).count();
                std::printf("first paint after exec %.1f ms\n", ms);
                std::fflush(stdout);
                if (quit_) QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(o, e);
    }

private:
    bool quit_;
    bool done_ = false;
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bool quit = false;
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]) == "--exit-after-show") quit = true;
    QLabel label(QStringLiteral("Ohmquill"));
    label.resize(1180, 820);  // the size ohmquill's window opens at
    FirstPaint watcher(quit);
    label.installEventFilter(&watcher);
    label.show();
    execStart = std::chrono::steady_clock::now();
    return app.exec();
}
