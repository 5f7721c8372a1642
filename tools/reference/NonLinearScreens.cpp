#include "tools/reference/NonLinearScreens.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "core/services/ScreenFactory.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Resources.h"
#include "platform/ui/Animations.h"
#include "platform/ui/BuiltAhead.h"
#include "platform/ui/RichTextView.h"
#include "platform/store/Settings.h"

namespace reference {

namespace {
const char kLetters[] = "abcdef";

struct PageInfo {
    Text title, button;
};

const std::vector<PageInfo>& pagesOf(int topic) {
    static const std::vector<PageInfo> ptc = {
        {{"- theory -", "- theorie -"}, {"PTC Theory", "PTC Theorie"}},
        {{"- application example: circuit protection -", "- applikationsbeispiel: schutz von schaltungen -"},
         {"Circuit Protection", "Schutz von Schaltungen"}},
        {{"- application example: self-heated mode -", "- applikationsbeispiel: eigenerwärmung -"},
         {"Self-Heated Mode", "Eigenerwärmung"}},
        {{"- application example: temperature sensing -", "- applikationsbeispiel: temperaturfühler -"},
         {"Temperature Sensing", "Temperaturfühler"}},
        {{"- application example: liquid level sensing -", "- applikationsbeispiel: flüssigkeitspegel sensor -"},
         {"Liquid Level Sensing", "Flüssigkeitspegel Sensor"}},
        {{"- application example: start delay -", "- applikationsbeispiel: start verzögerung -"}, {"Start Delay", "Start Verzögerung"}},
    };
    static const std::vector<PageInfo> ntc = {
        {{"- theory -", "- theorie -"}, {"NTC Theory", "NTC Theorie"}},
        {{"- application example: wheatstone bridge -", "- applikationsbeispiel: wheatstone-brücke -"},
         {"Wheatstone Bridge", "Wheatstone-Brücke"}},
        {{"- application example: linearization -", "- applikationsbeispiel: linearisierung -"}, {"Linearization", "Linearisierung"}},
        {{"- application example: temperature control -", "- applikationsbeispiel: temperatur kontrolle -"},
         {"Temperature Control", "Temperatur Kontrolle"}},
        {{"- application example: liquid level sensing -", "- applikationsbeispiel: flüssigkeitspegel sensor -"},
         {"Liquid Level Sensing", "Flüssigkeitspegel Sensor"}},
    };
    static const std::vector<PageInfo> vdr = {
        {{"- theory -", "- theorie -"}, {"VDR Theory", "VDR Theorie"}},
        {{"- application example: line-line surge protection -", "- applikationsbeispiel: überspannungsschutz leiter-leiter -"},
         {"Line-Line", "Leiter-Leiter"}},
        {{"- application example: line-line and line-ground surge protection -",
          "- applikationsbeispiel: überspannungsschutz leiter-leiter und leiter-erde -"},
         {"Line-Line and Line-Ground", "Leiter-Leiter und Leiter-Erde"}},
        {{"- application example: transistor protection -", "- applikationsbeispiel: transistor schutz -"},
         {"Transistor Protection", "Transistor Schutz"}},
    };
    static const std::vector<PageInfo> none;
    return topic == 1 ? ptc : topic == 2 ? ntc : topic == 3 ? vdr : none;
}

}  // namespace

// ---- page ---------------------------------------------------------------------

NonLinearPage::NonLinearPage(int topic, int page, QWidget* parent) : RefPage(parent), topic_(topic), page_(page) {
    setObjectName(QStringLiteral("Calc9ViewControllerSub%1IPAD").arg(pageId()));
}

int NonLinearPage::pageCount(int topic) { return int(pagesOf(topic).size()); }

Text NonLinearPage::title(int topic, int page) {
    const auto& p = pagesOf(topic);
    return page >= 0 && page < int(p.size()) ? p[size_t(page)].title : Text{};
}

Text NonLinearPage::buttonTitle(int topic, int page) {
    const auto& p = pagesOf(topic);
    return page >= 0 && page < int(p.size()) ? p[size_t(page)].button : Text{};
}

QString NonLinearPage::pageId() const {
    return QString::number(topic_) + QChar(page_ >= 0 && page_ < 6 ? kLetters[page_] : 'x');
}

QString NonLinearPage::textName(int topic, int page) {
    return QStringLiteral("reference/Calc9_%1%2").arg(topic).arg(QChar(page >= 0 && page < 6 ? kLetters[page] : 'x'));
}

QString NonLinearPage::markup() const {
    QString markup = ohm::AppState::isGerman() ? ohm::Resources::text(textName(topic_, page_) + "_de.txt") : QString();
    if (markup.isEmpty()) markup = ohm::Resources::text(textName(topic_, page_) + ".txt");
    return markup;
}

void NonLinearPage::decodePicturesAhead() const {
    RefPage::decodePicturesAhead();
    ohm::RichTextView::decodePicturesAhead(markup());
}

void NonLinearPage::viewDidLoad() {
    buildFrame(title(topic_, page_));
    text_ = addRichText(markup());
    text_->setObjectName("textView");
    text_->setTool(9, topic_);
    text_->didTouchItem = [](const QVariantMap&) {};  // pictures zoom; the texts have no links
    columnLayout()->addStretch(1);
}

// ---- pad topic ----------------------------------------------------------------

NonLinearTopicPad::NonLinearTopicPad(int topic, QWidget* parent) : ViewController(parent), topic_(topic) {
    setObjectName(QStringLiteral("Calc9ViewControllerSub%1IPAD").arg(topic));
}

int NonLinearTopicPad::rememberedPage() const {
    const int64_t k = ohm::settings().get(ohm::Key::Calc9PreviousCalcSub, topic_);
    return k >= 1 && k <= NonLinearPage::pageCount(topic_) ? int(k) : 1;
}

void NonLinearTopicPad::decodePicturesAhead() const { NonLinearPage(topic_, rememberedPage() - 1).decodePicturesAhead(); }

void NonLinearTopicPad::viewDidLoad() {
    const bool dark = ohm::AppState::useDarkMode();
    const QString ink = dark ? "white" : "black";
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(10, 10, 10, 10);
    auto* side = new QVBoxLayout;
    side->setSpacing(6);
    auto heading = [&](const Text& t, const char* name) {
        auto* l = new QLabel(t.get(), this);
        l->setObjectName(name);
        l->setFont(ohm::RichTextView::fontFor("HelveticaNeue-Bold", 16));
        l->setStyleSheet(QStringLiteral("color: %1;").arg(ink));
        side->addWidget(l);
    };
    const int n = NonLinearPage::pageCount(topic_);
    for (int i = 0; i < n; ++i) {
        if (i == 0) heading({"Info", "Info"}, "aboutLabel");
        if (i == 1) heading({"Application Examples", "Anwendungsbeispiele"}, "applicationExamplesLabel");
        auto* row = new QHBoxLayout;
        auto* line = new QWidget(this);
        line->setObjectName(QStringLiteral("glowingLine%1").arg(i + 1, 2, 10, QChar('0')));
        line->setFixedSize(4, 30);
        line->setAttribute(Qt::WA_StyledBackground);
        line->setStyleSheet(dark ? "background: white; border-radius: 2px;" : "background: rgb(255,150,0); border-radius: 2px;");
        auto* alpha = new QGraphicsOpacityEffect(line);
        alpha->setOpacity(0);
        line->setGraphicsEffect(alpha);
        auto* b = new QPushButton(NonLinearPage::buttonTitle(topic_, i).get(), this);
        b->setObjectName(QStringLiteral("button%1").arg(i + 1));
        b->setFlat(true);
        b->setFont(ohm::RichTextView::fontFor("HelveticaNeue-Light", 15));
        b->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; text-align: left; }").arg(dark ? "rgb(71,196,255)" : "blue"));
        connect(b, &QPushButton::clicked, this, [this, i] { showPage(i + 1); });
        row->addWidget(line);
        row->addWidget(b, 1);
        side->addLayout(row);
        buttons_.push_back(b);
        lines_.push_back(line);
    }
    side->addStretch(1);
    auto* sideWidget = new QWidget(this);
    sideWidget->setLayout(side);
    sideWidget->setFixedWidth(220);
    h->addWidget(sideWidget);
    auto* right = new QVBoxLayout;
    title_ = new QLabel(this);
    title_->setObjectName("subViewLabel");
    title_->setAlignment(Qt::AlignCenter);
    title_->setFont(ohm::RichTextView::fontFor("HelveticaNeue-Light", 18));
    title_->setStyleSheet(QStringLiteral("color: %1;").arg(ink));
    right->addWidget(title_);
    container_ = new QWidget(this);
    container_->setObjectName("uiView");
    auto* cl = new QVBoxLayout(container_);
    cl->setContentsMargins(0, 0, 0, 0);
    right->addWidget(container_, 1);
    h->addLayout(right, 1);
    // A damaged value (beyond the pages, or below 1) shows the first page.
    const int k = rememberedPage();
    showPage(k);
}

