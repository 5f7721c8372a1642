// The code converter screens and the R code converter host.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>

#include "ScreenHarness.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/store/SettingsStore.h"
#include "core/services/FMHelperViewController.h"
#include "platform/ui/ModalPopup.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TextField.h"
#include "tools/codes/CodeConverterScreens.h"
#include "tools/codes/DrawnPart.h"
#include "tools/codes/RCodeHost.h"

using ohm::test::ScreenHarness;

namespace {

ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }
using Make = std::function<ohm::ViewController*()>;
template <class S> Make make() { return [] { return static_cast<ohm::ViewController*>(new S()); }; }

CodeConverterScreen* openConverter(ScreenHarness& h, const Make& m) {
    return static_cast<CodeConverterScreen*>(h.openWith(m));
}

void enter(ScreenHarness& h, CodeConverterScreen* s, const QString& code) {
    h.clear(s->textField(1));
    if (!code.isEmpty()) h.type(s->textField(1), code);
}

}  // namespace

TEST(CodeConverterScreens, CodesBecomeValuesLinesAndRangeTexts) {
    struct Case {
        const char* code;
        double value;
        const char* line0;
        bool inRange;
    };
    struct Screen {
        Make make;
        const char* prefix;
        const char* example;
        std::vector<Case> cases;
    };
    const Screen screens[] = {
        {make<Calc24ViewControllerSub6aIPAD>(), "C24S6", "102",
         {{"102", 1000, "1000 Ω = 1 kΩ", true},
          {"R01", 0.01, "0.01 Ω = 0.00001 kΩ", true},
          {"R00", 0, "0 Ω = 0 kΩ", false},
          {"107", 100e6, "100000000 Ω = 100000 kΩ", true},
          {"108", 1e9, "1000000000 Ω = 1000000 kΩ", false},
          {"RR1", 0, "", false}}},
        {make<Calc24ViewControllerSub6bIPAD>(), "C24S11", "1002",
         {{"1002", 10000, "10000 Ω = 10 kΩ", true}, {"102", 0, "", false}, {"12R0", 12, "12 Ω = 0.012 kΩ", true}}},
        {make<Calc24ViewControllerSub7IPAD>(), "C24S7", "105M",
         {{"105M", 1e-6, "1000000 pF = 1000 nF", true},
          {"100J", 10e-12, "10 pF = 0.01 nF", true},
          {"104", 100e-9, "100000 pF = 100 nF", true},   // letterless codes are read
          {"229J", 2.2e-12, "2.2 pF = 0.0022 nF", false},  // 9 is ×0.1, not ×10^9
          {"33J", 0, "", false}}},
        {make<Calc24ViewControllerSub8IPAD>(), "C24S8", "100",
         {{"100", 10e-6, "10 µH = 0.01 mH", true},
          {"4R7", 4.7e-6, "4.7 µH = 0.0047 mH", true},
          {"R01", 10e-9, "0.01 µH = 0.00001 mH", true},
          {"104", 0.1, "100000 µH = 100 mH", true},
          {"105", 1, "1000000 µH = 1000 mH", false},
          {"0", 0, "", false}}},
    };
    for (const auto& sc : screens) {
        SCOPED_TRACE(sc.prefix);
        ScreenHarness h;
        auto* s = openConverter(h, sc.make);
        EXPECT_EQ(s->textField(1)->text(), sc.example);  // the first visit's example
        EXPECT_EQ(codes_ui::drawnViewCount(s->drawingHolder()), 2);
        int shownAt = -1;
        for (const auto& c : sc.cases) {
            SCOPED_TRACE(c.code);
            enter(h, s, c.code);
            EXPECT_DOUBLE_EQ(s->decodedValue(), c.value);
            EXPECT_DOUBLE_EQ(h.storedDouble(QString(sc.prefix) + "TF_1_rVal"), c.value);
            EXPECT_EQ(h.storedText(QString(sc.prefix) + "TF_1_dVal"), c.code);
            // A code that cannot be read shows no value, and says why.
            EXPECT_EQ(s->conversionLabel(0)->text(), QString::fromUtf8(c.line0));
            // Once shown it keeps its place, faded out for a readable code.
            const bool why = s->reasonLabel()->isVisibleTo(s) && codes_ui::alpha(s->reasonLabel()) == 1;
            EXPECT_EQ(why, *c.line0 == '\0');
            QCoreApplication::sendPostedEvents();
            if (shownAt < 0 && why) shownAt = s->drawingHolder()->y();
            if (shownAt >= 0) {
                EXPECT_EQ(s->drawingHolder()->y(), shownAt);  // the drawing stays put
            }

            EXPECT_EQ(codes_ui::alpha(s->rangeLabel()), c.inRange ? 0.0 : 1.0);
        }
    }
}

