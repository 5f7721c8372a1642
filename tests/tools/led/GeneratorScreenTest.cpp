#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <set>
#include <tuple>
#include <vector>

#include "ContractChecks.h"
#include "RepaintCheck.h"
#include "SameFrame.h"
#include "ScreenHarness.h"
#include "platform/foundation/Resources.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Slider.h"
#include "platform/ui/StandingBars.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"
#include "tools/led/GeneratorScreen.h"
#include "tools/led/LedCircuitView.h"

using ohm::test::ScreenHarness;

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }
using Screen = Calc10ViewControllerSub6IPAD;

void retype(ScreenHarness& h, ohm::TextField* f, const QString& text) {
    h.clear(f);
    h.type(f, text);
}

// Retyped, then focused with the cursor at its end, where the next keys go.
void retypeToEdit(ScreenHarness& h, ohm::TextField* f, const QString& text) {
    retype(h, f, text);
    f->setFocus();
    f->end(false);
    h.settle();
}

QStringList texts(const Screen* s) {
    QStringList out;
    for (const auto& e : s->scrollView()->elements())
        if (e.picture.isEmpty() && !e.text.isEmpty()) out << e.text;
    return out;
}

int leds(const Screen* s) { return s->scrollView()->count("led_part_01_ipad") + s->scrollView()->count("led_part_01_ipad-u"); }
int resistors(const Screen* s) { return s->scrollView()->count("led_part_05_ipad") + s->scrollView()->count("led_part_05_ipad-us"); }
int connectors(const Screen* s) { return s->scrollView()->count("led_part_04_ipad"); }

}  // namespace

TEST(LedGenerator, ExamplePlanLabelsAndPower) {
    ScreenHarness h;
    auto* s = h.open<Screen>();
    EXPECT_EQ(s->ledCount(), 33);
    EXPECT_EQ(s->numberOfLEDsLabel()->text(), "Number of LEDs: 33");
    EXPECT_EQ(leds(s), 33);
    EXPECT_EQ(resistors(s), 6);   // five strings of six, one of three
    EXPECT_EQ(connectors(s), 5);
    EXPECT_EQ(texts(s).count("68.00 Ω"), 5);
    EXPECT_EQ(texts(s).count("390.00 Ω"), 1);  // 330 Ω is E12 itself: the next one
    EXPECT_EQ(s->powerLabel()->text(), "P(single LED): 36.00 mW, P(Total): 1.44 W");
    const int narrow = s->scrollView()->contentSize().width();
    EXPECT_EQ(narrow, 80 * 6 + 160);

    h.press(s->Calc10Switch01());
    EXPECT_EQ(store().integerForKey("C10S6SwitchValue"), 1);
    EXPECT_EQ(texts(s).count("exact value: 60.00 Ω"), 5);
    EXPECT_EQ(texts(s).count("exact value: 330.00 Ω"), 1);
    EXPECT_EQ(s->scrollView()->contentSize().width(), narrow + 260);
    // The series changes only the E labels.
    h.press(s->Calc10Segment01()->segment(0));
    EXPECT_EQ(texts(s).count("470.00 Ω"), 1);
    EXPECT_EQ(texts(s).count("exact value: 330.00 Ω"), 1);
    EXPECT_EQ(s->powerLabel()->text(), "P(single LED): 36.00 mW, P(Total): 1.44 W");

    s = static_cast<Screen*>(h.restart());
    EXPECT_TRUE(s->Calc10Switch01()->isOn());
    EXPECT_EQ(s->Calc10Segment01()->selectedSegmentIndex(), 0);
}

TEST(LedGenerator, StringsForCounts) {
    struct Row {
        int n, leds, resistors, connectors;
    };
    ScreenHarness h;
    auto* s = h.open<Screen>();
    for (const Row& w : {Row{5, 5, 1, 0}, Row{12, 12, 2, 1}, Row{8, 8, 2, 1}, Row{0, 0, 1, 0}, Row{60, 60, 10, 9}}) {
        SCOPED_TRACE(w.n);
        h.moveSlider(s->Calc10Slider01(), w.n);
        EXPECT_EQ(store().integerForKey("C10S6SliderValue"), w.n);
        EXPECT_EQ(leds(s), w.leds);
        EXPECT_EQ(resistors(s), w.resistors);
        EXPECT_EQ(connectors(s), w.connectors);
    }
    // 8 LEDs: the connector runs from row 0 down to the short string in row 1.
    h.moveSlider(s->Calc10Slider01(), 8);
    for (const auto& e : s->scrollView()->elements())
        if (e.picture == "led_part_04_ipad") { EXPECT_EQ(e.frame.top(), 32); }
    EXPECT_EQ(s->scrollView()->contentSize().height(), 80 * 2 + 20);  // the short string's row counts
    // VIN exactly k·VF: exact resistor 0, and no series value for it.
    retype(h, s->textField(2), "2");
    h.moveSlider(s->Calc10Slider01(), 6);
    EXPECT_EQ(texts(s).count("–"), 1) << texts(s).join("|").toStdString();
}

