#include "platform/ui/PageKit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QBoxLayout>
#include <QPushButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QScrollArea>
#include <QVarLengthArray>
#include <QScrollBar>
#include <QStackedWidget>
#include <algorithm>
#include <climits>
#include <optional>
#include <unordered_map>

#include <QPointer>

#include <QEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/KeptFrameButton.h"
#include "platform/ui/LastingPalette.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/ui/StandingBars.h"
#include "platform/ui/ZoomOverlay.h"

namespace ohm::PageKit {

bool dark() { return AppState::useDarkMode(); }

QColor zoomGround() { return dark() ? Qt::black : Qt::white; }

void zoom(QWidget* from, const QImage& image) {
    if (image.isNull() || !from) return;
    if (DeviceProfile::current().isPad())
        (new ZoomOverlay(image))->showInView(from->window());
    else
        NotificationCenter::defaultCenter().post("genericZoomNotification", from, {{"image", image}});
}

namespace {
const char kErrorSheet[] = "color: #d03030;";

class SheetUnderPageSheet : public QObject {
public:
    SheetUnderPageSheet(QWidget* w, const char* sheet, bool (*still)(const QWidget*))
        : QObject(w), sheet_(sheet), still_(still) {
        setObjectName(QStringLiteral("ohmSheetUnderPageSheet"));
    }

private:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Polish || e->type() == QEvent::StyleChange) {
            auto* w = static_cast<QWidget*>(o);
            if ((!still_ || still_(w)) && w->styleSheet().isEmpty() && w->style()->inherits("QStyleSheetStyle"))
                w->setStyleSheet(QLatin1String(sheet_));
        }
        return false;
    }
    const char* sheet_;
    bool (*still_)(const QWidget*);
};
}  // namespace

bool isTextRole(const QWidget* w, QPalette::ColorRole role) {
    return role == QPalette::ButtonText || role == w->foregroundRole() || role == QPalette::WindowText ||
           role == QPalette::Text || role == QPalette::PlaceholderText;
}

QPalette textsColoured(const QWidget* w, const QColor& colour) {
    QColor placeholder = colour;
    placeholder.setAlpha((colour.alpha() + 1) / 2);
    QPalette p = w->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int r = 0; r < QPalette::NColorRoles; ++r)
            if (const auto role = QPalette::ColorRole(r); role != QPalette::PlaceholderText && isTextRole(w, role))
                p.setColor(g, role, colour);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(g, QPalette::PlaceholderText, placeholder);
    return p;
}

void colourTextsAsSheet(QWidget* w, const QColor& colour) { w->setPalette(textsColoured(w, colour)); }

void sheetUnderPageSheet(QWidget* w, const char* sheet, bool (*still)(const QWidget*)) {
    if (!w->findChild<SheetUnderPageSheet*>(QStringLiteral("ohmSheetUnderPageSheet"), Qt::FindDirectChildrenOnly))
        w->installEventFilter(new SheetUnderPageSheet(w, sheet, still));
}

// By the palette: a sheet of its own put the label under the style-sheet
// style, and every calculator page has a few.
QColor warningColour() { return QColor(255, 59, 48); }
const char* warningRgb() { return "rgb(255, 59, 48)"; }
const char* warningSheet() { return "color: rgb(255, 59, 48);"; }

void showAsError(QLabel* label) {
    colourTextsAsSheet(label, QColor(0xd0, 0x30, 0x30));
    sheetUnderPageSheet(label, kErrorSheet);
    if (label->style()->inherits("QStyleSheetStyle")) label->setStyleSheet(QLatin1String(kErrorSheet));
}

void keepsPlaceWhenHidden(QWidget* line) {
    QSizePolicy p = line->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    line->setSizePolicy(p);
}

void showInPlace(QWidget* line, bool shown) {
    if (line->isHidden() || !line->sizePolicy().retainSizeWhenHidden()) return line->setVisible(shown);
    fadeOut(line, !shown);
}