TEST(CodeConverterScreens, ZeroOhmLinkAndTheTypingFilter) {
    ScreenHarness h;
    auto* r = openConverter(h, make<Calc24ViewControllerSub6aIPAD>());
    enter(h, r, "0");
    EXPECT_EQ(codes_ui::alpha(r->jumperLabel()), 1.0);
    EXPECT_EQ(codes_ui::alpha(r->rangeLabel()), 1.0);
    enter(h, r, "4R7");
    EXPECT_EQ(codes_ui::alpha(r->jumperLabel()), 0.0);
    h.type(r->textField(1), ".");
    h.type(r->textField(1), "D");
    h.type(r->textField(1), "r");
    EXPECT_EQ(r->textField(1)->text(), "4R7");
    // The hint names the one letter the field takes, not letters in general.
    ASSERT_NE(r->inputHint(), nullptr);
    EXPECT_TRUE(r->inputHint()->isVisible());
    EXPECT_TRUE(r->inputHint()->text().contains("letter R")) << r->inputHint()->text().toStdString();
    for (const char* refused : {".", "D", "r", "-1", "1G", " "}) EXPECT_FALSE(r->acceptsEdit(refused)) << refused;
    EXPECT_TRUE(r->acceptsEdit(""));
    EXPECT_TRUE(r->acceptsEdit("R47"));

    ScreenHarness hc;
    auto* c = openConverter(hc, make<Calc24ViewControllerSub7IPAD>());
    enter(hc, c, "472");
    hc.type(c->textField(1), "R");
    hc.type(c->textField(1), "K");
    EXPECT_EQ(c->textField(1)->text(), "472K");
    EXPECT_TRUE(c->inputHint()->text().contains("D, F, G, J, K")) << c->inputHint()->text().toStdString();
    EXPECT_DOUBLE_EQ(c->decodedTolerance(), 0.1);
}

// A key typed inside the code stays where it was typed, and the field's
// value is the code's, as stored.
TEST(CodeConverterScreens, AKeyInsideTheCodeKeepsTheCaret) {
    ScreenHarness h;
    auto* s = openConverter(h, make<Calc24ViewControllerSub6aIPAD>());
    ohm::TextField* f = s->textField(1);
    enter(h, s, "12");
    f->setCursorPosition(1);
    ohm::test::typeKeys(f, "0");
    h.settle();
    EXPECT_EQ(f->text(), "102");
    EXPECT_EQ(f->cursorPosition(), 2);
    EXPECT_DOUBLE_EQ(h.storedDouble("C24S6TF_1_rVal"), 1000);
    EXPECT_DOUBLE_EQ(s->value(1), 1000);
}

// A click takes the whole code, so a new one replaces it; the chip takes no
// more characters than a code of its kind has, and says so.
TEST(CodeConverterScreens, AClickSelectsTheCodeAndTheChipTakesNoMore) {
    struct Case { Make make; const char* code; const char* again; int most; };
    const Case cases[] = {
        {make<Calc24ViewControllerSub6aIPAD>(), "472", "4R7", 3},
        {make<Calc24ViewControllerSub6bIPAD>(), "4702", "47R5", 4},
        {make<Calc24ViewControllerSub7IPAD>(), "472J", "104", 4},
        {make<Calc24ViewControllerSub8IPAD>(), "4R7", "101", 3},
    };
    for (auto mode : {ScreenHarness::Mode::Mac, ScreenHarness::Mode::Touch})
        for (const auto& c : cases) {
            SCOPED_TRACE(c.code);
            ScreenHarness h(mode);
            auto* s = openConverter(h, c.make);
            ohm::TextField* f = s->textField(1);
            const QString old = f->text();
            QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(f->width() / 2, f->height() / 2));
            EXPECT_EQ(f->selectedText(), old);
            h.type(f, c.code);
            EXPECT_EQ(f->text(), c.code);
            if (QString(c.code).size() == c.most) {
                h.type(f, "1");
                EXPECT_EQ(f->text(), c.code);
                EXPECT_TRUE(s->inputHint()->text().contains(QString("at most %1 characters").arg(c.most)))
                    << s->inputHint()->text().toStdString();
                EXPECT_TRUE(s->inputHint()->text().contains(mode == ScreenHarness::Mode::Mac ? "click on" : "tap on"));
            }
            // Clicked again while typing: the whole code again, not a caret inside it.
            QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(2, f->height() / 2));
            h.type(f, c.again);
            EXPECT_EQ(f->text(), c.again);
            EXPECT_FALSE(s->conversionLabel(0)->text().isEmpty());
        }
}

