#pragma once
// The tutorial lives on the product's web site. There is no browser inside
// the app: after a reachability check the page opens in the user's browser;
// without a connection the panel says so.
#include <QString>
#include <functional>

#include "platform/ui/ViewController.h"

class QLabel;
class QPushButton;

namespace ohm {
class TitleBar;

// Whether a TCP connection to host:port can be made within the timeout. Runs
// on a worker thread; the answer comes back on the main thread, and not at
// all once `context` is gone.
void checkReachability(const QString& host, int port, int timeoutMs, QObject* context,
                       std::function<void(bool reachable)> answer);

// "https://<host>/tutorial", or "/ohmquill-anleitung" in German.
QString tutorialAddress();
}  // namespace ohm

class TutorialPopupViewController;
class ManualViewController;

class TutorialPopupViewControllerDelegate {
public:
    virtual ~TutorialPopupViewControllerDelegate() = default;
    virtual void tutorialPopupViewControllerDidFinish(TutorialPopupViewController*) {}
};

class ManualViewControllerDelegate {
public:
    virtual ~ManualViewControllerDelegate() = default;
    virtual void manualViewControllerDidFinish(ManualViewController*) {}
};

// The panel's content, shared by the pad panel and the phone page.
class TutorialPane : public QWidget {
    Q_OBJECT
public:
    explicit TutorialPane(QWidget* parent = nullptr);
    void start();  // checks the host, then opens the page or tells why not
    QString weblink;
    bool isDataSourceAvailable = false;
    QLabel* labelInTheMiddle = nullptr;
    QPushButton* openInBrowserButton = nullptr;
    void openInSafariButtonPressed();

private:
    QLabel* message_ = nullptr;
};

class TutorialPopupViewController : public ohm::ViewController {
    Q_OBJECT
public:
    explicit TutorialPopupViewController(QWidget* parent = nullptr);
    TutorialPopupViewControllerDelegate* delegate = nullptr;
    void closeButtonPressed();
    TutorialPane* pane = nullptr;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void paintEvent(QPaintEvent*) override;
};

class ManualViewController : public ohm::ViewController {
    Q_OBJECT
public:
    explicit ManualViewController(QWidget* parent = nullptr);
    ManualViewControllerDelegate* delegate = nullptr;
    void viewDone();
    TutorialPane* pane = nullptr;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void paintEvent(QPaintEvent*) override;
};