void sizedByItsRow(QLabel* line) {
    QSizePolicy p = line->sizePolicy();
    p.setHorizontalPolicy(QSizePolicy::Ignored);
    p.setVerticalPolicy(QSizePolicy::Ignored);
    line->setSizePolicy(p);
}

void setSheet(QWidget* w, const QString& sheet) {
    w->ensurePolished();
    w->setStyleSheet(sheet);
}

namespace {
// What a layout asks of a widget for its place: its size answers held to
// its own bounds (a unit button's minimum width holds any unit narrower),
// and for a wrapped text its height at the width it has: the layout gives it
// that width again while the other answers stay.
struct LaidOut {
    QSize hint, least;
    int height;
    bool operator==(const LaidOut& o) const { return hint == o.hint && least == o.least && height == o.height; }
};
LaidOut laidOut(const QWidget* w) {
    // A size a layout ignores (an Ignored policy's way) is only its least.
    const QSizePolicy policy = w->sizePolicy();
    const bool wide = policy.horizontalPolicy() == QSizePolicy::Ignored, tall = policy.verticalPolicy() == QSizePolicy::Ignored;
    const auto held = [w, wide, tall](QSize s) {
        s = s.expandedTo(w->minimumSize()).boundedTo(w->maximumSize());
        if (wide) s.setWidth(w->minimumWidth());
        if (tall) s.setHeight(w->minimumHeight());
        return s;
    };
    const int height = w->hasHeightForWidth() ? w->heightForWidth(w->width()) : -1;
    // Both ways ignored, its sizes are its least ones whatever it answers:
    // a line sized by its row measured its words twice a key for nothing.
    if (wide && tall) return {held(QSize()), held(QSize()), height};
    // A push button first: a cast that fails walked a label's whole hierarchy.
    if (auto* kept = qobject_cast<const QPushButton*>(w) ? dynamic_cast<const KeptFrameButton*>(w) : nullptr) {
        const auto [hint, least] = kept->sizeHints();
        return {held(hint), held(least), height};
    }
    return {held(w->sizeHint()), held(w->minimumSizeHint()), height};
}

// A change in place in three steps, which several widgets may take in turn:
// what the layout asks before (none for a hidden widget, which lays
// nothing out), the set, and the layout told only if its answers changed.
std::optional<LaidOut> laidOutBefore(const QWidget* w) {
    if (w->isHidden() || !w->parentWidget()) return std::nullopt;
    return laidOut(w);
}
template <class Set>
void setUnlaidOut(QWidget* w, const std::optional<LaidOut>& before, const Set& set) {
    if (!before) return set();
    // Qt's setText and setIcon tell the layout of the widget's parent unless
    // the widget is hidden: marked so for the set, it only forgets its kept
    // sizes and asks to be painted.
    w->setAttribute(Qt::WA_WState_Hidden, true);
    set();
    w->setAttribute(Qt::WA_WState_Hidden, false);
}
void laidOutAfter(QWidget* w, const std::optional<LaidOut>& before) {
    if (before && !(laidOut(w) == *before)) w->updateGeometry();
}

template <class Set>
void changeInPlace(QWidget* w, const Set& set) {
    const std::optional<LaidOut> before = laidOutBefore(w);
    setUnlaidOut(w, before, set);
    laidOutAfter(w, before);
}

template <class W>
void setInPlace(W* w, const QString& text) {
    if (w->text() == text) return;
    changeInPlace(w, [w, &text] { w->setText(text); });
}
}  // namespace

void setIconInPlace(QAbstractButton* button, const QIcon& icon) {
    // A push button measures an icon by its icon size, whatever the picture:
    // one picture for another leaves its size, and asking it again (its text
    // measured anew) cost most of a key that swaps them.
    const bool sameSize = button->metaObject() == &QPushButton::staticMetaObject && !button->icon().isNull() && !icon.isNull();
    if (sameSize && !button->isHidden() && button->parentWidget()) {
        button->setAttribute(Qt::WA_WState_Hidden, true);
        button->setIcon(icon);
        button->setAttribute(Qt::WA_WState_Hidden, false);
        return;
    }
    changeInPlace(button, [button, &icon] { button->setIcon(icon); });
}

