#pragma once
// The musical notes popover: 108 note buttons C0..B8, the reference pitch of
// A4 (432..446 Hz) and its own play/pause. It sounds nothing itself: it
// stores the choices and tells the screen which frequency to play.
#include <QSize>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace ohm {
class ScreenTimer;
class SegmentedControl;
}  // namespace ohm

class WYNotesButtonPopoverViewController : public QWidget {
public:
    // `playingHz`: the tone now sounding, 0 for none; its nearest note is marked.
    WYNotesButtonPopoverViewController(QSize popoverSize, bool playState, double playingHz = 0, QWidget* parent = nullptr);

    std::function<void(WYNotesButtonPopoverViewController*)> exitNotesButtonClicked;
    std::function<void(WYNotesButtonPopoverViewController*, double hz)> playNoteButtonClicked;
    std::function<void(WYNotesButtonPopoverViewController*, bool status)> playPauseButtonFromNotesClicked;

    void setPlayState(bool on);
    void updatePlayPauseButton();
    // The note's frequency in the stored reference table; none for an index
    // or a reference out of range.
    std::optional<double> getNoteForButtonID(int note) const;
    static QString noteTitle(int note);

    QPushButton* noteButton(int note) const { return notes_[note]; }
    QPushButton* playPauseButton() const { return playPause_; }
    ohm::SegmentedControl* referenceControl() const { return seg_; }
    QLabel* tuningLabel() const { return tuning_; }
    QLabel* currentFrequencyLabel() const { return current_; }
    bool overlayShown() const;

    void musicalNoteSelector(int note);
    void playPauseButtonPressed();
    void segmentedControlDidChange(int index);

protected:
    void hideEvent(QHideEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    int reference() const;
    void playNote();
    void updateTuningLabel();
    void showFrequency(double hz, int note);
    void revertBackToOriginal();
    void styleNote(int note, bool selected);

    bool playState_;
    QPushButton* notes_[108] = {};
    QPushButton* playPause_ = nullptr;
    ohm::SegmentedControl* seg_ = nullptr;
    QLabel* tuning_ = nullptr;
    QLabel* current_ = nullptr;
    ohm::ScreenTimer* revert_ = nullptr;
};
