#include <gtest/gtest.h>

#include <QPainter>

#include <QBackingStore>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "ContractChecks.h"
#include "ScreenHarness.h"
#include "platform/foundation/AppState.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "tools/bands/BandedComponentView.h"
#include "tools/bands/LEDPickerViewController.h"
#include "tools/bands/formulas/CreateResistor.h"
#include "tools/led/LedScreenKit.h"
#include "tools/led/SeriesResistorScreens.h"

using ohm::test::ScreenHarness;

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

QString result(LedSeriesResistorScreen* s, int t) {
    return s->resultTextField(t)->text() + " " + s->resultUnitButton(t)->text();
}

void retype(ScreenHarness& h, ohm::TextField* f, const QString& text) {
    h.clear(f);
    h.type(f, text);
}

bool hasBands(const LedSeriesResistorScreen* s) {
    auto* part = s->resistorView()->resistor();
    for (const auto& b : part->bands())
        if (b.fill != Qt::transparent || b.picture != BandArt::Picture::None) return true;
    return false;
}

}  // namespace

TEST(LedSeriesResistor, ExampleSeriesAndTitles) {
    ScreenHarness h;
    LedSeriesResistorScreen* s = h.open<Calc10ViewControllerSub1IPAD>();
    EXPECT_EQ(result(s, 0), "335.0 Ω");
    EXPECT_EQ(result(s, 1), "470.0 Ω");
    EXPECT_EQ(result(s, 2), "95.51 mW");
    EXPECT_EQ(result(s, 3), "47.04 mW");
    EXPECT_EQ(result(s, 4), "14.26 mA");
    EXPECT_EQ(result(s, 5), "142.55 mW");
    // The title of each row names what the row holds: the exact 335 Ω, then the 470 Ω used below.
    EXPECT_EQ(s->tLabel(0)->text(), "Resistor (exact value)");
    EXPECT_EQ(s->tLabel(1)->text(), "Calculation using the next higher E6 resistor");
    EXPECT_EQ(s->tLabel(2)->text(), "P (470 Ω Resistor)");
    EXPECT_EQ(s->rLabel(0)->text(), "335.00 Ω");
    EXPECT_EQ(s->segmentedControl()->selectedSegmentIndex(), 0);
    EXPECT_EQ(store().integerForKey("4BandResistorCodeRing1"), 5);  // yellow, violet (1-based)
    EXPECT_EQ(store().integerForKey("4BandResistorCodeRing2"), 8);

    h.press(s->segmentedControl()->segment(1));
    EXPECT_EQ(store().integerForKey("C10S1SegControl"), 1);
    EXPECT_EQ(result(s, 0), "335.0 Ω");  // the exact resistor never changes with the series
    EXPECT_EQ(result(s, 1), "390.0 Ω");
    EXPECT_EQ(result(s, 4), "17.18 mA");
    EXPECT_EQ(s->tLabel(1)->text(), "Calculation using the next higher E12 resistor");
    // Many recalculations, one drawing, and it shows the last series value (E12: 390 Ω).
    for (int i = 0; i < 5; ++i) h.press(s->segmentedControl()->segment(i % 3));
    EXPECT_EQ(s->resistorView()->drawingCount(), 1);
    EXPECT_TRUE(s->resistorView()->resistor()->drawing() == CreateResistor::for4BandTPTfromValue(390, 0.05, 0.0, 1.0));

    // Titles keep the series value's digits: 1.5 kΩ, not "2 kΩ".
    retype(h, s->textField(1), "31.3");  // (31.3 − 3.3) / 20 mA = 1.4 kΩ → E24 1.5 kΩ
    h.press(s->segmentedControl()->segment(2));
    EXPECT_EQ(s->tLabel(2)->text(), "P (1.5 kΩ Resistor)");

    s = static_cast<LedSeriesResistorScreen*>(h.restart());
    EXPECT_EQ(s->segmentedControl()->selectedSegmentIndex(), 2);
    EXPECT_EQ(s->textField(1)->text(), "31.3");
}

TEST(LedSeriesResistor, HeadroomTypedInMillivoltsIsNone) {
    // 3300 mV against 3.3 V: no 4e-16 V of headroom, no tiny resistor, no current.
    ScreenHarness h(ScreenHarness::Mode::Touch);
    LedSeriesResistorScreen* s = h.open<Calc10ViewControllerSub1IPAD>();
    retype(h, s->textField(2), "3.3");
    h.clear(s->textField(1));
    h.type(s->textField(1), "3300");
    ASSERT_TRUE(h.pressKey(s->textField(1), "mV"));
    EXPECT_DOUBLE_EQ(s->value(1), 3300 * 0.001);
    EXPECT_EQ(s->errorLabel()->text(), "");
    EXPECT_EQ(s->resultTextField(4)->text(), "0.0");
    EXPECT_EQ(s->resultTextField(5)->text(), "0.0");
    EXPECT_EQ(s->rLabel(0)->text(), "0.00 Ω");
}