QGraphicsOpacityEffect* NonLinearTopicPad::lineEffect(size_t i) const {
    auto* e = qobject_cast<QGraphicsOpacityEffect*>(lines_[i]->graphicsEffect());
    if (!e) {
        e = new QGraphicsOpacityEffect(lines_[i]);
        lines_[i]->setGraphicsEffect(e);
    }
    return e;
}

double NonLinearTopicPad::lineAlpha(int page1) const {
    if (page1 < 1 || page1 > int(lines_.size())) return 0;
    return lineEffect(size_t(page1 - 1))->opacity();
}

void NonLinearTopicPad::finishLineFade() {
    if (lineFade_) lineFade_->setCurrentTime(lineFade_->totalDuration());
}

// Shown again, it stands whole: a page under a running fade was painted
// through the fade's effect, several times the cost of the page itself.
void NonLinearTopicPad::standWhole() {
    finishLineFade();
    if (container_ && container_->graphicsEffect()) ohm::Animations::fade(container_, 1, 1, 0);
}

void NonLinearTopicPad::viewDidDisappear(bool) { standWhole(); }

// Built ahead, it is shown once the person has looked at another screen a
// while, past the page's fade in: it stands whole at its first showing too.
void NonLinearTopicPad::hideEvent(QHideEvent* e) {
    ViewController::hideEvent(e);
    if (ohm::hiddenAheadOfShowing(this)) standWhole();
}

