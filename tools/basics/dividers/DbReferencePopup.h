#pragma once
// The content of the 0 dB reference popup: it takes the divider's output as
// 0 dB, chooses the resistor that follows, and hands every slider move to
// the divider; everything it shows comes from the "C1S3" keys.
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
namespace ohm {
class SegmentedControl;
class Slider;
}  // namespace ohm

class DbReferencePopup : public QWidget {
public:
    // vin: the divider's input voltage; adjust: apply an offset in dB.
    DbReferencePopup(double vin, std::function<void(double)> adjust, std::function<void()> close,
                     QWidget* parent = nullptr);

    // The output as the new reference, the slider back to 0 dB.
    void setZeroDBReference();
    void sliderMoved(double db);
    void segmentChanged(int index);
    // Rewrites the three lines from the stored keys.
    void refresh();

    QLabel* referenceLine() const { return lines_[0]; }
    QLabel* outputLine() const { return lines_[1]; }
    QLabel* adjustLine() const { return lines_[2]; }
    ohm::Slider* slider() const { return slider_; }
    ohm::SegmentedControl* segments() const { return segments_; }
    QPushButton* referenceButton() const { return referenceButton_; }
    QPushButton* closeButton() const { return closeButton_; }

private:
    double vin_;
    std::function<void(double)> adjust_;
    QLabel* lines_[3] = {nullptr, nullptr, nullptr};
    ohm::Slider* slider_ = nullptr;
    ohm::SegmentedControl* segments_ = nullptr;
    QPushButton* referenceButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};
