#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include <functional>

#include "ScreenHarness.h"
#include "core/keyboards/InvertImage.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Resources.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Popover.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "tools/opamp/IdealStageScreen.h"
#include "tools/opamp/OpAmpPages.h"
#include "platform/ui/StraightAlpha.h"

using ohm::test::ScreenHarness;

namespace {

using Make = std::function<ohm::ViewController*()>;
template <class S> Make make() { return [] { return static_cast<ohm::ViewController*>(new S()); }; }

ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

QString result(CalculatorScreen* s, int t) { return s->resultTextField(t)->text() + " " + s->resultUnitButton(t)->text(); }

QImage argb(const QImage& i) { return ohm::straightAlpha(i); }
QImage shown(QLabel* l) { return argb(l->property("image").value<QImage>()); }

}  // namespace

TEST(IdealStageScreens, AmplitudeOfTheSineAndTheTimeConstant) {
    struct Case { Make make; const char* vout; const char* zeroF; const char* negative; };
    const Case cases[] = {
        {make<Calc3ViewControllerSub6IPAD>(), "9.24 mV", "-∞ V", "-9.24 mV"},
        {make<Calc3ViewControllerSub7IPAD>(), "3.9 kV", "0.0 V", "-3.9 kV"},
    };
    for (const auto& c : cases) {
        ScreenHarness h;
        auto* s = static_cast<IdealStageScreen*>(h.openWith(c.make));
        EXPECT_EQ(result(s, 0), QString::fromUtf8(c.vout));
        EXPECT_EQ(result(s, 1), "103.4 ms");
        EXPECT_EQ(s->rLabel(s->kind() == StageKind::Integrator ? 0 : 1)->text(), QString::fromUtf8("22 kΩ"));
        h.clear(s->textField(4));
        h.type(s->textField(4), "-6");
        EXPECT_EQ(result(s, 0), QString::fromUtf8(c.negative));
        h.paste(s->textField(3), "0");
        EXPECT_EQ(result(s, 0), QString::fromUtf8(c.zeroF));
        EXPECT_EQ(result(s, 1), "103.4 ms");
        // Both unit lists open left of their buttons, on the pad too.
        h.press(s->resultUnitButton(1));
        ASSERT_NE(s->unitPopoverController(), nullptr);
        EXPECT_EQ(s->unitPopoverController()->arrow(), ohm::Popover::Arrow::Right);
    }
}

TEST(IdealStageScreens, FrequencyListStaysTheStepList) {
    ScreenHarness h;
    h.open<Calc3ViewControllerSub6IPAD>();
    // What a global change to E96 leaves in every field.
    store().setString("E96", "C3S6TF_3_EVal1");
    store().setDouble(95, "C3S6SL_3_MaxVal");
    store().setInteger(95, "C3S6SL_3_SndVal");
    auto* s = static_cast<IdealStageScreen*>(h.restart());
    EXPECT_EQ(s->EArray(3).size(), 90u);
    EXPECT_LE(s->slider(3)->maximumValue(), 89);
    h.moveSlider(s->slider(3), 40);
    EXPECT_EQ(s->textField(3)->text(), "5");
    h.moveSlider(s->slider(3), 89);
    EXPECT_EQ(s->textField(3)->text(), "9.9");
}

TEST(OpAmpPages, BufferTextsAndPictureVariants) {
    {
        ScreenHarness h;
        auto* p = h.open<Calc3ViewControllerSub5IPAD>();
        EXPECT_EQ(p->label(0)->text(), "Uout = Uin");
        EXPECT_EQ(p->label(1)->text(), "A (gain) = 1");
        EXPECT_EQ(p->label(2)->text(), QString::fromUtf8("Input Impedance = ∞"));
        EXPECT_EQ(shown(p->picture(0)), argb(ohm::Resources::image("Calc3_sub05_pic01")));
        // Zoomed with its transparent ground filled white.
        const QImage z = p->zoomImage(0);
        ASSERT_FALSE(z.isNull());
        EXPECT_EQ(z.pixelColor(0, 0), QColor(Qt::white));
    }
    {
        ScreenHarness h;
        store().setString("V", "VoltageCharacterType");
        store().setBool(true, "UseDarkMode");
        ohm::AppState::setLanguageCode("de");
        auto* p = h.open<Calc3ViewControllerSub5IPAD>();
        EXPECT_EQ(p->findChild<QLabel*>("mainHeading")->text(), "Impedanzwandler");
        EXPECT_EQ(p->label(0)->text(), "Vout = Vin");
        EXPECT_EQ(p->label(1)->text(), QString::fromUtf8("A (Verstärkung) = 1"));
        EXPECT_EQ(p->label(3)->text(), "Ausgangsimpedanz = 0");
        EXPECT_EQ(shown(p->picture(0)), argb(InvertImage::inverseColor(ohm::Resources::image("Calc3_sub05_pic01-v"))));
        EXPECT_EQ(p->zoomImage(0).pixelColor(0, 0), QColor(Qt::black));
        ohm::AppState::setLanguageCode("en");
        store().setBool(false, "UseDarkMode");
    }
}

TEST(OpAmpPages, IdealAndRealTextsInBothLanguages) {
    {
        ScreenHarness h;
        store().setString("US", "ResistorSymbolType");
        store().setString("V", "VoltageCharacterType");
        auto* p = h.open<Calc3ViewControllerSub11IPAD>();
        EXPECT_TRUE(p->findChild<QLabel*>("textView02")->text().contains("100,000 to over one million"));
        EXPECT_EQ(shown(p->picture(0)), argb(ohm::Resources::image("Calc3_sub11_pic01-us")));
        EXPECT_EQ(shown(p->picture(1)), argb(ohm::Resources::image("Calc3_sub11_pic02-v")));
        EXPECT_FALSE(p->zoomImage(1).isNull());
    }
    {
        ScreenHarness h;
        ohm::AppState::setLanguageCode("de");
        auto* p = h.open<Calc3ViewControllerSub11IPAD>();
        EXPECT_EQ(p->findChild<QLabel*>("headingLabel02")->text(), "Idealisierte Parameter");
        const QString ideal = p->findChild<QLabel*>("textView01")->text();
        EXPECT_EQ(ideal.count('\n'), 10);
        EXPECT_TRUE(ideal.contains(QString::fromUtf8("• Eingangsimpedanz:  Unendlich (∞)")));
        EXPECT_TRUE(ideal.contains(QString::fromUtf8("• Anstiegsrate (Slew Rate):  Unendlich (∞)")));
        // A hundred thousand in German notation, and the spelling mended.
        EXPECT_TRUE(p->findChild<QLabel*>("textView02")->text().contains(QString::fromUtf8("100.000 bis über eine Million")));
        const QString note = p->findChild<QLabel*>("textView03")->text();
        EXPECT_TRUE(note.contains("Einsatzgebieten"));
        EXPECT_FALSE(note.contains("Einsatzsgebieten"));
        EXPECT_EQ(shown(p->picture(0)), argb(ohm::Resources::image("Calc3_sub11_pic01")));
        ohm::AppState::setLanguageCode("en");
    }
}
