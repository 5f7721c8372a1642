#include "app/shell/TutorialViewControllers.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/foundation/BuildSettings.h"
#include "app/shell/ShellLook.h"
#include "app/shell/ShellState.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Lang.h"
#include "platform/net/Reachability.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/KeyNavigation.h"

using namespace ohm;

namespace ohm {

void checkReachability(const QString& host, int port, int timeoutMs, QObject* context,
                       std::function<void(bool)> answer) {
    Reachability::check(host, port, timeoutMs, context, std::move(answer));
}

QString tutorialAddress() {
    return QString("https://%1%2").arg(BuildSettings::webHost, AppState::isGerman() ? "/ohmquill-anleitung" : "/tutorial");
}

}  // namespace ohm

TutorialPane::TutorialPane(QWidget* parent) : QWidget(parent) {
    const bool dark = AppState::useDarkMode();
    auto* l = new QVBoxLayout(this);
    l->addStretch(1);
    labelInTheMiddle = new QLabel(this);
    labelInTheMiddle->setAlignment(Qt::AlignCenter);
    labelInTheMiddle->setWordWrap(true);
    labelInTheMiddle->setStyleSheet(QString("color: %1;").arg(dark ? "white" : Shell::accentDark().name()));
    l->addWidget(labelInTheMiddle);
    message_ = new QLabel(this);
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    message_->setFont(RichTextView::fontFor("HelveticaNeue-Light", 17));
    message_->setStyleSheet(QString("color: %1;").arg(dark ? "white" : "black"));
    l->addWidget(message_);
    openInBrowserButton = new QPushButton(Lang::text("Open In Browser", "Im Browser öffnen"), this);
    ShellLook::styleFramedButton(openInBrowserButton, 1.2);
    openInBrowserButton->setMinimumHeight(40);
    connect(openInBrowserButton, &QPushButton::clicked, this, &TutorialPane::openInSafariButtonPressed);
    l->addWidget(openInBrowserButton, 0, Qt::AlignHCenter);
    l->addStretch(2);
    weblink = tutorialAddress();
}

void TutorialPane::openInSafariButtonPressed() { ShellLook::openWebLink(weblink); }

void TutorialPane::start() {
    weblink = tutorialAddress();
    labelInTheMiddle->setText(Lang::text("Loading the Tutorial from", "Laden des Tutorials von") + " " +
                              BuildSettings::webHost + " ...");
    labelInTheMiddle->show();
    message_->clear();
    checkReachability(BuildSettings::webHost, 443, 3000, this, [this](bool ok) {
        isDataSourceAvailable = ok;
        labelInTheMiddle->hide();
        if (ok) {
            ShellLook::openWebLink(weblink);
            message_->setText(Lang::text("The tutorial has opened in your web browser.",
                                         "Das Tutorial wurde in deinem Webbrowser geöffnet."));
        } else {
            message_->setText(Lang::text("The tutorial is on the web and needs a connection to the internet.\n%1",
                                         "Das Tutorial liegt im Web und braucht eine Verbindung zum Internet.\n%1")
                                  .arg(weblink));
        }
    });
}

TutorialPopupViewController::TutorialPopupViewController(QWidget* parent) : ViewController(parent) {}

void TutorialPopupViewController::closeButtonPressed() {
    if (delegate) delegate->tutorialPopupViewControllerDidFinish(this);
}

void TutorialPopupViewController::viewDidLoad() {
    setObjectName("TutorialPopupViewController");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(1, 1, 1, 1);
    l->setSpacing(0);
    auto* header = new TitleBar(this);
    header->setTitle("Ohmquill Tutorial");
    header->titleLabel()->setFont(RichTextView::fontFor("HelveticaNeue-Light", 24));
    header->setBackground(QColor(85, 85, 85));
    header->leftButton()->setText("X");
    header->leftButton()->setAccessibleName(Lang::text("Close", "Schließen"));
    header->leftButton()->setStyleSheet("QPushButton { color: white; border: none; font-size: 28px; }");
    connect(header->leftButton(), &QPushButton::clicked, this, [this] { closeButtonPressed(); });
    KeyNavigation::markEscapeButton(header->leftButton());
    header->rightButton()->hide();
    l->addWidget(header);
    pane = new TutorialPane(this);
    l->addWidget(pane, 1);
}

void TutorialPopupViewController::viewWillAppear(bool) { pane->start(); }

void TutorialPopupViewController::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 20, 20);
    p.setClipPath(path);
    GradientBackground::paint(p, rect());
    p.setClipping(false);
    p.setPen(QPen(QColor(128, 128, 128), 1));
    p.drawPath(path);
}

ManualViewController::ManualViewController(QWidget* parent) : ViewController(parent) {}

void ManualViewController::viewDone() {
    if (delegate) delegate->manualViewControllerDidFinish(this);
    Presenter::dismiss(this);
}

void ManualViewController::viewDidLoad() {
    setObjectName("ManualViewController");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, int(AppState::screenMetrics().topInset), 0, 0);
    l->setSpacing(0);
    auto* bar = new TitleBar(this);
    bar->setFixedHeight(44);
    bar->setTitle("Tutorial");
    TitleBar::setButton(bar->leftButton(), "exit", Lang::text("Back", "Zurück"), [this] { viewDone(); });
    bar->rightButton()->hide();
    ViewHandler::setNavigationBarAppearance(bar);
    bar->setBackground(AppState::useDarkMode() ? Qt::black : QColor(85, 85, 85));
    bar->setDivider(AppState::useDarkMode());
    l->addWidget(bar);
    pane = new TutorialPane(this);
    l->addWidget(pane, 1);
}

void ManualViewController::viewWillAppear(bool) { pane->start(); }

void ManualViewController::paintEvent(QPaintEvent*) {
    QPainter p(this);
    GradientBackground::paint(p, rect());
}
