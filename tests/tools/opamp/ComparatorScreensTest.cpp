#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTextDocument>

#include <functional>

#include "ContractChecks.h"
#include "LayoutRequests.h"
#include "ScreenHarness.h"
#include "platform/foundation/Resources.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Popover.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "tools/opamp/ComparatorScreen.h"
#include "tools/opamp/formulas/ComparatorFormulas.h"
#include "platform/ui/StraightAlpha.h"

using ohm::test::ScreenHarness;
using ohm::test::readable;

namespace {

using Make = std::function<ohm::ViewController*()>;
template <class S> Make make() { return [] { return static_cast<ohm::ViewController*>(new S()); }; }

ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

ComparatorScreen* openCmp(ScreenHarness& h, const Make& m) { return static_cast<ComparatorScreen*>(h.openWith(m)); }

QString result(ComparatorScreen* s, int t) { return s->resultTextField(t)->text() + " " + s->resultUnitButton(t)->text(); }

void retype(ScreenHarness& h, ohm::TextField* f, const QString& text) {
    h.clear(f);
    if (!text.isEmpty()) h.type(f, text);
}

// Where a line for v lies on the screen's graph.
int expectedLineY(ComparatorScreen* s, double v, double vPlus) {
    const ComparatorFormulas::GraphFrame g{0, 0, float(s->graphView()->width()), float(s->graphView()->height())};
    return std::min(s->graphView()->height() - 1, int(std::lround(ComparatorFormulas::lineY(g, v, vPlus))));
}

}  // namespace

TEST(ComparatorScreens, FirstVisitShowsTheExamples) {
    ScreenHarness h;
    auto* c = openCmp(h, make<Calc3ViewControllerSub8IPAD>());
    EXPECT_EQ(result(c, 0), "5.0 V");
    EXPECT_EQ(result(c, 1), "2.5 V");
    EXPECT_EQ(result(c, 2), "1.0 V");
    EXPECT_TRUE(c->ledLit());
    EXPECT_EQ(c->segmentedControl()->selectedSegmentIndex(), 0);
    EXPECT_EQ(c->rLabel(0)->text(), QString::fromUtf8("10 kΩ"));
    EXPECT_EQ(c->inputLine()->geometry(), QRect(0, expectedLineY(c, 1, 5), 400, 1));
    EXPECT_EQ(c->refLine()->y(), expectedLineY(c, 2.5, 5));

    ScreenHarness h9;
    auto* inv = openCmp(h9, make<Calc3ViewControllerSub9IPAD>());
    EXPECT_EQ(result(inv, 0), "5.0 V");
    EXPECT_EQ(result(inv, 1), "2.26 V");
    EXPECT_EQ(result(inv, 2), "2.74 V");
    EXPECT_TRUE(inv->vrefLabel()->text().endsWith("<sub>H</sub> = 2.74V")) << inv->vrefLabel()->text().toStdString();
    EXPECT_EQ(store().stringForKey("C3S9TF_3_rUnit").value_or(""), "Ω");

    ScreenHarness h10;
    auto* non = openCmp(h10, make<Calc3ViewControllerSub10IPAD>());
    EXPECT_EQ(result(non, 0), "0.0 V");
    EXPECT_EQ(result(non, 1), "1.97 V");
    EXPECT_EQ(result(non, 2), "3.03 V");
    EXPECT_EQ(result(non, 3), "1.0 V");
    EXPECT_FALSE(non->ledLit());
    EXPECT_FALSE(readable(non->errorLabel(), non));
}

