// Each check of the screen contract fails where it should: small screens of
// the test's own, each with one fault. And the screen timers on the manual clock.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <functional>
#include <limits>

#include "ContractChecks.h"
#include "ScreenHarness.h"
#include "platform/ui/Slider.h"
#include "core/calculator/CalculatorScreen.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/TextField.h"
#include "core/services/ScreenFactory.h"
#include "platform/foundation/AppState.h"
#include "platform/ui/Popover.h"
#include "platform/ui/ViewController.h"
#include "tools/reference/RefPage.h"

using ohm::ScreenTimer;
using ohm::test::ScreenHarness;
namespace contract = ohm::test::contract;

namespace {

// Three resistances, three results with units: the row of "C1S7".
ScreenDecl decl(const char* prefix, int fields) {
    ScreenDecl s;
    s.prefix = prefix;
    s.heading = "Probe";
    for (int k = 0; k < fields; ++k) s.fields.push_back(FieldDecl::component(KeyboardClass::Resistor, "R", 2 * k + 1));
    s.results = {{Quantity::Resistance, "A"}, {Quantity::Resistance, "B"}, {Quantity::Resistance, "C"}};
    return s;
}

class Probe : public CalculatorScreen {
public:
    enum class Fault { None, NaNResult, RawTimer, OwnTimer, DeclaresNaN, RawText, Relation, StandIn, Flips, StoredInput, Overflow, Parts };
    explicit Probe(Fault f, const char* prefix = "C1S7", int fields = 3) : CalculatorScreen(declFor(f, prefix, fields)), fault_(f) {}
    void doCalculation() override {
        setResult(0, value(1) + value(2));
        setResult(1, value(3) - 5);  // negative below 5 Ω: the template shows no value
        if (fault_ == Fault::NaNResult) setResultText(2, QString::number(std::numeric_limits<double>::quiet_NaN()));
        else if (fault_ == Fault::RawText) setResultText(2, textField(1)->text() == "0" ? "-1.0" : "1.0");
        else if (fault_ == Fault::Relation) setResultText(2, value(1) > value(2) ? "-1.0" : "1.0");
        else if (fault_ == Fault::StandIn) setResult(2, std::isnan(value(1)) ? 0.0 : value(1));
        else if (fault_ == Fault::Flips) setResult(2, std::isnan(value(2)) ? 5.0 : 0.0);
        else if (fault_ == Fault::Overflow) setResult(2, value(1) * 1e10);  // "∞" once R1 passes 1.8e298
        else setResult(2, 0);
        if (fault_ == Fault::StoredInput && !textField(3)->isEditing()) {
            // Field 3 worked out from what the store last read from field 1.
            const double given = 2 * ohm::SettingsStore::standard().doubleForKey(key(TF::rVal, 1).toStdString());
            writeField(3, {.text = QString::number(given), .value = given});
        }
    }
    static ScreenDecl declFor(Fault f, const char* prefix, int fields) {
        ScreenDecl d = decl(prefix, fields);
        if (f == Fault::DeclaresNaN) d.resultTexts = {{"NaN"}};
        if (f == Fault::Parts) {  // field 3 of a part that is not there
            d.parts = {{"First", "Erste"}, {}};
            for (int k = 0; k < 3; ++k) d.fields[size_t(k)].part = k + 1 == 3 ? 9 : k + 1;
            d.results[0].part = 1;
            d.results[1].part = 2;
        }
        return d;
    }
    int fired = 0;

protected:
    void viewDidAppear(bool animated) override {
        CalculatorScreen::viewDidAppear(animated);
        if (fault_ == Fault::RawTimer) {
            auto* t = new QTimer(this);
            connect(t, &QTimer::timeout, this, [this] { ++fired; });
            t->start(1000);
        } else if (fault_ == Fault::OwnTimer) {
            makeTimer([this] { ++fired; })->start(1.0, true);
        }
    }

private:
    Fault fault_;
};

ohm::ViewController* make(Probe::Fault f, const char* prefix = "C1S7", int fields = 3) {
    return new Probe(f, prefix, fields);
}

TEST(ContractProof, EachCheckFindsItsFault) {
    ScreenHarness h;
    auto* good = static_cast<Probe*>(h.openWith([] { return make(Probe::Fault::None); }));
    EXPECT_TRUE(contract::layoutProblems(*good).empty());
    EXPECT_TRUE(contract::resultProblems(*good).empty());
    EXPECT_TRUE(contract::declarationProblems(*good).empty());
    EXPECT_TRUE(contract::timerProblemsAfterLeaving(h, *good).empty());
    // Each stored key is a screen's own or in the settings schema.
    auto& store = ohm::SettingsStore::standard();
    store.setInteger(5, "4BandResistorCodeRing1");
    store.setBool(true, "UseDarkMode");
    EXPECT_TRUE(contract::unknownKeyProblems().empty());
    store.setInteger(1, "4BandResistorCodeRing9");
    store.setString("1", "CxS1TF_1_dVal");
    EXPECT_EQ(contract::unknownKeyProblems().size(), 2u);
    store.removeObjectForKey("4BandResistorCodeRing9");
    store.removeObjectForKey("CxS1TF_1_dVal");

    EXPECT_TRUE(contract::partProblems(*good).empty());
    auto* parted = static_cast<Probe*>(h.openWith([] { return make(Probe::Fault::Parts); }));
    EXPECT_EQ(contract::partProblems(*parted).size(), 1u);
    for (QLabel* l : parted->findChildren<QLabel*>())
        if (l->text() == "First") l->hide();
    EXPECT_EQ(contract::partProblems(*parted).size(), 2u);

    auto* wrongRow = static_cast<Probe*>(h.openWith([] { return make(Probe::Fault::None, "C1S7", 2); }));
    EXPECT_EQ(contract::layoutProblems(*wrongRow).size(), 1u);
    auto* noRow = static_cast<Probe*>(h.openWith([] { return make(Probe::Fault::None, "C98S1"); }));
    EXPECT_EQ(contract::layoutProblems(*noRow).size(), 1u);

    auto* nan = static_cast<Probe*>(h.openWith([] { return make(Probe::Fault::NaNResult); }));
    EXPECT_EQ(contract::resultProblems(*nan).size(), 1u);

    auto* declares = static_cast<Probe*>(h.openWith([] { return make(Probe::Fault::DeclaresNaN); }));
    EXPECT_EQ(contract::declarationProblems(*declares).size(), 1u);

    // Fine as opened, wrong at an edge: a minus on a resistance when R1 reads 0; the sweep finds it.
    auto* raw = static_cast<Probe*>(h.openWith([] { return make(Probe::Fault::RawText); }));
    EXPECT_TRUE(contract::resultProblems(*raw).empty());
    EXPECT_FALSE(contract::sweepProblems(h, *raw).empty());
    EXPECT_EQ(raw->textField(1)->text(), "");  // put back after the sweep
    auto* swept = static_cast<Probe*>(h.openWith([] { return make(Probe::Fault::None); }));
    EXPECT_TRUE(contract::sweepProblems(h, *swept).empty());

    // A finite result past the largest double shown as "∞": the overflow check finds it, and puts R1 back.
    for (auto fault : {Probe::Fault::Overflow, Probe::Fault::None}) {
        auto* big = static_cast<Probe*>(h.openWith([fault] { return make(fault); }));
        const QString was = big->textField(1)->text();
        EXPECT_EQ(contract::overflowProblems(h, *big).size(), fault == Probe::Fault::None ? 0u : 1u);
        EXPECT_EQ(big->textField(1)->text(), was);
    }

    // Wrong only while R1 is above R2: the pair sweep finds it, and puts R1 back.
    for (auto fault : {Probe::Fault::Relation, Probe::Fault::None}) {
        auto* pair = static_cast<Probe*>(h.openWith([fault] { return make(fault); }));
        for (int k = 1; k <= 3; ++k) h.paste(pair->textField(k), "10");
        pair->hideKeyboards();
        h.settle();
        EXPECT_EQ(contract::pairSweepProblems(h, *pair).empty(), fault == Probe::Fault::None);
        EXPECT_EQ(pair->textField(1)->text(), "10");
    }

    // A field that cannot be read or is emptied: a result computed from 0 in
    // its place is found, so is one that the field's valid values never
    // change but its lack does, and a field written from the value the store
    // last read; on both keyboards, with the field put back.
    for (auto mode : {ScreenHarness::Mode::Mac, ScreenHarness::Mode::Touch}) {
        ScreenHarness hm(mode);
        for (auto fault : {Probe::Fault::None, Probe::Fault::StandIn, Probe::Fault::Flips, Probe::Fault::StoredInput}) {
            auto* probe = static_cast<Probe*>(hm.openWith([fault] { return make(fault); }));
            for (int k = 1; k <= 3; ++k) {
                hm.clear(probe->textField(k));
                hm.type(probe->textField(k), "10");
            }
            probe->hideKeyboards();
            hm.settle();
            const auto problems = contract::unreadableFieldProblems(hm, *probe);
            EXPECT_EQ(problems.empty(), fault == Probe::Fault::None) << int(mode) << " " << int(fault) << ": "
                                                                    << (problems.empty() ? "" : problems.front());
            EXPECT_EQ(probe->textField(1)->text(), "10");
        }
    }
    for (const char* none : {"", "–", "Vf > Vin"}) EXPECT_TRUE(contract::showsNoNumber(none)) << none;
    for (const char* number : {"0.0", "∞", "-∞", "5.0 V"}) EXPECT_FALSE(contract::showsNoNumber(number)) << number;

    auto* leaky = static_cast<Probe*>(h.openWith([] { return make(Probe::Fault::RawTimer); }));
    EXPECT_FALSE(contract::timerProblemsAfterLeaving(h, *leaky).empty());
    auto* owned = static_cast<Probe*>(h.openWith([] { return make(Probe::Fault::OwnTimer); }));
    EXPECT_EQ(ScreenTimer::activeCount(), 1);
    EXPECT_TRUE(contract::timerProblemsAfterLeaving(h, *owned).empty());
}

// Two labels that cover each other, one cut, a button on a picture (placed
// over it, no fault), and a page taller than a window that does not scroll.
TEST(ContractProof, OverlapCutTextAndHeight) {
    QWidget page;
    page.resize(300, 200);
    auto* a = new QLabel("19.61 µA", &page);
    auto* b = new QLabel("9.71 V", &page);
    a->setGeometry(10, 10, 80, 20);
    b->setGeometry(40, 20, 80, 20);
    auto* picture = new QLabel(&page);
    QPixmap pm(100, 60);
    pm.fill(Qt::gray);
    picture->setPixmap(pm);
    picture->setGeometry(150, 10, 100, 60);
    (new QPushButton("S1", &page))->setGeometry(160, 20, 30, 20);
    page.show();
    EXPECT_EQ(contract::overlapProblems(page).size(), 1u);
    EXPECT_TRUE(contract::labelTextProblems(page).empty());
    b->setGeometry(10, 100, 20, 20);
    EXPECT_TRUE(contract::overlapProblems(page).empty());
    EXPECT_EQ(contract::labelTextProblems(page).size(), 1u);
    EXPECT_TRUE(contract::fitProblems(page).empty());
    b->move(10, 190);
    EXPECT_EQ(contract::fitProblems(page).size(), 1u);
}

// A slider between two titles that leave it only its handle; given the row, it passes.
TEST(ContractProof, SliderSqueezedToItsHandle) {
    QWidget page;
    page.resize(180, 40);
    auto* slider = new ohm::Slider(&page);
    slider->setGeometry(80, 10, 20, 20);
    page.show();
    const auto problems = contract::fitProblems(page);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems.front().find("squeezed"), std::string::npos) << problems.front();
    slider->setGeometry(10, 10, 160, 20);
    EXPECT_TRUE(contract::fitProblems(page).empty());
}

