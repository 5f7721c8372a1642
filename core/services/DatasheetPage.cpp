#include "core/services/DatasheetPage.h"

#include <QDesktopServices>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/foundation/Lang.h"
#include "platform/foundation/Resources.h"
#include "platform/net/Reachability.h"
#include "platform/store/Settings.h"
#include "platform/ui/PdfView.h"

namespace {

constexpr int kTimeoutMs = 3000;

DatasheetPage::LinkOpener& opener() {
    static DatasheetPage::LinkOpener o;
    return o;
}

}  // namespace

DatasheetPage::DatasheetPage(std::string settingsKey, std::vector<Entry> table, const char* fallback, QWidget* parent)
    : ViewController(parent), key_(std::move(settingsKey)), table_(std::move(table)), fallback_(fallback) {
    auto* l = new QVBoxLayout(this);
    busy_ = new QLabel(Lang::text("Loading ...", "Laden ..."), this);
    busy_->setObjectName("activityIndicator");
    busy_->setAlignment(Qt::AlignCenter);
    busy_->hide();
    message_ = new QLabel(this);
    message_->setObjectName("labelInTheMiddle");
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message_->hide();
    offline_ = new ohm::PdfView(this);
    offline_->hide();
    l->addWidget(busy_);
    l->addWidget(message_);
    l->addWidget(offline_, 1);
}

std::optional<QString> DatasheetPage::pathFor(long long key) const {
    for (const Entry& e : table_)
        if (e.key == key) return QString::fromLatin1(e.path);
    if (fallback_) return QString::fromLatin1(fallback_);
    return std::nullopt;
}

QUrl DatasheetPage::documentUrl(const QString& path) {
    const QUrl site(QString::fromStdString(ohm::settings().get(ohm::Key::DatasheetSiteAddress)));
    // Only a web address of the site's own: no other scheme is ever opened.
    if (!site.isValid() || site.host().isEmpty() || (site.scheme() != "https" && site.scheme() != "http")) return {};
    QUrl url = site;
    url.setPath(path);
    return url;
}

void DatasheetPage::setLinkOpener(LinkOpener o) { opener() = std::move(o); }

void DatasheetPage::viewWillAppear(bool) {
    // The host sends the appearance itself; the page is built once.
    if (built_) return;
    built_ = true;
    const auto path = pathFor(key_.empty() ? 0 : ohm::settings().get(ohm::schema::NamedKey<ohm::schema::IntKey>{key_, {}}));
    if (!path) {
        message_->setText(Lang::text("No datasheet for this screen", "Kein Datenblatt für diese Seite"));
        message_->show();
        return;
    }
    const QUrl url = documentUrl(*path);
    if (url.isEmpty()) {
        showOffline();
        return;
    }
    busy_->show();
    const int port = url.port(url.scheme() == "https" ? 443 : 80);
    // Off the UI thread; no answer reaches a page that is gone.
    ohm::Reachability::check(url.host(), port, kTimeoutMs, this, [this, url](bool ok) { answered(ok, url); });
}

void DatasheetPage::answered(bool reachable, const QUrl& url) {
    busy_->hide();
    if (reachable && (opener() ? opener()(url) : QDesktopServices::openUrl(url))) {
        message_->setText(Lang::text("The datasheet has opened in your web browser.", "Das Datenblatt wurde in deinem Webbrowser geöffnet.") +
                          "\n" + url.toString());
        message_->show();
        return;
    }
    showOffline();
}

void DatasheetPage::showOffline() {
    const QString path = ohm::Resources::pdfPath("internet_not_available");
    if (path.isEmpty() || !offline_->open(path)) {
        // Without its offline document the page says so in one line.
        message_->setText(Lang::text("The datasheet cannot be shown: there is no connection to the datasheet site.",
                                     "Das Datenblatt kann nicht gezeigt werden: keine Verbindung zur Datenblatt-Seite."));
        message_->show();
        return;
    }
    offline_->show();
}

