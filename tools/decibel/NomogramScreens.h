#pragma once
#include "core/calculator/CalculatorScreen.h"
#include "tools/decibel/NomogramDrawing.h"

class QFrame;
class QLabel;
class QScrollArea;
namespace ohm {
class Slider;
}

// A nomogram picked by a slider over its scale: the level is a whole step,
// stored under the slider's key, and a marker line stands on the picture
// where that step is drawn.
struct NomogramDecl {
    int min = 0, max = 0, defaultLevel = 0;
    double pointsPerStep = 1;  // of the picture's scale, between margins
    double margin = 160;       // points left and right of the scale on a phone
    nomogram::Kind kind = nomogram::Kind::Levels;
    bool letterVariants = false;
};

class NomogramScreen : public CalculatorScreen {
public:
    NomogramScreen(ScreenDecl decl, NomogramDecl nomogram, QWidget* parent = nullptr);
    void exampleButtonPressed() override;
    ohm::Slider* slider() const { return slider_; }
    QFrame* markerLine() const { return marker_; }
    int level() const { return level_; }
    void sliderValueChanged(double v);
    // Where the marker stands, as a fraction of the scale's width.
    double markerFraction() const;
    // The scale, drawn at the size it is shown, and how it is laid out now.
    QWidget* scaleView() const { return scale_; }
    nomogram::Layout scaleLayout() const;
    // Phone idiom: the scale scrolls under a fixed reading line; none elsewhere.
    QScrollArea* scrollView() const { return scrollView_; }
    void scrollViewDidScroll(int offset);

protected:
    void viewDidLoad() override;
    void loadScreenKeys() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void drawMarkerLine();
    // A decibel value or ratio: ten fraction digits at most, on every device.
    void setNumber(int t, double v, bool ratio = false);

private:
    NomogramDecl nomogram_;
    ohm::Slider* slider_ = nullptr;
    QFrame* marker_ = nullptr;
    QScrollArea* scrollView_ = nullptr;
    QWidget* scale_ = nullptr;
    QWidget* padLeft_ = nullptr;
    QWidget* padRight_ = nullptr;
    QFrame* readingLine_ = nullptr;
    bool scrolling_ = false;  // the screen moves the scale: not the user's choice
    int level_ = 0;
};

// Absolute levels: dBm, dBW, power and the voltages across 50, 60, 75, 240 ohms.
class Calc32ViewControllerSub3IPAD : public NomogramScreen {
public:
    explicit Calc32ViewControllerSub3IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
};

// Decibel values against power and voltage ratios.
class Calc32ViewControllerSub4IPAD : public NomogramScreen {
public:
    explicit Calc32ViewControllerSub4IPAD(QWidget* parent = nullptr);
    void doCalculation() override;
};
