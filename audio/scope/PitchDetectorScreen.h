#pragma once
// The Frequency / Pitch Detector: the dominant frequency of the microphone
// four times a second, in Hz and kHz, with the period and the wavelength of
// a sound wave of that frequency in units the user picks. Pictures explain
// the quantities and zoom on a click. Capture and the refresh run only
// while the screen is shown; without an input device it says so.
#include <QPointer>
#include <array>
#include <memory>

#include "core/services/ToolScreen.h"
#include "platform/ui/Popover.h"
#include "platform/ui/ViewController.h"

class QLabel;
class QPushButton;
namespace ohm {
class FitPicture;
class TextField;
class ScreenTimer;
namespace audio {
class MicrophoneInput;
}
}  // namespace ohm

class Calc6ViewControllerSub5IPAD : public ohm::ViewController, public ToolScreen {
    Q_OBJECT
public:
    explicit Calc6ViewControllerSub5IPAD(QWidget* parent = nullptr);
    ~Calc6ViewControllerSub5IPAD() override;
    void decodePicturesAhead() const override;
    // Its units are stored; leaving ends the capture and clears the read-outs, as a new one shows them.
    bool showsAgainAsLeft() const override { return !runsAnything({refreshTimer_}); }

    static constexpr double kSpeedOfSound = 343.0;  // m/s
    static const QStringList& timeUnits();    // "Auto", "ps", ..., "hours"
    static const QStringList& lengthUnits();  // "Auto", "µm", ..., "foot"

    QLabel* mainHeading() const { return mainHeading_; }
    QLabel* hzValueLabel() const { return hz_; }
    QLabel* hzValueLabel2() const { return khz_; }
    QLabel* tLabel(int position) const;  // 0..4
    ohm::TextField* resultTextField(int tag) const { return tag == 0 || tag == 1 ? fields_[size_t(tag)] : nullptr; }
    QPushButton* resultUnitButton(int tag) const { return tag == 0 || tag == 1 ? units_[size_t(tag)] : nullptr; }
    ohm::FitPicture* imgView(int n) const;  // 1..4
    QLabel* noticeLabel() const { return notice_; }
    ohm::ScreenTimer* refreshTimer() const { return refreshTimer_; }
    ohm::Popover* unitPopover() const { return unitPopover_; }
    ohm::audio::MicrophoneInput* microphone() const { return microphone_.get(); }

    // The refresh: the newest spectrum's peak into every read-out.
    void updateFrequencyLabel();
    // Shows frequency f's texts (the refresh's second half).
    void showFrequency(double f);
    void showUnitSelectorPopover(int tag);
    void updateUnitAfterExitFromSelector(int index);
    void showZoomableImage(int n);

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void setUIMode();
    void initAndStartFFT();
    void deviceLost();
    void showNotice(const QString& text);
    void titleUnitButton(int tag);
    void closeUnitPopover();

    QLabel* mainHeading_ = nullptr;
    QLabel* hz_ = nullptr;
    QLabel* khz_ = nullptr;
    QWidget* line01_ = nullptr;
    std::array<QLabel*, 5> tLabels_{};
    std::array<ohm::TextField*, 2> fields_{};
    std::array<QPushButton*, 2> units_{};
    std::array<ohm::FitPicture*, 4> images_{};
    QLabel* notice_ = nullptr;
    static QString noMicrophoneText();
    ohm::ScreenTimer* refreshTimer_ = nullptr;
    QPointer<ohm::Popover> unitPopover_;
    std::unique_ptr<ohm::audio::MicrophoneInput> microphone_;
    double lastFrequency_ = 0;
};
