#pragma once
// The content of the small popover with a column of choices. For result
// units the screen adds its own buttons. In Mac mode a field's unit button
// opens it with the choices of the keyboard page named by "KeyBoardType";
// a choice is written into the field's stored keys and reported through
// returnFromPopup. The controller never closes itself.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "platform/ui/ViewController.h"

class QAbstractButton;
class QPushButton;
namespace ohm {
class Popover;
}
class USPopupViewController;

class USPopupViewControllerDelegate {
public:
    virtual ~USPopupViewControllerDelegate() = default;
    // After a choice has been stored.
    virtual void returnFromPopup(USPopupViewController* /*popup*/) {}
};

class USPopupViewController : public ohm::ViewController {
    Q_OBJECT
public:
    // In Mac mode the choices of the stored "KeyBoardType" page and a
    // preferred size of 100 x (35 n + 12.5); otherwise nothing more.
    explicit USPopupViewController(QWidget* parent = nullptr);

    void setDelegate(USPopupViewControllerDelegate* d) { delegate_ = d; }
    USPopupViewControllerDelegate* delegate() const { return delegate_; }
    void setIsKeyboardUnitButton(bool on) { isKeyboardUnitButton_ = on; }
    bool isKeyboardUnitButton() const { return isKeyboardUnitButton_; }
    void setTool(const QString& prefix) { tool_ = prefix; }
    QString tool() const { return tool_; }
    void setSelectedTextField(int32_t field) { selectedTextField_ = field; }
    int32_t selectedTextField() const { return selectedTextField_; }
    // The titles of a generic keyboard's own unit keys, in place of the
    // page's full list (blank keys are left out).
    void setUnitArray(const QStringList& titles);

    // The action of every button the controller builds; its tag is the title's index.
    void updateUnitAfterExitFromSelector(QAbstractButton* sender);

    QStringList unitArray;
    const QList<QPushButton*>& choiceButtons() const { return buttons_; }

    // Mac mode: opens the popover for field `field` (1-based) of the screen
    // whose storage prefix is `prefix`, below `unitButton`, arrow up, in
    // `view`. The caller has stored the button's page under "KeyBoardType";
    // it owns the popover and dismisses it in returnFromPopup.
    static ohm::Popover* presentForField(QWidget* view, QAbstractButton* unitButton, const QString& prefix,
                                         int32_t field, USPopupViewControllerDelegate* delegate,
                                         const QStringList& keyboardUnits = {});

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

private:
    void setSizeForChoices();
    void markCurrentChoice();
    USPopupViewControllerDelegate* delegate_ = nullptr;
    bool isKeyboardUnitButton_ = false;
    int32_t selectedTextField_ = 0;
    QString tool_;
    QList<QPushButton*> buttons_;
};