void paintMovedWidgetsAnew() {
    if (qEnvironmentVariableIsEmpty("QT_NO_FAST_MOVE")) qputenv("QT_NO_FAST_MOVE", "1");
}

namespace {
struct Held {
    QPointer<QWidget> w;
    QRect r, within;
    QRegion region;  // of several rects: one update, at its bounding rect's place
};
int holding = 0;
std::vector<Held> held;
}  // namespace

RepaintsInOrder::RepaintsInOrder() { ++holding; }

RepaintsInOrder::~RepaintsInOrder() {
    if (--holding > 0) return;
    // Taken whole, and its room handed back after: every key held its few
    // repaints in a list grown anew.
    std::vector<Held> asked;
    asked.swap(held);
    struct At {
        QRect r, within;  // on the window
        QPoint offset;
        size_t i;
    };
    QVarLengthArray<At, 32> at;
    at.reserve(qsizetype(asked.size()));
    for (size_t i = 0; i < asked.size(); ++i)
        if (const QWidget* w = asked[i].w) {
            // Where it stands in its window, in one walk up.
            QPoint o;
            for (const QWidget* c = w; !c->isWindow() && c->parentWidget(); c = c->parentWidget()) o += c->pos();
            at.push_back({asked[i].r.translated(o), asked[i].within.translated(o), o, i});
        }
    for (At& a : at) {
        if (a.within.isEmpty()) continue;
        for (const At& b : at)
            if (b.within.isEmpty() && b.r.top() <= a.r.top() && b.r.bottom() >= a.r.bottom() &&
                b.r.top() >= a.within.top() && b.r.bottom() <= a.within.bottom()) {
                a.r.setTop(b.r.top());
                a.r.setBottom(b.r.bottom());
                break;
            }
    }
    // In the order asked where two start at one place.
    std::sort(at.begin(), at.end(), [](const At& a, const At& b) {
        if (a.r.top() != b.r.top()) return a.r.top() < b.r.top();
        return a.r.left() != b.r.left() ? a.r.left() < b.r.left() : a.i < b.i;
    });
    for (const At& a : at)
        if (QWidget* w = asked[a.i].w) {
            if (!asked[a.i].region.isEmpty()) w->update(asked[a.i].region);
            else w->update(a.r.translated(-a.offset));
        }
    asked.clear();
    if (held.empty()) held.swap(asked);
}

void repaint(QWidget* w, const QRect& r, const QRect& within) {
    if (!holding) return w->update(r);
    held.push_back({w, r, within});
}

void repaint(QWidget* w, const QRegion& r) {
    if (!holding) return w->update(r);
    // Given whole, Qt adds it to what the widget has to paint once, not rect by rect.
    if (r.rectCount() > 1) held.push_back({w, r.boundingRect(), {}, r});
    else if (!r.isEmpty()) held.push_back({w, r.boundingRect(), {}, {}});
}

namespace {
// Where a measured label's text paints: nothing for no text (no picture or
// movie either), none known where its span is not.
std::optional<QRect> spanOf(MeasuredLabel* l) {
    if (l->text().isEmpty() && l->pixmap().isNull() && l->picture().isNull() && !l->movie()) return QRect();
    const QRect r = l->textSpan();
    if (r.isEmpty()) return std::nullopt;
    return r;
}

// Whether any of it lies within its ancestors, up to its window: a label
// scrolled out of the page's view paints nothing, and finding where its new
// text paints is work for nothing.
bool withinView(const QWidget* w) {
    QRect r = w->rect();
    for (const QWidget* c = w; !c->isWindow() && c->parentWidget(); c = c->parentWidget()) {
        r.translate(c->pos());
        r &= c->parentWidget()->rect();
        if (r.isEmpty()) return false;
    }
    return true;
}
}  // namespace

// A measured label's new text repaints the columns of the old and the new
// text: a line as wide as the page repainted its whole width, background
// and all, for a few words at its start, or for a line coming or going.
void setTextInPlace(QLabel* label, const QString& text) { setTextsInPlace({{LabelText{label, &text}}}); }