void NonLinearTopicPad::showPage(int page1) {
    const int n = NonLinearPage::pageCount(topic_);
    if (page1 < 1 || page1 > n) return;
    ohm::settings().set(ohm::Key::Calc9PreviousCalcSub, topic_, page1);
    // Every line keeps its own opacity effect (a shared fade drops it once
    // the line is lit, and a lit line could then not be put out again).
    if (lineFade_) lineFade_->stop();
    for (size_t i = 0; i < lines_.size(); ++i) lineEffect(i)->setOpacity(0);
    auto* fade = new QPropertyAnimation(lineEffect(size_t(page1 - 1)), "opacity", this);
    fade->setDuration(ohm::Animations::clampInterval(0.5));
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    lineFade_ = fade;
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    title_->setText(NonLinearPage::title(topic_, page1 - 1).get());
    // The topic screen owns its page: the one shown goes when another comes.
    if (shown_) {
        shown_->disappear(false);
        delete shown_.data();
    }
    auto* page = new NonLinearPage(topic_, page1 - 1, container_);
    container_->layout()->addWidget(page);
    shown_ = page;
    if (isOnDisplay()) page->appear(true);
    else page->loadViewIfNeeded();
    page->show();
    ohm::Animations::fade(container_, 0, 1, 0.5);
}

// ---- phone topic ----------------------------------------------------------------

NonLinearTopicPhone::NonLinearTopicPhone(int topic, QWidget* parent) : ViewController(parent), topic_(topic) {
    setObjectName(QStringLiteral("Calc9_%1_ViewController").arg(topic));
}

