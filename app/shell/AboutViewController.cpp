#include "app/shell/AboutViewController.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSysInfo>
#include <QTextEdit>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include "platform/foundation/BuildSettings.h"
#include "app/shell/InfoViewControllers.h"
#include "app/shell/ShellLook.h"
#include "app/shell/ShellState.h"
#include "app/shell/StartUp.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/Resources.h"
#include "platform/ui/SharedIcons.h"
#include "platform/ui/Popover.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/ZoomOverlay.h"
#include "platform/ui/PageKit.h"

using namespace ohm;

namespace {
QString lang() { return QString::fromStdString(AppState::languageCode()); }
}  // namespace

QString ReleaseNotes::getText() {
    const QString line = "------------";
    QString notes = Lang::text(
        "Ω first desktop release, for Debian 12 with Qt 6\n"
        "Ω the main screen with all forty tool groups, the settings, the information texts and this about screen\n"
        "Ω English and German throughout\n",
        "Ω erste Desktop-Version, für Debian 12 mit Qt 6\n"
        "Ω der Hauptbildschirm mit allen vierzig Werkzeuggruppen, die Einstellungen, die Infotexte und diese Info-Seite\n"
        "Ω durchgehend auf Deutsch und Englisch\n");
    return line + "\nV" + BuildSettings::version + "\n" + line + "\n" + notes + "\n" + ReleaseNotesHistory::getHistory();
}

QString ReleaseNotesHistory::getHistory() { return {}; }

QString Copyright::getText() {
    return Lang::text(
               "Acknowledgements\n\n"
               "Ohmquill is built with Qt 6, SQLite, PortAudio, KissFFT and GoogleTest, and its texts are set in the "
               "URW base 35 fonts. Thanks to everyone who makes and maintains them.\n\n"
               "DISCLAIMER\n\n"
               "The formulas used in this app are common knowledge of electronics engineering and can be found in the "
               "usual textbooks. Although they have been checked with care, there is no warranty that the information, "
               "calculations and results are complete or correct. Use the app at your own risk. The authors accept no "
               "liability for any loss or damage of any kind that arises from its use.\n\n"
               "2026 The Ohmquill developers, ",
               "Danksagung\n\n"
               "Ohmquill ist mit Qt 6, SQLite, PortAudio, KissFFT und GoogleTest gebaut, und seine Texte sind in den "
               "Schriften URW base 35 gesetzt. Danke an alle, die sie entwickeln und pflegen.\n\n"
               "HAFTUNGSAUSSCHLUSS\n\n"
               "Die Formeln dieser App sind Allgemeinwissen der Elektrotechnik und in den üblichen Lehrbüchern zu "
               "finden. Obwohl sie sorgfältig geprüft wurden, gibt es keine Gewähr, dass die Angaben, Berechnungen und "
               "Ergebnisse vollständig oder richtig sind. Die Nutzung der App erfolgt auf eigene Gefahr. Die Autoren "
               "haften nicht für Verluste oder Schäden gleich welcher Art, die aus ihrer Nutzung entstehen.\n\n"
               "2026 Die Ohmquill-Entwickler, ") +
           BuildSettings::homePage;
}

ReleaseNotesView::ReleaseNotesView(const QString& title, const QString& text, const QString& closeTitle, QWidget* over)
    : QWidget(over) {
    setObjectName("ReleaseNotesView");
    setGeometry(over->rect().adjusted(10, 10, -10, -10));
    auto* l = new QVBoxLayout(this);
    auto* heading = new QLabel(title, this);
    heading->setAlignment(Qt::AlignCenter);
    heading->setFont(RichTextView::fontFor("HelveticaNeue-Bold", 18));
    heading->setStyleSheet(QString("color: %1;").arg(ShellLook::textColour().name()));
    l->addWidget(heading);
    auto* body = new QTextEdit(this);
    body->setObjectName("releaseNotesText");
    body->setReadOnly(true);
    body->setPlainText(text);
    body->setFont(RichTextView::fontFor("HelveticaNeue-Light", 15));
    body->setStyleSheet(QString("QTextEdit { background: transparent; border: none; color: %1; }")
                            .arg(ShellLook::textColour().name()));
    l->addWidget(body, 1);
    auto* close = new QPushButton(closeTitle, this);
    ShellLook::styleFramedButton(close);
    close->setMinimumHeight(34);
    connect(close, &QPushButton::clicked, this, [this] {
        hide();
        deleteLater();
    });
    l->addWidget(close);
    show();
    raise();
}

