#pragma once
// What a screen benchmark stands on: a data directory, a device profile and
// a shown window, as a started program has, and a screen opened in it.
#include <QApplication>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <filesystem>
#include <memory>

#include "core/keyboards/KeyboardBase.h"
#include "core/keyboards/KeyboardKey.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Paths.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/ViewController.h"

namespace bench {

struct Stage {
    QTemporaryDir dir;
    std::unique_ptr<QWidget> window;
    explicit Stage(bool touch) {
        const std::filesystem::path p(dir.path().toStdString());
        ohm::Paths::setDataDirectory(p);
        ohm::SettingsStore::openStandard(p);
        ohm::SettingsStore::standard().registerDefaults({{"PreferredESeries", ohm::Value("E12")},
                                                        {"PreferredESeriesRange", ohm::Value(11.0)},
                                                        {"PreferredResistorTolerance", ohm::Value("5%")},
                                                        {"PreferredResistorToleranceDouble", ohm::Value(0.05)},
                                                        {"DecimalPointsGlobal", ohm::Value(2.0)}});
        ohm::DeviceProfile prof;
        prof.idiom = ohm::Idiom::Pad;
        prof.macMode = !touch;
        prof.touch = touch;
        ohm::DeviceProfile::setCurrent(prof);
        ohm::AppState::setMacMode(!touch);
        window = std::make_unique<QWidget>();
        window->resize(prof.width, prof.height);
        new QVBoxLayout(window.get());
        window->show();
        window->activateWindow();
        QCoreApplication::processEvents();
    }
    ~Stage() {
        window.reset();
        ohm::SettingsStore::closeStandard();
    }
    template <class S>
    S* open() {
        auto* s = new S();
        window->layout()->addWidget(s);
        s->loadViewIfNeeded();
        s->appear(false);
        QCoreApplication::processEvents();
        return s;
    }
};

inline KeyboardKey* keyTitled(KeyboardBase* kb, const QString& title) {
    for (auto* k : kb->characterKeys())
        if (k->text() == title) return k;
    return nullptr;
}

}  // namespace bench
