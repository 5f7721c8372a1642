// The colour-code screens: the example, typed values, the drawn component,
// the start hint, the picker flow and the hand-back of a pick.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <QPainter>

#include <QBackingStore>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

#include "ContractChecks.h"
#include "LayoutRequests.h"
#include "ScreenHarness.h"
#include "core/services/FMHelperViewController.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/ModalPopup.h"
#include "platform/ui/TextField.h"
#include "tools/bands/BandedComponentView.h"
#include "tools/bands/ColourBandPicker.h"
#include "tools/codes/ColourCodeScreens.h"
#include "platform/ui/StraightAlpha.h"

using ohm::test::ScreenHarness;

namespace {

ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }
using Make = std::function<ohm::ViewController*()>;
template <class S> Make make() { return [] { return static_cast<ohm::ViewController*>(new S()); }; }

// Screen timers on a clock the test moves.
using ohm::test::ManualClock;

ColourCodeScreen* openCode(ScreenHarness& h, const Make& m) { return static_cast<ColourCodeScreen*>(h.openWith(m)); }

QString line(ColourCodeScreen* s, int tag) { return s->conversionLabel(tag)->text(); }

int drawnViews(ColourCodeScreen* s) {
    int n = 0;
    for (QObject* c : s->drawingHolder()->children())
        if (c->property("tag").toInt() == 748538) ++n;
    return n;
}

}  // namespace

