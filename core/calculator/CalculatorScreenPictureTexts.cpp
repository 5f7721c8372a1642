// The texts laid over the template's pictures: each kept clear of the
// drawing and of the other texts, placed again only when it must be.
#include "core/calculator/CalculatorScreen.h"

#include "core/calculator/CalculatorScreenParts.h"
#include "platform/foundation/Resources.h"
#include "platform/ui/StraightAlpha.h"

#include <QHash>
#include <QVarLengthArray>

#include <array>
#include <list>

using namespace calcscreen;

// A text over the picture stands on its ground: where its glyphs would cover
// a line or symbol of the drawing (a phone shrinks the drawing, not the
// text), it moves the least it can, a few points, to where they cover none
// and no other text either.
namespace {
// What is kept for the last few pictures (by their pixmaps' cache keys), the
// last used first: a screen has up to three. While the group's pictures are
// held its screens' pixmaps are kept (a screen chosen again shows the same
// ones), and so is what they key.
template <typename T>
using PerPicture = std::list<std::pair<qint64, T>>;
template <typename T>
T& forPicture(PerPicture<T>& kept, qint64 picture) {
    auto it = std::find_if(kept.begin(), kept.end(), [&](const auto& k) { return k.first == picture; });
    if (it != kept.end()) {
        kept.splice(kept.begin(), kept, it);
        return kept.front().second;
    }
    kept.emplace_front(picture, T());
    const size_t most = ohm::Resources::holdingDecoded() ? 64 : 4;
    while (kept.size() > most) kept.pop_back();
    return kept.front().second;
}

// The pictures' pixels, kept while the pictures stay: the texts over them are
// placed one after another on every key, in turn over each of a screen's
// pictures (up to three), so one kept picture was converted again each time.
// Premultiplied pixels are kept as the pixmap holds them and read straight
// where a text looks: converting the whole picture was most of a first
// opening's placing, for the few places a text looks at.
const QImage& pixelsOf(const QPixmap& pm) {
    static PerPicture<QImage> kept;
    // The pixmaps go with their group's pictures, and with them what they key.
    static const bool letGo = (ohm::Resources::whenHeldLetGo([] { kept = {}; }), true);
    (void)letGo;
    QImage& pixels = forPicture(kept, pm.cacheKey());
    if (pixels.isNull()) {
        const QImage img = pm.toImage();
        pixels = img.format() == QImage::Format_ARGB32_Premultiplied ? img : ohm::straightAlpha(img);
    }
    return pixels;
}

// The places a text may take, by everything but the other texts: a key sets
// the same texts again and again (most repeat inputs the key did not change,
// the others come back with the text), and each search shapes its text and
// may try hundreds of places. The other texts move with their own values, so
// they are checked on every placing against the places kept clear of the
// drawing, which are found once, nearest first, only as far as asked.
struct Placing {
    qint64 picture;
    QRect drawn, contents, at;  // `at` with the text's size
    QFont font;
    int align, direction;
    bool wrap;
    QString text;
    bool operator==(const Placing& o) const {
        return picture == o.picture && at == o.at && drawn == o.drawn && contents == o.contents && text == o.text &&
               align == o.align && direction == o.direction && wrap == o.wrap && font == o.font;
    }
};
size_t qHash(const Placing& p, size_t seed = 0) { return qHashMulti(seed, p.picture, p.at, p.text); }
struct Places {
    QRect glyphs;               // where the text's glyphs stand at the place asked for
    std::vector<QPoint> clear;  // of the drawing, in the order tried
    size_t tried = 0;           // of the places in that order
};
// Kept for the last few pictures only: places kept for gone pictures would
// only pile up.
QHash<Placing, Places>& placesFound(qint64 picture) {
    static PerPicture<QHash<Placing, Places>> kept;
    static const bool letGo = (ohm::Resources::whenHeldLetGo([] { kept = {}; }), true);
    (void)letGo;
    return forPicture(kept, picture);
}

// Only white space, as trimmed() would leave nothing: asked of every text
// over a picture for every text placed.
bool blank(const QString& t) {
    return std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.isSpace(); });
}

// Centred across its place; hanging from it or centred on it.
QPoint placeIn(QSize room, QPointF at, QSize size, bool hangs) {
    const double y = at.y() * room.height();
    return {int(at.x() * room.width() - size.width() / 2.0), int(hangs ? y : y - size.height() / 2.0)};
}

