// Screens as a user opens them on a phone: through their group's tool host,
// at the phone's width, with the real screens and resources.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "PhoneHostTestSupport.h"
#include "app/hosts/PhoneHosts.h"
#include "app/hosts/PhonePresenter.h"
#include "audio/scope/PitchDetectorScreen.h"
#include "platform/ui/FitPicture.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/WheelPicker.h"
#include "tools/lists/ListTableView.h"
#include "tools/reference/NonLinearScreens.h"

using namespace ohm;

namespace {
void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

ToolHost* open(int g, int s, QWidget* window) {
    ToolHost* h = makePhoneToolHost(g);
    h->setSelectedTool(g);
    h->setSelectedSubtool(s);
    PhonePresenter::present(h, window, false);
    QCoreApplication::processEvents();
    return h;
}

// The part of a widget that lies inside the window.
QRect onWindow(QWidget* w, QWidget* window) { return QRect(w->mapTo(window, QPoint()), w->size()).intersected(window->rect()); }
}  // namespace

TEST(PhoneOpenedScreens, NonLinearTopicPagesShowTheirText) {
    test::TempDataDir dir;
    test::Phone phone(390, 844);
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        ToolHost* host = open(9, s, &phone.window);
        auto* topic = qobject_cast<reference::NonLinearTopicPhone*>(host->screen());
        ASSERT_NE(topic, nullptr);
        ASSERT_GT(topic->pageCount(), 0);
        reference::NonLinearPage* page = topic->page(0);
        ASSERT_NE(page->textView(), nullptr);
        EXPECT_TRUE(page->isVisible());
        EXPECT_TRUE(page->textView()->isVisible());
        EXPECT_FALSE(page->textView()->text().isEmpty());
        // On screen, not a sliver: most of the phone's width and a good height.
        const QRect shown = onWindow(page->textView(), &phone.window);
        EXPECT_GT(shown.width(), 300);
        EXPECT_GT(shown.height(), 200);
        // The second page lies beside the first, out of view until the strip moves.
        topic->changePage(1);
        QCoreApplication::processEvents();
        EXPECT_GT(onWindow(topic->page(1)->textView(), &phone.window).width(), 300);
        host->viewDone();
        flush();
    }
}

TEST(PhoneOpenedScreens, ComponentListsFitThePhoneWidth) {
    test::TempDataDir dir;
    test::Phone phone(390, 844);
    for (int g : {15, 16, 17, 18, 19, 20, 21, 40}) {
        SCOPED_TRACE(g);
        ToolHost* host = open(g, 0, &phone.window);
        ViewController* list = host->screen();
        ASSERT_NE(list, nullptr);
        EXPECT_LE(list->width(), 390);
        auto* picker = list->findChild<WheelPicker*>();
        ASSERT_NE(picker, nullptr);
        EXPECT_LE(QRect(picker->mapTo(&phone.window, QPoint()), picker->size()).right(), 390);
        auto* table = list->findChild<lists::ListTableView*>();
        ASSERT_NE(table, nullptr);
        EXPECT_LE(QRect(table->mapTo(&phone.window, QPoint()), table->size()).right(), 390);
        host->viewDone();
        flush();
    }
}

// A phone narrower than the page's hint wraps its texts onto more lines: the
// page grows and scrolls, so its drawings keep the width they are given
// instead of shrinking to a leftover height.
TEST(PhoneOpenedScreens, NarrowPhonePageScrollsRatherThanSqueezingItsDrawings) {
    test::TempDataDir dir;
    const std::string savedLanguage = AppState::languageCode();
    for (const char* lang : {"en", "de"}) {
        SCOPED_TRACE(lang);
        AppState::setLanguageCode(lang);
        test::Phone phone(320, 568);
        ToolHost* host = open(6, 4, &phone.window);
        auto* s = qobject_cast<Calc6ViewControllerSub5IPAD*>(host->screen());
        ASSERT_NE(s, nullptr);
        EXPECT_GE(s->height(), s->heightForWidth(s->width()));
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE(n);
            FitPicture* f = s->imgView(n);
            const int natural = f->image().deviceIndependentSize().toSize().width();
            EXPECT_EQ(f->drawnRect().width(), std::min(natural, f->contentsRect().width()));
        }
        host->viewDone();
        flush();
    }
    AppState::setLanguageCode(savedLanguage);
}
