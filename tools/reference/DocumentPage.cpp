#include "tools/reference/DocumentPage.h"

#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/foundation/AppState.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/Resources.h"
#include "platform/net/Reachability.h"
#include "platform/ondemand/DocumentKit.h"
#include "platform/store/Settings.h"
#include "platform/ui/Alert.h"
#include "platform/ui/PdfView.h"
#include "platform/ui/RichTextView.h"
#include "tools/reference/formulas/ReferenceFormulas.h"

namespace reference {

namespace {
constexpr int kCheckTimeoutMs = 3000;
constexpr int kFetchTimeoutMs = 60000;
QString tx(const char* en, const char* de) { return ohm::AppState::isGerman() ? QString::fromUtf8(de) : QString::fromUtf8(en); }

void tell(QWidget* page, const QString& message) {
    if (reference::DocumentPage::hooks().alert) {
        reference::DocumentPage::hooks().alert(page, message);
        return;
    }
    auto* a = new ohm::Alert(message, QString(), page);
    a->addButton("OK");
    a->present();
}

// The file name between the bar's buttons: a long one breaks after its
// underscores and hyphens onto more lines rather than running under them;
// only a part wider than the bar on its own gives up its middle. The whole
// name stays its tooltip.
class BarTitle : public QLabel {
public:
    explicit BarTitle(QWidget* parent) : QLabel(parent) {
        setWordWrap(true);  // the lines are ours; the label only stacks them
        QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
        p.setHeightForWidth(true);
        setSizePolicy(p);
    }
    void setTitle(const QString& t) {
        full_ = t;
        setToolTip(t);
        updateGeometry();
        fit();
    }
    QSize sizeHint() const override {
        return {fontMetrics().horizontalAdvance(full_) + 2 * margin(), lineHeight()};
    }
    QSize minimumSizeHint() const override {
        int widest = 0;
        for (const QString& part : parts()) widest = std::max(widest, fontMetrics().horizontalAdvance(part));
        return {widest + 2 * margin(), lineHeight()};
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override {
        return int(lines(w - 2 * margin()).size()) * fontMetrics().lineSpacing() + lineHeight() - fontMetrics().lineSpacing();
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QLabel::resizeEvent(e);
        fit();
    }
    void changeEvent(QEvent* e) override {
        QLabel::changeEvent(e);
        if (e->type() == QEvent::FontChange) fit();
    }

private:
    int lineHeight() const { return QLabel::minimumSizeHint().height(); }
    // The name cut after each '_' and '-', the marks kept.
    QStringList parts() const {
        QStringList out;
        QString part;
        for (const QChar c : full_) {
            part += c;
            if (c == '_' || c == '-') {
                out << part;
                part.clear();
            }
        }
        if (!part.isEmpty() || out.isEmpty()) out << part;
        return out;
    }
    QStringList lines(int width) const {
        const QFontMetrics fm = fontMetrics();
        QStringList out;
        QString line;
        for (const QString& part : parts()) {
            if (!line.isEmpty() && fm.horizontalAdvance(line + part) > width) {
                out << line;
                line.clear();
            }
            line += part;
        }
        out << line;
        for (QString& l : out) l = fm.elidedText(l, Qt::ElideMiddle, std::max(0, width));
        return out;
    }
    void fit() { setText(lines(std::max(0, contentsRect().width())).join('\n')); }
    QString full_;
};

void defaultFetch(const QUrl& url, QObject* context, std::function<void(bool, int, QByteArray)> done) {
    ohm::webGet(url, kFetchTimeoutMs, -1, context, [done](const ohm::WebAnswer& a) {
        done(a.complete, a.status, a.complete ? a.bytes : QByteArray());
    });
}
}  // namespace

DocumentPage::Hooks& DocumentPage::hooks() {
    static Hooks h;
    return h;
}

QUrl DocumentPage::webUrl(const QString& link) {
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https")) return {};
    return url;
}

QString DocumentPage::title() const {
    return QString::fromStdString(ExportName::lastComponent(weblink_.toStdString()));
}

QString DocumentPage::exportFolder() {
    return QString::fromStdString((ohm::Paths::documentsDirectory() / "Exports").string());
}

QString DocumentPage::exportPath(const QString& link) {
    const std::string name = ExportName::sanitised(ExportName::lastComponent(link.toStdString()));
    if (name.empty()) return {};
    return QDir(exportFolder()).filePath(QString::fromStdString(name));
}

DocumentPage::DocumentPage(QWidget* parent) : ViewController(parent) { setObjectName("DocumentPage"); }

DocumentPage::~DocumentPage() = default;

void DocumentPage::viewDidLoad() {
    const bool dark = ohm::AppState::useDarkMode();
    const QString ink = dark ? "white" : "rgb(71,196,255)";
    auto* l = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    back_ = new QPushButton(tx("‹ Back", "‹ Zurück"), this);
    back_->setObjectName("backButton");
    back_->setFlat(true);
    back_->setStyleSheet("QPushButton { color: rgb(0,122,255); border: none; }");
    connect(back_, &QPushButton::clicked, this, [this] {
        if (onBack) onBack();
    });
    auto* heading = new BarTitle(this);
    heading->setTitle(title());
    heading_ = heading;
    heading_->setObjectName("title");
    heading_->setAlignment(Qt::AlignCenter);
    heading_->setFont(ohm::RichTextView::fontFor("HelveticaNeue-Light", 16));
    heading_->setStyleSheet(QStringLiteral("color: %1;").arg(dark ? "white" : "black"));
    share_ = new QPushButton(tx("Save a copy", "Kopie sichern"), this);
    share_->setObjectName("shareButton");
    share_->setFlat(true);
    share_->setStyleSheet("QPushButton { color: rgb(0,122,255); border: none; }");
    connect(share_, &QPushButton::clicked, this, [this] { pdfOpenInIBooks(); });
    cancel_ = new QPushButton(tx("Cancel", "Abbrechen"), this);
    cancel_->setObjectName("cancelButton");
    cancel_->setFlat(true);
    cancel_->hide();
    connect(cancel_, &QPushButton::clicked, this, [this] { cancelDownload(); });
    bar->addWidget(back_);
    bar->addWidget(heading_, 1);
    bar->addWidget(cancel_);
    bar->addWidget(share_);
    l->addLayout(bar);
    busy_ = new QLabel(tx("Loading ...", "Laden ..."), this);
    busy_->setObjectName("activityIndicator");
    busy_->setAlignment(Qt::AlignCenter);
    busy_->setStyleSheet(QStringLiteral("color: %1;").arg(ink));
    busy_->hide();
    message_ = new QLabel(this);
    message_->setObjectName("labelInTheMiddle");
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    message_->setTextFormat(Qt::PlainText);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message_->setStyleSheet(QStringLiteral("color: %1;").arg(ink));
    message_->hide();
    offline_ = new ohm::PdfView(this);
    offline_->hide();
    l->addWidget(busy_);
    l->addWidget(message_);
    l->addWidget(offline_, 1);
    l->addStretch(0);
}

void DocumentPage::viewWillAppear(bool) {
    back_->setVisible(bool(onBack));
    static_cast<BarTitle*>(heading_)->setTitle(title());
    start();
}

void DocumentPage::viewWillDisappear(bool) {
    // A check answering later, or a download, has nothing to act on any more.
    ++generation_;
    if (state_ == State::Checking) {
        state_ = State::Idle;
        busy_->hide();
    }
    cancelDownload();
}

void DocumentPage::start() {
    const QUrl url = webUrl(weblink_);
    message_->hide();
    offline_->hide();
    if (url.isEmpty()) {
        // No link (or one that is not a web address): nothing to open.
        state_ = State::Failed;
        busy_->hide();
        message_->setText(tx("There is no document to show for this topic.", "Zu diesem Thema gibt es kein Dokument."));
        message_->show();
        return;
    }
    state_ = State::Checking;
    busy_->show();
    const int gen = ++generation_;
    auto answer = [this, gen](bool ok) {
        if (gen == generation_) answered(ok);
    };
    if (hooks().reachable) {
        hooks().reachable(url, this, answer);
    } else {
        const int port = url.port(url.scheme().toLower() == "https" ? 443 : 80);
        ohm::Reachability::check(url.host(), port, kCheckTimeoutMs, this, answer);
    }
}

void DocumentPage::answered(bool reachable) {
    busy_->hide();
    if (!reachable) {
        showOffline();
        return;
    }
    const QUrl url = webUrl(weblink_);
    const bool opened = hooks().openUrl ? hooks().openUrl(url) : QDesktopServices::openUrl(url);
    if (opened) {
        state_ = State::Opened;
        message_->setText(tx("The document has opened in your web browser.", "Das Dokument wurde in deinem Webbrowser geöffnet.") + "\n" +
                          url.toString());
    } else {
        state_ = State::Failed;
        message_->setText(tx("The document could not be opened in a web browser.", "Das Dokument konnte in keinem Webbrowser geöffnet werden.") +
                          "\n" + url.toString());
    }
    message_->show();
}

void DocumentPage::showOffline() {
    state_ = State::Offline;
    offline_->open(ohm::Resources::pdfPath("internet_not_available"));
    offline_->show();
}

void DocumentPage::pdfOpenInIBooks() {
    const QUrl url = webUrl(weblink_);
    const QString path = exportPath(weblink_);
    if (url.isEmpty() || path.isEmpty()) {
        tell(this, tx("Sorry, there is no datasheet available to open.", "Leider gibt es kein Datenblatt zum Öffnen."));
        return;
    }
    if (downloading_) return;
    downloading_ = true;
    cancel_->show();
    share_->setEnabled(false);
    delete fetchContext_;
    fetchContext_ = new QObject(this);
    const int gen = generation_;
    auto done = [this, gen, path](bool complete, int status, QByteArray bytes) {
        if (gen != generation_ || !downloading_) return;
        downloading_ = false;
        cancel_->hide();
        share_->setEnabled(true);
        if (!complete || status < 200 || status > 299) {
            tell(this, tx("The document could not be downloaded.", "Das Dokument konnte nicht geladen werden."));
            return;
        }
        QDir().mkpath(exportFolder());
        // The previous export goes only when it lies in the export folder.
        const QString previous = QString::fromStdString(ohm::settings().get(ohm::Key::ExportedDocumentName));
        const std::string prevName = ExportName::sanitised(previous.toStdString());
        if (!prevName.empty() && QString::fromStdString(prevName) == previous)
            QFile::remove(QDir(exportFolder()).filePath(previous));
        if (!ohm::Paths::writeFileAtomically(path.toStdString(), bytes.toStdString())) {
            tell(this, tx("The copy could not be saved.", "Die Kopie konnte nicht gespeichert werden."));
            return;
        }
        ohm::settings().set(ohm::Key::ExportedDocumentName, QFileInfo(path).fileName().toStdString());
        if (hooks().openFile) hooks().openFile(path);
        else QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    if (hooks().fetch) hooks().fetch(url, fetchContext_, done);
    else defaultFetch(url, fetchContext_, done);
}

void DocumentPage::cancelDownload() {
    if (!downloading_) return;
    downloading_ = false;
    delete fetchContext_;  // takes the request with it
    fetchContext_ = nullptr;
    if (cancel_) cancel_->hide();
    if (share_) share_->setEnabled(true);
}

}  // namespace reference