TEST(LedGenerator, ErrorsClearWhatBelongsToOtherInputs) {
    ScreenHarness h;
    auto* s = h.open<Screen>();
    retype(h, s->textField(1), "1");
    EXPECT_EQ(s->Calc10ErrorLabel()->text(), "Vin too low! Increase Input Voltage");
    EXPECT_TRUE(s->scrollView()->elements().empty());
    EXPECT_EQ(s->powerLabel()->text(), "");
    retype(h, s->textField(1), "12");
    EXPECT_EQ(s->Calc10ErrorLabel()->text(), "");
    EXPECT_EQ(leds(s), 33);
    retype(h, s->textField(2), "0");
    EXPECT_EQ(s->Calc10ErrorLabel()->text(), "Vf cannot be 0!");
    EXPECT_TRUE(s->scrollView()->elements().empty());
    // No current: dashes, never inf or nan.
    retype(h, s->textField(2), "1.8");
    retype(h, s->textField(3), "0");
    EXPECT_EQ(texts(s).count("–"), 6);
    EXPECT_TRUE(s->powerLabel()->text().endsWith("P(Total): –"));
}

TEST(LedGenerator, CountHeldToSixtyWhereverItIsRead) {
    ScreenHarness h;
    auto* s = h.open<Screen>();
    store().setInteger(100000, "C10S6SliderValue");
    s = static_cast<Screen*>(h.restart());
    EXPECT_EQ(s->ledCount(), 60);
    EXPECT_EQ(leds(s), 60);
    EXPECT_EQ(s->numberOfLEDsLabel()->text(), "Number of LEDs: 60");

    // A saved calculation with a damaged count.
    h.moveSlider(s->Calc10Slider01(), 10);
    QString saved = ohm::test::contract::savedString(*s);
    saved.replace("INT;SliderValue;10;", "INT;SliderValue;100000;");
    s->returnFromFMHelper(saved);
    h.settle();
    EXPECT_EQ(s->ledCount(), 60);
    EXPECT_EQ(leds(s), 60);
    EXPECT_DOUBLE_EQ(s->Calc10Slider01()->value(), 60);
}

// Another current on the same circuit repaints the labels that changed:
// what that leaves equals the circuit drawn afresh; so does a new circuit.
TEST(LedGenerator, NewValuesRepaintTheirLabelsOnly) {
    ScreenHarness h;
    auto* s = h.open<Screen>();
    LedCircuitView* v = s->scrollView();
    v->window()->show();
    for (const char* current : {"25", "2.5", "0", "20"}) {
        SCOPED_TRACE(current);
        const auto r = ohm::test::repaintAfter(v, [&] { retype(h, s->textField(3), current); });
        EXPECT_NE(r.painted, QRegion(v->rect()));
        EXPECT_EQ(r.left, r.fresh);
    }
    const auto r = ohm::test::repaintAfter(v, [&] { retype(h, s->textField(1), "24"); });
    EXPECT_EQ(r.left, r.fresh);

    // Key by key between one long string (121 V) and six short ones (12 V):
    // the area's bars come and go, the circuit and the area keep what both
    // plans share, and what the window shows is the area drawn afresh.
    QWidget* viewport = v->parentWidget();
    ohm::TextField* supply = s->textField(1);
    retypeToEdit(h, supply, "12");
    for (int key = 0; key < 4; ++key) {
        SCOPED_TRACE(key);
        const auto k = ohm::test::repaintAfter(
            viewport, [&] { QTest::keyClick(supply, key % 2 ? Qt::Key_Backspace : Qt::Key_1); }, true);
        EXPECT_NE(k.painted, QRegion(viewport->rect()));
        EXPECT_EQ(k.left, k.fresh);
    }
}

