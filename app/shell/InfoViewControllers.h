#pragma once
// The information texts of the tools: a framed panel over the open group on
// the pad, a full-screen page on the phone.
#include <QString>

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/ViewController.h"

class QLabel;
class QPushButton;
class QScrollArea;

namespace ohm {
class RichTextView;
class TitleBar;
}

class InfoPopupViewController;
class InfoViewController;

class InfoPopupViewControllerDelegate {
public:
    virtual ~InfoPopupViewControllerDelegate() = default;
    virtual void infoPopupViewControllerDidFinish(InfoPopupViewController*) {}
};

class InfoViewControllerDelegate {
public:
    virtual ~InfoViewControllerDelegate() = default;
    virtual void infoViewControllerDidFinish(InfoViewController*) {}
};

namespace ohm::InfoTexts {
// The resource names, filled with the language code.
QString subtoolTextName(int group, int subtool1Based);
QString groupTextName(int group);
QString quickGuideName();
// The text of the name; a subtool without a text of its own shows its group's.
// Its voltage symbols take the chosen voltage letter.
QString load(const QString& name, int group);
// `text`'s voltage symbols with `letter` ('U' or 'V').
QString withVoltageLetter(const QString& text, QChar letter);
}  // namespace ohm::InfoTexts

class InfoPopupViewController : public ohm::ViewController {
    Q_OBJECT
public:
    explicit InfoPopupViewController(QWidget* parent = nullptr);
    InfoPopupViewControllerDelegate* delegate = nullptr;

    // The resource name for the open group and subtool, and the heading.
    static QString textName(QString* heading = nullptr);
    QString textForView();
    void closeButton();
    QLabel* heading = nullptr;
    ohm::RichTextView* coreTextView = nullptr;
    QScrollArea* scrollView = nullptr;

protected:
    void viewDidLoad() override;
    void paintEvent(QPaintEvent*) override;

private:
    QPushButton* close_ = nullptr;
};

class InfoViewController : public ohm::ViewController {
    Q_OBJECT
public:
    explicit InfoViewController(QWidget* parent = nullptr);
    int selectedMainTool = 0;
    int selectedSubTool = 0;  // 1-based; 0: the group's text
    InfoViewControllerDelegate* delegate = nullptr;

    QString textName() const;
    QString textForView() const;
    void viewDone();
    ohm::RichTextView* coreTextView = nullptr;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void paintEvent(QPaintEvent*) override;

private:
    ohm::TitleBar* bar_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    ohm::Observation zoom_;
};
