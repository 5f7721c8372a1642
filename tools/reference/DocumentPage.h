#pragma once
// An online document (a datasheet, a manual, a board's web page): the link
// opens in the user's browser once its host answers; a host that does not
// answer in time, or a link that cannot be opened, shows the offline notice
// in the app. The check runs off the main thread and its answer reaches only
// a page that still lives. "Save a copy" downloads the document (with
// cancel) into the export folder under a sanitised name and keeps it only
// after a complete 2xx answer; the previous export goes, nothing else.
#include <QString>
#include <QUrl>
#include <functional>

#include "platform/ui/ViewController.h"

class QLabel;
class QPushButton;
namespace ohm {
class PdfView;
}

namespace reference {

class DocumentPage : public ohm::ViewController {
    Q_OBJECT
public:
    explicit DocumentPage(QWidget* parent = nullptr);
    ~DocumentPage() override;

    void setWeblink(const QString& link) { weblink_ = link; }
    QString weblink() const { return weblink_; }
    // The address the page acts on: http and https links only, else empty.
    static QUrl webUrl(const QString& link);
    QString title() const;

    // Test and platform hooks; empty hooks take the built-in behaviour.
    struct Hooks {
        std::function<void(const QUrl&, QObject* context, std::function<void(bool)> answer)> reachable;
        std::function<bool(const QUrl&)> openUrl;
        // Answers (complete, status, bytes); `cancel` set by the page stops it.
        std::function<void(const QUrl&, QObject* context, std::function<void(bool complete, int status, QByteArray bytes)> done)> fetch;
        std::function<void(const QString& path)> openFile;  // the saved copy, with the desktop's application
        std::function<void(QWidget* page, const QString& message)> alert;
    };
    static Hooks& hooks();

    enum class State { Idle, Checking, Opened, Offline, Failed };
    State state() const { return state_; }
    QLabel* activityIndicator() const { return busy_; }
    QLabel* labelInTheMiddle() const { return message_; }
    ohm::PdfView* offlineView() const { return offline_; }
    QPushButton* shareButton() const { return share_; }
    QPushButton* backButton() const { return back_; }
    QLabel* heading() const { return heading_; }
    bool downloading() const { return downloading_; }

    // The export: fetch, keep only a complete 2xx answer, then open the copy.
    void pdfOpenInIBooks();
    void cancelDownload();
    // Where an export of the link goes; empty when the link gives no usable name.
    static QString exportPath(const QString& link);
    static QString exportFolder();

    std::function<void()> onBack;  // the back button; hidden when unset

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void start();
    void answered(bool reachable);
    void showOffline();
    void saved(bool complete, int status, const QByteArray& bytes);
    QString weblink_;
    State state_ = State::Idle;
    QLabel* heading_ = nullptr;
    QLabel* busy_ = nullptr;
    QLabel* message_ = nullptr;
    ohm::PdfView* offline_ = nullptr;
    QPushButton* share_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* back_ = nullptr;
    QObject* fetchContext_ = nullptr;
    bool downloading_ = false;
    int generation_ = 0;
};

}  // namespace reference
