#pragma once
// The one hook through which the main screens get the screen of a tool group
// (and of the shell pages the pad opens under the same numbering). Until a
// group's screens exist, opening it shows an empty page with its title.
#include <QString>
#include <functional>

#include "platform/ui/ViewController.h"

namespace ohm {

// What the main screens' side bar asks of the group screen it shows; a
// screen that offers none of these simply does not override them.
class GroupScreenActions {
public:
    virtual ~GroupScreenActions() = default;
    virtual void pushFMHelperView() {}   // saved calculations
    virtual void pushExampleHelper() {}  // example values
    virtual void openDatasheet() {}
};

// A page that shows nothing but the group's title.
class EmptyGroupPage : public ViewController {
    Q_OBJECT
public:
    explicit EmptyGroupPage(int group, bool withExit, QWidget* parent = nullptr);
    int group() const { return group_; }
    QString title() const;

protected:
    void viewDidLoad() override;
    void paintEvent(QPaintEvent*) override;

private:
    int group_;
    bool withExit_;
};

namespace GroupPages {
// group 1..40; phone: presented full screen (the page brings its own way back).
using Factory = std::function<ViewController*(int group, bool phone)>;
void setFactory(Factory f);  // empty: the empty title page again
ViewController* make(int group, bool phone);
}  // namespace GroupPages

}  // namespace ohm

namespace ohm {
// The screens of other parts that the main screens open; a menu item whose
// screen is not there is left out of the menu.
struct ShellScreens {
    std::function<ViewController*()> favorites, formulaSearch, componentSearch, notesSummary, documents,
        customDatabase;
    std::function<ViewController*(const QString& prefix)> notes;  // "C%dS%d"
};
ShellScreens& shellScreens();
}  // namespace ohm