// Texts the fonts draw pass, a hidden label's too; an emoji no font has is
// found on a button and in a rich-text label, once for each.
TEST(ContractProof, CharactersNoFontDraws) {
    QWidget page;
    new QLabel(QString::fromUtf8("Δφ = 90.0°, ▶ ♪ µA ① ✎"), &page);
    (new QLabel(QString::fromUtf8("L+R ❚❚"), &page))->hide();
    EXPECT_TRUE(contract::glyphProblems(page).empty());
    new QPushButton(QString::fromUtf8("🗑"), &page);
    auto* rich = new QLabel(QString::fromUtf8("<b>10.0s</b>, L+R, 🚨"), &page);
    rich->setTextFormat(Qt::RichText);
    EXPECT_EQ(contract::glyphProblems(page).size(), 2u);
}

// A subtool tile named in one way only, or by its number, is found; a drawn
// tile without a name too; named tiles and untagged buttons pass.
TEST(ContractProof, TilesWithoutNames) {
    QWidget page;
    auto tile = [&page](int tag, const QString& tip, const QString& name) {
        auto* b = new QPushButton(&page);
        b->setProperty("tag", tag);
        b->setToolTip(tip);
        b->setAccessibleName(name);
    };
    tile(0, "Voltage Divider Calculator", "Voltage Divider Calculator");
    new QPushButton(&page);
    EXPECT_TRUE(contract::tileNameProblems(page).empty());
    tile(1, "", "Pi");
    tile(2, "3", " 3 ");
    EXPECT_EQ(contract::tileNameProblems(page).size(), 3u);
    auto* drawn = new QWidget(&page);
    drawn->setProperty("tileNames", QStringList{"Ohm's Law Calculator", "1", ""});
    EXPECT_EQ(contract::tileNameProblems(page).size(), 5u);
}

