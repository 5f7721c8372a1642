#pragma once
// The eight Sequential Logic screens: a circuit clocked by a square wave
// that moves one point every 50 ms. One class does all eight; the named
// classes pick their circuit.
#include <QWidget>
#include <vector>

#include "core/services/ToolScreen.h"
#include "platform/ui/ViewController.h"
#include "tools/logic/formulas/LogicCircuits.h"

class QLabel;
class QPushButton;
class QFrame;
namespace ohm {
class ScreenTimer;
class SegmentedControl;
}  // namespace ohm
namespace LogicKit {
class PictureLabel;
}

// The clock wave, painted (no widgets per tick).
class ClockWaveView : public QWidget {
public:
    explicit ClockWaveView(QWidget* parent = nullptr);
    void setPosition(int position);
    int position() const { return position_; }
    int periodLength() const;  // of the current width
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int position_ = 0;
};

class SequentialScreen : public ohm::ViewController, public ToolScreen {
    Q_OBJECT
public:
    enum class Kind { SR = 1, JK, D, T, Divider, UpCounter, DownCounter, ShiftRegister };
    explicit SequentialScreen(Kind kind, QWidget* parent = nullptr);
    ~SequentialScreen() override;
    // Its clock and counters start anew as it appears, its switches as stored.
    bool showsAgainAsLeft() const override { return true; }
    void decodePicturesAhead() const override;

    Kind kind() const { return kind_; }
    // What tests and benchmarks look at.
    ClockWaveView* waveView() const { return wave_; }
    int counter() const { return counter_; }
    bool clockRunning() const;
    QPushButton* playPauseButton() const { return playPause_; }
    ohm::SegmentedControl* triggerControl() const { return trigger_; }
    QPushButton* switchButton(int i) const;  // J then K on the JK screen
    int switchCount() const { return int(switches_.size()); }
    QLabel* levelPicture(int i) const;
    int levelPictureCount() const { return int(levels_.size()); }
    QLabel* led(int i) const;
    int ledCount() const { return int(leds_.size()); }
    bool ledLit(int i) const;         // the logic value the LED carries
    int digit() const { return digit_; }  // -1 on screens without one
    QLabel* digitView() const;
    LogicKit::PictureLabel* timingDiagram() const { return diagram_; }
    LogicKit::PictureLabel* circuitView() const { return circuit_; }
    QLabel* hint() const { return hint_; }
    QImage circuitZoomImage() const;
    QImage diagramZoomImage() const;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    struct Wiring;
    const Wiring& wiring() const;
    void startClock();
    void onTick();
    void edgeAction();
    QString circuitName() const;
    const char* switchFace(bool chosen) const;
    const char* diagramName() const;
    int digitShown() const;
    void pressSwitch(int i);
    void loadButtonStates();
    void showLevels(const std::vector<bool>& zeroShown);
    void setLEDs();
    void showLed(int i, bool lit);
    void showCounterState();
    void updateDiagram();
    void applySwitchLook(int i);
    bool selected(int i) const;
    bool outputState() const;
    void setOutputState(bool q);

    Kind kind_;
    ClockWaveView* wave_ = nullptr;
    LogicKit::PictureLabel* circuit_ = nullptr;
    QWidget* circuitArea_ = nullptr;
    LogicKit::PictureLabel* diagram_ = nullptr;
    // What the diagram shows: its picture, look and size, so a screen shown
    // again with the same does not fit it again.
    qint64 diagramFrom_ = 0;
    bool diagramDark_ = false;
    QSize diagramSize_;
    QPushButton* playPause_ = nullptr;
    ohm::SegmentedControl* trigger_ = nullptr;
    QLabel* hint_ = nullptr;
    QFrame* bcd_ = nullptr;
    QLabel* digitView_ = nullptr;
    std::vector<QPushButton*> switches_;
    std::vector<QLabel*> levels_;
    std::vector<QLabel*> leds_;
    ohm::ScreenTimer* waveTimer_ = nullptr;
    ohm::ScreenTimer* hintTimer_ = nullptr;
    int counter_ = 0;
    int digit_ = -1;
    LogicCircuits::RippleCounter ripple_;
    LogicCircuits::ShiftRegister register_;
};

#define OHM_SEQUENTIAL_SCREEN(n, kindName)                                                      \
    class Calc33ViewControllerSub##n##IPAD : public SequentialScreen {                         \
    public:                                                                                    \
        explicit Calc33ViewControllerSub##n##IPAD(QWidget* parent = nullptr)                   \
            : SequentialScreen(Kind::kindName, parent) {}                                      \
    };
OHM_SEQUENTIAL_SCREEN(1, SR)
OHM_SEQUENTIAL_SCREEN(2, JK)
OHM_SEQUENTIAL_SCREEN(3, D)
OHM_SEQUENTIAL_SCREEN(4, T)
OHM_SEQUENTIAL_SCREEN(5, Divider)
OHM_SEQUENTIAL_SCREEN(6, UpCounter)
OHM_SEQUENTIAL_SCREEN(7, DownCounter)
OHM_SEQUENTIAL_SCREEN(8, ShiftRegister)
#undef OHM_SEQUENTIAL_SCREEN