TEST(ColourCodeScreens, FirstVisitShowsTheExampleAndTheHint) {
    ManualClock clock;
    struct Case {
        Make make;
        const char* prefix;
        const char* unit;
        const char* code;
        const char* line0;
    };
    const Case cases[] = {
        {make<Calc24ViewControllerSub1IPAD>(), "C24S1", "kΩ", "103", "10000 Ω = 10 kΩ"},
        {make<Calc24ViewControllerSub2IPAD>(), "C24S2", "kΩ", "1002", "10000 Ω = 10 kΩ"},
        {make<Calc24ViewControllerSub3IPAD>(), "C24S3", "µF", "106J", "10000000 pF = 10000 nF"},
        {make<Calc24ViewControllerSub4IPAD>(), "C24S4", "µF", "106J", "10000000 pF = 10000 nF"},
        {make<Calc24ViewControllerSub5IPAD>(), "C24S5", "µH", "100", "10 µH = 0.01 mH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        ScreenHarness h;
        auto* s = openCode(h, c.make);
        EXPECT_EQ(s->textField(1)->text(), "10");
        EXPECT_EQ(s->unitButton(1)->text(), QString::fromUtf8(c.unit));
        EXPECT_EQ(s->TButton(1)->text(), "5%");
        EXPECT_EQ(s->codeLabel()->text(), c.code);
        EXPECT_EQ(line(s, 0), QString::fromUtf8(c.line0));
        EXPECT_EQ(h.storedText(QString(c.prefix) + "TF_1_rUnit"), s->kind() == ColourCodeKind::Resistor4 ||
                                                                            s->kind() == ColourCodeKind::Resistor5
                                                                        ? QString::fromUtf8("Ω")
                                                                        : QString(c.prefix) == "C24S5" ? "H" : "F");
        // the hint first, the range rule 2.5 s later (hidden: the example is in range)
        EXPECT_TRUE(s->startFlag());
        EXPECT_TRUE(s->rangeLabel()->text().startsWith("click on the"));  // the desktop clicks
        EXPECT_EQ(ColourCodeScreen::alpha(s->rangeLabel()), 1.0);
        ohm::ScreenTimer::advance(2500);
        EXPECT_FALSE(s->startFlag());
        EXPECT_TRUE(s->rangeLabel()->text().startsWith("supported input range"));
        EXPECT_EQ(ColourCodeScreen::alpha(s->rangeLabel()), 0.0);
    }
}

TEST(ColourCodeScreens, TypedValuesGiveCodesLinesAndTheRangeText) {
    ManualClock clock;
    ScreenHarness h;
    auto* r4 = openCode(h, make<Calc24ViewControllerSub1IPAD>());
    ohm::ScreenTimer::advance(2500);
    h.clear(r4->textField(1));
    h.type(r4->textField(1), "4.7");
    EXPECT_EQ(r4->codeLabel()->text(), "472");
    EXPECT_EQ(line(r4, 0), QString::fromUtf8("4700 Ω = 4.7 kΩ"));
    EXPECT_EQ(line(r4, 1), QString::fromUtf8("4.7 kΩ = 0.0047 MΩ"));
    EXPECT_EQ(ColourCodeScreen::alpha(r4->rangeLabel()), 0.0);
    h.clear(r4->textField(1));  // empty: 0, out of range, no code, no NaN
    EXPECT_EQ(r4->codeLabel()->text(), "");
    EXPECT_EQ(line(r4, 0), QString::fromUtf8("0 Ω = 0 kΩ"));
    EXPECT_EQ(ColourCodeScreen::alpha(r4->rangeLabel()), 1.0);
    // Four bands cannot show 4.75 kΩ: bands, code and lines show the nearest, and say so.
    auto* note = r4->findChild<QLabel*>("twoDigitsNote");
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isVisibleTo(r4));
    h.type(r4->textField(1), "4.75");
    EXPECT_EQ(r4->codeLabel()->text(), "482");
    EXPECT_EQ(line(r4, 0), QString::fromUtf8("4800 Ω = 4.8 kΩ"));
    EXPECT_TRUE(note->isVisibleTo(r4));
    EXPECT_TRUE(note->text().contains(QString::fromUtf8("4.8 kΩ"))) << note->text().toStdString();
    h.clear(r4->textField(1));

    // the inductor hides its code with the range text; typed µH read without noise
    ScreenHarness hl;
    auto* l = openCode(hl, make<Calc24ViewControllerSub5IPAD>());
    ohm::ScreenTimer::advance(2500);
    EXPECT_EQ(line(l, 1), "0.01 mH = 0.00001 H");
    hl.clear(l->textField(1));
    hl.type(l->textField(1), "0.47");
    EXPECT_EQ(l->codeLabel()->text(), "R47");
    hl.clear(l->textField(1));
    EXPECT_EQ(ColourCodeScreen::alpha(l->codeLabel()), 0.0);
    EXPECT_EQ(ColourCodeScreen::alpha(l->rangeLabel()), 1.0);

    // the five-band capacitor shows its voltage only in range
    ScreenHarness hc;
    auto* c5 = openCode(hc, make<Calc24ViewControllerSub4IPAD>());
    ohm::ScreenTimer::advance(2500);
    EXPECT_EQ(c5->voltageLabel()->text(), "100 V");
    EXPECT_EQ(ColourCodeScreen::alpha(c5->voltageLabel()), 1.0);
    hc.clear(c5->textField(1));
    hc.type(c5->textField(1), "3.3");
    EXPECT_EQ(line(c5, 1), QString::fromUtf8("3300 nF = 3.3 µF"));  // not 3299.9999999999995
}

