#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QFile>

#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/Resources.h"
#include "platform/foundation/ShownText.h"

using namespace ohm;

TEST(NotificationCenter, DeliversToLiveObserversOnly) {
    auto& nc = NotificationCenter::defaultCenter();
    int a = 0, b = 0;
    int sender = 0, other = 0;
    {
        auto obsA = nc.observe("test.note", [&](const Notification& n) {
            ++a;
            if (auto v = n.info<int>("k")) a += *v;
        });
        auto obsB = nc.observe("test.note", &sender, [&](const Notification&) { ++b; });
        nc.post("test.note", &sender, {{"k", 10}});
        nc.post("test.note", &other);
        EXPECT_EQ(a, 12);
        EXPECT_EQ(b, 1);
    }
    nc.post("test.note");
    EXPECT_EQ(a, 12);
    EXPECT_EQ(nc.observerCount("test.note"), 0u);
}

TEST(NotificationCenter, ObserverRemovedDuringDeliveryIsNotCalledAgain) {
    auto& nc = NotificationCenter::defaultCenter();
    int second = 0;
    Observation obs2;
    auto obs1 = nc.observe("test.remove", [&](const Notification&) { obs2.reset(); });
    obs2 = nc.observe("test.remove", [&](const Notification&) { ++second; });
    nc.post("test.remove");
    EXPECT_EQ(second, 0);
}

TEST(LaunchOptions, ParsesProfileAndRejectsNonsense) {
    auto o = parseLaunchOptions({"--idiom", "phone", "--size=400x900", "--data-dir", "/tmp/x", "--lang", "de"});
    EXPECT_TRUE(o.errors.empty());
    EXPECT_TRUE(o.profile.isPhone());
    EXPECT_FALSE(o.profile.macMode);
    EXPECT_EQ(o.profile.width, 400);
    EXPECT_EQ(*o.dataDir, "/tmp/x");
    EXPECT_EQ(*o.language, "de");

    auto pad = parseLaunchOptions({"--touch"});
    EXPECT_TRUE(pad.profile.isPad());
    EXPECT_FALSE(pad.profile.macMode);
    EXPECT_TRUE(pad.profile.landscape());

    auto bad = parseLaunchOptions({"--idiom", "watch", "--size", "0x0", "--lang", "fr", "--data-dir"});
    EXPECT_EQ(bad.errors.size(), 4u);
}

TEST(Paths, SanitisedNamesStayInTheirFolder) {
    EXPECT_EQ(Paths::sanitisedFileName("../../etc/passwd"), "_.._etc_passwd");
    EXPECT_EQ(Paths::sanitisedFileName(".."), "");
    EXPECT_EQ(Paths::sanitisedFileName("HEF4043B.pdf"), "HEF4043B.pdf");
    EXPECT_EQ(Paths::sanitisedFileName("a\nb/c"), "a_b_c");
    // Format characters go: an imported name shows what it is.
    EXPECT_EQ(Paths::sanitisedFileName("\u202Egnp.exe"), "gnp.exe");
    EXPECT_EQ(Paths::sanitisedFileName("a\u2066b\u2069\u200Fc\u200Bd\uFEFF.pdf"), "abcd.pdf");
    EXPECT_EQ(Paths::sanitisedFileName("x\u0085y\u2028z"), "x_y_z");  // other controls and separators
    EXPECT_EQ(Paths::sanitisedFileName("Widerstände Ω.pdf"), "Widerstände Ω.pdf");
    const std::string cut = Paths::sanitisedFileName(std::string(199, 'a') + "ü");
    EXPECT_EQ(cut, std::string(199, 'a'));  // never half a character
}

