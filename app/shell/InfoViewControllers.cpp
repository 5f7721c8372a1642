#include "app/shell/InfoViewControllers.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/shell/ShellLook.h"
#include "app/shell/ShellState.h"
#include "app/shell/StartUp.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/Resources.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/ZoomOverlay.h"
#include "platform/ui/KeyNavigation.h"

using namespace ohm;

namespace {
QString lang() { return QString::fromStdString(AppState::languageCode()); }

void openTouchedLink(const QVariantMap& item) {
    const QString url = item.value("url").toString();
    if (!url.isEmpty()) ShellLook::openWebLink(url);
}

RichTextView* makeTextView(QWidget* parent, const QString& text, int group, int subtool) {
    UIModeInit::doInit(currentSystemScheme());
    auto* v = new RichTextView(parent);
    v->setAttribute(Qt::WA_TranslucentBackground);
    v->setStyles(ShellLook::coreTextStyles());
    v->setTool(group, subtool);
    v->setText(text);
    v->didTouchItem = openTouchedLink;
    return v;
}

}  // namespace

namespace ohm::InfoTexts {
QString subtoolTextName(int g, int k) { return QString("Calc%1_Sub%2_Info_%3").arg(g).arg(k).arg(lang()); }
QString groupTextName(int g) { return QString("Calc%1_Info_%2").arg(g).arg(lang()); }
QString quickGuideName() { return QString("Manual_ipad_%1").arg(lang()); }

QString withVoltageLetter(const QString& text, QChar letter) {
    // A voltage's symbol is the letter and its index ("Vin", "UBE", "V(t)");
    // units (V, VA, Vpp, Vrms, VDC), supply pins (VCC, VDD, VSS, VBUS) and
    // datasheet parameters (VIL, VOH) are no symbols, nor a board's version
    // ("micro:bit V2").
    static const QString symbol = QStringLiteral(
        "(?<![\\w.])(?<!:bit )%1((?:in|IN|out|OUT|in1|in2|F|f|BE|CE|ref|REF|Z|RE|FB|TH|TR|TRIG|RESET|DROP|SW|full|sig|"
        "ripple|peak|hyst|coil|R1|R2|B|C|E|0|1|2|t|i|L|H|D|R)(?!\\w)|(?=\\(t\\)))");
    static const QRegularExpression fromV(symbol.arg(QLatin1Char('V'))), fromU(symbol.arg(QLatin1Char('U')));
    QString out = text;
    if (letter == QLatin1Char('U')) out.replace(fromV, QStringLiteral("U\\1"));
    else if (letter == QLatin1Char('V')) out.replace(fromU, QStringLiteral("V\\1"));
    return out;
}

QString load(const QString& name, int group) {
    auto read = [](const QString& n) { return Resources::path(n, {"txt"}).isEmpty() ? QString() : Resources::text(n); };
    QString text = read(name);
    if (text.isEmpty() && group >= 1 && group <= 40 && name.contains("_Sub")) text = read(groupTextName(group));
    // The texts name voltages as the screens do, with the letter chosen.
    const std::string letter = voltageLetter();
    return letter.empty() ? text : withVoltageLetter(text, QChar::fromLatin1(letter[0]));
}
}  // namespace ohm::InfoTexts

InfoPopupViewController::InfoPopupViewController(QWidget* parent) : ViewController(parent) {}

QString InfoPopupViewController::textName(QString* headingText) {
    const Settings s = settings();
    const int g = int(s.get(Key::SelectedCalculator));
    const int i = int(s.get(Key::PreviousTool, g));
    QString name = InfoTexts::subtoolTextName(g, i + 1);
    static const int wholeGroup[] = {7, 11, 13, 22, 26, 27, 28, 29, 30, 31, 36};
    if (std::find(std::begin(wholeGroup), std::end(wholeGroup), g) != std::end(wholeGroup))
        name = InfoTexts::groupTextName(g);
    if (headingText) *headingText = "Info";
    if (g == 0) {
        name = InfoTexts::quickGuideName();
        if (headingText) *headingText = Lang::text("Quick Guide", "Kurzanleitung");
    }
    return name;
}

QString InfoPopupViewController::textForView() {
    QString h;
    const QString name = textName(&h);
    if (heading) heading->setText(h);
    return InfoTexts::load(name, int(ohm::settings().get(ohm::Key::SelectedCalculator)));
}

