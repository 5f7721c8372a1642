// A label's text drawn ahead on another thread: its first paint comes from
// that picture, pixel for pixel as the label paints itself, and only while
// the picture is still of the label's text as it then is.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLinearGradient>
#include <QThread>
#include <QThreadPool>

#include "platform/ui/RichTextView.h"
#include "platform/ui/TextAhead.h"

using namespace ohm;

namespace {
// Counts the paints the label does itself.
struct CountingLabel : QLabel {
    using QLabel::QLabel;
    int ownPaints = 0;
    void paintEvent(QPaintEvent* e) override {
        ++ownPaints;
        QLabel::paintEvent(e);
    }
};

struct Look {
    const char* text;
    int px;
    bool dark;
    Qt::Alignment align;
    bool wrap;
    QSize size;
};

// The label over a shaded backdrop, as the grid's titles lie over the page.
struct Scene {
    QWidget backdrop;
    CountingLabel* label;
    explicit Scene(const Look& l) {
        backdrop.resize(l.size + QSize(20, 20));
        QLinearGradient g(0, 0, backdrop.width(), backdrop.height());
        g.setColorAt(0, l.dark ? QColor(40, 40, 40) : Qt::white);
        g.setColorAt(1, l.dark ? Qt::black : QColor(205, 210, 218));
        QPalette bp = backdrop.palette();
        bp.setBrush(QPalette::Window, g);
        backdrop.setPalette(bp);
        backdrop.setAutoFillBackground(true);
        label = new CountingLabel(QString::fromUtf8(l.text), &backdrop);
        label->setAlignment(l.align);
        label->setWordWrap(l.wrap);
        label->setFont(RichTextView::fontFor("HelveticaNeue-Bold", l.px));
        QPalette lp = label->palette();
        lp.setColor(QPalette::WindowText, l.dark ? Qt::white : Qt::black);
        label->setPalette(lp);
        label->setGeometry(QRect(QPoint(10, 10), l.size));
    }
    QImage picture() { return backdrop.grab().toImage(); }
};

void drawOnAnotherThread(TextAhead::Slot& slot, const TextAhead::Text& text) {
    QThread* t = QThread::create([&] { TextAhead::draw(slot, text); });
    t->start();
    t->wait();
    delete t;
}

const Look kLooks[] = {
    {"Single Board Computer", 17, true, Qt::AlignHCenter | Qt::AlignTop, true, {180, 50}},
    {"Nanometer to Color Calculator", 15, false, Qt::AlignHCenter | Qt::AlignTop, true, {190, 45}},
    {"Schaltnetzteil-Übertrager", 13, true, Qt::AlignHCenter | Qt::AlignTop, true, {120, 45}},
    {"Ohmquill", 20, false, Qt::AlignCenter, false, {300, 50}},
};
}  // namespace

TEST(TextAhead, FirstPaintComesFromThePictureAsTheLabelDrawsIt) {
    for (const Look& l : kLooks) {
        SCOPED_TRACE(l.text);
        Scene own(l), ahead(l);
        const QImage expected = own.picture();
        const auto slot = TextAhead::watch(ahead.label);
        drawOnAnotherThread(*slot, TextAhead::textOf(ahead.label));
        EXPECT_EQ(ahead.picture(), expected);
        EXPECT_EQ(ahead.label->ownPaints, 0);
        // Later paints are the label's own.
        EXPECT_EQ(ahead.picture(), expected);
        EXPECT_EQ(ahead.label->ownPaints, 1);
    }
}

TEST(TextAhead, LabelChangedOrPictureGivenUpPaintsItself) {
    const Look& l = kLooks[0];
    const struct {
        const char* what;
        std::function<void(QLabel*)> change;
    } changes[] = {
        {"text", [](QLabel* t) { t->setText("Single Board"); }},
        {"size", [](QLabel* t) { t->resize(170, 50); }},
        {"font", [](QLabel* t) { t->setFont(RichTextView::fontFor("HelveticaNeue-Bold", 16)); }},
        {"colour",
         [](QLabel* t) {
             QPalette p = t->palette();
             p.setColor(QPalette::WindowText, Qt::red);
             t->setPalette(p);
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        Scene own(l), ahead(l);
        const auto slot = TextAhead::watch(ahead.label);
        drawOnAnotherThread(*slot, TextAhead::textOf(ahead.label));
        c.change(ahead.label);
        c.change(own.label);
        EXPECT_EQ(ahead.picture(), own.picture());
        EXPECT_EQ(ahead.label->ownPaints, 1);
    }
    Scene own(l), ahead(l);
    const auto slot = TextAhead::watch(ahead.label);
    TextAhead::giveUp(*slot);
    EXPECT_EQ(ahead.picture(), own.picture());
    EXPECT_EQ(ahead.label->ownPaints, 1);
}

TEST(TextAhead, RichTextAndPicturesAreNotDrawnAhead) {
    QLabel rich("<b>Bold</b>"), picture, plain("Plain");
    QPixmap p(4, 4);
    p.fill(Qt::red);
    picture.setPixmap(p);
    EXPECT_TRUE(TextAhead::textOf(&rich).text.isEmpty());
    EXPECT_TRUE(TextAhead::textOf(&picture).text.isEmpty());
    EXPECT_EQ(TextAhead::textOf(&plain).text, "Plain");
}

TEST(TextAhead, DrawnLaterOnceCalledOrLetGo) {
    for (bool call : {true, false}) {
        SCOPED_TRACE(call);
        Scene own(kLooks[3]), ahead(kLooks[3]);
        const QImage expected = own.picture();
        {
            const std::function<void()> start = TextAhead::drawAheadLater(ahead.label);
            if (call) {
                start();
                start();
            }
        }
        QThreadPool::globalInstance()->waitForDone();
        EXPECT_EQ(ahead.picture(), expected);
        EXPECT_EQ(ahead.label->ownPaints, 0);
    }
}
