// Dark-mode inversion, field styling and the field flash.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "TempDataDir.h"
#include "TestClock.h"
#include "core/keyboards/AnimateTextField.h"
#include "core/keyboards/CustomView.h"
#include "core/keyboards/InvertImage.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/ImageOps.h"

namespace {
void setDark(bool on) { ohm::SettingsStore::standard().setBool(on, "UseDarkMode"); }
}

TEST(InvertImage, WhichSubtoolsInvert) {
    ohm::test::TempDataDir dir;
    setDark(false);
    for (int g = 1; g <= 40; ++g)
        for (int s = 0; s < 15; ++s) ASSERT_FALSE(InvertImage::checkIfToolInverts(g, s)) << g << "," << s;
    setDark(true);  // read anew at the next call
    struct Case { int g, s; bool inverts; };
    const Case cases[] = {{22, 8, true}, {22, 9, true}, {22, 0, false}, {24, 9, true}, {24, 7, false},
                          {37, 3, false}, {37, 4, true}, {4, 11, false}, {4, 12, true}, {4, 6, false},
                          {10, 5, true}, {10, 6, false}, {10, 13, false}, {10, 14, true}, {6, 4, false},
                          {6, 7, true}, {5, 0, false}, {14, 3, false}, {25, 9, false}, {12, 1, false},
                          {12, 0, true}, {35, 1, false}, {35, 0, true}, {1, 0, true}};
    for (const Case& c : cases) EXPECT_EQ(InvertImage::checkIfToolInverts(c.g, c.s), c.inverts) << c.g << "," << c.s;
}

// Every tile the same way in the dark: a pale ground turns deep in its own
// hue (blue stays blue), black lines turn white, transparency stays; in the
// light the tile is as drawn.
TEST(InvertImage, EveryTileDarkensKeepingItsHue) {
    ohm::test::TempDataDir dir;
    QImage tile(4, 1, QImage::Format_ARGB32);
    tile.setPixelColor(0, 0, QColor(204, 224, 255));  // pale blue ground
    tile.setPixelColor(1, 0, QColor(255, 224, 192));  // pale orange ground
    tile.setPixelColor(2, 0, Qt::black);
    tile.setPixelColor(3, 0, Qt::transparent);
    setDark(false);
    EXPECT_EQ(InvertImage::tileForAppearance(tile), tile);
    setDark(true);
    const QImage dark = InvertImage::tileForAppearance(tile);
    for (int x : {0, 1}) {
        const QColor was = tile.pixelColor(x, 0), now = dark.pixelColor(x, 0);
        EXPECT_LT(now.lightnessF(), 0.3) << x;
        EXPECT_NEAR(now.hslHueF(), was.hslHueF(), 0.02) << x;
    }
    EXPECT_EQ(dark.pixelColor(2, 0), QColor(Qt::white));
    EXPECT_EQ(dark.pixelColor(3, 0).alpha(), 0);
    setDark(false);
}

TEST(InvertImage, PicturesKeepSizeScaleAndTransparency) {
    QImage img = ohm::ImageOps::filled(Qt::white, {60, 60});
    img.setDevicePixelRatio(3);
    const QImage inv = InvertImage::inverseColor(img);
    EXPECT_EQ(inv.size(), img.size());
    EXPECT_EQ(inv.devicePixelRatio(), 3);
    EXPECT_EQ(inv.pixel(5, 5), qRgba(0, 0, 0, 255));
    EXPECT_EQ(qAlpha(invertedImage(ohm::ImageOps::filled(Qt::transparent, {4, 4})).pixel(1, 1)), 0);

    // 20 x 20 points at scale 3 give 20 x 20 pixels at scale 1.
    QImage half(60, 60, QImage::Format_ARGB32);
    half.fill(Qt::transparent);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 30; ++x) half.setPixel(x, y, qRgba(255, 0, 0, 255));
    half.setDevicePixelRatio(3);
    const QImage grey = InvertImage::convertImageToGrayScale(half);
    EXPECT_EQ(grey.size(), QSize(20, 20));
    EXPECT_EQ(grey.devicePixelRatio(), 1);
    EXPECT_EQ(qAlpha(grey.pixel(2, 10)), 255);
    EXPECT_EQ(qRed(grey.pixel(2, 10)), qGreen(grey.pixel(2, 10)));
    EXPECT_EQ(qAlpha(grey.pixel(18, 10)), 0);
}

