#pragma once
// The about screen: the about text, the version, feedback mail, release
// notes, acknowledgements, the maker's other apps and the web site.
#include <QList>
#include <QPointer>
#include <QString>

#include "platform/ui/ViewController.h"

class QPushButton;
class QScrollArea;

namespace ohm {
class Popover;
class RichTextView;
class TitleBar;
}

class AboutViewController;
class MoreAppsViewController;

class AboutViewControllerDelegate {
public:
    virtual ~AboutViewControllerDelegate() = default;
    virtual void aboutViewControllerDidFinish(AboutViewController*) {}
};

class MoreAppsViewControllerDelegate {
public:
    virtual ~MoreAppsViewControllerDelegate() = default;
    virtual void moreAppsViewExitButtonClicked(MoreAppsViewController*) {}
};

class ReleaseNotes {
public:
    static QString getText();
};

class ReleaseNotesHistory {
public:
    // Earlier versions, newest first; empty for the first release.
    static QString getHistory();
};

class Copyright {
public:
    static QString getText();
};

// A title, a scrolling text and a close button over a view; it deletes itself when closed.
class ReleaseNotesView : public QWidget {
    Q_OBJECT
public:
    ReleaseNotesView(const QString& title, const QString& text, const QString& closeTitle, QWidget* over);

protected:
    void paintEvent(QPaintEvent*) override;
};

class AboutViewController : public ohm::ViewController, public MoreAppsViewControllerDelegate {
    Q_OBJECT
public:
    explicit AboutViewController(bool withBar = false, QWidget* parent = nullptr);
    AboutViewControllerDelegate* delegate = nullptr;

    static QString textName();  // "About_%@", "About_3_5_%@" or "About_Pad_%@"
    static QString versionText();
    static QString feedbackSubject();
    static QString feedbackMailLink();
    QString textForView() const;

    void myEmailButtonRoutine();
    void releaseNotesButtonRoutine();
    void showCopyrightButtonRoutine();
    void showMoreAppsButtonRoutine();
    void moreAppsViewExitButtonClicked(MoreAppsViewController*) override;
    void showMyHomepage();
    void viewDone();

    ohm::RichTextView* coreTextView = nullptr;
    QList<QPushButton*> buttons;  // e-mail, release notes, copyright, more apps, home page

protected:
    void viewDidLoad() override;
    void paintEvent(QPaintEvent*) override;

private:
    bool withBar_;
    QPointer<ohm::Popover> moreAppsPopoverController;
};

// The maker's other products, one page each.
class MoreAppsViewController : public ohm::ViewController {
    Q_OBJECT
public:
    struct Product {
        QString name, tagline, picture, storeAddress;
    };
    explicit MoreAppsViewController(QWidget* parent = nullptr);
    // From the resource "MoreApps" (an array of dictionaries with the keys
    // name_en, name_de, tagline_en, tagline_de, picture, store), in the app language.
    static QList<Product> products();

    MoreAppsViewControllerDelegate* delegate = nullptr;
    float frameWidth = 0, frameHeigth = 0;
    void exitButtonPressed();
    void changePage(int page);
    int currentPage() const { return page_; }

protected:
    void viewDidLoad() override;
    void paintEvent(QPaintEvent*) override;

private:
    QScrollArea* scroll_ = nullptr;
    int page_ = 0;
};
