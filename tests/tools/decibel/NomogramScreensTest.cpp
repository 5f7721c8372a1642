#include <gtest/gtest.h>

#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include "SameFrame.h"
#include "ScreenHarness.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "tools/decibel/NomogramScreens.h"

using ohm::test::ScreenHarness;

TEST(DecibelNomogramScreen, FirstVisitSliderAndRestart) {
    ScreenHarness h;
    auto* s = h.open<Calc32ViewControllerSub3IPAD>();
    EXPECT_EQ(s->level(), 30);
    EXPECT_EQ(s->resultTextField(0)->text(), "1.0");
    EXPECT_EQ(s->resultUnitButton(0)->text(), "W");
    EXPECT_EQ(s->resultTextField(5)->text(), "0.0");  // dBW
    EXPECT_EQ(s->resultTextField(7)->text(), "136.99");  // the setting's two fraction digits
    EXPECT_EQ(s->resultTextField(1)->text(), "7.07");
    // Dragging to -0.7 drops the fraction toward zero: 0 dBm.
    h.moveSlider(s->slider(), -0.7);
    EXPECT_EQ(s->level(), 0);
    EXPECT_EQ(h.storedDouble("C32S3SL_1_SndVal"), 0);
    EXPECT_EQ(s->resultTextField(5)->text(), "-30.0");
    EXPECT_EQ(s->resultUnitButton(0)->text(), "mW");
    // The marker stands on the level's place of the scale: 110 dB above its start.
    const nomogram::Layout l = s->scaleLayout();
    EXPECT_NEAR(s->markerLine()->geometry().center().x(), nomogram::xOfStep(l, 110), 1.5);
    s = static_cast<Calc32ViewControllerSub3IPAD*>(h.restart());
    EXPECT_EQ(s->level(), 0);
    EXPECT_EQ(s->slider()->value(), 0);
}

TEST(DecibelNomogramScreen, StoredLevelsOffTheScaleAreKeptOnIt) {
    ScreenHarness h;
    h.open<Calc32ViewControllerSub3IPAD>();
    ohm::SettingsStore::standard().setInteger(500, "C32S3SL_1_SndVal");
    auto* s = static_cast<Calc32ViewControllerSub3IPAD*>(h.restart());
    EXPECT_EQ(s->level(), 50);
    EXPECT_EQ(s->resultTextField(0)->text(), "100.0");
}

TEST(DecibelRatioNomogramScreen, StepsAndEnds) {
    ScreenHarness h;
    auto* s = h.open<Calc32ViewControllerSub4IPAD>();
    EXPECT_EQ(s->resultTextField(0)->text(), "0.0");
    EXPECT_EQ(s->resultTextField(1)->text(), "1.0");
    h.moveSlider(s->slider(), 4);
    EXPECT_EQ(s->resultTextField(0)->text(), "10.0");
    EXPECT_EQ(s->resultTextField(2)->text(), "3.16");
    h.moveSlider(s->slider(), -13);
    EXPECT_EQ(s->resultTextField(0)->text(), "-100.0");
    EXPECT_EQ(s->resultTextField(1)->text(), "1.0e-10");
    EXPECT_EQ(s->resultTextField(2)->text(), "1.0e-5");
}

TEST(DecibelNomogramScreen, PhoneScrollsUnderTheReadingLine) {
    ScreenHarness h(ScreenHarness::Mode::Touch, ohm::Idiom::Phone);
    auto* s = h.open<Calc32ViewControllerSub3IPAD>();
    ASSERT_NE(s->scrollView(), nullptr);
    EXPECT_EQ(s->slider(), nullptr);
    // 15 dBm sits 125 steps of 4.15 points in; an offset cut to whole points still reads 15.
    s->scrollView()->horizontalScrollBar()->setValue(518);
    EXPECT_EQ(s->level(), 15);
    EXPECT_EQ(s->resultTextField(6)->text(), "15.0");
    s->scrollView()->horizontalScrollBar()->setValue(290);  // 69.9 steps: 70 dB above -110
    EXPECT_EQ(s->level(), -40);
    s = static_cast<Calc32ViewControllerSub3IPAD*>(h.restart());
    EXPECT_EQ(s->level(), -40);
    EXPECT_EQ(s->scrollView()->horizontalScrollBar()->value(), 291);
}

