#pragma once
// A phone of a given width for the phone host tests: the device profile, the
// start-up metrics and a window of that size, all put back at the end; and
// hooks that record what the hosts open instead of opening it.
#include <QApplication>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "TempDataDir.h"
#include "app/hosts/ToolHost.h"
#include "core/services/ToolScreen.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"

namespace ohm::test {

class Phone {
public:
    explicit Phone(int width, int height = 800) : savedProfile_(DeviceProfile::current()), savedMetrics_(AppState::screenMetrics()) {
        DeviceProfile p = savedProfile_;
        p.idiom = Idiom::Phone;
        p.macMode = false;
        p.width = width;
        p.height = height;
        DeviceProfile::setCurrent(p);
        auto& m = AppState::screenMetrics();
        m = {};
        m.topInset = 20;
        m.width = float(width);
        m.height = float(height);
        m.widthSurplus = float(width - 320);
        window.resize(width, height);
        window.show();
    }
    ~Phone() {
        DeviceProfile::setCurrent(savedProfile_);
        AppState::screenMetrics() = savedMetrics_;
    }
    QWidget window;

private:
    DeviceProfile savedProfile_;
    AppState::ScreenMetrics savedMetrics_;
};

// What a host did, and whether its side bar was still showing at the time.
struct Event {
    std::string what;
    bool sideBarShowing = false;
};

class FakeScreen : public ViewController, public ToolScreen {
public:
    explicit FakeScreen(std::vector<Event>* log, std::function<bool()> showing) : log_(log), showing_(std::move(showing)) {
        resize(320, 600);
    }
    void exampleButtonPressed() override { log_->push_back({"examples", showing_()}); }
    void showFMHelperView() override { log_->push_back({"saved", showing_()}); }

private:
    std::vector<Event>* log_;
    std::function<bool()> showing_;
};

// Puts recording hooks in place for the life of the object.
class RecordingHooks {
public:
    RecordingHooks() : saved_(ToolHostHooks::current()) {
        auto& h = ToolHostHooks::current();
        auto showing = [this] { return sideBarShowing(); };
        h.makeScreen = [this, showing](int, int) { return static_cast<ViewController*>(new FakeScreen(&log, showing)); };
        h.information = [this](int g, int n) {
            log.push_back({"info " + std::to_string(g) + " " + std::to_string(n), sideBarShowing()});
            return static_cast<ViewController*>(nullptr);
        };
        h.notes = [this](const QString& prefix) {
            log.push_back({"notes " + prefix.toStdString(), sideBarShowing()});
            return static_cast<ViewController*>(nullptr);
        };
        h.componentSearch = [this] {
            log.push_back({"search", sideBarShowing()});
            return static_cast<ViewController*>(nullptr);
        };
        h.presentDatasheet = [this](QWidget*) { log.push_back({"datasheet", sideBarShowing()}); };
        h.reachable = [](const QUrl&) { return false; };
        h.openUrl = [](const QUrl&) { return false; };
    }
    ~RecordingHooks() { ToolHostHooks::current() = saved_; }

    bool sideBarShowing() const {
        return host && host->sideBar() && host->sideBar()->isVisible() && !host->sideBar()->isClosing();
    }
    std::vector<Event> log;
    ToolHost* host = nullptr;  // the host whose side bar is watched

private:
    ToolHostHooks saved_;
};

}  // namespace ohm::test
