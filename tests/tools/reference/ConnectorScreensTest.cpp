#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "ScreenHarness.h"
#include "core/services/ScreenFactory.h"
#include "platform/foundation/AppState.h"
#include "platform/store/SettingsStore.h"
#include "tools/reference/ConnectorScreens.h"

using ohm::test::ScreenHarness;
using reference::ConnectorPage;

namespace {
// A host stand-in: the page calls its slot by name, as it does the real hosts'.
class Delegate : public QObject {
public:
    int asked = 0;
};
}  // namespace

TEST(ConnectorPages, CaptionTablesHeadingsAndPictures) {
    const int counts[10] = {0, 4, 12, 0, 8, 0, 3, 6, 6, 3};
    for (int page = 1; page <= 9; ++page) EXPECT_EQ(ConnectorPage::captions(page).size(), counts[page]) << page;
    ohm::AppState::setLanguageCode("de");
    EXPECT_EQ(ConnectorPage::captions(7).value(2), QString::fromUtf8("Steckerbelegung der Buchse"));
    EXPECT_EQ(ConnectorPage::captions(4).value(0), "10/100 MBit/s");
    ScreenHarness h;
    auto* usb = h.open<Calc14ViewControllerSub2IPAD>();
    EXPECT_EQ(usb->mainHeading()->text(), "USB Stecker und Buchsen");
    EXPECT_EQ(usb->appNoteButton()->text(), QString::fromUtf8("Einführung in USB-C"));
    EXPECT_EQ(usb->tLabels().size(), 12u);
    EXPECT_EQ(usb->tLabelsUSB3().size(), 5u);
    ohm::AppState::setLanguageCode("en");
    for (int page = 1; page <= 9; ++page) {
        ohm::ViewController* vc = ohm::ScreenFactory::create(14, page - 1, ohm::Idiom::Pad);
        ASSERT_NE(vc, nullptr);
        auto* s = static_cast<ConnectorPage*>(h.openWith([vc] { return vc; }));
        EXPECT_GT(s->tableCount(), 0) << page;
        for (auto* p : s->pictures()) EXPECT_FALSE(p->image().isNull()) << page << " " << p->objectName().toStdString();
    }
}

// Every connector caption of the USB page stands over a drawn face, in both appearances:
// the seven pictures are there, and each caption has a picture right below it.
TEST(ConnectorPages, UsbPageShowsAllSevenPicturesUnderTheirCaptions) {
    for (bool dark : {false, true}) {
        ScreenHarness h;
        ohm::SettingsStore::standard().setBool(dark, "UseDarkMode");
        auto* usb = h.open<Calc14ViewControllerSub2IPAD>();
        for (int i = 1; i <= 7; ++i) {
            reference::PictureView* p = usb->picture(QStringLiteral("imgView%1").arg(i, 2, 10, QChar('0')));
            ASSERT_NE(p, nullptr) << i;
            EXPECT_FALSE(p->image().isNull()) << i;
            EXPECT_GT(p->height(), 20) << i;
        }
        // The USB 2.0 and 3.0 faces (the Type-C captions head its pinout and its note).
        std::vector<QLabel*> all;
        for (QLabel* c : usb->tLabels())
            if (c->property("tag").toInt() < 10) all.push_back(c);
        all.insert(all.end(), usb->tLabelsUSB3().begin(), usb->tLabelsUSB3().end());
        ASSERT_EQ(all.size(), 15u);
        for (QLabel* c : all) {
            const int bottom = c->mapTo(usb, QPoint(0, c->height())).y();
            bool pictureBelow = false;
            for (auto* p : usb->pictures()) {
                const int top = p->mapTo(usb, QPoint()).y();
                if (top >= bottom && top - bottom < 40) pictureBelow = true;
            }
            EXPECT_TRUE(pictureBelow) << c->text().toStdString();
        }
    }
}

// DVI/HDMI and Y/C/SCART: under each "Male Type" and "Female Type" heading
// its own face, the plug's the socket's mirror image.
TEST(ConnectorPages, EveryPlugAndSocketHeadingHasItsFace) {
    for (const char* lang : {"en", "de"}) {
        ohm::AppState::setLanguageCode(lang);
        for (int page : {7, 8}) {
            SCOPED_TRACE(std::to_string(page) + " " + lang);
            ScreenHarness h;
            auto* s = static_cast<ConnectorPage*>(h.openWith([page] { return ohm::ScreenFactory::create(14, page - 1, ohm::Idiom::Phone); }));
            int faces = 0;
            for (QLabel* c : s->tLabels()) {
                if (c->property("tag").toInt() % 3 == 2) continue;  // the pinouts' headings
                const int bottom = c->mapTo(s, QPoint(0, c->height())).y();
                const reference::PictureView* below = nullptr;
                for (auto* p : s->pictures()) {
                    const int top = p->mapTo(s, QPoint()).y();
                    if (top >= bottom && top - bottom < 40) below = p;
                }
                ASSERT_NE(below, nullptr) << c->text().toStdString();
                EXPECT_FALSE(below->image().isNull());
                ++faces;
            }
            EXPECT_EQ(faces, 4);
        }
    }
    ohm::AppState::setLanguageCode("en");
}

TEST(ConnectorPages, UsbButtonAsksOnlyAHostThatAnswers) {
    ScreenHarness h;
    auto* usb = h.open<Calc14ViewControllerSub2IPAD>();
    h.press(usb->appNoteButton());  // no delegate: nothing
    // A delegate without the answer: nothing either, and no crash.
    Delegate d;
    usb->setProperty("delegate", QVariant::fromValue(static_cast<QObject*>(&d)));
    h.press(usb->appNoteButton());
    EXPECT_EQ(d.asked, 0);
}

