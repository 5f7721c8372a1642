#include <gtest/gtest.h>

#include <QImage>
#include <QPaintEvent>
#include <cmath>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "ScreenHarness.h"
#include "core/services/RetrieveStorageString.h"
#include "platform/foundation/AppState.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "tools/frequency/CutOffScreen.h"
#include "tools/frequency/FilterView.h"
#include "tools/frequency/FrequencyScreens.h"
#include "tools/frequency/formulas/FilterCurve.h"
#include "LayoutRequests.h"
#include "TestClock.h"

using ohm::test::ScreenHarness;
using ohm::test::readable;

namespace {

const ScreenHarness::Mode kModes[] = {ScreenHarness::Mode::Mac, ScreenHarness::Mode::Touch};

QString result(CalculatorScreen* s, int t) {
    QString r = s->resultTextField(t)->text();
    if (s->resultUnitButton(t)) r += " " + s->resultUnitButton(t)->text();
    return r;
}
void retype(ScreenHarness& h, ohm::TextField* f, const QString& text) {
    h.clear(f);
    h.type(f, text);
}
void chooseUnit(CalculatorScreen* s, int t, int id) {
    s->showUnitSelectorPopover(s->resultUnitButton(t));
    s->updateUnitAfterExitFromSelector(id);
}
QString savedString(const CalculatorScreen* s) {
    const auto tokens = RetrieveStorageString::getArrayForCalc(s->prefix().toStdString());
    QStringList parts;
    for (const auto& t : tokens.value_or(std::vector<std::string>{})) parts << QString::fromStdString(t);
    return parts.join(';');
}
// A load flashes the unit titles: empty for a tenth of a second.
void afterFlash() { ohm::test::runFor(150); }
long long stored(const char* key) { return ohm::SettingsStore::standard().integerForKey(key); }

}  // namespace

TEST(CutOffScreen, ExampleTypingUnitsAndRestart) {
    for (auto mode : kModes) {
        ScreenHarness h(mode);
        auto* s = h.open<Calc6ViewControllerSub1IPAD>();
        EXPECT_EQ(s->textField(1)->text(), "220");
        EXPECT_EQ(s->unitButton(2)->text(), "nF");
        EXPECT_EQ(result(s, 0), "15.39 kHz");
        EXPECT_EQ(result(s, 1), "10.34 µs");
        EXPECT_EQ(s->filterViewLP()->labelText(), "fc = 15.39kHz");
        EXPECT_EQ(s->filterViewHP()->labelText(), "fc = 15.39kHz");
        EXPECT_TRUE(s->filterViewLP()->isLowPass());
        EXPECT_FALSE(s->filterViewHP()->isLowPass());
        // E12 positions 4 and 8 are 2.2 and 4.7.
        EXPECT_EQ(int(s->slider(1)->value()), 4);
        EXPECT_EQ(int(s->slider(2)->value()), 8);
        chooseUnit(s, 0, 1);
        EXPECT_EQ(result(s, 0), "15392.16 Hz");
        EXPECT_EQ(stored("C6S1US_0"), 1);
        chooseUnit(s, 0, 0);
        EXPECT_EQ(result(s, 0), "15.39 kHz");
        chooseUnit(s, 1, 7);
        EXPECT_EQ(result(s, 1), "2.87e-9 hours");
        EXPECT_EQ(stored("C6S1US_1"), 7);
        chooseUnit(s, 1, 0);
    }
    ScreenHarness h;
    auto* s = h.open<Calc6ViewControllerSub1IPAD>();
    retype(h, s->textField(1), "1000");
    retype(h, s->textField(2), "1000");  // 1000 nF
    EXPECT_EQ(result(s, 0), "159.15 Hz");
    EXPECT_EQ(result(s, 1), "1.0 ms");
    EXPECT_EQ(s->filterViewLP()->labelText(), "fc = 159.15Hz");
    s = static_cast<Calc6ViewControllerSub1IPAD*>(h.restart());
    EXPECT_EQ(result(s, 0), "159.15 Hz");
    // No R: empty results and curves without numbers.
    h.clear(s->textField(1));
    EXPECT_EQ(s->resultTextField(0)->text(), "");
    EXPECT_EQ(s->resultTextField(1)->text(), "");
    EXPECT_EQ(s->filterViewLP()->labelText(), "");
    // No C: nothing to charge, τ = 0 s, and no cut-off to show.
    retype(h, s->textField(1), "1000");
    retype(h, s->textField(2), "0");
    EXPECT_EQ(result(s, 1), "0.0 s");
    EXPECT_EQ(s->resultTextField(0)->text(), "");
}