// A value written over a circuit's wire: found, and moved off it the least
// by the template; one boxed in by the drawing stays and is found.
struct Placer : CalculatorScreen {
    using CalculatorScreen::offTheDrawing;
};

TEST(ContractProof, ValueOverTheDrawing) {
    QWidget page;
    page.resize(300, 200);
    auto* picture = new QLabel(&page);
    QPixmap pm(200, 100);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(0, 50, 200, 50);  // a wire across
    }
    picture->setPixmap(pm);
    picture->setGeometry(0, 0, 200, 100);
    auto* value = new QLabel("4.7 kΩ", picture);
    value->adjustSize();
    const QPoint onTheWire(60, 50 - value->height() / 2);
    value->move(onTheWire);
    page.show();
    EXPECT_EQ(contract::labelInkProblems(page).size(), 1u);
    const QPoint clear = Placer::offTheDrawing(picture, value, onTheWire, value->size());
    EXPECT_EQ(clear.x(), onTheWire.x());  // straight up or down, the nearest way
    EXPECT_LE(std::abs(clear.y() - onTheWire.y()), value->height());
    value->move(clear);
    EXPECT_TRUE(contract::labelInkProblems(page).empty());
    EXPECT_TRUE(contract::overlapProblems(page).empty());
    // The place is kept for the next key, but not past another text that
    // came to stand there.
    EXPECT_EQ(Placer::offTheDrawing(picture, value, onTheWire, value->size()), clear);
    auto* other = new QLabel("10 V", picture);
    other->setGeometry(QRect(clear, value->size()));
    other->show();
    const QPoint aside = Placer::offTheDrawing(picture, value, onTheWire, value->size());
    EXPECT_NE(aside, clear);
    other->move(aside);  // the other text moves on: the nearest place is clear again
    EXPECT_EQ(Placer::offTheDrawing(picture, value, onTheWire, value->size()), clear);
    // Nor past one that left the nearest place, whichever way it left: the
    // place aside no longer meets it, yet the text goes back.
    const std::vector<std::pair<std::function<void()>, std::function<void()>>> leavings = {
        {[&] { other->move(picture->width() - other->width(), picture->height() - other->height()); }, [&] { other->move(clear); }},
        {[&] { other->hide(); }, [&] { other->show(); }},
        {[&] { other->setText(" "); }, [&] { other->setText("10 V"); }},
    };
    for (size_t i = 0; i < leavings.size(); ++i) {
        other->move(clear);
        EXPECT_EQ(Placer::offTheDrawing(picture, value, onTheWire, value->size()), aside) << i;
        leavings[i].first();
        EXPECT_EQ(Placer::offTheDrawing(picture, value, onTheWire, value->size()), clear) << i;
        leavings[i].second();
    }
    delete other;
    // A taller picture centres its drawing lower: the wire is no longer there.
    picture->resize(200, 140);
    EXPECT_EQ(Placer::offTheDrawing(picture, value, onTheWire, value->size()), onTheWire);
    picture->resize(200, 100);
    EXPECT_EQ(Placer::offTheDrawing(picture, value, onTheWire, value->size()), clear);
    {
        QPainter p(&pm);  // wires every few pixels: no clear place near
        for (int y = 0; y < 100; y += 6) p.drawLine(0, y, 200, y);
    }
    picture->setPixmap(pm);
    EXPECT_EQ(Placer::offTheDrawing(picture, value, onTheWire, value->size()), onTheWire);
}