// The area without a frame paints nothing of its own while its bars trade
// places, nor where both show: the window shows what the area draws afresh.
TEST(LedGenerator, AreaShowsWhatItDrawsAfreshAsItsBarsTrade) {
    ScreenHarness h;
    auto* s = h.open<Screen>();
    auto* area = qobject_cast<QAbstractScrollArea*>(s->scrollView()->parentWidget()->parentWidget());
    ASSERT_TRUE(area);
    QWidget* window = s->window();
    window->show();
    ohm::TextField* supply = s->textField(1);
    retypeToEdit(h, supply, "12");
    const auto same = [&] {
        return ohm::test::shownIn(*window, area).convertToFormat(QImage::Format_RGB32) ==
               area->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    for (int key = 0; key < 3; ++key) {
        QTest::keyClick(supply, key % 2 ? Qt::Key_Backspace : Qt::Key_1);
        EXPECT_TRUE(same()) << key;
    }
    // 24 V, sixty LEDs: four strings of thirteen and one of eight, wider
    // and taller than the area.
    retype(h, supply, "24");
    h.moveSlider(s->Calc10Slider01(), 60);
    h.settle();
    EXPECT_TRUE(ohm::barShows(area->horizontalScrollBar()) && ohm::barShows(area->verticalScrollBar()));
    EXPECT_TRUE(same());
}

// One plan after another on a shown view, which keeps its pixels as it is
// resized: what the paints leave is the new plan drawn afresh, an element
// of the old plan only gone where the new one has nothing.
TEST(LedGenerator, NewPlanRepaintsWhereThePlansDiffer) {
    using Plan = LedFormulas::Plan;
    const LedCircuitView::Labels plain{"68.00 Ω", "390.00 Ω", {}, {}};
    const LedCircuitView::Labels exact{"68.00 Ω", "390.00 Ω", "exact value: 60.00 Ω", "exact value: 330.00 Ω"};
    struct Row {
        Plan from, to;
        bool exactFrom, exactTo;
    };
    const Row rows[] = {
        {{6, 6, 0}, {33, 1, 0}, false, false},  // one long string
        {{33, 1, 0}, {6, 6, 0}, false, false},  // and back: the rows below
        {{6, 5, 3}, {13, 2, 7}, false, false},  // fewer rows: their connector goes
        {{6, 3, 0}, {6, 2, 1}, false, false},   // the last string shorter
        {{6, 2, 3}, {6, 2, 3}, true, false},    // the exact values gone
        {{6, 2, 3}, {7, 2, 3}, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.from.k << "x" << row.from.S << "+" << row.from.r << " to " << row.to.k
                                        << "x" << row.to.S << "+" << row.to.r);
        QWidget page;
        page.setAutoFillBackground(true);
        page.resize(3000, 600);
        auto* v = new LedCircuitView(&page);
        v->setPlan(row.from, row.exactFrom ? exact : plain, 1, row.exactFrom);
        page.show();
        QCoreApplication::processEvents();
        const auto r = ohm::test::repaintAfter(
            &page, [&] { v->setPlan(row.to, row.exactTo ? exact : plain, 1, row.exactTo); }, true);
        EXPECT_NE(r.painted, QRegion(page.rect()));
        EXPECT_EQ(r.left, r.fresh);
        // The window's pixels, where the ground and the laid LEDs go
        // straight: as a painter draws the whole view.
        v->setPlan(row.from, row.exactFrom ? exact : plain, 1, row.exactFrom);
        QCoreApplication::processEvents();
        v->setPlan(row.to, row.exactTo ? exact : plain, 1, row.exactTo);
        EXPECT_EQ(ohm::test::shownIn(page, v).convertToFormat(QImage::Format_RGB32),
                  v->grab().toImage().convertToFormat(QImage::Format_RGB32));
    }
}

// The LEDs the view copies laid on its ground draw what each LED drawn
// over the ground draws, pixel for pixel (the labels left out).
TEST(LedGenerator, LaidLedsDrawAsDrawnOverTheGround) {
    const LedCircuitView::Labels plain{"68.00 Ω", "390.00 Ω", {}, {}};
    QWidget page;
    page.resize(1200, 500);
    auto* v = new LedCircuitView(&page);
    v->setPlan({6, 3, 2}, plain, 1, false);
    page.show();
    QCoreApplication::processEvents();
    const QImage shown = v->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage drawn(v->size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(v->palette().color(v->backgroundRole()));
    QRegion texts;
    {
        QPainter p(&drawn);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const auto& e : v->elements()) {
            if (e.picture.isEmpty()) {
                texts |= e.extent.adjusted(-1, -1, 1, 1);
                continue;
            }
            const QImage whole = ohm::Resources::image(e.picture);
            const QSize pixels = e.frame.size().toSize();
            p.drawImage(e.frame, whole.size() == pixels ? whole : whole.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
    }
    ASSERT_EQ(shown.size(), drawn.size());
    int differ = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (!texts.contains(QPoint(x, y)) && shown.pixel(x, y) != drawn.pixel(x, y)) ++differ;
    EXPECT_EQ(differ, 0);
}

// A key that makes the circuit long or tall places the area's bars with the
// key's own changes, as the event loop would after it: the window paints
// them once, with the rest of the key, and the loop places nothing again.
// The bars stand in place: neither is shown or hidden, one takes room as
// the other gives it up.
TEST(LedGenerator, BarsOfANewLengthArePlacedWithTheKey) {
    ScreenHarness h;
    auto* s = h.open<Screen>();
    auto* area = qobject_cast<QAbstractScrollArea*>(s->scrollView()->parentWidget()->parentWidget());
    ASSERT_TRUE(area);
    s->window()->show();
    ohm::TextField* supply = s->textField(1);
    retypeToEdit(h, supply, "12");
    const auto bars = [area] {
        const QScrollBar *h = area->horizontalScrollBar(), *v = area->verticalScrollBar();
        return std::tuple(ohm::barShows(h), ohm::barShows(v), area->viewport()->geometry(), h->geometry(), v->geometry(),
                          h->maximum(), v->maximum());
    };
    // What the event loop is asked to place again after the key: Qt's
    // queued calls for new ranges and the requests of bars shown or hidden.
    struct Asked : QObject {
        int n = 0, shows = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::LayoutRequest || e->type() == QEvent::MetaCall) ++n;
            if (e->type() == QEvent::Show || e->type() == QEvent::Hide) ++shows;
            return false;
        }
    } asked;
    area->installEventFilter(&asked);
    area->viewport()->installEventFilter(&asked);
    area->horizontalScrollBar()->installEventFilter(&asked);
    area->verticalScrollBar()->installEventFilter(&asked);
    std::set<bool> sideways;
    for (int key = 0; key < 4; ++key) {
        // 121 V: one long string; 12 V: six short ones below each other.
        QTest::keyClick(supply, key % 2 ? Qt::Key_Backspace : Qt::Key_1);
        const auto withTheKey = bars();
        asked.n = 0;
        h.settle();
        EXPECT_EQ(withTheKey, bars()) << key;
        EXPECT_EQ(asked.n, 0) << key;
        sideways.insert(ohm::barShows(area->horizontalScrollBar()));
    }
    EXPECT_EQ(sideways.size(), 2u);
    EXPECT_EQ(asked.shows, 0);
}

// Keys that trade the long string for the six short ones and back, with the
// area scrolled between them, light and dark: the window's pixels of the
// area, where only what changes is stored, are those of the screen built
// anew from the same inputs and scrolled alike.
TEST(LedGenerator, TradedLooksShowAsTheScreenBuiltAnew) {
    using Area = QAbstractScrollArea;
    const auto areaOf = [](Screen* s) { return qobject_cast<Area*>(s->scrollView()->parentWidget()->parentWidget()); };
    const auto half = [](QScrollBar* b) { b->setValue((b->minimum() + b->maximum()) / 2); };
    // 121 V: one long string; 12 V: six short ones.
    const std::vector<std::function<void(Screen*)>> steps = {
        [](Screen* s) { QTest::keyClick(s->textField(1), Qt::Key_1); },
        [&](Screen* s) { half(areaOf(s)->horizontalScrollBar()); },
        [](Screen* s) { QTest::keyClick(s->textField(1), Qt::Key_Backspace); },
        [&](Screen* s) { areaOf(s)->verticalScrollBar()->setValue(areaOf(s)->verticalScrollBar()->maximum()); },
        [](Screen* s) { QTest::keyClick(s->textField(1), Qt::Key_1); },
        [](Screen* s) { QTest::keyClick(s->textField(1), Qt::Key_Backspace); },
        [&](Screen* s) { half(areaOf(s)->verticalScrollBar()); },
        [](Screen* s) { QTest::keyClick(s->textField(1), Qt::Key_1); },
        // Two plans before a paint: the circuit grows where it shrank unpainted.
        [](Screen* s) {
            QTest::keyClick(s->textField(1), Qt::Key_Backspace);
            QTest::keyClick(s->textField(1), Qt::Key_1);
            QTest::keyClick(s->textField(1), Qt::Key_Backspace);
        },
    };
    for (bool dark : {false, true}) {
        for (size_t upto = 1; upto <= steps.size(); ++upto) {
            SCOPED_TRACE(testing::Message() << (dark ? "dark" : "light") << ", steps " << upto);
            ScreenHarness h;
            store().setBool(dark, "UseDarkMode");
            auto* s = h.open<Screen>();
            s->window()->show();
            ohm::TextField* supply = s->textField(1);
            retypeToEdit(h, supply, "12");
            for (size_t i = 0; i < upto; ++i) {
                steps[i](s);
                h.settle();
            }
            Area* area = areaOf(s);
            ASSERT_TRUE(area);
            const QImage traded = ohm::test::shownIn(*s->window(), area).convertToFormat(QImage::Format_RGB32);
            const int across = area->horizontalScrollBar()->value(), down = area->verticalScrollBar()->value();
            s = static_cast<Screen*>(h.restart());
            s->window()->show();
            h.settle();
            area = areaOf(s);
            area->horizontalScrollBar()->setValue(across);
            area->verticalScrollBar()->setValue(down);
            EXPECT_EQ(ohm::test::shownIn(*s->window(), area).convertToFormat(QImage::Format_RGB32), traded);
        }
    }
}
