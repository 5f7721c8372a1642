#include "app/library/DatasheetViewer.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "app/hosts/PhonePageLook.h"
#include "app/library/ExportSlot.h"
#include "app/library/LibraryHooks.h"
#include "app/shell/ShellLook.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/Resources.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/ondemand/DocumentKit.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Alert.h"
#include "platform/ui/PdfView.h"
#include "platform/ui/RichTextView.h"

using namespace ohm;
using ohm::library::LibraryHooks;

namespace {

QString loadingText() { return ::Lang::text("Loading ...", "Laden ..."); }

TitleBar* makeBar(QWidget* page, std::function<void()> close, std::function<void()> exportIt) {
    auto* bar = new TitleBar(page);
    bar->setBackground(AppState::useDarkMode() ? QColor(Qt::black) : QColor(85, 85, 85));
    bar->titleLabel()->setFont(RichTextView::fontFor("HelveticaNeue-Light", 16));
    bar->titleLabel()->setStyleSheet("color: white;");
    TitleBar::setButton(bar->leftButton(), "exit", ::Lang::text("Close", "Schließen"), std::move(close));
    TitleBar::setButton(bar->rightButton(), "", ::Lang::text("Open with system viewer", "Mit Systemanzeige öffnen"),
                        std::move(exportIt));
    PhonePageLook::styleBarButton(bar->rightButton(), 14);
    return bar;
}

QLabel* makeStatus(QWidget* page) {
    auto* l = new QLabel(page);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setFont(RichTextView::fontFor("HelveticaNeue-Light", 16));
    return l;
}

void layoutPage(QWidget* page, TitleBar* bar, QLabel* status, QWidget* body) {
    if (!bar) return;
    const int top = 0;
    bar->setGeometry(0, top, page->width(), 44);
    if (body) body->setGeometry(0, top + 44, page->width(), page->height() - top - 44);
    status->setGeometry(page->width() / 2 - 220, page->height() / 2 - 60, 440, 48);
    status->raise();
}

void colourStatus(QLabel* status, bool error) {
    const QString c = error ? "rgb(220,40,40)" : (AppState::useDarkMode() ? "white" : "black");
    status->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(c));
}

// Download, then the one exported copy, then the desktop's viewer.
void exportLink(QObject* context, const QUrl& url, const QString& name, std::function<void(const QString&, bool)> say) {
    say(loadingText(), false);
    const QString target = name.isEmpty() ? url.fileName() : name;
    LibraryHooks::current().fetch(url, library::kDownloadTimeoutMs, context, [target, say](const library::Fetched& f) {
        if (!f.ok || f.bytes.isEmpty()) {
            say(::Lang::text("The datasheet could not be downloaded.", "Das Datenblatt konnte nicht geladen werden."), true);
            return;
        }
        const auto out = library::ExportSlot::store(target, f.bytes);
        if (!out.ok) {
            say(out.message, true);
            return;
        }
        say({}, false);
        if (const auto& open = LibraryHooks::current().openUrl) open(QUrl::fromLocalFile(out.path));
    });
}

}  // namespace

// ---- datasheet viewer ----

MyPDFViewController::MyPDFViewController(QWidget* parent) : ViewController(parent) {
    setObjectName("MyPDFViewController");
}

MyPDFViewController::~MyPDFViewController() = default;

void MyPDFViewController::setLink(const QString& link, const QString& name) {
    ownLink_ = true;
    link_ = link;
    name_ = name;
}

QString MyPDFViewController::link() const {
    if (ownLink_) return link_;
    return QString::fromStdString(ohm::settings().get(ohm::Key::RefToolsWebLink));
}

QString MyPDFViewController::componentName() const {
    if (ownLink_) return name_;
    return QString::fromStdString(ohm::settings().get(ohm::Key::RefToolsComponentName));
}

void MyPDFViewController::viewDidLoad() {
    PhonePageLook::applyBackground(this);
    pdf_ = new PdfView(this);
    pdf_->hide();
    bar_ = makeBar(this, [this] { viewDone(); }, [this] { pdfOpenInIBooks(); });
    status_ = makeStatus(this);
}