TEST(ContractProof, ResultTextRules) {
    ScreenHarness h;
    auto* s = static_cast<Probe*>(h.openWith([] { return make(Probe::Fault::None); }));
    for (const char* ok : {"", "0.0", "-4.06", "∞", "-∞", "–", "12345", "123456789012345.0", "1000000000000000000000.0"})
        EXPECT_TRUE(contract::validResultText(*s, ok)) << ok;
    for (const char* bad : {"nan", "NaN", "inf", "-inf", "Inf", "1e+20", "4,7", "1.2.3", "1234567890123456.0", "0.1234567890123456"})
        EXPECT_FALSE(contract::validResultText(*s, bad)) << bad;
    for (const char* word : {"I = nan A", "INF", "-inf V"}) EXPECT_TRUE(contract::hasNoNumberWord(word)) << word;
    for (const char* fine : {"Information", "infinite", "Nano", "∞"}) EXPECT_FALSE(contract::hasNoNumberWord(fine)) << fine;
    EXPECT_FALSE(contract::validResultText(*s, QString(60, '9')));  // a 60-digit text is garbage on a result
    EXPECT_TRUE(contract::ownKey("C1S1TF_1_dVal", "C1S1"));
    EXPECT_FALSE(contract::ownKey("C1S10TF_1_dVal", "C1S1"));
}

