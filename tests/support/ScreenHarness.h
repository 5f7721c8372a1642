#pragma once
// Opens a screen headless on a temporary data directory, in Mac mode (system
// keyboard) or touch mode (our keyboards), and drives it as a user would:
// types into fields, presses keys and buttons, moves sliders, reads results
// and stored keys, and restarts the program.
#include <QString>
#include <functional>
#include <memory>

#include "TempDataDir.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/ScreenTimer.h"

class QAbstractButton;
class QWidget;
namespace ohm {
class TextField;
class Slider;
class ViewController;
}  // namespace ohm

namespace ohm::test {

// Key presses carrying each character of `text`, any character at all
// ("Ω", "µ"), to the widget with the focus.
void typeKeys(QWidget* widget, const QString& text);

// The test programs run every timer and animation on the manual clock
// (ScreenTimer::advance). This one starts it afresh at 0 and, when it goes,
// stops what it left running.
struct ManualClock {
    ManualClock() { ScreenTimer::setManualClock(true); }
    ~ManualClock() { ScreenTimer::setManualClock(true); }
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;
};

class ScreenHarness {
public:
    enum class Mode { Mac, Touch };
    explicit ScreenHarness(Mode mode = Mode::Mac, Idiom idiom = Idiom::Pad);
    ~ScreenHarness();

    // Builds the screen with `make`, puts it in the window, loads and shows it.
    template <class S>
    S* open() {
        return static_cast<S*>(openWith([] { return static_cast<ViewController*>(new S()); }));
    }
    ViewController* openWith(std::function<ViewController*()> make);
    // The pad screen registered for a tool address (0-based subtool); null when none.
    ViewController* openTool(int group, int subtool);
    ViewController* screen() const { return screen_; }
    QWidget* window() const;
    void close();
    // Closes the screen, reopens the store files as a new process would, and
    // opens a new screen of the same kind.
    ViewController* restart();

    // Typing: in Mac mode through key events on the focused field; in touch
    // mode by pressing the keys of the field's own keyboard ("del" deletes).
    void type(TextField* field, const QString& text);
    void clear(TextField* field);
    // Mac mode: the whole text replaced by a paste (Ctrl+V), and editing ended
    // as a click elsewhere would.
    void paste(TextField* field, const QString& text);
    void endEditing(TextField* field);
    // The field emptied, `text` typed (none: left empty) and editing ended.
    void retype(TextField* field, const QString& text);
    // Presses the key titled `title` on the field's keyboard (top line or
    // characters), or "del", "hide", "page".
    bool pressKey(TextField* field, const QString& title);
    void tap(TextField* field);  // becomes first responder, as a click would
    void press(QAbstractButton* button);
    void moveSlider(Slider* slider, double position);
    void settle();  // runs queued events

    QString storedText(const QString& key) const;
    double storedDouble(const QString& key) const;
    bool stored(const QString& key) const;

private:
    Mode mode_;
    std::unique_ptr<TempDataDir> dir_;
    std::unique_ptr<QWidget> window_;
    ViewController* screen_ = nullptr;
    std::function<ViewController*()> make_;
    DeviceProfile savedProfile_;
    bool savedMac_ = false;
};

// Read by the user: shown within `on` and not faded out where it stands.
bool readable(const QWidget* w, const QWidget* on);

}  // namespace ohm::test
