#include "app/library/Documents.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "app/hosts/PhonePageLook.h"
#include "app/library/DatasheetViewer.h"
#include "app/library/ExportSlot.h"
#include "app/library/LibraryHooks.h"
#include "app/shell/ShellLook.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/RichTextView.h"

using namespace ohm;

DropboxViewControllerIPAD::DropboxViewControllerIPAD(QWidget* parent) : ViewController(parent) {
    setObjectName("DropboxViewControllerIPAD");
}

DropboxViewControllerIPAD::~DropboxViewControllerIPAD() = default;

void DropboxViewControllerIPAD::viewDidLoad() {
    const bool dark = AppState::useDarkMode();
    PhonePageLook::applyBackground(this);
    bar_ = new TitleBar(this);
    bar_->setBackground(dark ? QColor(Qt::black) : QColor(85, 85, 85));
    bar_->setDivider(dark);
    bar_->setTitle(::Lang::text("Documents", "Dokumente"));
    bar_->titleLabel()->setStyleSheet("color: white;");
    bar_->titleLabel()->setFont(RichTextView::fontFor("HelveticaNeue-Light", 18));
    TitleBar::setButton(bar_->leftButton(), "exit", ::Lang::text("Close", "Schließen"), [this] { done(); });
    bar_->rightButton()->hide();

    openYourICloud_ = new QPushButton(this);
    ShellLook::styleFramedButton(openYourICloud_, 1.3);
    connect(openYourICloud_, &QPushButton::clicked, this, [this] { openImportDocumentPicker(); });
    dropboxText_ = new QLabel(this);
    dropboxText_->setWordWrap(true);
    dropboxText_->setAlignment(Qt::AlignCenter);
    dropboxText_->setFont(RichTextView::fontFor("HelveticaNeue-Light", 16));
    dropboxText_->setStyleSheet(QStringLiteral("color: %1;").arg(dark ? "white" : "black"));
    message_ = new QLabel(this);
    message_->setAlignment(Qt::AlignCenter);
    message_->setFont(RichTextView::fontFor("HelveticaNeue-Light", 15));
    message_->setStyleSheet("color: rgb(220,40,40);");
    updateButtonViewsText();
}

void DropboxViewControllerIPAD::resizeEvent(QResizeEvent*) {
    if (!bar_) return;
    bar_->setGeometry(0, 0, width(), 44);
    const int w = std::min(width() - 40, 560);
    const int x = (width() - w) / 2;
    openYourICloud_->setGeometry((width() - 320) / 2, height() / 2 - 90, 320, 44);
    dropboxText_->setGeometry(x, height() / 2 - 30, w, 110);
    message_->setGeometry(x, height() / 2 + 90, w, 30);
}

void DropboxViewControllerIPAD::updateButtonViewsText() {
    openYourICloud_->setText(returnFromICloud_ ? ::Lang::text("Open a document / Loading...", "Dokument öffnen / Laden...")
                                               : ::Lang::text("Open a document", "Dokument öffnen"));
    dropboxText_->setText(::Lang::text(
        "Pick a PDF or a picture on this computer. Ohmquill keeps a copy in its documents folder and shows it here; "
        "from there it opens in the system viewer.",
        "Wähle ein PDF oder ein Bild auf diesem Computer. Ohmquill legt eine Kopie in seinem Dokumente-Ordner ab "
        "und zeigt sie hier; von dort öffnet sie sich in der Systemanzeige."));
}

void DropboxViewControllerIPAD::viewDidAppear(bool) {
    QPointer<DropboxViewControllerIPAD> self(this);
    ScreenTimer::once(this, 0.5, [self] {
        if (self) self->openWithDelay();
    });
}

void DropboxViewControllerIPAD::openWithDelay() {
    if (!cloudCancelled_ && !viewer_ && isVisible()) openImportDocumentPicker();
}

void DropboxViewControllerIPAD::openImportDocumentPicker() {
    if (picking_) return;
    const auto& pick = library::LibraryHooks::current().pickFile;
    if (!pick) return;
    picking_ = true;
    const QString path = pick(this);
    picking_ = false;
    if (path.isEmpty()) {
        cloudCancelled_ = true;
        return;
    }
    picked(path);
}

void DropboxViewControllerIPAD::picked(const QString& path) {
    message_->clear();
    QString why;
    // Nothing is copied that cannot be shown.
    if (!DocumentViewerViewController::canShow(path, &why)) {
        message_->setText(why);
        return;
    }
    const auto copy = library::ExportSlot::importFile(path);
    if (!copy.ok) {
        message_->setText(copy.message);
        return;
    }
    returnFromICloud_ = true;
    updateButtonViewsText();
    QPointer<DropboxViewControllerIPAD> self(this);
    QTimer::singleShot(0, this, [self, file = copy.path] {
        if (!self) return;
        self->returnFromICloud_ = false;
        self->viewer_ = library::presentDocumentViewer(self, file);
        self->viewer_->didFinish = [self] {
            if (self) self->viewerFinished();
        };
    });
}

void DropboxViewControllerIPAD::viewerFinished() {
    updateButtonViewsText();
    viewDidAppear(false);
}

QString DropboxViewControllerIPAD::messageText() const { return message_ ? message_->text() : QString(); }

void DropboxViewControllerIPAD::done() {
    auto& store = SettingsStore::standard();
    ohm::Settings(store).set(ohm::Key::SelectedCalculator, 0);
    ohm::Settings(store).set(ohm::Key::ReturnFromDropbox, true);
    store.synchronize();
    Presenter::dismiss(this);
}