// Each step for every label in turn, so that each runs while its code is
// warm: where the texts paint and what their layouts ask, the new texts,
// then what changed.
void setTextsInPlace(std::span<const LabelText> texts) {
    struct Step {
        QLabel* label;
        const QString* text;
        MeasuredLabel* measured = nullptr;  // none: set as a plain label
        std::optional<QRect> before;
        std::optional<MeasuredLabel::PaintedLines> lines;  // or a text wrapped onto several lines
        QString was;
        std::optional<LaidOut> laid;  // what its layout asked before
    };
    QVarLengthArray<Step, 8> steps;
    for (const LabelText& t : texts) {
        QLabel* label = t.label;
        if (label->text() == *t.text) continue;
        Step step{label, t.text};
        auto* measured = dynamic_cast<MeasuredLabel*>(label);
        const bool shown = measured && label->isVisible() && label->updatesEnabled() && withinView(label);
        step.before = shown ? spanOf(measured) : std::nullopt;
        step.lines = shown && !step.before ? measured->paintedLines() : std::nullopt;
        if (step.before || step.lines) {
            step.measured = measured;
            step.was = label->text();
            step.laid = laidOutBefore(label);
        }
        steps.push_back(std::move(step));
    }
    for (Step& step : steps) {
        QLabel* label = step.label;
        if (!step.measured) {
            setInPlace(label, *step.text);
            continue;
        }
        label->setAttribute(Qt::WA_UpdatesDisabled, true);
        setUnlaidOut(label, step.laid, [&] { label->setText(*step.text); });
        label->setAttribute(Qt::WA_UpdatesDisabled, false);
    }
    for (Step& step : steps) {
        MeasuredLabel* measured = step.measured;
        if (!measured) continue;
        laidOutAfter(measured, step.laid);
        if (step.lines) {
            if (const std::optional<QRegion> changed = measured->changedSince(*step.lines)) measured->update(*changed);
            else measured->update();
            continue;
        }
        const std::optional<QRect> after = spanOf(measured);
        if (!after) {
            repaint(measured, measured->rect());
            continue;
        }
        const QRect& before = *step.before;
        QRect changed = before | *after;
        // A start both texts share stands where it stood.
        if (!before.isEmpty() && !after->isEmpty())
            if (const int same = measured->sameLeftOf(step.was); same > changed.left()) changed.setLeft(same);
        repaint(measured, changed);
    }
}

// A wide kept button's new title repaints the columns of the old and the
// new title: a button as wide as the page (a value shown on it) repainted
// its whole frame and the page under it for a few characters. A unit
// button's title is most of it: it repaints the rows its old and new glyphs
// ink, which may grow to its value's rows.
void setTextInPlace(QAbstractButton* button, const QString& text) {
    if (button->text() == text) return;
    auto* kept = dynamic_cast<KeptFrameButton*>(button);
    // Scrolled out of the page's view, it paints nothing: where its title
    // inks is work for nothing.
    if (!kept || !button->isVisible() || !button->updatesEnabled() || !withinView(button)) return setInPlace(button, text);
    const bool wide = button->width() > 8 * button->height();
    const QRect span = wide ? kept->titleSpan() : QRect();
    const std::optional<QRect> ink = wide ? std::nullopt : kept->titleInk(text);
    if (wide ? span.isEmpty() : !ink) return setInPlace(button, text);
    button->setAttribute(Qt::WA_UpdatesDisabled, true);
    changeInPlace(button, [button, &text] { button->setText(text); });
    button->setAttribute(Qt::WA_UpdatesDisabled, false);
    if (wide) {
        const QRect after = kept->titleSpan();
        return after.isEmpty() ? repaint(button, button->rect()) : repaint(button, span | after);
    }
    if (const QRect rows = ink.value_or(QRect()); !rows.isEmpty())
        repaint(button, QRect(0, rows.top(), button->width(), rows.height()), button->rect());
}

namespace {

// Widgets that paint nothing of their own but their background.
// The kinds of container marked as painting only their children: a few,
// looked through on every paint of a field or button on one.
std::vector<const QMetaObject*>& childrenOnly() {
    static std::vector<const QMetaObject*> kinds;
    return kinds;
}

}  // namespace

