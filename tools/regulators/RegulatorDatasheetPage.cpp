#include "tools/regulators/RegulatorDatasheetPage.h"

#include <QDesktopServices>
#include <QLabel>
#include <QVBoxLayout>

#include "core/keyboards/ScreenDecl.h"
#include "core/services/ScreenFactory.h"
#include "platform/foundation/BuildSettings.h"
#include "platform/foundation/Resources.h"
#include "platform/net/Reachability.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/PdfView.h"

namespace {

// The product's web host, one value for the whole program.
constexpr const char* kWebHost = ohm::BuildSettings::webHost;
constexpr int kPort = 443, kTimeoutMs = 3000;

Calc23PDFViewControllerIPAD::LinkOpener& opener() {
    static Calc23PDFViewControllerIPAD::LinkOpener o;
    return o;
}

}  // namespace

Calc23PDFViewControllerIPAD::Calc23PDFViewControllerIPAD(QWidget* parent) : ViewController(parent) {
    setObjectName("Calc23PDFViewControllerIPAD");
    auto* l = new QVBoxLayout(this);
    busy_ = new QLabel(LangText{"Loading ...", "Laden ..."}.text(), this);
    busy_->setObjectName("activityIndicator");
    busy_->setAlignment(Qt::AlignCenter);
    busy_->hide();
    message_ = new QLabel(this);
    message_->setObjectName("labelInTheMiddle");
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextBrowserInteraction);
    message_->setOpenExternalLinks(false);
    message_->hide();
    offline_ = new ohm::PdfView(this);
    offline_->hide();
    l->addWidget(busy_);
    l->addWidget(message_);
    l->addWidget(offline_, 1);
}

QUrl Calc23PDFViewControllerIPAD::documentUrl(int subtool) {
    const char* path = subtool == 5 ? "/datasheets/TI/tps61070.pdf"
                       : subtool == 6 ? "/datasheets/TI/tl431.pdf"
                                      : "/datasheets/TI/tps54231.pdf";
    return QUrl(QStringLiteral("https://%1%2").arg(QLatin1String(kWebHost), QLatin1String(path)));
}

void Calc23PDFViewControllerIPAD::setLinkOpener(LinkOpener o) { opener() = std::move(o); }

void Calc23PDFViewControllerIPAD::viewWillAppear(bool) {
    const auto tool = ohm::SettingsStore::standard().integerForKey("Calc23PreviousTool");
    const QUrl url = documentUrl(int(tool));
    busy_->show();
    message_->hide();
    offline_->hide();
    // Off the UI thread; no answer reaches a page that is gone.
    ohm::Reachability::check(kWebHost, kPort, kTimeoutMs, this, [this, url](bool ok) { answered(ok, url); });
}

void Calc23PDFViewControllerIPAD::answered(bool reachable, const QUrl& url) {
    busy_->hide();
    if (reachable) {
        const bool opened = opener() ? opener()(url) : QDesktopServices::openUrl(url);
        if (opened) {
            message_->setText(LangText{"The datasheet has opened in your web browser.",
                                       "Das Datenblatt wurde in deinem Webbrowser geöffnet."}
                                  .text() +
                              "\n" + url.toString());
            message_->show();
            return;
        }
    }
    offline_->open(ohm::Resources::pdfPath("internet_not_available"));
    offline_->show();
}

OHM_SCREEN_LAYOUT(Calc23PDFViewControllerIPAD, "Calc23PDFViewPortrait_ipad");
OHM_SCREEN_LAYOUT(Calc23PDFViewControllerIPAD, "Calc23PDFViewLandscape_ipad");
