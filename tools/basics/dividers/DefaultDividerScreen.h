#pragma once
// The unloaded voltage divider (the host's first segment), with the 0 dB
// reference: the output taken as 0 dB, then moved by a number of decibels
// while R1 or R2 follows, and the exchange of R1 and R2.
#include <QPointer>

#include "tools/basics/dividers/DividerScreen.h"

class QPushButton;
class DbReferencePopup;
namespace ohm {
class Popover;
class ScreenTimer;
}  // namespace ohm

class Calc1ViewControllerSub3aIPAD : public DividerScreen {  // "C1S3"
public:
    void decodePicturesAhead() const override;
    explicit Calc1ViewControllerSub3aIPAD(QWidget* parent = nullptr);
    ~Calc1ViewControllerSub3aIPAD() override;
    void doCalculation() override;

    // The 0 dB popup: opened from its button, closed by its own button.
    void showDBRefMenuView();
    void closeDBRefMenuView();
    DbReferencePopup* dbPopup() const;
    ohm::Popover* dbPopover() const;
    QPushButton* zeroDBRefButton() const { return zeroRefButton_; }
    // Moves Vout to the reference plus `db`: R2 or R1 (by "C1S3SEG_1_Val")
    // changes, or nothing and the error flag is set.
    void sliderChangedWithValue(double db);
    double vout() const { return vout_; }

protected:
    void loadScreenKeys() override;
    void viewWillDisappear(bool animated) override;

private:
    QPushButton* zeroRefButton_ = nullptr;
    QPointer<QWidget> dbPopover_;  // the ohm::Popover while shown
    ohm::ScreenTimer* firstReference_ = nullptr;
    double vout_ = 0;
};