bool plainContainer(const QWidget* w) {
    const QMetaObject* m = w->metaObject();
    if (m == &QWidget::staticMetaObject) return true;
    if (std::find(childrenOnly().begin(), childrenOnly().end(), m) != childrenOnly().end()) return true;
    if (m == &QFrame::staticMetaObject || m == &QStackedWidget::staticMetaObject)
        return static_cast<const QFrame*>(w)->frameShape() == QFrame::NoFrame;
    // A frameless scroll area paints only the corner between two scroll bars.
    if (m == &QScrollArea::staticMetaObject) {
        auto* a = static_cast<const QScrollArea*>(w);
        return a->frameShape() == QFrame::NoFrame &&
               !(barShows(a->horizontalScrollBar()) && barShows(a->verticalScrollBar()));
    }
    // A scroll area's viewport, whose paint goes to the area.
    if (auto* a = qobject_cast<const QAbstractScrollArea*>(w->parentWidget()))
        return a->viewport() == w && a->metaObject() == &QScrollArea::staticMetaObject;
    return false;
}

namespace {

// QRect::intersects for rects of no negative size (a widget's), inline: the
// widgets of a page are looked through on every paint of a field or button.
inline bool meets(const QRect& a, const QRect& b) {
    return !a.isNull() && !b.isNull() && a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
           b.top() <= a.bottom();
}

std::optional<QColor> opaqueColour(const QBrush& b) {
    if (b.style() != Qt::SolidPattern || !b.isOpaque()) return std::nullopt;
    return b.color();
}

}  // namespace

namespace {
class GroupItem : public QWidgetItem {
public:
    using QWidgetItem::QWidgetItem;
    bool isEmpty() const override { return QWidgetItem::isEmpty() || holdsNothing(); }
    // Qt leaves an empty item where it stood: an empty group stands where
    // its rows would, at no size, over nothing.
    void setGeometry(const QRect& r) override {
        if (holdsNothing()) widget()->setGeometry(QRect(r.topLeft(), QSize(0, 0)));
        else QWidgetItem::setGeometry(r);
    }

private:
    bool holdsNothing() const {
        const QLayout* l = widget()->layout();
        return l && l->isEmpty();
    }
};
}  // namespace

void addGroup(QBoxLayout* into, QWidget* group) { into->addItem(new GroupItem(group)); }

namespace {
constexpr const char* kPaintsNothing = "ohmPaintsNothing";
}  // namespace

void paintsNothing(QWidget* w) { w->setProperty(kPaintsNothing, true); }

void paintsOnlyChildren(const QMetaObject* kind) {
    if (std::find(childrenOnly().begin(), childrenOnly().end(), kind) == childrenOnly().end()) childrenOnly().push_back(kind);
}