// A German text that reads as the English one is a leftover unless its words
// are acronyms, symbols or shared; a symbol's subscript is no word.
TEST(ContractProof, UntranslatedTexts) {
    QWidget screen;
    auto* symbol = new QLabel("P<sub>tot</sub> = 5 W", &screen);
    auto* plain = new QLabel("x < y", &screen);
    auto* button = new QPushButton("Default", &screen);
    (void)symbol, (void)plain, (void)button;
    EXPECT_EQ(contract::shownTexts(screen), (std::vector<QString>{"P = 5 W", "x < y", "Default"}));

    struct Case {
        std::vector<QString> en, de;
        size_t problems;
    };
    const Case cases[] = {
        {{"Default", "Extended"}, {"Default", "Erweitert"}, 1},
        {{"T pad 1", "parts per million (ppm)"}, {"T-Glied 1", "Teile pro Million (ppm)"}, 0},
        {{"MOSFET", "Info", "EIA-96", "Auto", "JK Flip-Flop", "P = 5 W"}, {"MOSFET", "Info", "EIA-96", "Auto", "JK Flip-Flop", "P = 5 W"}, 0},
        {{"Duty Cycle: 0.50 (50%)", "Bar Mode"}, {"Duty Cycle: 0.50 (50%)", "Bar Mode"}, 2},
        // Shared words pass, a colour in English does not.
        {{"Pin", "Signal", "white/orange"}, {"Pin", "Signal", "white/orange"}, 1},
        // Texts given in English for both languages pass whole, never as a part of another.
        {{"CPU Speed", "16 MHz (internal)", "0.04 inch (1.0 mm)", "N-channel MOSFET"},
         {"CPU Speed", "16 MHz (internal)", "0.04 inch (1.0 mm)", "N-channel MOSFET"}, 0},
        {{"CPU Speed Grade", "internal"}, {"CPU Speed Grade", "internal"}, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(contract::untranslatedProblems(c.en, c.de).size(), c.problems) << c.de.front().toStdString();

    // A pinout table's painted cells are texts shown.
    QWidget page;
    reference::Table pins;
    pins.header = {"Pin", "Wire"};
    pins.rows = {{"1", "red"}};
    (void)new reference::TableWidget(pins, &page);
    EXPECT_EQ(contract::shownTexts(page), (std::vector<QString>{"Pin", "Wire", "1", "red"}));
}

// What a button opens is read: a popover's texts, and the popover is closed
// before the next button.
TEST(ContractProof, OpenedTexts) {
    ScreenHarness h(ScreenHarness::Mode::Mac, ohm::Idiom::Pad);
    auto* vc = h.openWith([] {
        auto* v = new ohm::ViewController;
        auto* b = new QPushButton("Open", v);
        QObject::connect(b, &QPushButton::clicked, v, [b] {
            auto* pop = new ohm::Popover(nullptr, b->window());
            pop->setContent(new QLabel("Inside", pop));
            pop->presentFromRect(b->rect(), b, ohm::Popover::Arrow::Up, false);
        });
        (void)new QPushButton("Nothing", v);
        return v;
    });
    ASSERT_NE(vc, nullptr);
    EXPECT_EQ(contract::openedTexts(h, *vc), (std::vector<QString>{"Inside"}));
    for (const ohm::Popover* pop : vc->window()->findChildren<ohm::Popover*>()) EXPECT_FALSE(pop->isPresented());
}

// A component list's rows are read for every record; a value the records
// hold themselves (a diode's configuration) is theirs, the labels are ours.
TEST(ContractProof, ListRowTexts) {
    const ohm::ScreenFactory::Entry* entry = nullptr;
    for (const auto& e : ohm::ScreenFactory::entries())
        if (e.layout == QLatin1String("Calc19ViewSub1_iphone")) entry = &e;
    ASSERT_NE(entry, nullptr);
    ScreenHarness h(ScreenHarness::Mode::Mac, ohm::Idiom::Pad);
    auto* vc = h.openWith([entry] { return entry->make(); });
    ASSERT_NE(vc, nullptr);
    const auto rows = contract::listRowTexts(*vc, true);
    auto shows = [&](const char* t) { return std::find(rows.begin(), rows.end(), QString::fromUtf8(t)) != rows.end(); };
    EXPECT_TRUE(shows("Konfiguration"));
    EXPECT_TRUE(shows("Schottky Barrier Diode"));
    EXPECT_FALSE(shows("single"));
    EXPECT_FALSE(shows("IMAGE"));
    QWidget other;
    EXPECT_TRUE(contract::listRowTexts(other, true).empty());
}

class ManualClock : public ::testing::Test {
protected:
    ohm::test::ManualClock clock;  // left on when done, as every test program runs
    QObject owner;
};

TEST_F(ManualClock, OneShotRepeatingRestartAndStop) {
    std::vector<std::string> log;
    ScreenTimer a(&owner, [&] { log.push_back("a"); });
    ScreenTimer b(&owner, [&] { log.push_back("b"); });
    a.start(0.1, false);
    b.start(0.25, true);
    ScreenTimer::advance(99);
    EXPECT_TRUE(log.empty());
    ScreenTimer::advance(500);  // a at 100; b at 250 and 500
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "b"}));
    EXPECT_FALSE(a.isActive());
    EXPECT_TRUE(b.isActive());
    // A restart begins the interval anew.
    ScreenTimer::advance(200);  // now 799: b due at 750
    log.clear();
    b.start(0.25, true);  // next at 1049
    ScreenTimer::advance(249);
    EXPECT_TRUE(log.empty());
    ScreenTimer::advance(1);
    EXPECT_EQ(log.size(), 1u);
    b.stop();
    ScreenTimer::advance(10000);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(ScreenTimer::activeCount(), 0);
}