TEST(CustomView, FieldModesFollowTheAppearance) {
    ohm::test::TempDataDir dir;
    // A field shown before a mode change is polished: Qt puts back the palette
    // of its last polish when its sheet changes.
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown" : "not shown");
        QLineEdit f;
        if (shown) {
            f.show();
            QCoreApplication::processEvents();
        }
        setDark(true);
        CustomView::setInputFieldMode(&f);
        EXPECT_EQ(f.palette().color(QPalette::Text), QColor(Qt::white));
        EXPECT_EQ(f.palette().color(QPalette::Base), QColor(Qt::black));
        EXPECT_TRUE(f.styleSheet().contains("rgba(170,170,170,1)"));  // light grey border
        setDark(false);
        EXPECT_EQ(CustomView::setInputFieldMode(&f), &f);
        EXPECT_EQ(f.palette().color(QPalette::Text), QColor(Qt::black));
        EXPECT_EQ(f.palette().color(QPalette::Base), QColor(Qt::white));
        EXPECT_TRUE(f.styleSheet().contains("rgba(85,85,85,1)"));  // dark grey border

        CustomView::setOutputFieldMode(&f);
        EXPECT_EQ(f.palette().color(QPalette::Text), QColor::fromRgbF(0.498f, 0, 0));
        setDark(true);
        CustomView::setOutputFieldMode(&f);
        EXPECT_EQ(f.palette().color(QPalette::Text), QColor(Qt::yellow));
        EXPECT_EQ(f.palette().color(QPalette::Base), QColor(Qt::black));
        CustomView::setUnreadableFieldMode(&f, true);
        EXPECT_EQ(f.palette().color(QPalette::Text), QColor(Qt::white));
        EXPECT_TRUE(f.styleSheet().contains("2px solid"));
    }
}

TEST(CustomView, NarrowPadLayout) {
    const ohm::DeviceProfile saved = ohm::DeviceProfile::current();
    const auto metrics = ohm::AppState::screenMetrics();
    ohm::DeviceProfile p = saved;
    p.idiom = ohm::Idiom::Pad;
    p.width = 700;
    p.height = 1000;
    ohm::DeviceProfile::setCurrent(p);

    QWidget field, button;
    auto reset = [&] {
        field.setGeometry(100, 10, 200, 30);
        button.setGeometry(100, 10, 50, 30);
    };
    ohm::AppState::screenMetrics().width = 768;
    reset();
    CustomView::setUITextFieldForSmallerThanMinXIB(&field, true);
    EXPECT_EQ(field.geometry(), QRect(100, 10, 200, 30));

    ohm::AppState::screenMetrics().width = 700;
    CustomView::setUITextFieldForSmallerThanMinXIB(&field, true);
    CustomView::setUIButtonForSmallerThanMinXIB(&button, false);
    EXPECT_EQ(field.geometry(), QRect(112, 10, 188, 30));
    EXPECT_EQ(button.geometry(), QRect(88, 10, 50, 30));

    p.width = 1000;  // landscape
    p.height = 700;
    ohm::DeviceProfile::setCurrent(p);
    reset();
    CustomView::setUILabelForSmallerThanMinXIB(&button, true);
    EXPECT_EQ(button.geometry(), QRect(100, 10, 50, 30));

    ohm::DeviceProfile::setCurrent(saved);
    ohm::AppState::screenMetrics() = metrics;
}