void InfoPopupViewController::closeButton() {
    if (delegate) delegate->infoPopupViewControllerDidFinish(this);
}

void InfoPopupViewController::viewDidLoad() {
    setObjectName("InfoPopupViewController");
    const bool dark = AppState::useDarkMode();
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(10, 6, 10, 10);
    auto* top = new QHBoxLayout;
    heading = new QLabel(this);
    heading->setFont(RichTextView::fontFor("HelveticaNeue-Bold", 18));
    heading->setStyleSheet(QString("color: %1;").arg(dark ? "white" : "black"));
    close_ = new QPushButton(Lang::text("Close", "Schließen"), this);
    KeyNavigation::markEscapeButton(close_);
    close_->setFlat(true);
    close_->setStyleSheet(QString("QPushButton { color: %1; border: none; font-size: 16px; }")
                              .arg(dark ? Shell::accentDark().name() : QColor(Qt::blue).name()));
    connect(close_, &QPushButton::clicked, this, [this] { closeButton(); });
    top->addWidget(heading, 1);
    top->addWidget(close_);
    l->addLayout(top);
    auto* line = new QWidget(this);
    line->setFixedHeight(1);
    line->setStyleSheet(QString("background: %1;").arg(dark ? "white" : "black"));
    l->addWidget(line);
    coreTextView = makeTextView(nullptr, textForView(), 0, 0);
    auto* scroll = ShellLook::textScrollArea(this, coreTextView, 10, 40);
    scrollView = scroll;
    // A thin bar shows that the text goes on and how far.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->verticalScrollBar()->setStyleSheet(
        "QScrollBar:vertical { width: 6px; background: transparent; margin: 0; }"
        " QScrollBar::handle:vertical { background: rgba(128, 128, 128, 170); border-radius: 3px; min-height: 24px; }"
        " QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        " QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }");
    connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [](int v) { ohm::settings().set(ohm::Key::OhmquillPadInfoViewContentOffset, float(v)); });
    l->addWidget(scroll, 1);
    scroll->verticalScrollBar()->setValue(0);
}

void InfoPopupViewController::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 10, 10);
    p.setClipPath(path);
    GradientBackground::paint(p, rect());
    p.setClipping(false);
    p.setPen(QPen(AppState::useDarkMode() ? Qt::gray : Qt::lightGray, 3));
    p.drawPath(path);
}

InfoViewController::InfoViewController(QWidget* parent) : ViewController(parent) {}

QString InfoViewController::textName() const {
    if (selectedSubTool == 0) return InfoTexts::groupTextName(selectedMainTool);
    return InfoTexts::subtoolTextName(selectedMainTool, selectedSubTool);
}

QString InfoViewController::textForView() const { return InfoTexts::load(textName(), selectedMainTool); }

void InfoViewController::viewDone() {
    if (delegate) delegate->infoViewControllerDidFinish(this);
    Presenter::dismiss(this);
}

void InfoViewController::viewDidLoad() {
    setObjectName("InfoViewController");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, int(AppState::screenMetrics().topInset > 20 ? AppState::screenMetrics().topInset : 0), 0, 0);
    l->setSpacing(0);
    bar_ = new TitleBar(this);
    bar_->setFixedHeight(44);
    bar_->setTitle("Info");
    TitleBar::setButton(bar_->leftButton(), "exit", Lang::text("Back", "Zurück"), [this] { viewDone(); });
    bar_->rightButton()->hide();
    ViewHandler::setNavigationBarAppearance(bar_);
    bar_->setDivider(AppState::useDarkMode());
    l->addWidget(bar_);
    coreTextView = makeTextView(nullptr, textForView() + "\n\n\n", selectedMainTool, selectedSubTool);
    scroll_ = ShellLook::textScrollArea(this, coreTextView, 10, 40);
    l->addWidget(scroll_, 1);
}

void InfoViewController::viewDidAppear(bool) {
    zoom_ = NotificationCenter::defaultCenter().observe("genericZoomNotification", [this](const Notification& n) {
        if (const QImage* img = n.info<QImage>("image"); img && !img->isNull()) (new ZoomOverlay(*img))->showInView(this);
    });
}

void InfoViewController::viewWillDisappear(bool) { zoom_.reset(); }

void InfoViewController::paintEvent(QPaintEvent*) {
    QPainter p(this);
    GradientBackground::paint(p, rect());
}