void NonLinearTopicPhone::viewDidLoad() {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    strip_ = new QScrollArea(this);
    strip_->setObjectName("scrollView");
    strip_->setFrameShape(QFrame::NoFrame);
    strip_->setWidgetResizable(false);
    strip_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Pages side by side: the dots below say where one is, no bar under the text.
    strip_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip_->setProperty("scrollsSideways", true);
    strip_->setStyleSheet("QScrollArea { background: transparent; }");
    row_ = new QWidget;
    strip_->setWidget(row_);
    for (int i = 0; i < NonLinearPage::pageCount(topic_); ++i) {
        auto* p = new NonLinearPage(topic_, i, row_);  // owned by the strip, so by this screen
        p->loadViewIfNeeded();
        pages_.push_back(p);
    }
    v->addWidget(strip_, 1);
    auto* dots = new QHBoxLayout;
    dots->addStretch(1);
    for (int i = 0; i < pageCount(); ++i) {
        auto* d = new QPushButton(this);
        d->setObjectName("pageControl");
        d->setFixedSize(14, 14);
        d->setFlat(true);
        connect(d, &QPushButton::clicked, this, [this, i] { changePage(i); });
        dots->addWidget(d);
        dots_.push_back(d);
    }
    dots->addStretch(1);
    v->addLayout(dots);
    // The pages follow the strip's own viewport: laid out from the screen's
    // resize alone they kept the viewport's size from before the first show.
    strip_->viewport()->installEventFilter(this);
    connect(strip_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int x) { scrolled(x); });
    connect(strip_->horizontalScrollBar(), &QScrollBar::sliderPressed, this, [this] { pageControlUsed_ = false; });
    layoutPages();
    mark();
}

void NonLinearTopicPhone::resizeEvent(QResizeEvent* e) {
    ViewController::resizeEvent(e);
    layoutPages();
}

bool NonLinearTopicPhone::eventFilter(QObject* o, QEvent* e) {
    if (strip_ && o == strip_->viewport() && e->type() == QEvent::Resize) layoutPages();
    return ViewController::eventFilter(o, e);
}

void NonLinearTopicPhone::layoutPages() {
    if (!strip_) return;
    const int w = std::max(1, strip_->viewport()->width()), h = std::max(1, strip_->viewport()->height());
    row_->resize(w * pageCount(), h);
    for (int i = 0; i < pageCount(); ++i) pages_[size_t(i)]->setGeometry(i * w, 0, w, h);
    strip_->horizontalScrollBar()->setPageStep(w);
    strip_->horizontalScrollBar()->setSingleStep(w);
    strip_->horizontalScrollBar()->setValue(current_ * w);
}

void NonLinearTopicPhone::changePage(int page) {
    if (page < 0 || page >= pageCount()) return;
    current_ = page;
    mark();
    // The scrolling that follows does not move the indicator until the next drag.
    pageControlUsed_ = true;
    strip_->horizontalScrollBar()->setValue(page * std::max(1, strip_->viewport()->width()));
    pageControlUsed_ = false;  // a wheel or trackpad scroll moves the dots again
}

void NonLinearTopicPhone::scrolled(int x) {
    if (pageControlUsed_) return;
    const double w = std::max(1, strip_->viewport()->width());
    const int p = int(std::floor((x - w / 2) / w)) + 1;
    current_ = std::clamp(p, 0, std::max(0, pageCount() - 1));
    mark();
}

void NonLinearTopicPhone::mark() {
    const bool dark = ohm::AppState::useDarkMode();
    for (int i = 0; i < int(dots_.size()); ++i)
        dots_[size_t(i)]->setStyleSheet(QStringLiteral("QPushButton { border-radius: 5px; margin: 2px; background: %1; }")
                                            .arg(i == current_ ? (dark ? "white" : "black") : "gray"));
}

}  // namespace reference

OHM_SCREEN_FOR(Calc9ViewControllerSub1IPAD, 9, 1, ohm::Idiom::Pad);
OHM_SCREEN_FOR(Calc9ViewControllerSub2IPAD, 9, 2, ohm::Idiom::Pad);
OHM_SCREEN_FOR(Calc9ViewControllerSub3IPAD, 9, 3, ohm::Idiom::Pad);
OHM_SCREEN_FOR(Calc9_1_ViewController, 9, 1, ohm::Idiom::Phone);
OHM_SCREEN_FOR(Calc9_2_ViewController, 9, 2, ohm::Idiom::Phone);
OHM_SCREEN_FOR(Calc9_3_ViewController, 9, 3, ohm::Idiom::Phone);
