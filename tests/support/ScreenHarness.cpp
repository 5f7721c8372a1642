#include "ScreenHarness.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>

#include "core/keyboards/KeyboardBase.h"
#include "core/services/ScreenFactory.h"
#include "core/keyboards/KeyboardKey.h"
#include "platform/foundation/AppState.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

namespace ohm::test {

void typeKeys(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            QTest::keyClick(widget, char(c.unicode()));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

ScreenHarness::ScreenHarness(Mode mode, Idiom idiom) : mode_(mode), dir_(std::make_unique<TempDataDir>()) {
    savedProfile_ = DeviceProfile::current();
    savedMac_ = AppState::macMode();
    DeviceProfile p;
    p.idiom = idiom;
    p.macMode = mode == Mode::Mac && idiom == Idiom::Pad;
    p.touch = mode == Mode::Touch;
    if (idiom == Idiom::Phone) {
        p.width = 390;
        p.height = 844;
    }
    DeviceProfile::setCurrent(p);
    AppState::setMacMode(p.macMode);
    // What start-up registers; the screens' examples read them.
    SettingsStore::standard().registerDefaults({{"PreferredESeries", Value("E12")},
                                                {"PreferredESeriesRange", Value(11.0)},
                                                {"PreferredResistorTolerance", Value("5%")},
                                                {"PreferredResistorToleranceDouble", Value(0.05)}});
    window_ = std::make_unique<QWidget>();
    window_->resize(p.width, p.height);
    new QVBoxLayout(window_.get());
    window_->layout()->setContentsMargins(0, 0, 0, 0);
    window_->show();
    window_->activateWindow();
}

ScreenHarness::~ScreenHarness() {
    close();
    window_.reset();
    dir_.reset();
    DeviceProfile::setCurrent(savedProfile_);
    AppState::setMacMode(savedMac_);
}

QWidget* ScreenHarness::window() const { return window_.get(); }

ViewController* ScreenHarness::openTool(int group, int subtool) {
    return openWith([=] { return ScreenFactory::create(group, subtool, Idiom::Pad); });
}

ViewController* ScreenHarness::openWith(std::function<ViewController*()> make) {
    close();
    make_ = std::move(make);
    screen_ = make_();
    window_->layout()->addWidget(screen_);
    screen_->loadViewIfNeeded();
    screen_->appear(false);
    settle();
    return screen_;
}

void ScreenHarness::close() {
    if (!screen_) return;
    screen_->disappear(false);
    delete screen_;
    screen_ = nullptr;
    settle();
}

ViewController* ScreenHarness::restart() {
    auto make = make_;
    close();
    SettingsStore::standard().synchronize();
    dir_->reopen();
    SettingsStore::standard().registerDefaults({{"PreferredESeries", Value("E12")},
                                                {"PreferredESeriesRange", Value(11.0)},
                                                {"PreferredResistorTolerance", Value("5%")},
                                                {"PreferredResistorToleranceDouble", Value(0.05)}});
    return openWith(make);
}

void ScreenHarness::settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

void ScreenHarness::tap(TextField* field) {
    field->becomeFirstResponder();
    settle();
}

namespace {
KeyboardBase* keyboardOf(TextField* field) { return qobject_cast<KeyboardBase*>(field->inputView()); }
}  // namespace

bool ScreenHarness::pressKey(TextField* field, const QString& title) {
    KeyboardBase* kb = keyboardOf(field);
    if (!kb) return false;
    if (!field->isEditing()) tap(field);
    KeyboardKey* key = nullptr;
    if (title == "del") key = kb->deleteButton();
    else if (title == "hide") key = kb->dismissButton();
    else if (title == "page") key = kb->changeTopLineButton();
    else {
        for (KeyboardKey* k : kb->shiftButtons())
            if (k->isVisible() && k->text() == title) key = k;
        if (!key)
            for (KeyboardKey* k : kb->characterKeys())
                if (k->text() == title) key = k;
    }
    if (!key || !key->isEnabled()) return false;
    key->click();
    settle();
    return true;
}

void ScreenHarness::type(TextField* field, const QString& text) {
    if (mode_ == Mode::Touch && keyboardOf(field)) {
        for (QChar c : text) pressKey(field, QString(c));
        return;
    }
    tap(field);
    field->setFocus();
    typeKeys(field, text);
    settle();
}

void ScreenHarness::paste(TextField* field, const QString& text) {
    tap(field);
    field->setFocus();
    field->selectAll();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    settle();
}

void ScreenHarness::retype(TextField* field, const QString& text) {
    clear(field);
    if (!text.isEmpty()) type(field, text);
    endEditing(field);
}

void ScreenHarness::endEditing(TextField* field) {
    field->resignFirstResponder();
    settle();
}

void ScreenHarness::clear(TextField* field) {
    tap(field);
    if (mode_ == Mode::Touch && keyboardOf(field)) {
        field->setCursorPosition(int(field->text().size()));
        while (!field->text().isEmpty())
            if (!pressKey(field, "del")) break;
        return;
    }
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    settle();
}

void ScreenHarness::press(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
}

void ScreenHarness::moveSlider(Slider* slider, double position) {
    // As a drag would: through the track, which reports the user's move.
    QSlider* track = slider->track();
    const double span = slider->maximumValue() - slider->minimumValue();
    const double frac = span > 0 ? (position - slider->minimumValue()) / span : 0;
    track->setSliderDown(true);
    // Rounded up, so the track lands on the notch and not just below it.
    track->setValue(track->minimum() + int(std::ceil(frac * (track->maximum() - track->minimum()) - 1e-9)));
    track->setSliderDown(false);
    settle();
}

QString ScreenHarness::storedText(const QString& key) const {
    return QString::fromStdString(SettingsStore::standard().stringForKey(key.toStdString()).value_or(""));
}
double ScreenHarness::storedDouble(const QString& key) const {
    return SettingsStore::standard().doubleForKey(key.toStdString());
}
bool ScreenHarness::stored(const QString& key) const { return SettingsStore::standard().hasObject(key.toStdString()); }

bool readable(const QWidget* w, const QWidget* on) { return w->isVisibleTo(on) && !PageKit::fadedOut(w); }

}  // namespace ohm::test