namespace {

// Where the widgets around a widget stand against it, up to its window: the
// first level (0 its parent's children, 1 its grandparent's, ...) at which
// another widget that paints meets its rect, and the first at which one
// stacked over it does. Looked up on every paint of a field, button or
// label: looking through every widget of its page and of each widget above
// it on each took 4 to 5 % of a key on a page of many values. Kept with a
// count of the changes under each widget above it when looked: a widget
// that moves, is resized, shown, hidden or restacked, or whose properties
// change, or a child that comes, counts one under its parent; a child gone
// or a widget reparented forgets them all.
class Surroundings : public QObject {
public:
    struct Seen {
        int firstMeeting = INT_MAX, firstOver = INT_MAX;
    };
    static Seen of(const QWidget* widget) {
        static QPointer<Surroundings> watch;
        if (!watch) {
            watch = new Surroundings(qApp);
            qApp->installEventFilter(watch);
        }
        // A window's going tells nobody: its look is not kept.
        if (widget->isWindow()) return look(widget);
        Surroundings& s = *watch;
        if (s.stale_) {
            s.kept_.clear();
            s.changes_.clear();
            s.stale_ = false;
        }
        auto [it, made] = s.kept_.try_emplace(widget);
        Kept& k = it->second;
        // Nothing changed anywhere since it was looked at: the counts above it neither.
        if (!made && k.at == s.changed_) return k.seen;
        k.at = s.changed_;
        if (!made) {
            qsizetype i = 0;
            const QWidget* w = widget->parentWidget();
            for (; w && i < k.changes.size() && s.changesUnder(w) == k.changes[i]; w = w->parentWidget()) ++i;
            if (!w && i == k.changes.size()) return k.seen;
        }
        k.changes.clear();
        for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) k.changes.push_back(s.changesUnder(w));
        k.seen = look(widget);
        return k.seen;
    }

private:
    using QObject::QObject;
    struct Kept {
        Seen seen;
        QVarLengthArray<quint32, 12> changes;  // under each widget above, from its parent up
        quint64 at = 0;                        // the changes counted anywhere when they were read
    };
    quint32 changesUnder(const QWidget* w) const {
        const auto it = changes_.find(w);
        return it == changes_.end() ? 0 : it->second;
    }
    static Seen look(const QWidget* widget) {
        Seen seen;
        QRect r = widget->rect();
        const QWidget* child = widget;
        int level = 0;
        for (const QWidget* w = widget->parentWidget(); w; child = w, w = w->parentWidget(), ++level) {
            r.translate(child->pos());
            bool below = true;
            for (const QObject* o : w->children()) {
                if (o == child) {
                    below = false;
                    continue;
                }
                if (!o->isWidgetType()) continue;
                // Under it, once one is known lower down: it cannot come first.
                if (below && seen.firstMeeting < INT_MAX) continue;
                auto* s = static_cast<const QWidget*>(o);
                if (!meets(s->geometry(), r) || s->isWindow() || !s->isVisibleTo(w) || s->property(kPaintsNothing).toBool())
                    continue;
                seen.firstMeeting = std::min(seen.firstMeeting, level);
                if (!below) {
                    seen.firstOver = level;
                    return seen;
                }
            }
        }
        return seen;
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::ZOrderChange:
        case QEvent::DynamicPropertyChange:
            if (o->isWidgetType() && !stale_ && !kept_.empty())
                if (const QWidget* parent = static_cast<QWidget*>(o)->parentWidget()) {
                    ++changes_[parent];
                    ++changed_;
                }
            break;
        case QEvent::ChildAdded:
            if (o->isWidgetType() && !stale_ && !kept_.empty() && static_cast<QChildEvent*>(e)->child()->isWidgetType()) {
                ++changes_[static_cast<QWidget*>(o)];
                ++changed_;
            }
            break;
        case QEvent::ChildRemoved:
        case QEvent::ParentChange:
            stale_ = true;
            break;
        default:
            break;
        }
        return false;
    }
    bool stale_ = false;
    quint64 changed_ = 1;  // every change counted, a kept look made before any never current
    std::unordered_map<const QWidget*, Kept> kept_;
    std::unordered_map<const QWidget*, quint32> changes_;
};

}  // namespace

std::optional<QColor> solidGround(const QWidget* widget) {
    if (widget->graphicsEffect()) return std::nullopt;
    // Nothing stacked over it at any level (a keyboard over the page): Qt
    // paints a moved widget that stands opaque on its own, as if nothing lay
    // over it. Nothing below it either among the widgets stacked before it,
    // up to the one that fills the ground.
    const Surroundings::Seen seen = Surroundings::of(widget);
    if (seen.firstOver < INT_MAX) return std::nullopt;
    int level = 0;
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget(), ++level) {
        if (seen.firstMeeting <= level) return std::nullopt;
        if (w->graphicsEffect() || w->testAttribute(Qt::WA_StyledBackground) || !plainContainer(w))
            return std::nullopt;
        if (w->autoFillBackground()) return opaqueColour(w->palette().brush(w->backgroundRole()));
        if (w->isWindow()) {
            if (w->testAttribute(Qt::WA_TranslucentBackground) || w->testAttribute(Qt::WA_NoSystemBackground))
                return std::nullopt;
            return opaqueColour(w->palette().brush(QPalette::Window));
        }
    }
    return std::nullopt;
}