TEST(ComparatorScreens, ComparatorDecisionInBothConfigurations) {
    ScreenHarness h;
    auto* c = openCmp(h, make<Calc3ViewControllerSub8IPAD>());
    struct Step { int segment; double vin; bool high; };
    const Step steps[] = {{0, 1.0, true}, {0, 2.5, true}, {0, 3.0, false}, {1, 3.0, true}, {1, 2.5, true}, {1, 1.0, false}};
    for (const auto& st : steps) {
        if (c->segmentedControl()->selectedSegmentIndex() != st.segment) h.press(c->segmentedControl()->segment(st.segment));
        h.moveSlider(c->inputSlider(), st.vin);
        EXPECT_EQ(c->ledLit(), st.high) << st.segment << " " << st.vin;
        EXPECT_EQ(c->resultTextField(0)->text(), st.high ? "5.0" : "0.0") << st.segment << " " << st.vin;
    }
    EXPECT_EQ(store().integerForKey("C3S8SegmentedControl"), 1);
    EXPECT_FLOAT_EQ(store().floatForKey("C3S8SliderValue"), 1.0f);
    // Any stored configuration but 0 is the non-inverting one.
    store().setInteger(7, "C3S8SegmentedControl");
    c = static_cast<ComparatorScreen*>(h.restart());
    EXPECT_EQ(c->segmentedControl()->selectedSegmentIndex(), 1);
    EXPECT_FALSE(c->ledLit());
}

TEST(ComparatorScreens, SchmittTriggersSweepAndKeepTheirStateAcrossARestart) {
    ScreenHarness h;
    auto* s = openCmp(h, make<Calc3ViewControllerSub9IPAD>());
    const auto t = ComparatorFormulas::invertingThresholds(1e5, 1e5, 4.7e5, 5);
    h.moveSlider(s->inputSlider(), 2.74);
    EXPECT_TRUE(s->ledLit());
    h.moveSlider(s->inputSlider(), 2.75);
    EXPECT_FALSE(s->ledLit());
    // The line and the text both move to the threshold now in effect.
    EXPECT_EQ(s->refLine()->y(), expectedLineY(s, t.low, 5));
    EXPECT_TRUE(s->vrefLabel()->text().endsWith("<sub>L</sub> = 2.26V")) << s->vrefLabel()->text().toStdString();
    h.moveSlider(s->inputSlider(), 2.5);
    EXPECT_FALSE(s->ledLit());
    EXPECT_TRUE(store().boolForKey("C3S9HysteresisFlip"));
    s = static_cast<ComparatorScreen*>(h.restart());
    EXPECT_FALSE(s->ledLit());
    EXPECT_EQ(s->resultTextField(0)->text(), "0.0");
    h.moveSlider(s->inputSlider(), 2.25);
    EXPECT_TRUE(s->ledLit());
    EXPECT_EQ(s->refLine()->y(), expectedLineY(s, t.high, 5));

    ScreenHarness h10;
    auto* n = openCmp(h10, make<Calc3ViewControllerSub10IPAD>());
    h10.moveSlider(n->inputSlider(), 3.1);
    EXPECT_TRUE(n->ledLit());
    EXPECT_TRUE(n->vrefLabel()->text().contains("<sub>L</sub> = 1.97V")) << n->vrefLabel()->text().toStdString();
    h10.moveSlider(n->inputSlider(), 2.5);
    EXPECT_TRUE(n->ledLit());
    n = static_cast<ComparatorScreen*>(h10.restart());
    EXPECT_TRUE(n->ledLit());
    EXPECT_TRUE(store().boolForKey("C3S10HysteresisFlip"));
    h10.moveSlider(n->inputSlider(), 1.9);
    EXPECT_FALSE(n->ledLit());
}

TEST(ComparatorScreens, ThresholdsAtTheirLimitsShowTheWarning) {
    ScreenHarness h;
    auto* n = openCmp(h, make<Calc3ViewControllerSub10IPAD>());
    h.paste(n->textField(4), "0");
    EXPECT_TRUE(readable(n->errorLabel(), n));
    EXPECT_EQ(result(n, 1), "0.0 V");
    EXPECT_EQ(result(n, 2), "5.0 V");
    h.type(n->textField(4), "2.2");
    EXPECT_FALSE(readable(n->errorLabel(), n));
}

TEST(ComparatorScreens, LoweringTheSupplyStoresTheClampedInput) {
    for (auto make : {::make<Calc3ViewControllerSub8IPAD>(), ::make<Calc3ViewControllerSub9IPAD>(),
                      ::make<Calc3ViewControllerSub10IPAD>()}) {
        ScreenHarness h;
        auto* s = openCmp(h, make);
        const int supply = s->numberOfTextFields();
        const QString key = s->prefix() + "SliderValue";
        h.moveSlider(s->inputSlider(), 3.0);
        // One edit from 5 V to 2 V (clearing first would pass through 0 V).
        s->textField(supply)->selectAll();
        h.type(s->textField(supply), "2");
        EXPECT_DOUBLE_EQ(s->inputSlider()->maximumValue(), 2.0);
        EXPECT_FLOAT_EQ(store().floatForKey(key.toStdString()), 2.0f) << key.toStdString();
        s->textField(supply)->selectAll();
        h.type(s->textField(supply), "5");
        s = static_cast<ComparatorScreen*>(h.restart());
        EXPECT_DOUBLE_EQ(s->inputSlider()->value(), 2.0) << key.toStdString();
    }
}