// Plain names come back as they are; format characters go, also those
// beyond the first plane, and a broken surrogate pair is mended.
TEST(ShownName, TakesOutFormatCharactersOnly) {
    const struct {
        QString given, shown;
    } cases[] = {
        {"Example 12", "Example 12"},
        {QString::fromUtf8("Widerstände Ω 4,7 kΩ"), QString::fromUtf8("Widerstände Ω 4,7 kΩ")},
        {QString::fromUtf8("LED 🔴 rot"), QString::fromUtf8("LED 🔴 rot")},
        {QString::fromUtf8("\u202Eexe.gnp"), "exe.gnp"},
        {QString::fromUtf8("a\u200Bb\uFEFFc"), "abc"},
        {QString::fromUtf8("tag\U000E0041\U000E007F"), "tag"},
        {QString("x") + QChar(0xD800) + "y", QString("x") + QChar(QChar::ReplacementCharacter) + "y"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(shownName(c.given), c.shown) << c.given.toStdString();
}

TEST(Paths, AtomicWriteReplacesWhole) {
    QTemporaryDir dir;
    auto file = std::filesystem::path(dir.path().toStdString()) / "f.png";
    ASSERT_TRUE(Paths::writeFileAtomically(file, "first"));
    ASSERT_TRUE(Paths::writeFileAtomically(file, "second"));
    QFile f(QString::fromStdString(file.string()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "second");
    EXPECT_FALSE(Paths::writeFileAtomically(file.parent_path() / "missing" / "x", "y"));
}

TEST(PropertyList, ReadsEveryType) {
    const QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
  <key>name</key><string>Kupfer &amp; Co</string>
  <key>n</key><integer>-42</integer>
  <key>r</key><real>1.68e-8</real>
  <key>t</key><true/><key>f</key><false/>
  <key>list</key><array><string>a</string><dict><key>x</key><integer>1</integer></dict></array>
  <key>d</key><data>SGk=</data>
</dict></plist>)";
    Value v = PropertyList::parse(xml);
    ASSERT_NE(v.dictionary(), nullptr);
    const auto& d = *v.dictionary();
    EXPECT_EQ(*d.at("name").toText(), "Kupfer & Co");
    EXPECT_EQ(d.at("n").toInteger(), -42);
    EXPECT_DOUBLE_EQ(d.at("r").toDouble(), 1.68e-8);
    EXPECT_TRUE(d.at("t").toBool());
    EXPECT_FALSE(d.at("f").toBool());
    ASSERT_NE(d.at("list").array(), nullptr);
    EXPECT_EQ(d.at("list").array()->at(1).dictionary()->at("x").toInteger(), 1);
    EXPECT_EQ(d.at("d").data()->bytes, "Hi");
}

TEST(PropertyList, MalformedOrMissingGivesEmptyNeverCrashes) {
    const char* bad[] = {"", "<plist><dict><key>a</key>", "<plist><dict><string>no key</string></dict></plist>",
                         "not xml at all", "<plist><array><dict><key>k</key></array></plist>"};
    for (const char* b : bad) EXPECT_TRUE(PropertyList::parse(b).isAbsent() || PropertyList::parse(b).dictionary()) << b;
    QByteArray deep;
    for (int i = 0; i < 10000; ++i) deep += "<array>";
    EXPECT_TRUE(PropertyList::parse("<plist>" + deep).isAbsent());
    EXPECT_TRUE(PropertyList::loadDictionary("/nonexistent/file.plist").empty());
    EXPECT_TRUE(Resources::propertyList("NoSuchList").empty());
    EXPECT_TRUE(Resources::image("NoSuchPicture").isNull());
}

// The XML forms a list may take, read as an XML reader reads them.
TEST(PropertyList, ReadsTheFormsXmlAllows) {
    const auto dict = [](std::initializer_list<std::pair<const std::string, Value>> d) { return Value(Dictionary(d)); };
    const auto array = [](std::initializer_list<Value> a) { return Value(Array(a)); };
    const struct {
        const char* xml;
        Value want;
    } cases[] = {
        {"<plist><string>a &lt;b&gt; &quot;c&quot; &apos;d&apos; &amp; &#65;&#x42;&#x20AC; \xc3\xa9</string></plist>",
         "a <b> \"c\" 'd' & AB\xe2\x82\xac \xc3\xa9"},
        {"<plist><string><![CDATA[x < y & z]]> w</string></plist>", "x < y & z w"},
        {"<plist><dict><!-- c --><key>k<!-- in --></key><string>v<?pi x?>w</string></dict></plist>", dict({{"k", "vw"}})},
        {"<plist><string>a\r\nb\rc\n</string></plist>", "a\nb\nc\n"},
        {"<plist><dict><key>s</key><string/><key>a</key><array/><key>d</key><dict/><key>e</key><string></string>"
         "<key>t</key><date>2020-01-01T00:00:00Z</date></dict></plist>",
         dict({{"s", ""}, {"a", array({})}, {"d", dict({})}, {"e", ""}, {"t", "2020-01-01T00:00:00Z"}})},
        // A key given twice keeps its last value; a key without one is dropped.
        {"<plist><dict><key>k</key><integer>1</integer><key>k</key><integer>2</integer><key>lost</key>"
         "<key>m</key><false/><key>end</key></dict></plist>",
         dict({{"k", 2}, {"m", false}})},
        // An element of no known kind is an absent value, whatever it holds.
        {"<plist><dict><key>u</key><foo a='1'><bar/>text</foo><key>n</key><integer>1</integer></dict></plist>",
         dict({{"u", Value()}, {"n", 1}})},
        {"<plist><array><integer> 12 </integer><integer>-7x</integer><real>\n2.5\n</real><real>1e3</real></array></plist>",
         array({12, -7, 2.5, 1000.0})},
        {"<?xml version=\"1.0\"?>\n<!-- a -->\n<plist version=\"1.0\" ><dict ><key >k</key ><true /><key\n>l</key><true>yes</true></dict ></plist >",
         dict({{"k", true}, {"l", true}})},
        {"<array>x<integer>1</integer>y<array><array/></array></array>", array({1, array({array({})})})},
        {"<plist><array/></plist>trailing <garbage", array({})},
        {"<plist><data>\n SGk=\n</data></plist>", Data{"Hi"}},
        {"<plist><dict><key>Gr\xc3\xb6\xc3\x9f" "e</key><string>\xc2\xb5" "F</string></dict></plist>", dict({{"Gr\xc3\xb6\xc3\x9f" "e", "\xc2\xb5" "F"}})},
        // Not well formed: nothing.
        {"<plist><array><string>a</array></plist>", Value()},
        {"<plist><string>a<b/></string></plist>", Value()},
        {"<plist><string>&bogus;</string></plist>", Value()},
        {"<plist><string>a\x01</string></plist>", Value()},
        {"<plist><string>\xff</string></plist>", Value()},
        {"<plist><array><integer>1</integer>", Value()},
        {"<plist><dict><key>a</key><string>b</string></dict", Value()},
    };
    for (const auto& c : cases) EXPECT_TRUE(PropertyList::parse(c.xml) == c.want) << c.xml;
}

// Every list we ship reads as Qt's XML reader reads it.
TEST(PropertyList, EveryShippedListReadsAsTheXmlReaderReadsIt) {
    const QDir folder(Resources::searchDirectories().last());
    const QStringList files = folder.entryList({"*.plist"}, QDir::Files);
    ASSERT_GT(files.size(), 20);
    for (const QString& name : files) {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = f.readAll();
        const Value v = PropertyList::parse(bytes);
        EXPECT_FALSE(v.isAbsent()) << name.toStdString();
        EXPECT_TRUE(v == PropertyList::parseEveryForm(bytes)) << name.toStdString();
    }
}

namespace {
// A dictionary rebuilt from its outline, entry by entry; absent without one.
Value fromOutline(const QByteArray& xml) {
    const auto entries = PropertyList::outline(std::string_view(xml.constData(), size_t(xml.size())));
    if (!entries) return {};
    Dictionary d;
    for (const auto& e : *entries) d[e.key] = PropertyList::readEntry(e.text);
    return Value(std::move(d));
}
}  // namespace

// An outline's entries, read one by one, are the dictionary parse() reads; a
// document parse() reads otherwise, or not at all, has no outline.
TEST(PropertyList, OutlineReadsAsTheWholeOrNotAtAll) {
    const char* same[] = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
        "<key>0</key><dict><key>a</key><string>x &amp; y \xc2\xb5</string><key>n</key><integer> 3 </integer></dict>"
        "<key>1</key><dict><key>l</key><array><real>2.5</real><dict/><true/></array><key>d</key><data>SGk=</data></dict>"
        "<key>2</key><string>no record</string><key>3</key><dict/></dict></plist>",
        // A key given twice keeps its last value, one without a value is dropped.
        "<plist><dict><key>k</key><integer>1</integer><key>k</key><dict><key>x</key><false/></dict>"
        "<key>lost</key><key>m</key><date>2020</date><!-- c --></dict></plist>",
        "<dict><key>k&#65;<!-- in --></key><array><array/></array></dict>",
        "<plist><dict/></plist>",
    };
    for (const char* xml : same) {
        const Value whole = PropertyList::parse(xml);
        ASSERT_NE(whole.dictionary(), nullptr) << xml;
        EXPECT_TRUE(fromOutline(xml) == whole) << xml;
    }
    const char* none[] = {
        "<plist><dict><key>0</key><dict><key>a</key><string><![CDATA[x < y]]></string></dict></dict></plist>",
        "<plist><dict><key>0</key><dict><key>a</key><string>a\r\nb</string></dict></dict></plist>",
        "<plist><dict><key>0</key><dict><key>a</key><string>&bogus;</string></dict></dict></plist>",
        "<plist><dict><key>0</key><dict><key>a</key><integer>\xc2\xb5</integer></dict></dict></plist>",
        "<plist><dict><key>0</key><array><key>a</key></array></dict></plist>",
        "<plist><dict><key>0</key><dict><key>a</key>",
        "<plist><array><dict/></array></plist>",
        "<dict/>",
    };
    for (const char* xml : none) EXPECT_FALSE(PropertyList::outline(xml).has_value()) << xml;
    // Nested as deep as the whole may be read, and no deeper.
    const auto nested = [](int depth) {
        QByteArray x = "<plist><dict><key>0</key>";
        for (int i = 0; i < depth; ++i) x += "<array>";
        for (int i = 0; i < depth; ++i) x += "</array>";
        return x + "</dict></plist>";
    };
    for (int depth : {60, 64, 65, 70}) {
        const QByteArray xml = nested(depth);
        EXPECT_EQ(PropertyList::outline(std::string_view(xml.constData(), size_t(xml.size()))).has_value(),
                  PropertyList::parse(xml).dictionary() != nullptr) << depth;
        if (PropertyList::parse(xml).dictionary()) { EXPECT_TRUE(fromOutline(xml) == PropertyList::parse(xml)) << depth; }
    }
    // Every list we ship is written plainly.
    const QDir folder(Resources::searchDirectories().last());
    for (const QString& name : folder.entryList({"*.plist"}, QDir::Files)) {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = f.readAll();
        const Value whole = PropertyList::parse(bytes);
        if (whole.dictionary()) { EXPECT_TRUE(fromOutline(bytes) == whole) << name.toStdString(); }
    }
}

TEST(Resources, VariantNamesMostSpecificFirst) {
    Resources::Variant v;
    v.usSymbol = true;
    v.voltageLetter = 'v';
    QStringList names = Resources::variantNames("Calc1Pic", v);
    EXPECT_EQ(names.first(), "Calc1Pic-us-v");
    EXPECT_EQ(names.last(), "Calc1Pic");
    EXPECT_TRUE(names.contains("Calc1Pic-us"));
    EXPECT_TRUE(names.contains("Calc1Pic-v"));
    EXPECT_EQ(Resources::path("../../etc/passwd"), QString());
}

// What a caller keeps by a held picture's key goes when the last holder lets
// the pictures go, not while another still holds them, nor when none was held.
TEST(Resources, WhatAHeldPictureKeysGoesWithItsLastHolder) {
    static int letGo = 0;
    Resources::whenHeldLetGo([] { ++letGo; });
    {
        Resources::KeepDecoded group;
        {
            Resources::KeepDecoded other;
            ASSERT_FALSE(Resources::image("Calc1Item1").isNull());
        }
        EXPECT_EQ(letGo, 0);
    }
    EXPECT_EQ(letGo, 1);
    { Resources::KeepDecoded nothingAsked; }
    EXPECT_EQ(letGo, 1);
}

// A picture decoded ahead for a group goes with the group unless a screen
// asks for it; asked for, it is shared after the group as one decoded on
// asking is. The shared pictures then follow what screens asked for, not the
// order the threads decoded in.
TEST(Resources, APictureDecodedAheadIsSharedOnceAskedFor) {
    const auto heldKey = [](const QString& name, bool ask) {
        Resources::KeepDecoded group;
        Resources::decodeAhead(name, {});
        Resources::aheadPool().waitForDone();
        return ask ? Resources::image(name).cacheKey() : Resources::imageOnce(name).cacheKey();
    };
    const qint64 asked = heldKey("Calc10Item10", true);
    EXPECT_EQ(Resources::image("Calc10Item10").cacheKey(), asked);
    const qint64 notAsked = heldKey("Calc10Item11", false);
    EXPECT_NE(Resources::image("Calc10Item11").cacheKey(), notAsked);
}

// While pictures are held, a picture asked for that was not decoded ahead
// counts once (held after), one decoded ahead not at all; nor does any when
// none are held.
TEST(Resources, MissedAheadCountsPicturesNotDecodedAheadOnce) {
    const quint64 start = Resources::missedAhead();
    ASSERT_FALSE(Resources::image("Calc2Item1").isNull());
    EXPECT_EQ(Resources::missedAhead(), start);
    Resources::KeepDecoded group;
    Resources::decodeAhead("Calc2Item2", {});
    Resources::aheadPool().waitForDone();
    ASSERT_FALSE(Resources::image("Calc2Item2").isNull());
    EXPECT_EQ(Resources::missedAhead(), start);
    for (int i = 0; i < 2; ++i) ASSERT_FALSE(Resources::image("Calc2Item3").isNull());
    ASSERT_FALSE(Resources::imageOnce("Calc2Item4").isNull());
    EXPECT_EQ(Resources::missedAhead(), start + 2);
}

// A hint that says "tap" on the touch idiom says "click" on the desktop.
TEST(Lang, PointingWordFollowsTheMode) {
    const bool was = ohm::AppState::macMode();
    ohm::AppState::setMacMode(true);
    EXPECT_EQ(Lang::text("tap on the switch to change its state ...", "Tippe auf eine Taschenlampe"),
              ohm::AppState::isGerman() ? "Klicke auf eine Taschenlampe" : "click on the switch to change its state ...");
    EXPECT_EQ(Lang::pointing("Tap on the band"), "Click on the band");
    ohm::AppState::setMacMode(false);
    EXPECT_EQ(Lang::pointing("tap on the switch"), "tap on the switch");
    ohm::AppState::setMacMode(was);
}