void ReleaseNotesView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
    p.setClipPath(path);
    GradientBackground::paint(p, rect());
    p.setClipping(false);
    p.setPen(QPen(Qt::white, 1));
    p.drawPath(path);
}

AboutViewController::AboutViewController(bool withBar, QWidget* parent) : ViewController(parent), withBar_(withBar) {}

QString AboutViewController::textName() {
    const auto& d = DeviceProfile::current();
    QString name = QString("About_%1").arg(lang());
    if (d.isPhone() && d.width >= 320 && d.width < 375) name = QString("About_3_5_%1").arg(lang());
    if (d.isPad()) name = QString("About_Pad_%1").arg(lang());
    return name;
}

QString AboutViewController::textForView() const {
    QString t = InfoTexts::load(textName(), 0);
    if (t.isEmpty()) t = InfoTexts::load(QString("About_%1").arg(lang()), 0);
    return t;
}

QString AboutViewController::versionText() {
    return QString("V%1 (%2)").arg(BuildSettings::version, BuildSettings::buildNumber);
}

QString AboutViewController::feedbackSubject() {
    const bool pad = DeviceProfile::current().isPad();
    return QString("Ohmquill: App feedback V%1 (%2, %3)")
        .arg(BuildSettings::version, pad ? "iPad" : "iPhone", QSysInfo::prettyProductName());
}

QString AboutViewController::feedbackMailLink() {
    return QString("mailto:%1?subject=%2")
        .arg(BuildSettings::feedbackAddress, QString::fromLatin1(QUrl::toPercentEncoding(feedbackSubject())));
}

void AboutViewController::myEmailButtonRoutine() { QDesktopServices::openUrl(QUrl(feedbackMailLink(), QUrl::StrictMode)); }

void AboutViewController::releaseNotesButtonRoutine() {
    new ReleaseNotesView("Release Notes", ReleaseNotes::getText(), Lang::text("Close", "Schließen"), this);
}

void AboutViewController::showCopyrightButtonRoutine() {
    new ReleaseNotesView("Copyright & Disclaimer", Copyright::getText(), Lang::text("Close", "Schließen"), this);
}

void AboutViewController::showMoreAppsButtonRoutine() {
    if (moreAppsPopoverController) moreAppsPopoverController->dismiss(true);
    const bool pad = DeviceProfile::current().isPad();
    const QSize size = pad ? QSize(740, 600) : QSize(width() - 20, 340);
    auto* more = new MoreAppsViewController;
    more->delegate = this;
    more->frameWidth = float(size.width());
    more->frameHeigth = float(size.height());
    more->setPreferredContentSize(size);
    auto* pop = new Popover(more, this);
    pop->setPreferredContentSize(size);
    moreAppsPopoverController = pop;
    pop->presentFromRect(QRect(width() / 2 - size.width() / 2, height() / 2 - size.height() / 2, size.width(), size.height()),
                         this, Popover::Arrow::None, true);
}

void AboutViewController::moreAppsViewExitButtonClicked(MoreAppsViewController*) {
    if (moreAppsPopoverController) moreAppsPopoverController->dismiss(true);
}

void AboutViewController::showMyHomepage() { ShellLook::openWebLink(BuildSettings::homePage); }

void AboutViewController::viewDone() {
    if (delegate) delegate->aboutViewControllerDidFinish(this);
    Presenter::dismiss(this);
}