TEST(ComparatorScreens, DamagedAndDegenerateInputs) {
    ScreenHarness h;
    openCmp(h, make<Calc3ViewControllerSub8IPAD>());
    // A negative supply (a damaged store: the field takes none) reads as a
    // text that cannot be read, and never inverts the slider's range.
    store().setString("-5", "C3S8TF_3_dVal");
    store().setDouble(-5, "C3S8TF_3_rVal");
    auto* c = static_cast<ComparatorScreen*>(h.restart());
    EXPECT_TRUE(c->isUnreadable(3));
    EXPECT_DOUBLE_EQ(c->inputSlider()->minimumValue(), 0);
    EXPECT_GE(c->inputSlider()->maximumValue(), 0);
    EXPECT_EQ(c->resultTextField(0)->text(), "");
    // V+ = 0: both lines on the bottom edge, the output counts as high.
    retype(h, c->textField(3), "0");
    EXPECT_TRUE(c->ledLit());
    EXPECT_EQ(c->refLine()->y(), c->graphView()->height() - 1);
    EXPECT_EQ(c->inputLine()->y(), c->graphView()->height() - 1);

    ScreenHarness h9;
    auto* s = openCmp(h9, make<Calc3ViewControllerSub9IPAD>());
    const bool memory = store().boolForKey("C3S9HysteresisFlip");
    // No thresholds (both resistors emptied, or 0 and 0): empty results, no
    // output and a dark LED, the memory kept, the reference line on the bottom edge.
    for (const char* r : {"", "0"}) {
        retype(h9, s->textField(1), r);
        retype(h9, s->textField(2), r);
        EXPECT_EQ(s->resultTextField(1)->text(), "") << r;
        EXPECT_EQ(s->resultTextField(2)->text(), "") << r;
        EXPECT_EQ(s->resultTextField(0)->text(), "") << r;
        EXPECT_FALSE(s->ledLit()) << r;
        EXPECT_EQ(store().boolForKey("C3S9HysteresisFlip"), memory) << r;
        EXPECT_EQ(s->refLine()->y(), s->graphView()->height() - 1) << r;
    }
    retype(h9, s->textField(1), "100");
    retype(h9, s->textField(2), "100");
    // A memory stored as another type still reads as a boolean.
    store().setInteger(1, "C3S9HysteresisFlip");
    store().setDouble(2.5, "C3S9SliderValue");
    s = static_cast<ComparatorScreen*>(h9.restart());
    EXPECT_FALSE(s->ledLit());
}

TEST(ComparatorScreens, SavedCalculationBringsBackSliderAndConfiguration) {
    ScreenHarness h;
    auto* c = openCmp(h, make<Calc3ViewControllerSub8IPAD>());
    h.press(c->segmentedControl()->segment(1));
    h.moveSlider(c->inputSlider(), 4.0);
    const QString saved = ohm::test::contract::savedString(*c);
    h.press(c->segmentedControl()->segment(0));
    h.moveSlider(c->inputSlider(), 0.5);
    c->returnFromFMHelper(saved);
    h.settle();
    EXPECT_EQ(c->segmentedControl()->selectedSegmentIndex(), 1);
    EXPECT_DOUBLE_EQ(c->inputSlider()->value(), 4.0);
    EXPECT_TRUE(c->ledLit());
}