bool sheetAbove(const QWidget* w) {
    if (!qApp->styleSheet().isEmpty()) return true;
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (!p->styleSheet().isEmpty()) return true;
    return false;
}

void setTextKeepingRoom(QLabel* line, const QString& text) {
    setTextInPlace(line, text);
    // A wrapped line (a phone's) keeps its wrapping: its width is the page's.
    if (line->wordWrap()) return;
    if (const int w = line->sizeHint().width(); w > line->minimumWidth()) line->setMinimumWidth(w);
}

void holdWidestText(QLabel* label, const QStringList& texts) {
    if (label->wordWrap()) return;
    const QString shown = label->text();
    const bool hidden = label->isHidden();
    int width = label->minimumWidth();
    // Measured as hidden: each form set lays nothing out.
    label->setAttribute(Qt::WA_WState_Hidden, true);
    for (const QString& t : texts) {
        label->setText(t);
        width = std::max(width, label->sizeHint().width());
    }
    label->setText(shown);
    label->setAttribute(Qt::WA_WState_Hidden, hidden);
    if (width > label->minimumWidth()) label->setMinimumWidth(width);
}

void fadeOut(QWidget* w, bool out) {
    if (fadedOut(w) == out) return;
    // A label with no background of its own draws nothing while faded: an
    // opacity effect had the page painted under it on every fade, and it
    // could not stand opaque on the page.
    auto* label = dynamic_cast<MeasuredLabel*>(w);
    if (!w->graphicsEffect() && fadesByDrawingNothing(w)) return label->setFaded(out);
    if (label) label->setFaded(false);
    if (!out) return w->setGraphicsEffect(nullptr);
    auto* e = new QGraphicsOpacityEffect(w);
    e->setOpacity(0);
    w->setGraphicsEffect(e);
}

bool fadesByDrawingNothing(const QWidget* w) {
    return dynamic_cast<const MeasuredLabel*>(w) && !w->autoFillBackground() && !w->testAttribute(Qt::WA_StyledBackground);
}

bool fadedOut(const QWidget* w) {
    if (auto* label = dynamic_cast<const MeasuredLabel*>(w); label && label->faded()) return true;
    auto* e = qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect());
    return e && e->opacity() == 0;
}

QLabel* heading(const QString& text, QWidget* parent) {
    auto* l = new MeasuredLabel(text, parent);
    l->setObjectName("mainHeading");
    QFont f = l->font();
    f.setPointSizeF(f.pointSizeF() * 1.5);
    l->setFont(f);
    return l;
}