TEST(AnimateTextField, FlashEndsInTheFieldsOwnFontAndDiesWithIt) {
    ohm::test::TempDataDir dir;
    setDark(true);
    QLineEdit kept;
    QFont own("Nimbus Sans");
    own.setPixelSize(14);
    kept.setFont(own);
    QPushButton button("kΩ");
    button.setFont(own);
    auto* gone = new QLineEdit;
    AnimateTextField::forTextFieldArray({&kept, gone});
    AnimateTextField::forUnitButtonArray({&button});
    EXPECT_EQ(kept.palette().color(QPalette::Text).alpha(), 0);  // hidden at once
    EXPECT_EQ(button.text(), "");
    delete gone;  // its flash goes with it
    ohm::test::runFor(100);
    EXPECT_TRUE(kept.font().bold());
    EXPECT_EQ(kept.palette().color(QPalette::Text), QColor(Qt::white));
    EXPECT_EQ(kept.font().pixelSize(), 14);
    ohm::test::runFor(500);
    EXPECT_FALSE(kept.font().bold());
    EXPECT_FALSE(button.font().bold());
    EXPECT_EQ(kept.font(), own);
    EXPECT_EQ(button.text(), "kΩ");
    EXPECT_EQ(kept.palette().color(QPalette::Text), QColor(Qt::white));
    AnimateTextField::forTextFieldArray({});  // nothing to flash
}

// Ended at once, before its bold part or in it, a flash leaves what its
// last step leaves, and nothing of it runs after.
TEST(AnimateTextField, AFlashEndedAtOnceLeavesItsEnd) {
    ohm::test::TempDataDir dir;
    setDark(false);
    for (const int after : {0, 100}) {
        QWidget page;
        auto* field = new QLineEdit(&page);
        QFont own("Nimbus Sans");
        own.setPixelSize(14);
        field->setFont(own);
        auto* button = new QPushButton("kΩ", &page);
        button->setFont(own);
        AnimateTextField::forTextFieldArray({field});
        AnimateTextField::forUnitButtonArray({button});
        ohm::test::runFor(after);
        AnimateTextField::finishWithin(&page);
        for (int run : {0, 600}) {
            ohm::test::runFor(run);
            EXPECT_EQ(field->font(), own) << after << " " << run;
            EXPECT_EQ(button->font(), own) << after << " " << run;
            EXPECT_EQ(field->palette().color(QPalette::Text), QColor(Qt::black)) << after << " " << run;
            EXPECT_EQ(button->text(), "kΩ") << after << " " << run;
        }
    }
}

TEST(AnimateTextField, AComputedFieldKeepsItsColourThroughTheFlash) {
    ohm::test::TempDataDir dir;
    setDark(false);
    QLineEdit computed;
    QPalette p = computed.palette();
    p.setColor(QPalette::Text, QColor(127, 0, 0));
    computed.setPalette(p);
    AnimateTextField::forTextFieldArray({&computed});
    ohm::test::runFor(100);
    EXPECT_TRUE(computed.font().bold());
    EXPECT_EQ(computed.palette().color(QPalette::Text), QColor(127, 0, 0));  // not black
}

#include "core/keyboards/KeyboardKey.h"
#include "core/keyboards/ResistorKeyboard.h"

// The custom keyboards take the dark look with the appearance: dark ground,
// dark keys, light titles; the light look stays as it was.
TEST(KeyboardLook, DarkAppearanceDarkensGroundKeysAndTitles) {
    ohm::test::TempDataDir dir;
    for (bool dark : {false, true}) {
        setDark(dark);
        ResistorKeyboard kb;
        kb.resize(1024, 230);
        kb.show();
        QApplication::processEvents();
        const QImage shot = kb.grab().toImage();
        KeyboardKey* key = kb.characterKeys().value(0);
        ASSERT_NE(key, nullptr);
        const QRect k(key->mapTo(&kb, QPoint()), key->size());
        const int ground = qGray(shot.pixel(2, shot.height() - 2));
        const int face = qGray(shot.pixel(k.left() + 6, k.top() + k.height() / 2));
        EXPECT_EQ(ground < 80, dark) << "ground " << ground;
        EXPECT_EQ(face < 140, dark) << "key " << face;
        // The key's title ("1") is drawn in the other tone than its face.
        int extreme = face;
        for (int x = k.left(); x <= k.right(); ++x)
            for (int y = k.top(); y <= k.bottom(); ++y) {
                const int g = qGray(shot.pixel(x, y));
                extreme = dark ? std::max(extreme, g) : std::min(extreme, g);
            }
        EXPECT_GT(std::abs(extreme - face), 90) << "dark " << dark;
    }
    setDark(false);
}