TEST(ComparatorScreens, LEDNeverInvertedAndPicturesFollowTheConfiguration) {
    ScreenHarness h;
    store().setBool(true, "UseDarkMode");
    auto* c = openCmp(h, make<Calc3ViewControllerSub8IPAD>());
    EXPECT_EQ(ohm::straightAlpha(c->led()->pixmap().toImage()),
              ohm::straightAlpha(ohm::Resources::image("Calc4_LEDon")));
    auto* inv = c->overlay(0)->parentWidget();
    auto* non = c->overlay(1)->parentWidget();
    EXPECT_FALSE(inv->isHidden());
    EXPECT_TRUE(non->isHidden());
    h.press(c->segmentedControl()->segment(1));
    EXPECT_TRUE(inv->isHidden());
    EXPECT_FALSE(non->isHidden());
    store().setBool(false, "UseDarkMode");
}

TEST(ComparatorScreens, ExampleResetsInputAndConfigurationButNotTheMemory) {
    ScreenHarness h;
    auto* c = openCmp(h, make<Calc3ViewControllerSub8IPAD>());
    h.press(c->segmentedControl()->segment(1));
    h.moveSlider(c->inputSlider(), 4.0);
    c->exampleButtonPressed();
    EXPECT_EQ(c->segmentedControl()->selectedSegmentIndex(), 0);
    EXPECT_DOUBLE_EQ(c->inputSlider()->value(), 1.0);
    EXPECT_TRUE(c->ledLit());

    ScreenHarness h9;
    auto* s = openCmp(h9, make<Calc3ViewControllerSub9IPAD>());
    h9.moveSlider(s->inputSlider(), 4.0);
    ASSERT_FALSE(s->ledLit());
    // The memory carries on: the example's 1 V lies below VL, so the low output goes high.
    s->exampleButtonPressed();
    EXPECT_TRUE(s->ledLit());
    EXPECT_FLOAT_EQ(store().floatForKey("C3S9SliderValue"), 1.0f);
}

TEST(ComparatorScreens, UnitListsOpenLeftExceptOnALandscapePad) {
    using Arrow = ohm::Popover::Arrow;
    for (bool landscape : {false, true}) {
        ScreenHarness h;
        h.window()->resize(landscape ? QSize(1024, 768) : QSize(768, 1024));
        auto* c = openCmp(h, make<Calc3ViewControllerSub8IPAD>());
        h.press(c->resultUnitButton(1));
        ASSERT_NE(c->unitPopoverController(), nullptr);
        // Arrow Left: the list lies right of its button.
        EXPECT_EQ(c->unitPopoverController()->arrow(), landscape ? Arrow::Left : Arrow::Right);
    }
}

// The threshold text keeps its line: a new value on a key is shown without
// laying the page out (while no unit changes), and a longer text than any
// before still fits.
TEST(ComparatorScreens, ThresholdTextKeepsItsLineAndFits) {
    ScreenHarness h;
    auto* s = openCmp(h, make<Calc3ViewControllerSub9IPAD>());
    QLabel* l = s->vrefLabel();
    const auto fits = [l] {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        doc.setDocumentMargin(0);
        doc.setHtml(l->text());
        return doc.idealWidth() <= l->contentsRect().width();
    };
    const auto units = [s] {
        QStringList u;
        for (int t = 0; s->resultUnitButton(t); ++t) u << s->resultUnitButton(t)->text();
        return u;
    };
    ohm::test::LayoutRequests requests;
    h.settle();
    const int height = l->height();
    l->parentWidget()->installEventFilter(&requests);
    int keptUnits = 0;
    const std::pair<int, const char*> keys[] = {{1, "1"}, {1, "1"}, {1, "2"}, {4, "."}, {4, "5"}, {4, "5"}, {4, "1"}};
    for (const auto& [field, key] : keys) {
        const QString before = l->text();
        const QStringList unitsBefore = units();
        requests.laid = 0;
        h.type(s->textField(field), key);
        h.settle();
        if (l->text() != before && units() == unitsBefore) {
            ++keptUnits;
            EXPECT_EQ(requests.laid, 0) << l->text().toStdString();
        }
        EXPECT_TRUE(fits()) << l->text().toStdString();
    }
    EXPECT_GE(keptUnits, 2);
    for (const char* supply : {"888888", "5"}) {
        h.clear(s->textField(4));
        h.type(s->textField(4), supply);
        h.settle();
        EXPECT_TRUE(fits()) << l->text().toStdString();
        EXPECT_EQ(l->height(), height);
    }
}
