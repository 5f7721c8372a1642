// The notes popover opened from the tone page: it marks the note nearest to
// what sounds (none while silent) and stays inside a landscape pad window.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "PageTestSupport.h"
#include "ScreenHarness.h"
#include "audio/generator/FrequencyGeneratorViewController.h"
#include "audio/generator/extras/NotesPopover.h"
#include "platform/ui/Popover.h"
#include "platform/ui/TextField.h"

using ohm::test::ScreenHarness;
using Pop = FrequencyGeneratorViewController::Pop;

namespace {
std::vector<int> marked(WYNotesButtonPopoverViewController* n) {
    std::vector<int> m;
    for (int k = 0; k < 108; ++k)
        if (n->noteButton(k)->isChecked()) m.push_back(k);
    return m;
}
}  // namespace

TEST(GeneratorNotesPopover, MarksTheSoundingNoteAndFitsTheWindow) {
    struct Case {
        const char* typed;
        bool playing;
        std::vector<int> marked;
    } cases[] = {{"1000", true, {71}}, {"440", true, {57}}, {"440", false, {}}, {"20000", true, {}}};
    for (const Case& c : cases) {
        ohm::test::ManualClock clock;
        ScreenHarness h;
        h.window()->resize(1366, 768);
        auto* g = pagetest::openOn(h, 0)->generatorPage();
        h.settle();
        h.tap(g->textField1());
        h.clear(g->textField1());
        h.type(g->textField1(), c.typed);
        QTest::keyClick(g->textField1(), Qt::Key_Return);
        h.endEditing(g->textField1());
        if (c.playing) h.press(g->playPauseButton());
        ASSERT_EQ(g->isPlaying(), c.playing) << c.typed;
        h.press(g->waveformButton(4));
        auto* n = g->notesViewController();
        ASSERT_NE(n, nullptr) << c.typed;
        EXPECT_EQ(marked(n), c.marked) << c.typed << " playing " << c.playing;
        ohm::Popover* p = g->popover(Pop::Notes);
        ASSERT_NE(p, nullptr);
        const QRect shown(p->mapTo(h.window(), QPoint(0, 0)), p->size());
        EXPECT_TRUE(h.window()->rect().contains(shown)) << c.typed << ": " << shown.y() << "+" << shown.height();
    }
}