TEST(RCodeHost, RemembersItsSegmentAndPassesTheSideBarOn) {
    ScreenHarness h;
    auto* host = static_cast<Calc24ViewControllerSub6IPAD*>(h.openWith(make<Calc24ViewControllerSub6IPAD>()));
    ASSERT_NE(host->child(), nullptr);
    EXPECT_EQ(host->child()->prefix(), "C24S6");
    EXPECT_EQ(store().integerForKey("C24S6PreviousCalc"), 1);
    EXPECT_FALSE(h.stored("C24S6SegmentedControl"));
    EXPECT_EQ(host->segmentedControl()->selectedSegmentIndex(), 0);

    h.press(host->segmentedControl()->segment(1));
    EXPECT_EQ(store().integerForKey("C24S6SegmentedControl"), 1);
    EXPECT_EQ(store().integerForKey("C24S6PreviousCalc"), 2);
    ASSERT_EQ(host->child()->prefix(), "C24S11");
    EXPECT_TRUE(host->child()->isOnDisplay());

    // the example goes to the child on show
    h.clear(host->child()->textField(1));
    host->exampleButtonPressed();
    EXPECT_EQ(host->child()->textField(1)->text(), "1002");
    // its saved-calculations popup, and hidePopup closes it: the child has appeared
    host->showFMHelperView();
    h.settle();
    EXPECT_NE(host->child()->savedCalculationsPopup(), nullptr);
    ohm::NotificationCenter::defaultCenter().post("hidePopupNotification", nullptr, {});
    h.settle();
    auto* popup = host->child()->savedCalculationsPopup();
    auto* modal = popup ? qobject_cast<ohm::ModalPopup*>(popup->parentWidget()) : nullptr;
    EXPECT_TRUE(!popup || !modal || modal->isClosing());

    // a popup open while the segment changes goes with its screen
    host->showFMHelperView();
    h.settle();
    auto* old = host->child()->savedCalculationsPopup();
    ASSERT_NE(old, nullptr);
    auto* oldModal = qobject_cast<ohm::ModalPopup*>(old->parentWidget());
    h.press(host->segmentedControl()->segment(0));
    ASSERT_NE(oldModal, nullptr);
    EXPECT_TRUE(oldModal->isClosing());
    h.press(host->segmentedControl()->segment(1));

    host = static_cast<Calc24ViewControllerSub6IPAD*>(h.restart());
    EXPECT_EQ(host->segmentedControl()->selectedSegmentIndex(), 1);
    EXPECT_EQ(host->child()->prefix(), "C24S11");
}

TEST(RCodeHost, DamagedKeysShowTheThreeCharacterScreen) {
    for (int previous : {0, 3, -1}) {
        SCOPED_TRACE(previous);
        ScreenHarness h;
        store().setInteger(previous, "C24S6PreviousCalc");
        store().setInteger(5, "C24S6SegmentedControl");
        auto* host = static_cast<Calc24ViewControllerSub6IPAD*>(h.openWith(make<Calc24ViewControllerSub6IPAD>()));
        ASSERT_NE(host->child(), nullptr);
        EXPECT_EQ(host->child()->prefix(), "C24S6");
        EXPECT_EQ(host->segmentedControl()->selectedSegmentIndex(), 0);
        EXPECT_EQ(store().integerForKey("C24S6PreviousCalc"), 1);
    }
}

// The code shows as printed on the part, in either appearance: the field
// draws as a line edit with no frame and no ground, in the part's ink
// (white on the chip, black on the ceramic disc), with a code typed too.
TEST(CodeConverterScreens, TheCodeShowsAsPrintedOnThePart) {
    struct Case { Make make; const char* ink; };
    const Case cases[] = {{make<Calc24ViewControllerSub6aIPAD>(), "white"},
                          {make<Calc24ViewControllerSub7IPAD>(), "black"},
                          {make<Calc24ViewControllerSub8IPAD>(), "white"}};
    for (const bool dark : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(dark);
            SCOPED_TRACE(c.ink);
            ScreenHarness h;
            store().setBool(dark, "UseDarkMode");
            auto* s = openConverter(h, c.make);
            ohm::TextField* f = s->textField(1);
            enter(h, s, "4R7");
            h.settle();
            QLineEdit printed;
            printed.setStyleSheet(QStringLiteral("QLineEdit { color: %1; background: transparent; border: none; }").arg(c.ink));
            printed.setFont(f->font());
            printed.setAlignment(f->alignment());
            printed.setText(f->text());
            printed.setFixedSize(f->size());
            printed.setCursorPosition(f->cursorPosition());
            const auto drawn = [](QWidget* w) {
                QImage img(w->size(), QImage::Format_ARGB32_Premultiplied);
                img.fill(QColor(90, 70, 50));
                w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
                return img;
            };
            // Without its caret: a field shown without focus.
            f->clearFocus();
            EXPECT_EQ(drawn(f), drawn(&printed));
        }
    store().setBool(false, "UseDarkMode");
}