void AboutViewController::viewDidLoad() {
    setObjectName("AboutViewController");
    const bool pad = DeviceProfile::current().isPad();
    const double s = pad ? 1.5 : 1.0;
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, withBar_ ? int(AppState::screenMetrics().topInset) : 0, 0, 0);
    l->setSpacing(0);
    if (withBar_) {
        auto* bar = new TitleBar(this);
        bar->setFixedHeight(44);
        bar->setTitle(Lang::text("About Ohmquill", "Über das Ohmquill"));
        TitleBar::setButton(bar->leftButton(), "exit", Lang::text("Back", "Zurück"), [this] { viewDone(); });
        bar->rightButton()->hide();
        ViewHandler::setNavigationBarAppearance(bar);
        bar->setBackground(AppState::useDarkMode() ? Qt::black : QColor(85, 85, 85));
        bar->setDivider(AppState::useDarkMode());
        l->addWidget(bar);
    }
    UIModeInit::doInit(currentSystemScheme());
    coreTextView = new RichTextView;
    coreTextView->setStyles(ShellLook::coreTextStyles());
    coreTextView->setText(textForView());
    coreTextView->didTouchItem = [](const QVariantMap& m) { ShellLook::openWebLink(m.value("url").toString()); };
    auto* scroll = ShellLook::textScrollArea(this, coreTextView, 10, 20);
    l->addWidget(scroll, 1);

    auto* box = new QVBoxLayout;
    box->setContentsMargins(10, 10, 10, 10);
    box->setSpacing(int(5 * s));
    auto add = [&](const QString& title, void (AboutViewController::*slot)()) {
        auto* b = new QPushButton(title, this);
        ShellLook::styleFramedButton(b, s);
        b->setFixedHeight(int(30 * s));
        connect(b, &QPushButton::clicked, this, [this, slot] { (this->*slot)(); });
        box->addWidget(b);
        buttons << b;
        return b;
    };
    add(QString("E-Mail: ") + BuildSettings::feedbackAddress, &AboutViewController::myEmailButtonRoutine);
    add("Release Notes", &AboutViewController::releaseNotesButtonRoutine);
    add("Copyright && Disclaimer", &AboutViewController::showCopyrightButtonRoutine);
    QPushButton* more = add(Lang::text("More Great Apps", "Mehr Apps"), &AboutViewController::showMoreAppsButtonRoutine);
    // Nothing to advertise: the button only shows when there are other products.
    more->setVisible(!MoreAppsViewController::products().isEmpty());
    l->addLayout(box);
    auto* rule = new QWidget(this);
    rule->setFixedHeight(1);
    rule->setStyleSheet("background: lightgray;");
    l->addWidget(rule);
    auto* home = new QPushButton(QString("%1 %2").arg(versionText(), QUrl(BuildSettings::homePage).host()), this);
    home->setFlat(true);
    home->setFixedHeight(30);
    home->setFont(RichTextView::fontFor("HelveticaNeue-Bold", 12 * s));
    home->setStyleSheet(QString("QPushButton { color: %1; border: none; } QPushButton:pressed { color: white; }")
                            .arg(Shell::accentColour().name()));
    connect(home, &QPushButton::clicked, this, [this] { showMyHomepage(); });
    l->addWidget(home);
    l->addSpacing(int(AppState::screenMetrics().bottomInset));
    buttons << home;
}

void AboutViewController::paintEvent(QPaintEvent*) {
    QPainter p(this);
    GradientBackground::paint(p, rect());
}

MoreAppsViewController::MoreAppsViewController(QWidget* parent) : ViewController(parent) {}

QList<MoreAppsViewController::Product> MoreAppsViewController::products() {
    QList<Product> out;
    const bool de = AppState::isGerman();
    for (const Value& v : Resources::propertyListArray("MoreApps")) {
        const Dictionary* d = v.dictionary();
        if (!d) continue;
        auto get = [&](const char* key) {
            auto it = d->find(key);
            return it == d->end() ? QString() : QString::fromStdString(it->second.toText().value_or(""));
        };
        out.append({get(de ? "name_de" : "name_en"), get(de ? "tagline_de" : "tagline_en"), get("picture"), get("store")});
    }
    return out;
}

