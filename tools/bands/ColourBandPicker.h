#pragma once
// The colour-band picker frame: a popup in which the user sets a
// component's colour bands, on a colour chart (one tap picks) or on one
// wheel per band ("pick and close" picks), and hands the value back to the
// screen that opened it. The pickers differ in their bands, their readers,
// the label and their delegate; those are data and small overrides here.
//
// The wheels start from the ring keys that the screen's last drawing of the
// component wrote; the chart starts from the value the screen handed in.
// The picker never closes itself: it reports, and the opener closes it.
#include <QPointer>
#include <QString>
#include <optional>
#include <vector>

#include "platform/store/Settings.h"
#include "platform/ui/ViewController.h"

class QAbstractButton;
class QLabel;
class QVariantAnimation;

namespace ohm {
class SegmentedControl;
class Switch;
class WheelPicker;
}  // namespace ohm

class ColourBandPicker : public ohm::ViewController {
    Q_OBJECT
public:
    enum class BandKind { Digit, Multiplier, Tolerance, Voltage };
    struct Band {
        BandKind kind;
        const char* english;  // column title
        const char* german;
        // The colour indexes the band offers, in wheel order; a band array
        // element is the colour index (multiplier: 0..9 the exponent, 10
        // silver ×0.01, 11 gold ×0.1).
        std::vector<int> colours;
    };
    struct Reading {
        double value = 0;
        double tolerance = 0;
        double voltage = 0;
    };

    // Set by the opener before presenting.
    void setValue(double v) { reading_.value = v; }
    void setTolerance(double t) { reading_.tolerance = t; }
    double value() const { return reading_.value; }
    double tolerance() const { return reading_.tolerance; }

    // Redraws the current mode; the wheels are set again from the ring keys.
    void drawViewAnimated(bool animated);
    void segmentedControlValueDidChange(int index);
    void flipTextSwitch(bool on);
    void doTextAnimationForState(bool on);
    // A chart cell: tag = colour index + 12 × band.
    void doCalculation(int tag);
    void returnFromPicker();
    void closePopup();

    // What the popup shows, for the opener and for tests.
    int mode() const;  // 0 colour chart, 1 wheels
    ohm::WheelPicker* picker() const;
    QLabel* valueLabel() const;
    QAbstractButton* chartCell(int tag) const;
    QAbstractButton* pickAndCloseButton() const;
    QAbstractButton* closeButton() const;
    ohm::SegmentedControl* segmentControl() const { return segments_; }
    ohm::Switch* textSwitch() const;
    // Why the bands cannot show the value (wheels: from the ring keys; chart:
    // the value handed in), or "".
    QString message() const { return message_; }
    const std::vector<Band>& bands() const { return bands_; }

    // The colour-name texts of the original ("Black"/"Schwarz", …).
    static QString getColorNameForRow(int colourIndex);

protected:
    // `rings`: the keys through which the drawing of the same kind hands its bands.
    ColourBandPicker(const char* prefix, const ohm::schema::CodeRings& rings, std::vector<Band> bands,
                     const char* componentEnglish, const char* componentGerman, QWidget* parent);

    virtual Reading read(const std::vector<int>& bands) const = 0;
    // The band array of a reading; nullopt when the code cannot show it.
    virtual std::optional<std::vector<int>> bandsOf(const Reading& r) const = 0;
    virtual QString labelFor(const Reading& r) const;
    virtual void reportPick(const Reading&) {}
    virtual void reportDismissed(const Reading&) {}
    virtual void reportCancel() {}

    // Delegates are not owned; one that is also a QObject is watched, so
    // that nothing is sent to it once it is gone.
    void watchDelegate(QObject* delegateObject);
    bool delegateReachable() const { return !watched_ || watchedDelegate_; }
    Reading current() const { return reading_; }
    void setVoltageOfReading(double v) { reading_.voltage = v; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void paintEvent(QPaintEvent*) override;

private:
    struct Preselection {
        std::vector<int> rows;  // -1: left on the wheel's start row
        QString message;
    };
    ohm::ScreenSettings keys() const;  // under the picker's prefix
    Preselection preselectFromRingKeys() const;
    std::vector<int> startBands() const;
    void drawChart();
    void drawWheels(bool animated);
    void wheelSelectionChanged(bool byUser);
    void applyNameAlpha(double alpha);
    QString chartTitle(int band, int colour) const;

    std::string prefix_;
    ohm::schema::CodeRings rings_;
    std::vector<Band> bands_;
    const char* componentEnglish_;
    const char* componentGerman_;
    Reading reading_;
    bool chosen_ = false;  // the user has turned a wheel or picked since the last redraw
    QString message_;
    bool watched_ = false;
    QPointer<QObject> watchedDelegate_;

    QWidget* panel_ = nullptr;
    QPointer<QWidget> modeView_;
    QPointer<ohm::WheelPicker> picker_;
    QPointer<QLabel> valueLabel_;
    QPointer<QAbstractButton> pickButton_;
    QPointer<QAbstractButton> closeButton_;
    QPointer<ohm::Switch> textSwitch_;
    ohm::SegmentedControl* segments_ = nullptr;
};
