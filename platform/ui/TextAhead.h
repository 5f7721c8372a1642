#pragma once
// A label's text drawn on another thread for the label's first paint. The
// first text a thread draws costs it its own font engines and glyphs (several
// ms at start); drawn ahead, the window's first frame does not wait for them.
#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QImage;
class QLabel;

namespace ohm::TextAhead {

// What a plain-text label draws: its text in its font and colour, placed by
// `flags` in a box the size of its contents.
struct Text {
    QString text;
    QFont font;
    QSize size;
    int flags = 0;
    QRgb colour = 0;
    bool operator==(const Text&) const = default;
};

// The label's text as it would draw it now; an empty text for a label that
// draws more than plain text (a picture, rich text, a frame, a margin).
Text textOf(const QLabel* label);

struct Slot;

// The label's next paint is drawn from the picture drawn into the slot, if
// that is the text the label then draws; that paint waits for the slot.
// Everything put in the slot must end with draw() or giveUp().
std::shared_ptr<Slot> watch(QLabel* label);
// The label paints itself again, and the slot's picture is let go.
void unwatch(QLabel* label);
// On any thread: the text drawn into the slot.
void draw(Slot& slot, const Text& text);
// On any thread: nothing will be drawn into the slot.
void giveUp(Slot& slot);
// On any thread: the text drawn as the label's style draws it. Kept for the
// next start's first frame until that is saved.
QImage picture(const Text& text);
// A label and the text it is to show.
struct Shown {
    QLabel* label = nullptr;
    Text text;
};
// Each label's next paint is drawn from the picture of its text that the
// last start kept, if it kept all of them (else false, and nothing watched).
bool allFromLastStart(const std::vector<Shown>& shown);

// The label's text as it is now, drawn on a thread of the global pool for its next paint.
void drawAhead(QLabel* label);
// The same, started when the returned function is first called (on any
// thread), or else when the last copy of that function goes.
std::function<void()> drawAheadLater(QLabel* label);
// Runs `work` on the worker's thread, else on a thread of the global pool;
// whatever slots it leaves undrawn are given up.
void run(std::vector<std::shared_ptr<Slot>> pending, std::function<void()> work);
// A thread that has the fonts open already takes the work while `post`
// takes it (true); nullptr sends it to the pool again. On the GUI thread.
void setWorker(std::function<bool(std::function<void()>)> post);

}  // namespace ohm::TextAhead
