#pragma once
// A group's datasheet page: the datasheet of the chip behind the screen the
// group showed last (a stored key looked up in the page's table, or one
// document for the whole group) opens in the user's browser when the
// datasheet site answers, checked off the UI thread; otherwise, and without
// a site, the page shows the offline document. The busy line goes on every
// outcome.
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/ViewController.h"

class QLabel;
namespace ohm {
class PdfView;
}

class DatasheetPage : public ohm::ViewController {
    Q_OBJECT
public:
    struct Entry {
        int key;
        const char* path;
    };
    // `settingsKey` names the stored key, a key of the settings table (none:
    // always `fallback`); a key outside the table takes `fallback`, or shows
    // that there is no datasheet.
    DatasheetPage(std::string settingsKey, std::vector<Entry> table, const char* fallback, QWidget* parent = nullptr);

    // The document's path for a stored key; none outside the table without a fallback.
    std::optional<QString> pathFor(long long key) const;
    // The address on the datasheet site (the setting "DatasheetSiteAddress");
    // empty without a site. Only http and https sites are used.
    static QUrl documentUrl(const QString& path);
    // Tests put an opener of their own in place of the system browser.
    using LinkOpener = std::function<bool(const QUrl&)>;
    static void setLinkOpener(LinkOpener opener);

    QLabel* busy() const { return busy_; }
    QLabel* message() const { return message_; }
    ohm::PdfView* offline() const { return offline_; }

protected:
    void viewWillAppear(bool animated) override;

private:
    void answered(bool reachable, const QUrl& url);
    void showOffline();
    std::string key_;
    std::vector<Entry> table_;
    const char* fallback_;
    bool built_ = false;
    QLabel* busy_ = nullptr;
    QLabel* message_ = nullptr;
    ohm::PdfView* offline_ = nullptr;
};