void MoreAppsViewController::exitButtonPressed() {
    if (delegate) delegate->moreAppsViewExitButtonClicked(this);
}

void MoreAppsViewController::changePage(int page) {
    page_ = page;
    if (scroll_) scroll_->horizontalScrollBar()->setValue(page * scroll_->viewport()->width());
}

void MoreAppsViewController::viewDidLoad() {
    frameWidth += 20;
    const bool pad = DeviceProfile::current().isPad();
    const double g = pad ? 1.5 : 1.0;
    const QString t = ShellLook::textColour().name();
    auto* l = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* heading = new QLabel(Lang::text("More Great Apps", "Mehr Apps"), this);
    heading->setAlignment(Qt::AlignCenter);
    heading->setFont(RichTextView::fontFor("HelveticaNeue-Bold", 16 * g));
    heading->setStyleSheet(QString("color: %1;").arg(t));
    auto* close = new QPushButton("X", this);
    close->setFlat(true);
    close->setAccessibleName(Lang::text("Close", "Schließen"));
    close->setStyleSheet(QString("QPushButton { color: %1; border: none; font-size: %2px; }").arg(t).arg(int(20 * g)));
    connect(close, &QPushButton::clicked, this, [this] { exitButtonPressed(); });
    top->addWidget(heading, 1);
    top->addWidget(close);
    l->addLayout(top);
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidgetResizable(true);
    scroll_->viewport()->setAutoFillBackground(false);
    auto* pages = new QWidget;
    pages->setAutoFillBackground(false);
    auto* row = new QHBoxLayout(pages);
    const QList<Product> list = products();
    const QString badge = AppState::isGerman() ? "app_store_de.png" : "app_store_en.png";
    for (const Product& p : list) {
        auto* page = new QWidget(pages);
        page->setMinimumWidth(int(frameWidth - 40));
        auto* pl = new QVBoxLayout(page);
        auto* name = new QLabel(p.name, page);
        name->setAlignment(Qt::AlignCenter);
        name->setFont(RichTextView::fontFor("HelveticaNeue-Bold", pad ? 24 : 14));
        auto* tagline = new QLabel(p.tagline, page);
        tagline->setAlignment(Qt::AlignCenter);
        tagline->setWordWrap(true);
        tagline->setFont(RichTextView::fontFor("HelveticaNeue-Light", pad ? 18 : 12));
        for (QLabel* x : {name, tagline}) x->setStyleSheet(QString("color: %1;").arg(t));
        auto* picture = new QPushButton(page);
        picture->setFlat(true);
        const QImage img = Resources::image(p.picture);
        picture->setIcon(SharedIcons::named(p.picture));
        picture->setIconSize(QSize(int(frameWidth - 40), int((pad ? 1.0 : 0.8) * 190 * g)));
        connect(picture, &QPushButton::clicked, this, [this, img] {
            if (!img.isNull()) (new ZoomOverlay(img))->showInView(window());
        });
        auto* store = new QPushButton(page);
        store->setFlat(true);
        store->setIcon(SharedIcons::named(badge));
        store->setIconSize(QSize(int(frameWidth - 40), int((pad ? 1.0 : 0.8) * 60 * g)));
        store->setAccessibleName(p.name);
        const QString address = p.storeAddress;
        connect(store, &QPushButton::clicked, this, [address] { ShellLook::openWebLink(address); });
        pl->addWidget(name);
        pl->addWidget(tagline);
        pl->addWidget(picture, 1);
        pl->addWidget(store);
        row->addWidget(page);
    }
    scroll_->setWidget(pages);
    ohm::PageKit::stepByLines(scroll_);
    pages->setAutoFillBackground(false);
    l->addWidget(scroll_, 1);
}

void MoreAppsViewController::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 20, 20);
    p.setClipPath(path);
    GradientBackground::paint(p, rect());
    p.setClipping(false);
    p.setPen(QPen(Qt::white, 2));
    p.drawPath(path);
}