void MyPDFViewController::resizeEvent(QResizeEvent*) { layoutPage(this, bar_, status_, pdf_); }

void MyPDFViewController::viewWillAppear(bool) {
    const int gen = ++generation_;
    pdf_->hide();
    bar_->setTitle({});
    const QUrl url = library::webLink(link());
    if (!url.isValid()) {
        state_ = State::NoLink;
        setStatus("Sorry, there is no datasheet available to open.", true);
        QPointer<MyPDFViewController> self(this);
        QTimer::singleShot(0, this, [self, gen] {
            if (self && self->generation_ == gen && self->isVisible()) self->noDatasheetAlert();
        });
        return;
    }
    state_ = State::Loading;
    setStatus(loadingText());
    QPointer<MyPDFViewController> self(this);
    // Whatever the check does, the page does not wait longer than this.
    ScreenTimer::once(this, library::kProbeTimeoutMs / 1000.0, [self, gen] {
        if (self && self->generation_ == gen && self->state_ == State::Loading) self->showOffline();
    });
    const int port = url.port(url.scheme().toLower() == "https" ? 443 : 80);
    LibraryHooks::current().probe(url.host(), port, library::kProbeTimeoutMs - 500, this, [self, gen, url](bool ok) {
        if (!self || self->generation_ != gen || self->state_ != State::Loading) return;
        if (!ok) {
            self->showOffline();
            return;
        }
        self->state_ = State::Online;
        const auto& open = LibraryHooks::current().openUrl;
        if (open && open(url)) {
            self->bar_->setTitle(url.fileName());
            self->setStatus(::Lang::text("The datasheet is open in your web browser.",
                                         "Das Datenblatt ist im Webbrowser geöffnet."));
        } else {
            self->setStatus(::Lang::text("The web browser could not be started.",
                                         "Der Webbrowser konnte nicht gestartet werden."), true);
        }
    });
}

void MyPDFViewController::showOffline() {
    state_ = State::Offline;
    setStatus({});
    if (pdf_->open(Resources::pdfPath("internet_not_available"))) pdf_->show();
}

QString MyPDFViewController::titleText() const { return bar_ ? bar_->titleLabel()->text() : QString(); }
QString MyPDFViewController::statusText() const { return status_ ? status_->text() : QString(); }

void MyPDFViewController::setStatus(const QString& text, bool error) {
    status_->setText(text);
    colourStatus(status_, error);
    status_->setVisible(!text.isEmpty());
}

void MyPDFViewController::viewDone() { Presenter::dismiss(this); }

void MyPDFViewController::noDatasheetAlert() {
    auto* a = new Alert("Sorry, there is no datasheet available to open.", {}, this);
    a->addButton("OK");
    a->present();
}

void MyPDFViewController::pdfOpenInIBooks() {
    const QUrl url = library::webLink(link());
    if (!url.isValid()) {
        noDatasheetAlert();
        return;
    }
    QPointer<MyPDFViewController> self(this);
    exportLink(this, url, componentName(), [self](const QString& t, bool error) {
        if (self) self->setStatus(t, error);
    });
}

// ---- document viewer ----

DocumentViewerViewController::DocumentViewerViewController(QWidget* parent) : ViewController(parent) {
    setObjectName("DocumentViewerViewController");
}

DocumentViewerViewController::~DocumentViewerViewController() = default;

void DocumentViewerViewController::setFile(const QString& path) { file_ = path; }

