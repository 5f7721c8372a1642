// The pictures one start keeps for the next: found again as they were made,
// written only when the start wanted or made something else, and a damaged
// file is never trusted.
#include <gtest/gtest.h>

#include <QPainter>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/ui/StartPictures.h"
#include "ResidentPage.h"

using namespace ohm;

namespace {
QImage drawn(QColor c, QSize size = {37, 23}, QImage::Format f = QImage::Format_ARGB32_Premultiplied) {
    QImage img(size, f);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(c);
    p.drawEllipse(QRectF(2.5, 1.5, size.width() - 4, size.height() - 3));
    return img;
}

struct Kept {
    QTemporaryDir dir;
    std::filesystem::path file() const { return std::filesystem::path(dir.path().toStdString()) / "start-pictures"; }
    ino_t inode() const {
        struct stat st {};
        return ::stat(file().c_str(), &st) == 0 ? st.st_ino : 0;
    }
    std::string bytes() const {
        std::ifstream in(file(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void write(const std::string& b) const { std::ofstream(file(), std::ios::binary | std::ios::trunc) << b; }
    // One start that wants and makes `a`, `b` and a number.
    void firstStart(const QImage& a, const QImage& b) const {
        EXPECT_FALSE(StartPictures::open(file()));
        EXPECT_TRUE(StartPictures::find("a").isNull());
        EXPECT_EQ(StartPictures::findNumber("n", -1), -1);
        StartPictures::made("a", a);
        StartPictures::made("b", b);
        StartPictures::madeNumber("n", 14);
        StartPictures::save();
        StartPictures::waitForSave();
    }
    ~Kept() { StartPictures::close(); }
};
}  // namespace

TEST(StartPictures, TheNextStartFindsWhatThisOneMade) {
    Kept k;
    QImage a = drawn(Qt::red), b = drawn(QColor(10, 200, 30, 128), {300, 7}, QImage::Format_RGB32);
    a.setDevicePixelRatio(2);
    k.firstStart(a, b);

    ASSERT_TRUE(StartPictures::open(k.file()));
    const QImage foundA = StartPictures::find("a"), foundB = StartPictures::find("b");
    EXPECT_EQ(foundA, a);
    EXPECT_EQ(foundA.devicePixelRatio(), 2);
    EXPECT_EQ(foundB, b);
    EXPECT_EQ(foundB.format(), QImage::Format_RGB32);
    EXPECT_EQ(StartPictures::findNumber("n", -1), 14);
    EXPECT_TRUE(StartPictures::hasKeyStarting("b"));
    EXPECT_FALSE(StartPictures::hasKeyStarting("c"));
    EXPECT_FALSE(StartPictures::hasKeyStarting("m"));  // between two keys, the start of neither
    EXPECT_TRUE(StartPictures::hasKeyStarting(""));
    // A picture found is the caller's to change: the file is not.
    QImage changed = foundA;
    changed.fill(Qt::blue);
    EXPECT_EQ(StartPictures::find("a"), a);
}

TEST(StartPictures, WrittenAgainOnlyWhenTheStartWantedOrMadeOtherwise) {
    Kept k;
    const QImage a = drawn(Qt::red), b = drawn(Qt::green);
    k.firstStart(a, b);
    const ino_t first = k.inode();
    ASSERT_NE(first, 0u);

    // The same wanted, the same made again: the file stays.
    ASSERT_TRUE(StartPictures::open(k.file()));
    StartPictures::find("a");
    StartPictures::find("b");
    StartPictures::made("a", a);
    StartPictures::findNumber("n", 0);
    StartPictures::madeNumber("n", 14);
    StartPictures::save();
    StartPictures::waitForSave();
    EXPECT_EQ(k.inode(), first);

    // Other pixels for a kept key, a key no longer asked for, a new one
    // asked for only after the first frame: the file holds this start's.
    ASSERT_TRUE(StartPictures::open(k.file()));
    StartPictures::find("a");
    StartPictures::made("a", b);
    StartPictures::findNumber("n", 0);
    StartPictures::framePainted();
    StartPictures::made("late", a);
    EXPECT_TRUE(StartPictures::find("b").isNull());
    StartPictures::save();
    StartPictures::waitForSave();
    EXPECT_NE(k.inode(), first);
    ASSERT_TRUE(StartPictures::open(k.file()));
    EXPECT_EQ(StartPictures::find("a"), b);
    EXPECT_TRUE(StartPictures::find("b").isNull());
    EXPECT_TRUE(StartPictures::find("late").isNull());
    EXPECT_EQ(StartPictures::findNumber("n", 0), 14);

    // A changed number alone is reason enough.
    StartPictures::madeNumber("n", 13);
    StartPictures::find("a");
    StartPictures::save();
    StartPictures::waitForSave();
    ASSERT_TRUE(StartPictures::open(k.file()));
    EXPECT_EQ(StartPictures::findNumber("n", 0), 13);
}

// A picture another thread was set to find or make, asked to save before it
// came: the file is written once it has come, with it.
TEST(StartPictures, ASaveWaitsForAnExpectedPicture) {
    Kept k;
    const QImage a = drawn(Qt::red), b = drawn(Qt::green);
    k.firstStart(a, b);
    ASSERT_TRUE(StartPictures::open(k.file()));
    StartPictures::find("a");
    StartPictures::find("b");
    StartPictures::expect("c");
    StartPictures::save();
    StartPictures::framePainted();
    StartPictures::made("c", b);
    StartPictures::waitForSave();
    ASSERT_TRUE(StartPictures::open(k.file()));
    EXPECT_EQ(StartPictures::find("c"), b);
    EXPECT_EQ(StartPictures::find("a"), a);
}

// The pages of a picture in use go back after the start and come back from
// the file, unchanged, when it is drawn again.
TEST(StartPictures, PagesHandedBackReadAsBefore) {
    Kept k;
    const QImage a = drawn(Qt::red, {256, 256}), b = drawn(Qt::green);
    k.firstStart(a, b);
    ASSERT_TRUE(StartPictures::open(k.file()));
    const QImage kept = StartPictures::find("a");
    ASSERT_EQ(kept, a);
    const uchar* middle = kept.constBits() + kept.sizeInBytes() / 2;
    ASSERT_TRUE(ohm::test::residentPage(middle));
    StartPictures::handBackPages();
    EXPECT_FALSE(ohm::test::residentPage(middle));
    EXPECT_EQ(kept, a);
    StartPictures::save();
    StartPictures::waitForSave();
}

TEST(StartPictures, ADamagedOrForeignFileIsNotTrusted) {
    Kept k;
    const QImage a = drawn(Qt::red), b = drawn(Qt::green, {64, 64});
    k.firstStart(a, b);
    const std::string good = k.bytes();
    ASSERT_GT(good.size(), 4096u);

    struct Case {
        const char* what;
        std::string bytes;
    };
    std::vector<Case> cases{{"empty", ""}, {"the list cut short", good.substr(0, 60)},
                            {"the pictures cut short", good.substr(0, good.size() - 100)},
                            {"longer than it says", good + "x"}};
    std::string foreign = good;
    foreign[20] ^= 0x55;  // in the build's stamp
    cases.push_back({"another build's", foreign});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        k.write(c.bytes);
        EXPECT_FALSE(StartPictures::open(k.file()));
        EXPECT_TRUE(StartPictures::find("a").isNull());
    }

    // Any one byte of the list changed: read or refused, never read past its pictures.
    const size_t listEnd = 4096;
    for (size_t i = 0; i < listEnd && i < good.size(); ++i) {
        std::string bad = good;
        bad[i] = char(bad[i] ^ 0xA5);
        k.write(bad);
        if (!StartPictures::open(k.file())) continue;
        for (const char* key : {"a", "b"}) {
            const QImage found = StartPictures::find(key);
            if (found.isNull()) continue;
            EXPECT_LE(size_t(found.sizeInBytes()), good.size()) << i;
            QImage copy = found.copy();  // every row readable
            EXPECT_EQ(copy.size(), found.size());
        }
    }
}

// Random bytes written into a picture's pages: that picture is not shown but
// made again, the others still come from the file, and the next start finds
// the file written anew. A byte of the list changed refuses the whole file.
TEST(StartPictures, PixelsWrittenOverAreMadeAgain) {
    Kept k;
    const QImage a = drawn(Qt::red, {64, 64}), b = drawn(Qt::green, {64, 64});
    k.firstStart(a, b);
    std::string bad = k.bytes();
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    ASSERT_GT(bad.size(), page + 64 * 64 * 4);
    // Pictures follow the list, each on pages of its own; "a" comes first.
    for (size_t i = 0; i < 16; ++i) bad[page + 1000 + i] = char(0x5A + i);
    k.write(bad);
    ASSERT_TRUE(StartPictures::open(k.file()));
    EXPECT_TRUE(StartPictures::find("a").isNull());
    EXPECT_EQ(StartPictures::find("b"), b);
    StartPictures::made("a", a);
    StartPictures::save();
    StartPictures::waitForSave();
    ASSERT_TRUE(StartPictures::open(k.file()));
    EXPECT_EQ(StartPictures::find("a"), a);
    EXPECT_EQ(StartPictures::find("b"), b);

    std::string list = k.bytes();
    list[40] = char(list[40] ^ 0x01);
    k.write(list);
    EXPECT_FALSE(StartPictures::open(k.file()));

    // Two of a picture's pixels changed places: the same bytes, in other places.
    Kept swapped;
    swapped.firstStart(a, b);
    std::string moved = swapped.bytes();
    const size_t row = page + 32 * 64 * 4;  // "a"'s middle row: clear at its left end, red in its middle
    std::swap_ranges(moved.begin() + long(row), moved.begin() + long(row) + 8, moved.begin() + long(row) + 128);
    ASSERT_NE(moved, swapped.bytes());
    swapped.write(moved);
    ASSERT_TRUE(StartPictures::open(swapped.file()));
    EXPECT_TRUE(StartPictures::find("a").isNull());
    EXPECT_EQ(StartPictures::find("b"), b);
}