TEST_F(ManualClock, ACallbackMayStopOrDeleteAnother) {
    auto* victim = new ScreenTimer(&owner, [] { ADD_FAILURE() << "a deleted timer fired"; });
    ScreenTimer killer(&owner, [&] { delete victim; victim = nullptr; });
    killer.start(0.05, false);
    victim->start(0.06, false);
    ScreenTimer::advance(100);
    EXPECT_EQ(victim, nullptr);
}

TEST(ScreenTimerIntervals, ClampedToAFrameAndToWhatATimerHolds) {
    EXPECT_EQ(ScreenTimer::clampInterval(0), 16);
    EXPECT_EQ(ScreenTimer::clampInterval(-5), 16);
    EXPECT_EQ(ScreenTimer::clampInterval(std::nan("")), 16);
    EXPECT_EQ(ScreenTimer::clampInterval(0.5), 500);
    EXPECT_EQ(ScreenTimer::clampInterval(1e12), std::numeric_limits<int>::max());
    EXPECT_EQ(ScreenTimer::clampInterval(std::numeric_limits<double>::infinity()), std::numeric_limits<int>::max());
}

}  // namespace

// A result whose text reads zero while its value is not (a cut formatter) is found.
TEST(ContractProof, AValueShownAsZero) {
    ScreenHarness h;
    auto* s = static_cast<Probe*>(h.openWith([] { return make(Probe::Fault::None); }));
    for (int k : {1, 2}) {
        h.clear(s->textField(k));
        h.type(s->textField(k), "0.002");
        h.endEditing(s->textField(k));
    }
    ASSERT_DOUBLE_EQ(s->resultValue(0), 0.004);
    EXPECT_TRUE(contract::shownValueProblems(*s, 0).empty());
    s->resultTextField(0)->setText("0.0");
    EXPECT_FALSE(contract::shownValueProblems(*s, 0).empty());
    EXPECT_FALSE(contract::resultProblems(*s).empty());
}