TEST(ColourCodeScreens, HandBackWritesTheFieldInTheUnitThatShowsIt) {
    ScreenHarness h;
    auto* r5 = openCode(h, make<Calc24ViewControllerSub2IPAD>());
    struct Case {
        double value, tolerance;
        const char* text;
        const char* unit;
        const char* decade;
        double dF, rF;
        const char* tolText;
    };
    const Case cases[] = {
        {4700, 0.01, "4.7", "kΩ", "1-10", 1, 1000, "1%"},
        {0.999, 0.05, "999", "mΩ", "100-1000", 100, 0.001, "5%"},
        {999e6, 0.1, "999", "MΩ", "100-1000", 100, 1e6, "10%"},
        {1e9, 0.2, "1", "GΩ", "1-10", 1, 1e9, "20%"},  // 20 % and 1 GΩ used to blank the button and field
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        r5->doReturnFromPicker(c.value, c.tolerance, 0);
        EXPECT_EQ(r5->textField(1)->text(), c.text);
        EXPECT_EQ(r5->unitButton(1)->text(), QString::fromUtf8(c.unit));
        EXPECT_EQ(h.storedText("C24S2TF_1_EVal2"), c.decade);
        EXPECT_EQ(h.storedDouble("C24S2SL_1_dF"), c.dF);
        EXPECT_DOUBLE_EQ(h.storedDouble("C24S2SL_1_rF"), c.rF);
        EXPECT_DOUBLE_EQ(h.storedDouble("C24S2TF_1_rVal"), c.value);
        EXPECT_EQ(r5->TButton(1)->text(), c.tolText);
        EXPECT_EQ(h.storedText("C24S2TF_1_TVal"), c.tolText);
        EXPECT_DOUBLE_EQ(r5->value(1), c.value);
    }
    // a tolerance the keyboard lacks removes its text; a value no unit shows changes nothing
    r5->doReturnFromPicker(4700, 0.03, 0);
    EXPECT_FALSE(h.stored("C24S2TF_1_TVal"));
    EXPECT_EQ(h.storedDouble("C24S2TF_1_TrVal"), 0.03);
    r5->doReturnFromPicker(5e12, 0.05, 0);
    EXPECT_EQ(r5->textField(1)->text(), "4.7");
    EXPECT_EQ(h.storedDouble("C24S2TF_1_rVal"), 4700);

    ScreenHarness hl;
    auto* l = openCode(hl, make<Calc24ViewControllerSub5IPAD>());
    l->doReturnFromPicker(1, 0.2, 0);
    EXPECT_EQ(l->textField(1)->text(), "1");
    EXPECT_EQ(l->unitButton(1)->text(), "H");
    EXPECT_EQ(hl.storedText("C24S5TF_1_TVal"), "20%");

    ScreenHarness hc;
    auto* c5 = openCode(hc, make<Calc24ViewControllerSub4IPAD>());
    c5->doReturnFromPicker(4.7e-9, 0.1, 400);
    EXPECT_EQ(c5->textField(1)->text(), "4.7");
    EXPECT_EQ(c5->unitButton(1)->text(), "nF");
    EXPECT_EQ(hc.storedDouble("C24S4TF_1_Voltage"), 400);
    EXPECT_EQ(c5->codeLabel()->text(), "472K");
    EXPECT_EQ(c5->voltageLabel()->text(), "400 V");
}

TEST(ColourCodeScreens, APickLandsOnceAtOnceAndClosingWithoutOneChangesNothing) {
    ManualClock clock;
    ScreenHarness h;
    store().setInteger(0, "4BandResistorPickerMode");  // the colour chart: one tap picks
    store().setString("NO", "4BandResistorPicker_FirstTime");
    auto* s = openCode(h, make<Calc24ViewControllerSub1IPAD>());
    // opening ends the hint at once
    h.press(s->tapButton());
    h.settle();
    EXPECT_FALSE(s->startFlag());
    ASSERT_NE(s->pickerPopup(), nullptr);
    auto* picker = static_cast<ColourBandPicker*>(s->pickerPopup()->content());
    ASSERT_EQ(picker->mode(), 0);
    // yellow as the first digit of 10 kΩ
    picker->doCalculation(4);
    h.settle();
    EXPECT_EQ(s->textField(1)->text(), "40");
    EXPECT_EQ(s->unitButton(1)->text(), QString::fromUtf8("kΩ"));
    // typed over at once; nothing comes back later over it
    h.clear(s->textField(1));
    h.type(s->textField(1), "22");
    ohm::ScreenTimer::advance(1000);
    for (int i = 0; i < 20; ++i) h.settle();
    EXPECT_EQ(s->textField(1)->text(), "22");
    EXPECT_EQ(h.storedText("C24S1TF_1_dVal"), "22");

    // closed without a choice: nothing changes
    h.press(s->tapButton());
    h.settle();
    ASSERT_NE(s->pickerPopup(), nullptr);
    s->pickerPopup()->dismiss(false);
    h.settle();
    EXPECT_EQ(s->textField(1)->text(), "22");
    EXPECT_DOUBLE_EQ(s->value(1), 22000);
}