TEST(CutOffScreen, SliderMovesTheCurves) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = h.open<Calc6ViewControllerSub1IPAD>();
    h.moveSlider(s->slider(1), 0);  // 100 Ω
    EXPECT_EQ(s->textField(1)->text(), "100");
    EXPECT_EQ(result(s, 0), "33.86 kHz");
    EXPECT_DOUBLE_EQ(s->filterViewHP()->R(), 100);
}

TEST(CutOffScreen, EnlargeShrinkAndOutsideTouch) {
    ScreenHarness h;
    auto* s = h.open<Calc6ViewControllerSub1IPAD>();
    s->window()->resize(1024, 768);
    h.settle();
    h.press(s->enlargeButton(0));
    ASSERT_EQ(s->activeFilterView(), s->filterViewLP());
    ohm::test::runFor(400);
    FilterView* big = s->enlargedView();
    EXPECT_TRUE(big->isVisible());
    EXPECT_EQ(big->width(), 640);
    EXPECT_NEAR(big->height(), s->originalFilterFrame().height() * 640.0 / s->originalFilterFrame().width(), 1);
    EXPECT_NEAR(big->geometry().center().x(), s->width() / 2, 1);
    EXPECT_TRUE(big->isLowPass());
    big->grab();
    EXPECT_DOUBLE_EQ(big->scaleFactor(), 2.0);
    // Either button shrinks it again.
    h.press(s->enlargeButton(1));
    EXPECT_EQ(s->activeFilterView(), nullptr);
    ohm::test::runFor(400);
    EXPECT_FALSE(big->isVisible());
    // A press outside the enlarged curve shrinks it at once.
    h.press(s->enlargeButton(1));
    ASSERT_EQ(s->activeFilterView(), s->filterViewHP());
    ohm::test::runFor(400);
    EXPECT_FALSE(big->isLowPass());
    QTest::mouseClick(s->outsideArea(), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(s->activeFilterView(), nullptr);
}

// The upright gain title whole: clear of the "-3dB" text, above the
// frequency axis (not run through it) and inside the view, in both
// languages, at a phone's and a pad's width, and in views lower than they ask for.
TEST(CutOffScreen, GainTitleKeepsClearOfTheMinus3dBText) {
    const std::string saved = ohm::AppState::languageCode();
    for (const char* lang : {"en", "de"})
        for (QSize size : {QSize(180, 112), QSize(320, 200), QSize(560, 350), QSize(320, 160), QSize(560, 280)}) {
            const int width = size.width(), height = size.height();
            SCOPED_TRACE(std::string(lang) + " " + std::to_string(width) + "x" + std::to_string(height));
            ohm::AppState::setLanguageCode(lang);
            FilterView v;
            v.resize(width, height);
            const auto a = v.axisLabels();
            EXPECT_FALSE(a.yTitle.intersects(a.minus3));
            EXPECT_LE(a.yTitle.bottom(), FilterCurve::geometry(width, height).yB);
            EXPECT_TRUE(QRectF(v.rect()).contains(a.yTitle));
            EXPECT_TRUE(QRectF(v.rect()).contains(a.minus3));
        }
    ohm::AppState::setLanguageCode(saved);
}

// The curve drawn once serves every R and C, and is drawn anew for another
// kind, size or appearance: each paint shows what a fresh view shows.
TEST(CutOffScreen, CachedCurveFollowsItsInputs) {
    ScreenHarness h;
    const auto shot = [](FilterView& v) {
        QImage img(v.size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        v.render(&img);
        return img;
    };
    const auto fresh = [&shot](QSize size, double r, double c, bool low) {
        FilterView v;
        v.resize(size);
        v.setR(r);
        v.setC(c);
        v.setIsLowPass(low);
        return shot(v);
    };
    FilterView v;
    v.resize(320, 200);
    v.setR(1e3);
    v.setC(10e-9);
    const QImage first = shot(v);
    EXPECT_EQ(first, fresh({320, 200}, 1e3, 10e-9, true));
    v.setR(4.7e3);
    EXPECT_EQ(shot(v), fresh({320, 200}, 4.7e3, 10e-9, true));
    EXPECT_NE(shot(v), first);  // the label follows R
    EXPECT_EQ(v.plotDrawCount(), 1);
    v.setIsLowPass(false);
    EXPECT_EQ(shot(v), fresh({320, 200}, 4.7e3, 10e-9, false));
    v.resize(480, 300);
    EXPECT_EQ(shot(v), fresh({480, 300}, 4.7e3, 10e-9, false));
    ohm::SettingsStore::standard().setBool(true, "UseDarkMode");
    EXPECT_EQ(shot(v), fresh({480, 300}, 4.7e3, 10e-9, false));
    ohm::SettingsStore::standard().setBool(false, "UseDarkMode");
    EXPECT_EQ(v.plotDrawCount(), 4);
}

// A key repaints the view where its picture changed: every pixel that
// differs between the old values' picture and the new ones' lies in the
// region painted, for a longer, a shorter and an emptied label.
TEST(CutOffScreen, NewValuesRepaintWhereThePictureChanged) {
    ScreenHarness h;
    struct Painted : QObject {
        QRegion region;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } painted;
    const auto shot = [](double r, double c, QSize size = {320, 200}) {
        FilterView v;
        v.resize(size);
        v.setR(r);
        v.setC(c);
        QImage img(v.size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        v.render(&img);
        return img;
    };
    QWidget window;
    window.resize(320, 200);
    auto* v = new FilterView(&window);
    v->resize(320, 200);
    v->setValues(1e3, 10e-9);
    window.show();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    v->installEventFilter(&painted);
    const double nan = std::nan("");
    const std::pair<double, double> steps[] = {{1e3, 10e-9}, {4.7e3, 10e-9}, {4.7, 10e-9}, {4.7, 1.5e-12}, {nan, 1e-9}, {1e3, 1e-9}};
    for (size_t i = 1; i < std::size(steps); ++i) {
        const auto [r0, c0] = steps[i - 1];
        const auto [r, c] = steps[i];
        painted.region = {};
        v->setValues(r, c);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const QImage before = shot(r0, c0), after = shot(r, c);
        ASSERT_NE(before, after) << i;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x) {
                if (before.pixel(x, y) != after.pixel(x, y)) {
                    ASSERT_TRUE(painted.region.contains(QPoint(x, y))) << "step " << i << " at " << x << "," << y;
                }
            }
        EXPECT_LT(painted.region.boundingRect().height(), v->height() / 3) << i;  // the label, not the curve
    }
    // At another size the label stands elsewhere: measured there again.
    window.resize(400, 250);
    v->resize(400, 250);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    painted.region = {};
    v->setValues(4.7e3, 1e-9);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const QImage before = shot(1e3, 1e-9, v->size()), after = shot(4.7e3, 1e-9, v->size());
    ASSERT_NE(before, after);
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) {
                ASSERT_TRUE(painted.region.contains(QPoint(x, y))) << "resized, at " << x << "," << y;
            }
}

TEST(CutOffScreen, CursorFollowsPressAndDrag) {
    ScreenHarness h;
    auto* s = h.open<Calc6ViewControllerSub1IPAD>();
    s->window()->resize(1024, 768);
    h.settle();
    FilterView* v = s->filterViewLP();
    const int w = v->width();
    const double x0 = 40.0 * w / 320, markerX = x0 + (w - 60.0 * w / 320) * 0.52122;
    QTest::mousePress(v, Qt::LeftButton, {}, QPoint(int(markerX), 40));
    // At the marker (to the pixel): about fc and −3 dB.
    static const QRegularExpression nearMarker("^1[45](\\.[0-9]+)?kHz, -(2\\.9|3\\.0|3\\.1) dB$");
    EXPECT_TRUE(nearMarker.match(v->readOut()).hasMatch()) << v->readOut().toStdString();
    QTest::mouseMove(v, QPoint(int(x0) - 3, 40));  // left of the axis: no cursor
    QMouseEvent move(QEvent::MouseMove, QPointF(x0 - 3, 40), v->mapToGlobal(QPointF(x0 - 3, 40)), Qt::NoButton,
                     Qt::LeftButton, {});
    QCoreApplication::sendEvent(v, &move);
    EXPECT_EQ(v->readOut(), "");
    QMouseEvent back(QEvent::MouseMove, QPointF(x0 + 1, 40), v->mapToGlobal(QPointF(x0 + 1, 40)), Qt::NoButton,
                     Qt::LeftButton, {});
    QCoreApplication::sendEvent(v, &back);
    EXPECT_TRUE(v->readOut().endsWith(", 0 dB")) << v->readOut().toStdString();
    QTest::mouseRelease(v, Qt::LeftButton, {}, QPoint(int(x0) + 1, 40));
    EXPECT_EQ(v->touchX(), -1);
    EXPECT_EQ(v->readOut(), "");
}

TEST(WavelengthScreen, ExampleMediaAndSavedCalculation) {
    for (auto mode : kModes) {
        ScreenHarness h(mode);
        auto* s = h.open<Calc6ViewControllerSub2IPAD>();
        EXPECT_EQ(s->velocitySegmentedControl()->selectedSegmentIndex(), 2);
        EXPECT_EQ(s->currentVelocityLabel()->text(), "c = 299792458 m/s");
        EXPECT_EQ(result(s, 0), "999.31 mm");
        EXPECT_EQ(result(s, 1), "299.79 MHz");
        EXPECT_EQ(result(s, 2), "749.48 mm");
        EXPECT_EQ(result(s, 3), "624.57 mm");
        EXPECT_EQ(result(s, 4), "499.65 mm");
        EXPECT_EQ(result(s, 5), "249.83 mm");
    }
    ScreenHarness h;
    auto* s = h.open<Calc6ViewControllerSub2IPAD>();
    retype(h, s->textField(1), "0.001");  // MHz: 1 kHz
    s->velocitySegmentedControlChanged(0);
    EXPECT_EQ(stored("C6S2SegControl"), 0);
    EXPECT_EQ(result(s, 0), "343.0 mm");
    s->velocitySegmentedControlChanged(1);
    EXPECT_EQ(result(s, 0), "1.5 m");
    chooseUnit(s, 2, 4);  // 3/4 λ in m
    const QString saved = savedString(s);
    // Change medium and units, then load the saved one back.
    s->velocitySegmentedControlChanged(2);
    chooseUnit(s, 0, 5);
    chooseUnit(s, 2, 1);
    s->returnFromFMHelper(saved);
    afterFlash();
    EXPECT_EQ(s->velocitySegmentedControl()->selectedSegmentIndex(), 1);
    EXPECT_EQ(result(s, 0), "1.5 m");
    EXPECT_EQ(result(s, 2), "1.12 m");
    // The example keeps the fixed units of the fractions.
    s->exampleButtonPressed();
    afterFlash();
    EXPECT_EQ(result(s, 2), "0.75 m");
    EXPECT_EQ(result(s, 0), "999.31 mm");
    s = static_cast<Calc6ViewControllerSub2IPAD*>(h.restart());
    EXPECT_EQ(s->velocitySegmentedControl()->selectedSegmentIndex(), 2);
    // εr 4 at 1 GHz; then a negative-free empty εr leaves only its section empty.
    retype(h, s->textField(1), "1000");
    retype(h, s->textField(3), "4");
    EXPECT_EQ(result(s, 0), "149.9 mm");
    h.clear(s->textField(3));
    EXPECT_EQ(s->resultTextField(0)->text(), "");
    EXPECT_EQ(result(s, 1), "299.79 MHz");
}

// The light's segment in German: whole on the pad, its short form on a phone
// (where the three media stand on a 320-point page).
TEST(WavelengthScreen, GermanLightTakesItsShortFormOnAPhone) {
    const std::string saved = ohm::AppState::languageCode();
    ohm::AppState::setLanguageCode("de");
    for (const auto& [idiom, title] : {std::pair{ohm::Idiom::Pad, "Lichtgeschwindigkeit"}, {ohm::Idiom::Phone, "Lichtgeschw."}}) {
        ScreenHarness h(ScreenHarness::Mode::Touch, idiom);
        auto* s = h.open<Calc6ViewControllerSub2IPAD>();
        EXPECT_EQ(s->velocitySegmentedControl()->titleForSegment(2), QString::fromUtf8(title));
        EXPECT_EQ(s->velocitySegmentedControl()->titleForSegment(0), "Luft (20°C)");
    }
    ohm::AppState::setLanguageCode(saved);
}

TEST(PpmScreen, ExampleAndEmptyInputs) {
    for (auto mode : kModes) {
        ScreenHarness h(mode);
        auto* s = h.open<Calc6ViewControllerSub3IPAD>();
        EXPECT_EQ(result(s, 0), "10.0 Hz");
        EXPECT_EQ(result(s, 1), "99.99 kHz");
        EXPECT_EQ(result(s, 2), "100.01 kHz");
        EXPECT_EQ(result(s, 3), "2.0 ns");
        EXPECT_EQ(result(s, 4), "0.1 Hz");
        EXPECT_EQ(result(s, 5), "2.0 ns");
        EXPECT_EQ(s->resultTextField(6)->text(), "10.0");
    }
    ScreenHarness h;
    auto* s = h.open<Calc6ViewControllerSub3IPAD>();
    chooseUnit(s, 3, 3);
    EXPECT_EQ(result(s, 3), "2.0e-3 µs");
    retype(h, s->textField(4), "9999.9");
    EXPECT_EQ(s->resultTextField(6)->text(), "10.0");
    retype(h, s->textField(4), "25000");  // beyond 2·f0: no period, never a negative one
    EXPECT_EQ(s->resultTextField(5)->text(), "");
    h.clear(s->textField(3));
    for (int t : {4, 5, 6}) EXPECT_EQ(s->resultTextField(t)->text(), "") << t;
    h.clear(s->textField(1));
    EXPECT_EQ(s->resultTextField(3)->text(), "");
}

TEST(FrequencyTimeScreen, ExampleSliderAndZeroes) {
    for (auto mode : kModes) {
        ScreenHarness h(mode);
        auto* s = h.open<Calc6ViewControllerSub8IPAD>();
        EXPECT_EQ(result(s, 0), "1.0 µs");
        EXPECT_EQ(result(s, 1), "3.0 µs");
        EXPECT_EQ(result(s, 2), "2.0 Hz");
        EXPECT_EQ(int(s->slider(3)->value()), 40);
        h.moveSlider(s->slider(3), 89);
        EXPECT_EQ(s->textField(3)->text(), "990");
        EXPECT_EQ(result(s, 2), "1.01 Hz");
        EXPECT_EQ(result(s, 0), "1.0 µs");
    }
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = h.open<Calc6ViewControllerSub8IPAD>();
    h.clear(s->textField(2));
    h.type(s->textField(2), "2.5");  // the "." key is dead: whole numbers only
    EXPECT_EQ(s->textField(2)->text(), "25");
    h.clear(s->textField(2));
    h.type(s->textField(2), "0");
    EXPECT_EQ(result(s, 1), "0.0 s");
    h.clear(s->textField(1));
    EXPECT_EQ(s->resultTextField(0)->text(), "");
    EXPECT_EQ(s->resultTextField(1)->text(), "");
}

TEST(CentreFrequencyScreen, ExampleGuardsAndWideBands) {
    for (auto mode : kModes) {
        ScreenHarness h(mode);
        auto* s = h.open<Calc6ViewControllerSub9IPAD>();
        EXPECT_EQ(result(s, 0), "2.24 kHz");
        EXPECT_EQ(result(s, 1), "4.0 kHz");
        EXPECT_EQ(s->resultTextField(4)->text(), "0.559");
        EXPECT_EQ(s->resultTextField(5)->text(), "15.0");
        EXPECT_EQ(result(s, 2), "1.45 kHz");
        EXPECT_EQ(result(s, 3), "1.55 kHz");
        EXPECT_FALSE(s->errorLabel01()->isVisibleTo(s));
        EXPECT_FALSE(s->errorLabel02()->isVisibleTo(s));
    }
    ScreenHarness h;
    auto* s = h.open<Calc6ViewControllerSub9IPAD>();
    // f0 = 1 kHz, B = 2.5 kHz: both edges, no warning.
    retype(h, s->textField(3), "1");
    retype(h, s->textField(4), "2500");
    EXPECT_FALSE(s->errorLabel02()->isVisibleTo(s));
    EXPECT_EQ(result(s, 2), "350.78 Hz");
    EXPECT_EQ(result(s, 3), "2.85 kHz");
    h.clear(s->textField(4));
    EXPECT_TRUE(s->errorLabel02()->isVisibleTo(s));
    EXPECT_EQ(s->resultTextField(2)->text(), "");
    EXPECT_EQ(s->resultTextField(5)->text(), "");
    // Corners swapped: warning 1, centre kept, bandwidth and Q1 empty.
    retype(h, s->textField(1), "6");
    EXPECT_TRUE(s->errorLabel01()->isVisibleTo(s));
    EXPECT_EQ(result(s, 0), "5.48 kHz");
    EXPECT_EQ(s->resultTextField(1)->text(), "");
    EXPECT_EQ(s->resultTextField(4)->text(), "");
    retype(h, s->textField(1), "5");  // equal corners: no Q
    EXPECT_FALSE(s->errorLabel01()->isVisibleTo(s));
    EXPECT_EQ(s->resultTextField(4)->text(), "");
    chooseUnit(s, 3, 2);
    s = static_cast<Calc6ViewControllerSub9IPAD*>(h.restart());
    EXPECT_EQ(s->resultUnitButton(3)->text(), "kHz");
}

TEST(CrystalScreen, ExampleSeriesMessagesAndSavedSeries) {
    for (auto mode : kModes) {
        ScreenHarness h(mode);
        auto* s = h.open<Calc6ViewControllerSub10IPAD>();
        // The preferred series (E12), kept as the screen's own choice.
        EXPECT_EQ(s->pickerVal(), 1);
        EXPECT_EQ(stored("C6S10Picker"), 1);
        EXPECT_FALSE(readable(s->errorLabel(), s));
        EXPECT_EQ(result(s, 0), "30.6 pF");
        EXPECT_EQ(result(s, 1), "27.0 pF");
        EXPECT_EQ(result(s, 2), "33.0 pF");
        EXPECT_EQ(result(s, 3), "47.0 pF");
        EXPECT_EQ(result(s, 4), "22.0 pF");
        EXPECT_EQ(s->tLabel(1)->text(), "Next Lower E12 Value");
    }
    ScreenHarness h;
    auto* s = h.open<Calc6ViewControllerSub10IPAD>();
    s->returnFromChoiceList(2);  // E24
    EXPECT_EQ(stored("C6S10Picker"), 2);
    EXPECT_EQ(s->tLabel(2)->text(), "Next Higher E24 Value");
    EXPECT_EQ(result(s, 3), "51.0 pF");
    EXPECT_EQ(result(s, 0), "30.6 pF");
    // The case: E12, 14 pF and 3 pF give 22 pF + 22 pF.
    s->returnFromChoiceList(1);
    retype(h, s->textField(1), "14");
    retype(h, s->textField(2), "3");
    EXPECT_EQ(result(s, 3), "22.0 pF");
    EXPECT_EQ(result(s, 4), "22.0 pF");
    chooseUnit(s, 0, 2);
    const QString saved = savedString(s);
    s->returnFromChoiceList(4);
    chooseUnit(s, 0, 1);
    s->returnFromFMHelper(saved);
    afterFlash();
    EXPECT_EQ(s->pickerVal(), 1);
    EXPECT_EQ(s->tLabel(1)->text(), "Next Lower E12 Value");
    EXPECT_EQ(result(s, 0), "0.02 nF");
    // Messages and refusals.
    retype(h, s->textField(1), "10");
    retype(h, s->textField(2), "12");
    EXPECT_TRUE(readable(s->errorLabel(), s));
    EXPECT_TRUE(s->errorLabel()->text().startsWith("Error:"));
    for (int t = 0; t < 5; ++t) EXPECT_EQ(s->resultTextField(t)->text(), "") << t;
    retype(h, s->textField(1), "12");
    EXPECT_FALSE(readable(s->errorLabel(), s));
    EXPECT_EQ(s->resultTextField(3)->text(), "not found");
    retype(h, s->textField(1), "150");
    retype(h, s->textField(2), "8");
    EXPECT_TRUE(s->errorLabel()->text().contains("10pF - 100pF"));
    retype(h, s->textField(1), "33");
    EXPECT_TRUE(s->errorLabel()->text().contains("1pF - 5pF"));
    // A damaged saved series index reads as E6.
    ohm::SettingsStore::standard().setInteger(9, "C6S10Picker");
    s->applyManualLoadChanges();
    EXPECT_EQ(s->pickerVal(), 0);
    EXPECT_EQ(s->tLabel(1)->text(), "Next Lower E6 Value");
}

// The typical-range warning shown and gone on alternate keys fades where it
// stands: the page is not laid out again and nothing below it moves.
TEST(CrystalScreen, AWarningOnAlternateKeysLaysNothingOut) {
    ScreenHarness h;
    auto* s = h.open<Calc6ViewControllerSub10IPAD>();
    retype(h, s->textField(2), "3");
    retype(h, s->textField(1), "111");
    h.settle();
    ASSERT_TRUE(readable(s->errorLabel(), s));
    QWidget* below = s->resultTextField(4);
    const QPoint at = below->mapTo(s, QPoint());
    ohm::test::LayoutRequests requests;
    s->errorLabel()->parentWidget()->installEventFilter(&requests);
    for (int key = 0; key < 4; ++key) {
        if (key % 2 == 0) QTest::keyClick(s->textField(1), Qt::Key_Backspace);
        else QTest::keyClick(s->textField(1), '1');
        h.settle();
        EXPECT_EQ(readable(s->errorLabel(), s), key % 2 == 1) << key;
    }
    s->errorLabel()->parentWidget()->removeEventFilter(&requests);
    EXPECT_EQ(requests.laid, 0);
    EXPECT_EQ(below->mapTo(s, QPoint()), at);
}
