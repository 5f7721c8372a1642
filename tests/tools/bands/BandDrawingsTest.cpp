// The drawn components: band fills, pictures and names, and the ring keys
// each drawing leaves for the picker of its kind.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TempDataDir.h"
#include "platform/foundation/AppState.h"
#include "platform/store/SettingsStore.h"
#include "tools/bands/BandArt.h"
#include "tools/bands/BandedComponentView.h"
#include "tools/bands/formulas/CreateCapacitor.h"
#include "tools/bands/formulas/CreateInductor.h"
#include "tools/bands/formulas/CreateResistor.h"

namespace {

using Picture = BandArt::Picture;

// What one band should look like: a fill (or clear), a picture, a name.
struct Look {
    QColor fill;
    Picture picture;
    const char* name;
};

const QColor kClear(Qt::transparent);
const Look Black{QColor(0, 0, 0), Picture::None, "black"};
const Look Brown{QColor(153, 102, 51), Picture::None, "brown"};
const Look Red{QColor(255, 0, 0), Picture::None, "red"};
const Look Orange{QColor(255, 165, 0), Picture::None, "orange"};
const Look Yellow{QColor(255, 255, 0), Picture::None, "yellow"};
const Look Violet{QColor(238, 130, 238), Picture::None, "violet"};
const Look GoldPic{kClear, Picture::Gold, "gold"};
const Look SilverPic{kClear, Picture::Silver, "silver"};
const Look Empty{kClear, Picture::None, ""};

// Ring keys expected after drawing: integers, then doubles; nullopt: absent.
struct Keys {
    std::string prefix;
    std::vector<std::optional<long long>> rings;
    std::vector<double> doubles;
};

struct Case {
    const char* what;
    std::function<BandedDrawing()> draw;
    std::vector<Look> looks;
    Keys keys;
};

class BandDrawings : public ::testing::Test {
protected:
    void SetUp() override { ohm::AppState::setLanguageCode("en"); }
    void TearDown() override { ohm::AppState::setLanguageCode("en"); }
    ohm::test::TempDataDir dir;
};

void expectKeys(const Keys& k) {
    auto& store = ohm::SettingsStore::standard();
    int n = 1;
    for (const auto& ring : k.rings) {
        const std::string key = k.prefix + "CodeRing" + std::to_string(n++);
        SCOPED_TRACE(key);
        if (ring) EXPECT_EQ(store.integerForKey(key), *ring);
        else EXPECT_FALSE(store.hasObject(key));
    }
    for (double d : k.doubles) EXPECT_EQ(store.doubleForKey(k.prefix + "CodeRing" + std::to_string(n++)), d);
}

TEST_F(BandDrawings, BandsNamesAndRingKeys) {
    const Case cases[] = {
        {"4700 Ω 5 %", [] { return CreateResistor::for4BandTPTfromValue(4700, 0.05, 1, 1); },
         {Yellow, Violet, Red, GoldPic}, {"4BandResistor", {5, 8, 3}, {0.05}}},
        {"4.7 Ω: gold multiplier", [] { return CreateResistor::for4BandTPTfromValue(4.7, 0.1, 1, 1); },
         {Yellow, Violet, GoldPic, SilverPic}, {"4BandResistor", {5, 8, 0}, {0.1}}},
        {"0.47 Ω from 0.01 Ω", [] { return CreateResistor::for4BandTPTfromValue(0.47, 0.02, 1, 0.01); },
         {Yellow, Violet, SilverPic, Red}, {"4BandResistor", {5, 8, -1}, {0.02}}},
        {"0.47 Ω below the lowest value", [] { return CreateResistor::for4BandTPTfromValue(0.47, 0.05, 1, 1); },
         {Empty, Empty, Empty, Empty}, {"4BandResistor", {5, 8, -1}, {0.05}}},
        {"15 GΩ: keys still written", [] { return CreateResistor::for4BandTPTfromValue(15e9, 0.05, 1, 1); },
         {Empty, Empty, Empty, Empty}, {"4BandResistor", {2, 6, 10}, {0.05}}},
        {"0 Ω: no rings, no ring keys", [] { return CreateResistor::for4BandTPTfromValue(0, 0.01, 1, 1); },
         {Empty, Empty, Empty, Empty}, {"4BandResistor", {std::nullopt, std::nullopt, std::nullopt}, {0.01}}},
        {"20 %: invisible band named none", [] { return CreateResistor::for4BandTPTfromValue(100, 0.2, 1, 1); },
         {Brown, Black, Brown, {QColor(255, 255, 255, 0), Picture::None, "none"}}, {"4BandResistor", {2, 1, 2}, {0.2}}},
        {"47.5 Ω, five bands", [] { return CreateResistor::for5BandTPTfromValue(47.5, 0.01, 1, 1); },
         {Yellow, Violet, {QColor(0, 255, 0), Picture::None, "green"}, GoldPic, Brown},
         {"5BandResistor", {5, 8, 6, 0}, {0.01}}},
        {"4.7 nF 10 %", [] { return CreateCapacitor::for4BandTPTfromValue(4.7e-9, 0.1); },
         {Yellow, Violet, Red, SilverPic}, {"4BandCapacitor", {5, 8, 3}, {0.1}}},
        {"100 nF 20 %: black tolerance", [] { return CreateCapacitor::for4BandTPTfromValue(100e-9, 0.2); },
         {Brown, Black, Yellow, Black}, {"4BandCapacitor", {2, 1, 5}, {0.2}}},
        {"5 pF: below the code", [] { return CreateCapacitor::for4BandTPTfromValue(5e-12, 0.1); },
         {Empty, Empty, Empty, Empty}, {"4BandCapacitor", {std::nullopt, std::nullopt, std::nullopt}, {0.1}}},
        {"22 nF 5 % 250 V", [] { return CreateCapacitor::for5BandTPTfromValue(22e-9, 0.05, 250); },
         {Red, Red, Orange, GoldPic, Red}, {"5BandCapacitor", {3, 3, 4}, {0.05, 250}}},
        {"22 nF at 50 V: no voltage band", [] { return CreateCapacitor::for5BandTPTfromValue(22e-9, 0.05, 50); },
         {Red, Red, Orange, GoldPic, Empty}, {"5BandCapacitor", {3, 3, 4}, {0.05, 50}}},
        {"4.7 µH 10 %", [] { return CreateInductor::for4BandTPTfromValue(4.7e-6, 0.1); },
         {Yellow, Violet, GoldPic, SilverPic}, {"4BandInductor", {5, 8, 0}, {0.1}}},
        {"100 µH 20 %", [] { return CreateInductor::for4BandTPTfromValue(100e-6, 0.2); },
         {Brown, Black, Brown, Black}, {"4BandInductor", {2, 1, 2}, {0.2}}},
        {"1 H: past the drawing", [] { return CreateInductor::for4BandTPTfromValue(1, 0.05); },
         {Empty, Empty, Empty, Empty}, {"4BandInductor", {2, 1, 6}, {0.05}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BandedDrawing drawing = c.draw();
        ASSERT_EQ(drawing.bands.size(), c.looks.size());
        for (size_t i = 0; i < c.looks.size(); ++i) {
            SCOPED_TRACE(i);
            const auto& band = drawing.bands[i];
            EXPECT_EQ(band.fill.rgba(), c.looks[i].fill.rgba());
            EXPECT_EQ(band.picture, c.looks[i].picture);
            EXPECT_EQ(band.name.toStdString(), c.looks[i].name);
        }
        expectKeys(c.keys);
    }
}

TEST_F(BandDrawings, NamesFollowTheLanguageAndTheLabelAlpha) {
    ohm::AppState::setLanguageCode("de");
    const BandedDrawing drawing = CreateResistor::for4BandTPTfromValue(5600, 0.01, 0, 1);
    std::vector<std::string> names;
    for (const auto& b : drawing.bands) names.push_back(b.name.toStdString());
    EXPECT_EQ(names, (std::vector<std::string>{"grün", "blau", "rot", "braun"}));
    EXPECT_EQ(drawing.labelAlpha, 0);  // the LED calculators hide the names
}

TEST_F(BandDrawings, EachDrawingReplacesTheKeysOfItsOwnKind) {
    CreateResistor::for4BandTPTfromValue(4700, 0.05, 1, 1);
    CreateResistor::for5BandTPTfromValue(1000, 0.01, 1, 1);
    CreateResistor::for4BandTPTfromValue(0, 0.1, 1, 1);
    expectKeys({"5BandResistor", {2, 1, 1, 2}, {0.01}});
    expectKeys({"4BandResistor", {std::nullopt, std::nullopt, std::nullopt}, {0.1}});
}

// A view given another drawing shows what a new view of it shows: other
// bands, another body and hidden names.
TEST_F(BandDrawings, ADrawingInPlaceLooksAsANewView) {
    const auto look = [](BandedComponentView& v) {
        v.setGeometry(0, 0, 700, 250);
        return v.grab().toImage();
    };
    BandedComponentView shown(CreateCapacitor::for4BandTPTfromValue(4.7e-9, 0.1));
    const BandedDrawing next[] = {CreateCapacitor::for4BandTPTfromValue(22e-9, 0.05),
                                  CreateResistor::for4BandTPTfromValue(4700, 0.05, 1, 1),
                                  CreateResistor::for4BandTPTfromValue(4700, 0.05, 0, 1)};
    for (const BandedDrawing& d : next) {
        SCOPED_TRACE(d.body.toStdString() + " " + std::to_string(d.labelAlpha));
        EXPECT_TRUE(shown.setDrawing(d));
        BandedComponentView fresh(d);
        EXPECT_EQ(look(shown), look(fresh));
    }
    EXPECT_FALSE(shown.setDrawing(next[2]));  // the same drawing: nothing to repaint
}

// Each slanted name shows as the painter draws its text there, over the
// drawing without names: in black and in white, one name over another's
// edge, a whole grab and a part of one.
TEST_F(BandDrawings, SlantedNamesShowAsThePainterDrawsThem) {
    for (bool dark : {false, true}) {
        ohm::SettingsStore::standard().setBool(dark, "UseDarkMode");
        for (const BandedDrawing& d : {CreateCapacitor::for4BandTPTfromValue(4.7e-9, 0.1), CreateResistor::for5BandTPTfromValue(1000, 0.01, 1, 1),
                                       CreateResistor::for4BandTPTfromValue(56, 0.05, 1, 1)}) {
            SCOPED_TRACE(d.body.toStdString() + (dark ? " dark" : " light"));
            ASSERT_GT(d.labelAlpha, 0);
            BandedDrawing bare = d;
            bare.labelAlpha = 0;
            BandedComponentView named(d), plain(bare);
            const double t = named.scale();
            QImage expected = plain.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            {
                QPainter p(&expected);
                p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
                p.setFont(BandArt::font(18 * t));
                p.setPen(dark ? Qt::white : Qt::black);
                for (const BandedDrawing::Band& b : d.bands) {
                    const QRectF r(b.x * t, 40 * t, 130 * t, 30 * t);
                    p.save();
                    p.translate(r.center());
                    p.rotate(-50);
                    p.drawText(QRectF(-r.width() / 2, -r.height() / 2, r.width(), r.height()), Qt::AlignLeft | Qt::AlignVCenter, b.name);
                    p.restore();
                }
            }
            EXPECT_EQ(named.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
            const QRect part(120, 0, 200, 90);
            EXPECT_EQ(named.grab(part).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected.copy(part));
        }
    }
    ohm::SettingsStore::standard().setBool(false, "UseDarkMode");
}

}  // namespace