// A click on the drawing, where the window finds it, opens the picker; the
// pointer over it is a pointing hand.
TEST(ColourCodeScreens, AClickOnTheDrawingOpensThePicker) {
    ManualClock clock;
    ScreenHarness h;
    auto* s = openCode(h, make<Calc24ViewControllerSub1IPAD>());
    h.settle();
    QWidget* holder = s->drawingHolder();
    const QPoint at = holder->mapTo(h.window(), QPoint(holder->width() / 2, 150));
    QWidget* under = h.window()->childAt(at);
    ASSERT_EQ(under, s->tapButton());
    EXPECT_EQ(under->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(h.window()->windowHandle(), Qt::LeftButton, {}, at);
    h.settle();
    EXPECT_NE(s->pickerPopup(), nullptr);
}

TEST(ColourCodeScreens, PopupsCloseOnHidePopupButNotOnTheHint) {
    ManualClock clock;
    ScreenHarness h;
    auto* s = openCode(h, make<Calc24ViewControllerSub1IPAD>());
    s->showFMHelperView();
    h.settle();
    ASSERT_NE(s->savedCalculationsPopup(), nullptr);
    ohm::ScreenTimer::advance(2500);  // the hint ends; the popup stays
    h.settle();
    EXPECT_NE(s->savedCalculationsPopup(), nullptr);
    s->cancelButtonFMClicked();
    h.settle();

    h.press(s->tapButton());
    h.settle();
    ASSERT_NE(s->pickerPopup(), nullptr);
    ohm::NotificationCenter::defaultCenter().post("hidePopupNotification", nullptr, {});
    h.settle();
    EXPECT_TRUE(s->pickerPopup() == nullptr || s->pickerPopup()->isClosing());
}

TEST(ColourCodeScreens, GoneScreenWithItsPickerOpenFiresNothing) {
    ManualClock clock;
    ScreenHarness h;
    store().setInteger(1, "5BandCapacitorPickerMode");
    auto* s = openCode(h, make<Calc24ViewControllerSub4IPAD>());
    h.press(s->tapButton());
    h.settle();
    ASSERT_NE(s->pickerPopup(), nullptr);
    h.close();  // the screen goes during the hint's lifetime with its picker up
    ohm::ScreenTimer::advance(5000);
    for (int i = 0; i < 10; ++i) h.settle();
    EXPECT_EQ(ohm::ScreenTimer::activeCount(), 0);
}

TEST(ColourCodeScreens, RedrawsKeepOneDrawingAndSavedCalculationsKeepTheVoltage) {
    ScreenHarness h;
    auto* s = openCode(h, make<Calc24ViewControllerSub4IPAD>());
    for (int i = 0; i < 100; ++i) s->doCalculation();
    EXPECT_EQ(drawnViews(s), 3);  // container, reflection, tap button

    // saved in nF at 250 V, switched to µF at 630 V, loaded back
    s->doReturnFromPicker(47e-9, 0.05, 250);
    const QString saved = ohm::test::contract::savedString(*s);
    s->doReturnFromPicker(4.7e-6, 0.1, 630);
    EXPECT_EQ(s->unitButton(1)->text(), QString::fromUtf8("µF"));
    s->returnFromFMHelper(saved);
    h.settle();
    EXPECT_EQ(s->textField(1)->text(), "47");
    EXPECT_EQ(s->unitButton(1)->text(), "nF");
    EXPECT_DOUBLE_EQ(s->value(1), 47e-9);
    EXPECT_EQ(s->voltage(), 250);
    EXPECT_EQ(s->voltageLabel()->text(), "250 V");
    EXPECT_EQ(s->TButton(1)->text(), "5%");
}

namespace {
// The most two pictures of one size differ by in a channel, premultiplied.
int worstLevel(const QImage& a, const QImage& b) {
    const QImage got = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage want = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (got.size() != want.size()) return 256;
    int worst = 0;
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x) {
            const QRgb p = reinterpret_cast<const QRgb*>(got.constScanLine(y))[x];
            const QRgb q = reinterpret_cast<const QRgb*>(want.constScanLine(y))[x];
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return worst;
}
}  // namespace

TEST(ColourCodeScreens, ReflectionIsOfThePartDrawnNow) {
    ScreenHarness h;
    auto* s = openCode(h, make<Calc24ViewControllerSub1IPAD>());
    QWidget* holder = s->drawingHolder();
    QWidget* mirror = holder->findChild<QWidget*>("reflection");
    ASSERT_NE(mirror, nullptr);
    // As it paints itself over the page's one colour, which it fills.
    auto painted = [mirror] {
        QImage img(mirror->size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        mirror->render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
        return ohm::straightAlpha(img);
    };
    QImage before = painted();
    // Another value, then a band, two bands, the multiplier and the
    // tolerance changed: each mirrored as drawn, also where only a part of
    // the drawing was drawn again.
    for (auto [value, tolerance] : {std::pair{4.7e3, 0.05}, {4.3e3, 0.05}, {5.6e3, 0.05}, {56.0, 0.05}, {56.0, 0.1}}) {
        SCOPED_TRACE(testing::Message() << value << " " << tolerance);
        s->doReturnFromPicker(value, tolerance, 0);
        const QImage after = painted();
        EXPECT_NE(after, before);
        before = after;
        // The part as drawn now (over the page's colour, which it fills
        // around its leads and body), mirrored and fading over 50 points, at
        // half alpha, over the page's colour.
        auto* container = holder->findChild<QWidget*>("container");
        QImage part(container->size(), QImage::Format_ARGB32_Premultiplied);
        part.fill(Qt::transparent);
        container->render(&part, QPoint(), QRegion(), QWidget::DrawChildren);
        const std::optional<QColor> ground = ohm::PageKit::solidGround(mirror);
        ASSERT_TRUE(ground.has_value());
        QImage expected(mirror->size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(*ground);
        {
            QPainter p(&expected);
            p.setOpacity(0.5);
            p.drawImage(0, 0, ohm::ImageOps::reflection(part, 50));
        }
        // The fade is worked out per row, not by the painter's gradient: a level
        // or two apart at most.
        EXPECT_LE(worstLevel(after, expected), 2);
        // On the window, made from the part's own pixels there: the same
        // mirror over the page.
        h.settle();
        auto* pixels = dynamic_cast<QImage*>(h.window()->backingStore()->paintDevice());
        ASSERT_TRUE(pixels);
        EXPECT_EQ(pixels->pixelColor(mirror->mapTo(h.window(), QPoint(0, mirror->height() - 1))).rgb(), ground->rgb());
        EXPECT_LE(worstLevel(pixels->copy(QRect(mirror->mapTo(h.window(), QPoint()), mirror->size())), expected), 2);
    }
}

// A new value draws again only the bands and names it changes; the window
// then shows, pixel for pixel, what a repaint of all of it shows.
TEST(ColourCodeScreens, ADrawingRepaintedInPartShowsAsAWholeRepaint) {
    // On the pad a point a pixel; on the phone the drawing scaled, its bands
    // on parts of pixels.
    for (const ohm::Idiom idiom : {ohm::Idiom::Pad, ohm::Idiom::Phone})
    for (const Make& m : {make<Calc24ViewControllerSub1IPAD>(), make<Calc24ViewControllerSub3IPAD>()}) {
        SCOPED_TRACE(idiom == ohm::Idiom::Phone ? "phone" : "pad");
        ScreenHarness h(ScreenHarness::Mode::Mac, idiom);
        auto* s = openCode(h, m);
        h.settle();
        auto* pixels = dynamic_cast<QImage*>(h.window()->backingStore()->paintDevice());
        ASSERT_TRUE(pixels);
        for (auto [value, tolerance] : {std::pair{4.7e3, 0.05}, {4.3e3, 0.05}, {5.6e3, 0.05}, {56.0, 0.05}, {56.0, 0.1}, {4.7e3, 0.05}}) {
            SCOPED_TRACE(testing::Message() << value << " " << tolerance);
            s->doReturnFromPicker(value * (s->kind() == ColourCodeKind::Resistor4 ? 1 : 1e-12), tolerance, 0);
            h.settle();
            const QImage inPart = pixels->copy();
            s->drawingHolder()->update();
            h.settle();
            EXPECT_EQ(inPart, *pixels);
            // The window's pixels, drawn over the known ground, as a grab draws them over the page.
            const QRect at(s->drawingHolder()->mapTo(h.window(), QPoint()), s->drawingHolder()->size());
            EXPECT_EQ(pixels->copy(at), h.window()->grab(at).toImage().convertToFormat(pixels->format()));
        }
        // A value past the code's range blanks every band and name, and the
        // next one in range names them again.
        auto* field = s->findChild<ohm::TextField*>(QStringLiteral("textField1"));
        auto* part = s->drawingHolder()->findChild<BandedComponentView*>();
        ASSERT_TRUE(field && part);
        bool blanked = false;
        for (const char* typed : {"1011", "101", "999999999999999", "47"}) {
            SCOPED_TRACE(typed);
            h.retype(field, QString::fromLatin1(typed));
            h.settle();
            blanked |= part->bands().front().name.isEmpty();
            const QImage inPart = pixels->copy();
            s->drawingHolder()->update();
            h.settle();
            EXPECT_EQ(inPart, *pixels);
        }
        EXPECT_TRUE(blanked);
        // On a ground of another kind (the holder's own sheet), a new value
        // still shows over it as a grab draws it.
        s->drawingHolder()->setStyleSheet("background: rgb(200, 120, 40);");
        h.settle();
        s->doReturnFromPicker(s->kind() == ColourCodeKind::Resistor4 ? 560.0 : 560e-12, 0.05, 0);
        for (int i = 0; i < 3; ++i) h.settle();
        const QRect at(s->drawingHolder()->mapTo(h.window(), QPoint()), s->drawingHolder()->size());
        EXPECT_EQ(pixels->copy(at), h.window()->grab(at).toImage().convertToFormat(pixels->format()));
    }
}

TEST(ColourCodeScreens, DamagedStoreNeverDrawsNonsense) {
    ScreenHarness h;
    store().setString("NO", "C24S3TF_FirstTime-V2");
    store().setString("E7", "C24S3TF_1_EVal1");
    store().setString("zF", "C24S3TF_1_dUnit");
    store().setDouble(-5e-9, "C24S3TF_1_rVal");
    store().setInteger(900, "C24S3SL_1_SndVal");
    auto* s = openCode(h, make<Calc24ViewControllerSub3IPAD>());
    EXPECT_EQ(s->codeLabel()->text(), "");
    for (int t = 0; t < 3; ++t) EXPECT_FALSE(line(s, t).contains("nan", Qt::CaseInsensitive)) << t;
    EXPECT_EQ(drawnViews(s), 3);
}

TEST(ColourCodeScreens, TouchKeyboardsAndTheirTolerancePage) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = openCode(h, make<Calc24ViewControllerSub1IPAD>());
    h.tap(s->textField(1));
    h.clear(s->textField(1));
    ASSERT_TRUE(h.pressKey(s->textField(1), "4"));
    ASSERT_TRUE(h.pressKey(s->textField(1), "7"));
    EXPECT_EQ(s->codeLabel()->text(), "473");  // 47 kΩ
    EXPECT_EQ(h.storedText("C24S1TF_1_dVal"), "47");
    h.press(s->TButton(1));
    EXPECT_EQ(h.storedText("KeyBoardType"), QString::fromUtf8("ΩT"));
    ASSERT_TRUE(h.pressKey(s->textField(1), "1%"));
    EXPECT_EQ(h.storedText("C24S1TF_1_TVal"), "1%");
    EXPECT_DOUBLE_EQ(s->tol(1), 0.01);
}

// The conversion lines and the EIA-96 line keep room for the widest line
// shown: typing back and forth between values lays the page out only for a
// line wider than before, and no line is ever cut. From 10 kΩ the EIA-96 line
// goes from a code to the words for a value the series lacks and back.
TEST(ColourCodeScreens, ConversionLinesKeepTheirRoom) {
    for (const char* start : {"101", "10"}) {
        SCOPED_TRACE(start);
        ManualClock clock;
        ScreenHarness h;
        auto* s = openCode(h, make<Calc24ViewControllerSub2IPAD>());
        QLabel* eia96 = s->findChild<QLabel*>("eia96Label");
        ASSERT_NE(eia96, nullptr);
        ohm::TextField* f = s->textField(1);
        h.clear(f);
        h.type(f, start);
        h.settle();
        ohm::test::LayoutRequests requests;
        s->conversionLabel(0)->parentWidget()->installEventFilter(&requests);
        QStringList codes;
        for (int key = 0; key < 6; ++key) {
            const QString before = line(s, 0);
            requests.laid = 0;
            if (key % 2 == 0) h.type(f, "1");
            else QTest::keyClick(f, Qt::Key_Backspace);
            h.settle();
            EXPECT_NE(line(s, 0), before) << key;
            if (key >= 2) {
                EXPECT_EQ(requests.laid, 0) << key;  // both lines seen
            }
            for (QLabel* l : {s->conversionLabel(0), s->conversionLabel(1), eia96})
                EXPECT_GE(l->contentsRect().width(), l->fontMetrics().horizontalAdvance(l->text())) << key;
            if (!codes.contains(eia96->text())) codes << eia96->text();
        }
        if (QString(start) == "10") {
            EXPECT_EQ(codes.size(), 2);
        }
    }
}

// The two-digit note comes and goes with the keys where it stands: read only
// while the value needs it, and the page is not laid out for it.
TEST(ColourCodeScreens, TwoDigitNoteComesAndGoesInPlace) {
    ManualClock clock;
    ScreenHarness h;
    auto* r4 = openCode(h, make<Calc24ViewControllerSub1IPAD>());
    ohm::ScreenTimer::advance(2500);
    auto* note = r4->findChild<QLabel*>("twoDigitsNote");
    ASSERT_NE(note, nullptr);
    ohm::TextField* field = r4->textField(1);
    h.clear(field);
    h.type(field, "4.1");
    field->setFocus();
    field->end(false);
    // Shown the first time as Qt shows a widget, then it stays.
    QTest::keyClick(field, Qt::Key_1);
    h.settle();
    QTest::keyClick(field, Qt::Key_Backspace);
    h.settle();
    ohm::test::LayoutRequests requests;
    note->parentWidget()->installEventFilter(&requests);
    const QRect at = note->geometry();
    for (int key = 0; key < 4; ++key) {
        // 4.11 kΩ needs three digits, 4.1 two.
        QTest::keyClick(field, key % 2 ? Qt::Key_Backspace : Qt::Key_1);
        h.settle();
        EXPECT_EQ(ohm::test::readable(note, r4), key % 2 == 0) << key;
        EXPECT_EQ(note->geometry(), at) << key;
    }
    note->parentWidget()->removeEventFilter(&requests);
    EXPECT_EQ(requests.laid, 0);
}