bool DocumentViewerViewController::canShow(const QString& path, QString* why) {
    auto fail = [why](const QString& t) {
        if (why) *why = t;
        return false;
    };
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return fail(::Lang::text("The file could not be read.", "Die Datei konnte nicht gelesen werden."));
    if (info.suffix().compare("pdf", Qt::CaseInsensitive) == 0) {
        const DocumentKit* kit = documentKit();
        const PdfCheck check = kit ? kit->pdfCheck(path) : PdfCheck::Damaged;
        if (check == PdfCheck::Locked)
            return fail(::Lang::text("The PDF is locked with a password.", "Das PDF ist mit einem Passwort gesperrt."));
        if (check != PdfCheck::Ok)
            return fail(::Lang::text("The PDF is damaged and cannot be shown.", "Das PDF ist beschädigt und kann nicht angezeigt werden."));
        return true;
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (reader.read().isNull())
        return fail(::Lang::text("The picture cannot be read.", "Das Bild kann nicht gelesen werden."));
    return true;
}

void DocumentViewerViewController::viewDidLoad() {
    PhonePageLook::applyBackground(this);
    pdf_ = new PdfView(this);
    pdf_->hide();
    picture_ = new QLabel(this);
    picture_->setAlignment(Qt::AlignCenter);
    picture_->hide();
    bar_ = makeBar(this, [this] { viewDone(); }, [this] { pdfOpenInIBooks(); });
    status_ = makeStatus(this);
}

void DocumentViewerViewController::resizeEvent(QResizeEvent*) {
    layoutPage(this, bar_, status_, isPdf_ ? static_cast<QWidget*>(pdf_) : picture_);
    if (picture_ && shown_ && !isPdf_) {
        const QImage img(file_);
        if (!img.isNull())
            picture_->setPixmap(QPixmap::fromImage(img.scaled(picture_->size().boundedTo(img.size()), Qt::KeepAspectRatio,
                                                              Qt::SmoothTransformation)));
    }
}

void DocumentViewerViewController::viewWillAppear(bool) {
    // Local files never wait for the network.
    shown_ = false;
    pdf_->hide();
    picture_->hide();
    bar_->setTitle(QFileInfo(file_).fileName());
    QString why;
    if (file_.isEmpty() || !canShow(file_, &why)) {
        setStatus(why, true);
        return;
    }
    isPdf_ = QFileInfo(file_).suffix().compare("pdf", Qt::CaseInsensitive) == 0;
    if (isPdf_) {
        shown_ = pdf_->open(file_);
        pdf_->setVisible(shown_);
    } else {
        shown_ = true;
        picture_->show();
    }
    setStatus({}, false);
    resizeEvent(nullptr);
}

QString DocumentViewerViewController::titleText() const { return bar_ ? bar_->titleLabel()->text() : QString(); }
QString DocumentViewerViewController::statusText() const { return status_ ? status_->text() : QString(); }

void DocumentViewerViewController::setStatus(const QString& text, bool error) {
    status_->setText(text);
    colourStatus(status_, error);
    status_->setVisible(!text.isEmpty());
}

void DocumentViewerViewController::viewDone() {
    auto done = didFinish;
    Presenter::dismiss(this);
    if (done) done();
}

void DocumentViewerViewController::pdfOpenInIBooks() {
    if (file_.isEmpty()) {
        auto* a = new Alert("Sorry, there is no datasheet available to open.", {}, this);
        a->addButton("OK");
        a->present();
        return;
    }
    QFile in(file_);
    QByteArray bytes;
    if (in.open(QIODevice::ReadOnly)) bytes = in.readAll();
    if (bytes.isEmpty()) {
        setStatus(::Lang::text("The file could not be read.", "Die Datei konnte nicht gelesen werden."), true);
        return;
    }
    // The name keeps its extension, so the desktop knows the kind.
    const QString name = QFileInfo(file_).fileName();
    const auto out = library::ExportSlot::store(name, bytes);
    if (!out.ok) {
        setStatus(out.message, true);
        return;
    }
    exportedType_ = library::ExportSlot::typeIdentifier(out.path);
    if (const auto& open = LibraryHooks::current().openUrl) open(QUrl::fromLocalFile(out.path));
}

namespace ohm::library {

MyPDFViewController* presentDatasheetViewer(QWidget* from, const QString& link, const QString& name) {
    auto* v = new MyPDFViewController;
    if (!link.isEmpty() || !name.isEmpty()) v->setLink(link, name);
    Presenter::presentFullScreen(v, from);
    return v;
}

DocumentViewerViewController* presentDocumentViewer(QWidget* from, const QString& path) {
    auto* v = new DocumentViewerViewController;
    v->setFile(path);
    Presenter::presentFullScreen(v, from);
    return v;
}

}  // namespace ohm::library