// The facts beside each colour of the picker stand whole inside its frame
// ("λ [nm]: broad spectrum" the widest), in both languages, pad and phone.
TEST(LedSeriesResistor, PickerTextsStayInsideTheirFrames) {
    for (ohm::Idiom idiom : {ohm::Idiom::Pad, ohm::Idiom::Phone})
        for (const char* lang : {"en", "de"}) {
            SCOPED_TRACE(std::string(lang) + (idiom == ohm::Idiom::Pad ? " pad" : " phone"));
            ohm::AppState::setLanguageCode(lang);
            ScreenHarness h(ScreenHarness::Mode::Touch, idiom);
            LedSeriesResistorScreen* s = h.open<Calc10ViewControllerSub1IPAD>();
            s->showLEDPickerView();
            LEDPickerViewController* picker = s->ledPicker();
            ASSERT_TRUE(picker);
            for (const auto& problem : ohm::test::contract::labelTextProblems(*picker)) ADD_FAILURE() << problem;
            std::vector<QRect> frames;
            for (QWidget* w : picker->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (QString(w->metaObject()->className()) == "QWidget") frames.push_back(w->geometry());
            ASSERT_EQ(frames.size(), 10u);
            int facts = 0;
            for (QLabel* l : picker->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
                const QRect drawn(l->pos(), QSize(l->fontMetrics().horizontalAdvance(l->text()), l->height()));
                const auto frame = std::find_if(frames.begin(), frames.end(), [&](QRect f) { return f.contains(l->pos()); });
                if (frame == frames.end()) continue;  // the heading
                ++facts;
                EXPECT_TRUE(frame->contains(drawn)) << l->text().toStdString();
            }
            EXPECT_EQ(facts, 30);
        }
    ohm::AppState::setLanguageCode("en");
}

TEST(LedSeriesResistor, PickerCloseKeepsTheFieldAColourWritesIt) {
    ScreenHarness h;
    LedSeriesResistorScreen* s = h.open<Calc10ViewControllerSub1IPAD>();
    retype(h, s->textField(2), "3.27");
    s->showLEDPickerView();
    ASSERT_TRUE(s->ledPicker());
    EXPECT_DOUBLE_EQ(s->ledPicker()->value(), 3.27);
    // The close key hands back what it was given: nothing is rewritten.
    s->returnFromLEDPicker(s->ledPicker(), 3.27);
    EXPECT_FALSE(s->ledPicker());
    EXPECT_EQ(s->textField(2)->text(), "3.27");
    EXPECT_DOUBLE_EQ(s->value(2), 3.27);
    retype(h, s->textField(3), "10");
    EXPECT_DOUBLE_EQ(s->value(2), 3.27);  // the next edit re-reads 3.27, not 3.3
    s->showLEDPickerView();
    h.press(s->ledPicker()->closeButton());
    EXPECT_FALSE(s->ledPicker());
    EXPECT_EQ(s->textField(2)->text(), "3.27");

    // A colour: text and value agree, in V whatever the unit was.
    s->showLEDPickerView();
    h.press(s->ledPicker()->colourButton(0));
    EXPECT_FALSE(s->ledPicker());
    EXPECT_EQ(s->textField(2)->text(), "1.9");
    EXPECT_EQ(s->unitButton(2)->text(), "V");
    EXPECT_DOUBLE_EQ(s->value(2), 1.9);
    EXPECT_DOUBLE_EQ(store().doubleForKey("C10S1TF_2_rVal"), 1.9);
    EXPECT_EQ(store().stringForKey("C10S1TF_2_dVal").value_or(""), "1.9");
}

TEST(LedSeriesResistor, NoCurrentAndDamagedKeys) {
    ScreenHarness h;
    ohm::settings().set(ohm::Key::VoltageCharacterType, "V");
    LedSeriesResistorScreen* s = h.open<Calc10ViewControllerSub2IPAD>();
    EXPECT_EQ(result(s, 1), "220.0 Ω");
    EXPECT_EQ(s->tLabel(1)->text(), "Calculation using the next higher E6 resistor");
    retype(h, s->textField(3), "0");
    for (int t = 0; t < 6; ++t) EXPECT_EQ(s->resultTextField(t)->text(), "–") << t;
    EXPECT_EQ(s->tLabel(2)->text(), "P (Resistor)");
    EXPECT_EQ(s->rLabel(0)->text(), "");
    EXPECT_FALSE(hasBands(s));

    // A series index past the list, a unit id past its list.
    store().setInteger(5, "C10S2SegControl");
    store().setInteger(42, "C10S2US_4");
    s = static_cast<LedSeriesResistorScreen*>(h.restart());
    retype(h, s->textField(3), "20");
    EXPECT_EQ(s->segmentedControl()->selectedSegmentIndex(), -1);
    EXPECT_EQ(result(s, 0), "170.0 Ω");
    EXPECT_EQ(s->tLabel(1)->text(), "Calculation using the next higher resistor");
    EXPECT_FALSE(s->tLabel(1)->text().contains("  "));
    EXPECT_EQ(store().integerForKey("C10S2US_4"), 0);
    EXPECT_EQ(s->resultUnitButton(4)->text(), "A");  // Auto for IA = 0
    EXPECT_FALSE(hasBands(s));

    // Two LEDs: 6 V cannot feed 2 × 3.3 V.
    retype(h, s->textField(1), "6");
    EXPECT_EQ(s->errorLabel()->text(), "2*Vf cannot be larger than Vin!!!");
}

TEST(LedSeriesResistor, ChainSliderWarningAndSavedCalculation) {
    ScreenHarness h;
    ohm::settings().set(ohm::Key::VoltageCharacterType, "V");
    LedSeriesResistorScreen* s = h.open<Calc10ViewControllerSub3IPAD>();
    EXPECT_EQ(s->ledCount(), 2);
    EXPECT_EQ(s->numberOfLEDsLabel()->text(), "Number of LEDs: 2");
    h.moveSlider(s->ledSlider(), 3.9);  // truncated: 3
    EXPECT_EQ(store().integerForKey("C10S3SliderValue"), 3);
    EXPECT_EQ(result(s, 1), "6.8 Ω");

    EXPECT_EQ(result(s, 5), "147.06 mW");
    h.moveSlider(s->ledSlider(), 4);
    EXPECT_EQ(s->errorLabel()->text(), "4*Vf cannot be larger than Vin!!!");
    EXPECT_EQ(s->resultTextField(0)->text(), "");
    // 3 × 3.2 V is 9.6 V: no warning.
    h.moveSlider(s->ledSlider(), 3);
    retype(h, s->textField(1), "9.6");
    retype(h, s->textField(2), "3.2");
    EXPECT_EQ(s->errorLabel()->text(), "");

    // Saved with IF in µA and E24, changed, loaded back.
    retype(h, s->textField(1), "10");
    retype(h, s->textField(2), "3.3");
    store().setString("µA", "C10S3TF_3_dUnit");
    store().setDouble(1e-6, "C10S3TF_3_rF");
    store().setString("20000", "C10S3TF_3_dVal");
    store().setDouble(0.02, "C10S3TF_3_rVal");
    store().setInteger(3, "C10S3US_4");  // µA
    s->applyManualLoadChanges();
    h.press(s->segmentedControl()->segment(2));
    const QString saved = ohm::test::contract::savedString(*s);
    h.press(s->segmentedControl()->segment(0));
    h.moveSlider(s->ledSlider(), 1);
    retype(h, s->textField(3), "5");
    s->returnFromFMHelper(saved);
    h.settle();
    EXPECT_EQ(s->segmentedControl()->selectedSegmentIndex(), 2);
    EXPECT_EQ(s->ledCount(), 3);
    EXPECT_EQ(s->textField(3)->text(), "20000");
    EXPECT_EQ(s->unitButton(3)->text(), "µA");
    EXPECT_DOUBLE_EQ(s->value(3), 0.02);
    EXPECT_EQ(store().integerForKey("C10S3US_4"), 3);  // the button's title flashes in after a load
    EXPECT_EQ(s->resultTextField(4)->text(), "19607.84");  // 0.1 V over 5.1 Ω, in µA

    // A huge stored count is held to the slider's range.
    store().setInteger(100000, "C10S3SliderValue");
    s = static_cast<LedSeriesResistorScreen*>(h.restart());
    EXPECT_EQ(s->ledCount(), LedSeriesResistorScreen::kMaxChain);
    EXPECT_DOUBLE_EQ(s->ledSlider()->value(), LedSeriesResistorScreen::kMaxChain);
}

// Another resistor draws again only the bands that differ, scaled as shown;
// the window then shows, pixel for pixel, what a repaint of all of it shows.
TEST(LedSeriesResistor, AResistorRepaintedInPartShowsAsAWholeRepaint) {
    ScreenHarness h;
    LedSeriesResistorScreen* s = h.open<Calc10ViewControllerSub1IPAD>();
    h.settle();
    auto* pixels = dynamic_cast<QImage*>(h.window()->backingStore()->paintDevice());
    ASSERT_TRUE(pixels);
    const auto same = [&] {
        h.settle();
        const QImage inPart = pixels->copy();
        s->resistorView()->update();
        h.settle();
        EXPECT_EQ(inPart, *pixels);
    };
    // The holder draws the part as the part renders itself, scaled to it.
    const auto asRendered = [&] {
        QWidget* holder = s->resistorView();
        QWidget* part = s->resistorView()->resistor();
        QImage ref(holder->size(), QImage::Format_ARGB32_Premultiplied);
        ref.fill(Qt::transparent);
        {
            QPainter p(&ref);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            const double f = double(holder->width()) / part->width();
            p.scale(f, f);
            part->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
        }
        QImage shown(holder->size(), QImage::Format_ARGB32_Premultiplied);
        shown.fill(Qt::transparent);
        holder->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
        EXPECT_EQ(shown, ref);
    };
    for (const char* volts : {"31.3", "12", "5", "240", "3.7"}) {
        SCOPED_TRACE(volts);
        retype(h, s->textField(1), volts);
        same();
        asRendered();
        for (int series : {1, 2, 0}) {
            h.press(s->segmentedControl()->segment(series));
            same();
        }
    }
}