// QRect::intersects, inline for rectangles with a size: asked of every text
// over a picture for every text placed.
bool meets(const QRect& a, const QRect& b) {
    if (a.width() <= 0 || a.height() <= 0 || b.width() <= 0 || b.height() <= 0) return a.intersects(b);
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

// Whether a child of the picture is another text there, in the way of `text`.
const QLabel* otherText(const QObject* c, const QLabel* pic, const QLabel* text) {
    const auto* o = qobject_cast<const QLabel*>(c);
    return o && o != text && o->isVisibleTo(pic) && !blank(o->text()) ? o : nullptr;
}

// The last place found for each text, with the other texts that could have
// changed it: those meeting the places tried on the way to it. A key moves a
// few values and leaves the others; a value whose place depends on none of
// the moved ones keeps its place without a look into the kept places.
struct LastPlace {
    Placing asked;
    QRect frame;  // the picture's contents, alignment and direction `asked.drawn` follows from
    int frameAlign, frameDirection;
    QRect reach;               // the places tried, bounded
    std::vector<QRect> near;   // the other texts meeting `reach`, in order
    QPoint place;
};
QHash<const QLabel*, LastPlace>& lastPlaces() {
    static auto* last = new QHash<const QLabel*, LastPlace>;  // never destroyed: texts may go after it at exit
    return *last;
}

// How far a text may move off its place.
constexpr int kStepsX = 36, kStepsY = 24;

bool sameNear(const LastPlace& last, const QLabel* pic, const QLabel* text) {
    size_t i = 0;
    for (const QObject* c : pic->children()) {
        if (!c->isWidgetType() || !meets(static_cast<const QWidget*>(c)->geometry(), last.reach)) continue;
        const QLabel* o = otherText(c, pic, text);
        if (!o) continue;
        if (i == last.near.size() || last.near[i] != o->geometry()) return false;
        ++i;
    }
    return i == last.near.size();
}
}  // namespace

QPoint CalculatorScreen::offTheDrawing(const QLabel* pic, const QLabel* l, QPoint at, QSize size) {
    const QPixmap pm = pic->pixmap();
    if (pm.isNull() || blank(l->text())) return at;
    auto& lasts = lastPlaces();
    const auto last = lasts.constFind(l);
    // Where the drawing stands follows from the pixmap and the picture's
    // frame, which cost less to compare than to work it out from.
    const QRect frame = pic->contentsRect();
    const int frameAlign = int(pic->alignment()), frameDirection = int(pic->layoutDirection());
    const bool sameFrame = last != lasts.cend() && last->asked.picture == pm.cacheKey() && last->frame == frame &&
                           last->frameAlign == frameAlign && last->frameDirection == frameDirection;
    const QRect drawn = sameFrame ? last->asked.drawn : ohm::ImageOps::pixmapRect(pic);
    const QRect contents = QRect(QPoint(0, 0), size).marginsRemoved(l->contentsMargins());
    Placing key{pm.cacheKey(), drawn, contents, QRect(at, size), l->font(), int(l->alignment()),
                int(l->layoutDirection()), l->wordWrap(), l->text()};
    if (sameFrame && last->asked == key && sameNear(*last, pic, l)) return last->place;
    // Only the texts within the steps' reach can be in the way.
    const QRect area(at - QPoint(kStepsX, kStepsY), size + QSize(2 * kStepsX, 2 * kStepsY));
    QVarLengthArray<QRect, 16> others;
    for (const QObject* c : pic->children()) {
        if (!c->isWidgetType() || !meets(static_cast<const QWidget*>(c)->geometry(), area)) continue;
        if (const QLabel* o = otherText(c, pic, l)) others.push_back(o->geometry());
    }
    QRect reach;
    const auto clearOfOthers = [&](QPoint p) {
        reach |= QRect(p, size);
        return std::none_of(others.cbegin(), others.cend(), [&](const QRect& o) { return meets(o, QRect(p, size)); });
    };
    const auto keep = [&](QPoint p) {
        // A text's place goes with the text: one kept for a text gone would
        // stay, and every visit of a screen makes its texts anew.
        if (!lasts.contains(l)) QObject::connect(l, &QObject::destroyed, [l] { lastPlaces().remove(l); });
        LastPlace& last = lasts[l];
        last.asked = key;
        last.frame = frame;
        last.frameAlign = frameAlign;
        last.frameDirection = frameDirection;
        last.reach = reach;
        last.near.clear();
        for (const QRect& o : others)
            if (meets(o, reach)) last.near.push_back(o);
        last.place = p;
        return p;
    };
    auto& found = placesFound(pm.cacheKey());
    auto it = found.find(key);
    if (it == found.end()) {
        if (found.size() > 4096) found.clear();
        it = found.insert(key, Places{ohm::ImageOps::glyphBox(l, contents), {}, 0});
    }
    Places& places = *it;
    for (QPoint p : places.clear)
        if (clearOfOthers(p)) return keep(p);
    // The nearest steps first; the same for every text, so sorted once.
    static const std::vector<QPoint> steps = [] {
        std::vector<QPoint> s;
        for (int dy = -kStepsY; dy <= kStepsY; dy += 2)
            for (int dx = -kStepsX; dx <= kStepsX; dx += 2) s.push_back({dx, dy});
        std::stable_sort(s.begin(), s.end(), [](QPoint a, QPoint b) {
            return a.x() * a.x() + a.y() * a.y() < b.x() * b.x() + b.y() * b.y();
        });
        return s;
    }();
    if (places.tried > steps.size()) return keep(at);
    const QImage& img = pixelsOf(pm);
    const double dpr = pm.devicePixelRatio();
    // ARGB32, or premultiplied read straight: the same colours either way.
    const bool premultiplied = img.format() == QImage::Format_ARGB32_Premultiplied;
    const auto straight = [premultiplied](QRgb c) { return premultiplied ? ohm::straightPixel(c) : c; };
    const QRgb ground = straight(reinterpret_cast<const QRgb*>(img.constScanLine(0))[0]);
    auto ink = [ground](QRgb c) { return ohm::ImageOps::isInk(c, ground); };
    auto clearOfTheDrawing = [&](QPoint p) {
        const QRect box = places.glyphs.translated(p);
        if (!drawn.contains(box)) return false;
        const QRect px = QRectF(QPointF(box.topLeft() - drawn.topLeft()) * dpr, QSizeF(box.size()) * dpr).toRect() &
                         img.rect();
        for (int y = px.top(); y <= px.bottom(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = px.left(); x <= px.right(); ++x)
                if (ink(straight(line[x]))) return false;
        }
        return true;
    };
    // The place asked for first, then the steps from it.
    while (places.tried <= steps.size()) {
        const QPoint p = places.tried == 0 ? at : at + steps[places.tried - 1];
        ++places.tried;
        if (!clearOfTheDrawing(p)) continue;
        places.clear.push_back(p);
        if (clearOfOthers(p)) return keep(p);
    }
    return keep(at);
}