// The scale's texts as they are shown, on the pad's page and on the phone's
// scrolled scale: the page's small text size or more, apart from each other
// and inside the scale.
struct ScaleCase {
    const char* name;
    bool ratios;
    ohm::Idiom idiom;
};
class NomogramScaleTexts : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(NomogramScaleTexts, ReadableApartAndInside) {
    const ScaleCase c = GetParam();
    ScreenHarness h(ScreenHarness::Mode::Touch, c.idiom);
    NomogramScreen* s = c.ratios ? static_cast<NomogramScreen*>(h.open<Calc32ViewControllerSub4IPAD>())
                                 : h.open<Calc32ViewControllerSub3IPAD>();
    const nomogram::Layout l = s->scaleLayout();
    QWidget* view = s->scaleView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->width(), int(std::ceil(l.width)));
    QImage img(view->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    const std::vector<QPolygonF> texts = nomogram::draw(p, l, Qt::black);
    ASSERT_GT(texts.size(), 40u);
    const QRectF inside(view->rect());
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(QLineF(texts[i][0], texts[i][3]).length(), 11);  // the text's height, slanted or not
        EXPECT_TRUE(inside.contains(texts[i].boundingRect()));
        for (size_t j = i + 1; j < texts.size(); ++j) EXPECT_FALSE(texts[i].intersects(texts[j])) << j;
    }
}

INSTANTIATE_TEST_SUITE_P(Idioms, NomogramScaleTexts,
                         ::testing::Values(ScaleCase{"LevelsPad", false, ohm::Idiom::Pad},
                                           ScaleCase{"LevelsPhone", false, ohm::Idiom::Phone},
                                           ScaleCase{"RatiosPad", true, ohm::Idiom::Pad},
                                           ScaleCase{"RatiosPhone", true, ohm::Idiom::Phone}),
                         [](const ::testing::TestParamInfo<ScaleCase>& i) { return std::string(i.param.name); });

// Painted whole again on the same ground, the scale is the pixels its
// drawing left; on another ground it is drawn again.
TEST(DecibelNomogramScreen, ScalePaintedAgainIsThePixelsDrawn) {
    ScreenHarness h;
    auto* s = h.open<Calc32ViewControllerSub3IPAD>();
    QWidget* view = s->scaleView();
    QWidget& window = *view->window();
    view->repaint();
    const QImage drawn = ohm::test::shownIn(window, view);
    const int drawings = view->property("drawings").toInt();
    ASSERT_GT(drawings, 0);
    view->repaint();
    EXPECT_EQ(view->property("drawings").toInt(), drawings);
    EXPECT_EQ(ohm::test::shownIn(window, view), drawn);
    ohm::SettingsStore::standard().setBool(true, "UseDarkMode");
    view->repaint();
    EXPECT_EQ(view->property("drawings").toInt(), drawings + 1);
    EXPECT_NE(ohm::test::shownIn(window, view), drawn);
}

// On the pad the slider's thumb travels the scale: at either end of the
// slider it stands under the scale's first or last step.
TEST(DecibelNomogramScreen, SliderSpansTheScale) {
    ScreenHarness h;
    for (bool ratios : {false, true}) {
        SCOPED_TRACE(ratios ? "ratios" : "levels");
        NomogramScreen* s = ratios ? static_cast<NomogramScreen*>(h.open<Calc32ViewControllerSub4IPAD>())
                                   : h.open<Calc32ViewControllerSub3IPAD>();
        QSlider* track = s->slider()->track();
        const nomogram::Layout l = s->scaleLayout();
        for (int end : {0, 1}) {
            track->setValue(end ? track->maximum() : track->minimum());
            QStyleOptionSlider o;
            o.initFrom(track);
            o.orientation = track->orientation();
            o.minimum = track->minimum();
            o.maximum = track->maximum();
            o.sliderPosition = o.sliderValue = track->value();
            const QRect thumb = track->style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, track);
            const int x = track->mapToGlobal(thumb.center()).x() - s->scaleView()->mapToGlobal(QPoint()).x();
            EXPECT_NEAR(x, nomogram::xOfStep(l, end ? nomogram::steps(l.kind) : 0), 3) << end;
        }
    }
}