QLabel* sectionHeading(const QString& text, QWidget* parent) {
    auto* l = new MeasuredLabel(text, parent);
    l->setObjectName("sectionHeading");
    l->setWordWrap(true);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

void stepByLines(QAbstractScrollArea* area) {
    if (!area) return;
    const int line = std::max(1, QFontMetrics(area->font()).lineSpacing());
    area->verticalScrollBar()->setSingleStep(line);
    area->horizontalScrollBar()->setSingleStep(line);
}

namespace {
// A page whose height follows its width (wrapped texts, pictures that scale)
// can be too tall for the viewport without the scroll bar and short enough
// with it: Qt then shows and hides the bar, resizing the page each time from
// within the last resize, until the stack runs out. Where it keeps resizing
// so, the bar stays on until the area itself is resized.
// Once the bar has come it also stays until then: a page that grows by a
// warning line on one key and shrinks on the next would otherwise change
// its width twice, laying out and painting all of it again on each key.
// The page a scroll area shows fills its ground itself: Qt fills it by
// clipping to what is shown and filling the whole page span by span around
// every widget on it, each time a screen shows. On one opaque colour its
// rects go straight into the window's pixels (through a painter in a grab
// or a render); on any other ground (a sheet's, a picture's) Qt fills it
// again, from a turn later on.
class GroundFillingPage : public QWidget {
protected:
    void paintEvent(QPaintEvent* e) override {
        const QBrush& brush = palette().brush(backgroundRole());
        const bool plain = autoFillBackground() && brush.style() == Qt::SolidPattern && brush.color().alpha() == 255 &&
                           !testAttribute(Qt::WA_StyledBackground) && !testAttribute(Qt::WA_NoSystemBackground);
        const bool own = testAttribute(Qt::WA_OpaquePaintEvent);
        if (own && plain) {
            QPoint offset;
            QPaintDevice* device = redirected(&offset);
            if (const std::optional<ImageOps::WindowPixels> to = ImageOps::windowPixels(this, device, offset, sharedPainter())) {
                for (const QRect& r : e->region()) ImageOps::fillOpaque(*to, r, brush.color().rgb());
            } else {
                QPainter p(this);
                for (const QRect& r : e->region()) p.fillRect(r, brush.color());
            }
        }
        if (own == plain) return;
        setAttribute(Qt::WA_OpaquePaintEvent, plain);
        if (own) QMetaObject::invokeMethod(this, [this] { update(); }, Qt::QueuedConnection);
    }
};

}  // namespace

namespace {
// A group of rows on a page fills the ground between its widgets itself, on
// the page's one colour: it then covers the page as one opaque rect, and a
// widget shown, hidden or moved in it does not have Qt unite its many fields
// and labels again into what covers the page, on each paint up to the window.
class GroundFillingGroup : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* e) override {
        const std::optional<QColor> ground = solidGround(this);
        std::optional<ImageOps::WindowPixels> to;
        if (ground && testAttribute(Qt::WA_OpaquePaintEvent)) {
            QPoint offset;
            QPaintDevice* device = redirected(&offset);
            to = ImageOps::windowPixels(this, device, offset, sharedPainter());
        }
        ImageOps::standOnGround(this, e->region(), ground, to);
    }
};
}  // namespace

QWidget* groundFillingGroup(QWidget* page) { return new GroundFillingGroup(page); }

namespace {
class PageScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // Once its vertical bar is the one it keeps.
    void keepTheBarOnceShown() {
        connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int max) {
            if (max <= 0 || verticalScrollBarPolicy() != Qt::ScrollBarAsNeeded) return;
            kept_ = true;
            keptFor_ = size();
            setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != widget() || e->type() != QEvent::Resize) return QScrollArea::eventFilter(o, e);
        if (depth_ > 3 && verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded) {
            kept_ = true;
            keptFor_ = size();
            setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        }
        ++depth_;
        const bool done = QScrollArea::eventFilter(o, e);
        --depth_;
        return done;
    }
    // Called for the viewport's resizes too, which the bar itself makes:
    // only a new size of the area lets the bar go.
    void resizeEvent(QResizeEvent* e) override {
        if (kept_ && size() != keptFor_) {
            kept_ = false;
            setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        }
        QScrollArea::resizeEvent(e);
    }

private:
    int depth_ = 0;
    bool kept_ = false;
    QSize keptFor_;
};
}  // namespace

QScrollArea* pageScrollArea(QWidget* parent) {
    auto* scroll = new PageScrollArea(parent);
    scroll->setVerticalScrollBar(lastingScrollBar(Qt::Vertical));
    scroll->setHorizontalScrollBar(lastingScrollBar(Qt::Horizontal));
    scroll->keepTheBarOnceShown();
    scroll->setWidgetResizable(true);
    return scroll;
}

ScrollingPage scrollingPage(QWidget* owner, bool clicksKeepFocus) {
    auto* scroll = pageScrollArea(owner);
    scroll->setFrameShape(QFrame::NoFrame);
    if (clicksKeepFocus) scroll->setFocusPolicy(Qt::NoFocus);
    auto* outer = new QVBoxLayout(owner);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    auto* page = new GroundFillingPage;
    scroll->setWidget(page);
    stepByLines(scroll);
    auto* rows = new QVBoxLayout(page);
    const bool phone = DeviceProfile::current().isPhone();
    rows->setContentsMargins(phone ? 8 : 16, 12, phone ? 8 : 16, 12);
    rows->setSpacing(10);
    return {scroll, page, rows};
}

}  // namespace ohm::PageKit