void CalculatorScreen::relabel(QLabel* l, const QString& words, QPointF at, bool hangs) {
    QWidget* parent = l->parentWidget();
    // New words mostly move the text. Its and its drawing's updates stay off
    // meanwhile, and the drawing repaints where the text stood and stands,
    // its texts with it. Else the words marked the text, which draws no
    // ground of its own, and the move marked both places in the window's
    // region to draw anew: the window's whole tree was walked for them, and
    // each text's place united with that region, on every key.
    const bool quiet = parent && l->text() != words && l->updatesEnabled() && l->isVisible() && parent->updatesEnabled();
    const QRect was = l->geometry();
    if (quiet) {
        l->setAttribute(Qt::WA_UpdatesDisabled, true);
        parent->setAttribute(Qt::WA_UpdatesDisabled, true);
    }
    // Placed here over its drawing, not by a layout: a new text would post
    // its parent a request to lay out on every key, for nothing.
    const bool unlaid = parent && !parent->layout() && !l->isHidden();
    if (unlaid) l->setAttribute(Qt::WA_WState_Hidden, true);
    l->setText(words);
    if (unlaid) l->setAttribute(Qt::WA_WState_Hidden, false);
    if (!parent) return;
    // The size adjustSize() would give, bounded as resizing bounds it.
    l->ensurePolished();
    QSize size = l->sizeHint();
    if (!size.isValid()) size = l->size();
    size = size.boundedTo(l->maximumSize()).expandedTo(l->minimumSize());
    const QPoint p = placeIn(parent->size(), at, size, hangs);
    const auto* pic = qobject_cast<const QLabel*>(parent);
    const QRect r(pic ? offTheDrawing(pic, l, p, size) : p, size);
    // Most keys leave most values where they were; setting the same geometry
    // again still costs. Set once it stands (made, sized and placed).
    if (r != l->geometry() || !l->testAttribute(Qt::WA_WState_Created) || !l->testAttribute(Qt::WA_Resized) ||
        !l->testAttribute(Qt::WA_Moved))
        l->setGeometry(r);
    if (quiet) {
        l->setAttribute(Qt::WA_UpdatesDisabled, false);
        parent->setAttribute(Qt::WA_UpdatesDisabled, false);
        ohm::PageKit::repaint(parent, QRegion(was) + l->geometry());
    }
}
