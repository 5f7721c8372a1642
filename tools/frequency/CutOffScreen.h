#pragma once
// Cut-off frequency and time constant of an RC filter, with the low- and
// high-pass curves of the same R and C; either curve enlarges over the screen.
#include <QRect>

#include "core/calculator/CalculatorScreen.h"

class FilterView;
class QPushButton;
class QPropertyAnimation;

class Calc6ViewControllerSub1IPAD : public CalculatorScreen {
public:
    explicit Calc6ViewControllerSub1IPAD(QWidget* parent = nullptr);
    void doCalculation() override;

    FilterView* filterViewLP() const { return lp_; }
    FilterView* filterViewHP() const { return hp_; }
    // The enlarged copy over the screen, shown while a curve is enlarged.
    FilterView* enlargedView() const { return big_; }
    // The curve that is enlarged now, or none.
    FilterView* activeFilterView() const { return active_; }
    QRect originalFilterFrame() const { return original_; }
    QPushButton* enlargeButton(int tag) const { return tag == 0 ? enlargeLP_ : tag == 1 ? enlargeHP_ : nullptr; }
    QWidget* outsideArea() const { return outside_; }

    void enlargeButtonTapped(int tag);
    // A press outside the enlarged curve shrinks it at once.
    void touchOutside();

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void shrink(bool animated);
    FilterView* lp_ = nullptr;
    FilterView* hp_ = nullptr;
    FilterView* big_ = nullptr;
    FilterView* active_ = nullptr;
    QWidget* outside_ = nullptr;
    QPushButton* enlargeLP_ = nullptr;
    QPushButton* enlargeHP_ = nullptr;
    QPropertyAnimation* animation_ = nullptr;
    QRect original_;
};
