#include "app/library/SearchListView.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include <QAbstractListModel>
#include <QApplication>
#include <QColorSpace>
#include <QFont>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPaintEngine>
#include <QPointer>
#include <QPainter>
#include <QProxyStyle>
#include <QRegion>
#include <QScrollBar>
#include <QStaticText>
#include <QStyleFactory>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "platform/ui/RichTextView.h"

namespace ohm::library {

// Rows as entry indexes over the index's texts: a new filter only swaps a
// vector, whatever the number of rows.
class SearchRowModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    const SearchIndex* source = nullptr;
    std::vector<int> rows;       // entry, or -1 - section for a heading
    bool results = false;

    void show(std::vector<int> r, bool asResults) {
        beginResetModel();
        rows = std::move(r);
        results = asResults;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows.size()); }
    QVariant data(const QModelIndex& i, int role) const override {
        if (!source || !i.isValid() || i.row() >= int(rows.size())) return {};
        const int r = rows[size_t(i.row())];
        if (role == Qt::DisplayRole) {
            if (r >= 0) return source->entry(r).text;
            return source->sections()[size_t(-1 - r)].title;
        }
        if (role == Qt::FontRole && r < 0) {
            QFont f = RichTextView::fontFor("HelveticaNeue-Bold", 13);
            return f;
        }
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        if (!i.isValid() || i.row() >= int(rows.size())) return Qt::NoItemFlags;
        return rows[size_t(i.row())] >= 0 ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled;
    }
};

namespace {

// Where the painter puts a rectangle when it only shifts by whole pixels and draws plainly.
std::optional<QPoint> plainShift(const QPainter* p) {
    const QTransform t = p->deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != int(t.dx()) || t.dy() != int(t.dy()) || p->opacity() != 1 ||
        p->compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    return QPoint(int(t.dx()), int(t.dy()));
}

// The 32-bit image a raster painter draws on, when it draws on one straight.
const QImage* rasterTarget(const QPainter* p) {
    QPaintEngine* e = p->paintEngine();
    if (!e || e->type() != QPaintEngine::Raster || !e->paintDevice() || e->paintDevice()->devType() != QInternal::Image)
        return nullptr;
    const auto* image = static_cast<const QImage*>(e->paintDevice());
    return image->depth() == 32 ? image : nullptr;
}

// What of the device rectangle the painter can still change.
QRect reachable(const QPainter* p, QRect r, QPoint shift, const QImage& target) {
    r &= target.rect();
    const QRegion& system = p->paintEngine()->systemClip();
    if (!system.isEmpty()) r &= system.boundingRect();
    if (p->hasClipping()) r &= p->clipBoundingRect().toAlignedRect().translated(shift);
    return r;
}

// Whether every pixel of r is the same, and which.
bool oneColour(const QImage& image, const QRect& r, quint32* pixel) {
    const uchar* first = image.constScanLine(r.top()) + r.left() * 4;
    const size_t bytes = size_t(r.width()) * 4;
    // Each pixel against the next: all equal exactly when the line equals itself one pixel on.
    if (std::memcmp(first, first + 4, bytes - 4) != 0) return false;
    for (int y = r.top() + 1; y <= r.bottom(); ++y)
        if (std::memcmp(image.constScanLine(y) + r.left() * 4, first, bytes) != 0) return false;
    std::memcpy(pixel, first, 4);
    return true;
}

}  // namespace

// Draws a row as the style does, its text from a copy laid out once per
// text, width and font: a keystroke repaints every row in sight, and laying
// their texts out again took most of its time. Over one colour a row is
// kept as the pixels it drew, so the next paint of it is one copy instead of
// the style's panel and the text's glyphs blended anew.
class SearchRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        if (!drawKept(p, opt)) drawRow(p, std::move(opt));
    }
    // Every kept row goes: a new look, or the other direction.
    void forget() const {
        kept_.clear();
        keptBytes_ = 0;
    }

private:
    void drawRow(QPainter* p, QStyleOptionViewItem opt) const {
        const QWidget* w = opt.widget;
        QStyle* style = w ? w->style() : QApplication::style();
        // The style shades the focus frame over the text: the focused row it draws whole.
        if (opt.state & QStyle::State_HasFocus) {
            style->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
            return;
        }
        const QString text = opt.text;
        // Placed without the text: beside no picture and no check box the
        // text's room does not depend on the text, and measuring it there
        // laid the text out again.
        if (!(opt.features & (QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator)))
            opt.text.clear();
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, w);
        opt.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
        if (text.isEmpty()) return;
        QPalette::ColorGroup cg = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (cg == QPalette::Normal && !(opt.state & QStyle::State_Active)) cg = QPalette::Inactive;
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
        const QRect r = textRect.adjusted(margin, 0, -margin, 0);
        const QStaticText& shown = laidOut(text, opt.font, r.width(), opt.textElideMode);
        const QSizeF size = shown.size();
        const QRect at = QStyle::alignedRect(opt.direction, QStyle::visualAlignment(opt.direction, opt.displayAlignment),
                                             size.toSize(), r);
        p->save();
        p->setPen(opt.palette.color(cg, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        p->setFont(opt.font);
        p->setClipRect(textRect, Qt::IntersectClip);
        p->drawStaticText(at.topLeft(), shown);
        p->restore();
    }

    // By font and width: headings have a font of their own, and the list
    // narrows and widens as its scroll bar comes and goes.
    const QStaticText& laidOut(const QString& text, const QFont& font, int width, Qt::TextElideMode elide) const {
        auto slot = std::find_if(slots_.begin(), slots_.end(),
                                 [&](const Slot& s) { return s.width == width && s.font == font; });
        if (slot == slots_.end()) slot = slots_.insert(slots_.end(), Slot{font, width, {}});
        auto it = slot->texts.find(text);
        if (it == slot->texts.end()) {
            QStaticText t(QFontMetrics(font).elidedText(text, elide, width));
            t.setTextFormat(Qt::PlainText);
            t.prepare(QTransform(), font);
            it = slot->texts.insert(text, t);
        }
        return *it;
    }
    struct Slot {
        QFont font;
        int width;
        QHash<QString, QStaticText> texts;
    };
    mutable std::vector<Slot> slots_;

    // What every kept row was drawn with; when it changes they all go.
    // A style sheet gives every list a style object of its own: such a style
    // stands by the sheets that make it, so that a list opened again keeps
    // the rows the last one drew.
    struct Look {
        QPalette palette;
        const QStyle* style = nullptr;  // null: a style sheet's, told by `sheets`
        QString sheets;
        QImage::Format format = QImage::Format_Invalid;
        QPainter::RenderHints hints;
        int dpiX = 0, dpiY = 0;
        bool operator==(const Look& o) const {
            return style == o.style && format == o.format && hints == o.hints && dpiX == o.dpiX && dpiY == o.dpiY &&
                   sheets == o.sheets && (palette.isCopyOf(o.palette) || palette == o.palette);
        }
    };
    Look lookOf(const QStyleOptionViewItem& opt) const {
        Look l;
        const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        if (!style->inherits("QStyleSheetStyle")) {
            l.style = style;
            return l;
        }
        // Gathered once per list and style change: every row of every paint asks.
        if (sheetsOf_ != opt.widget || sheetsOf_ == nullptr) {
            sheets_ = QApplication::style()->name() + u'\n' + qApp->styleSheet();
            for (const QWidget* w = opt.widget; w; w = w->parentWidget()) sheets_ += u'\n' + w->styleSheet();
            sheetsOf_ = opt.widget;
        }
        l.sheets = sheets_;
        return l;
    }

public:
    void sheetsChanged() const { sheetsOf_ = nullptr; }

private:
    mutable const QWidget* sheetsOf_ = nullptr;
    mutable QString sheets_;
    struct Key {
        QString text;
        QFont font;
        QSize size;
        QStyle::State state;
        quint32 under;  // the one colour the row was drawn over
        int features, elide, alignment, direction, position;
        bool decorationSelected;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& k, size_t seed) {
        return qHashMulti(seed, k.text, k.size.width(), k.size.height(), uint(k.state), k.under);
    }
    struct Kept {
        QImage picture;  // only the pixels the row changed
        QPoint at;       // where in the row they go
        bool opaque = false;
        quint64 used = 0;
    };

    bool drawKept(QPainter* p, const QStyleOptionViewItem& opt) const {
        const QImage* target = rasterTarget(p);
        const auto shift = plainShift(p);
        // The focus frame's shading is a gradient, which a shift of the row can change by a shade.
        if (!target || !shift || opt.rect.isEmpty() || opt.state & QStyle::State_HasFocus ||
            opt.features & (QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator) ||
            opt.backgroundBrush.style() != Qt::NoBrush)
            return false;
        // Only over one colour can the pixels drawn before stand for the row.
        const QRect seen = reachable(p, opt.rect.translated(*shift), *shift, *target);
        quint32 under = 0;
        if (seen.isEmpty() || !oneColour(*target, seen, &under)) return false;
        const QPaintDevice* device = p->device();
        Look look = lookOf(opt);
        look.palette = opt.palette;
        look.format = target->format();
        look.hints = p->renderHints();
        look.dpiX = device->logicalDpiX();
        look.dpiY = device->logicalDpiY();
        if (!(look == look_)) {
            forget();
            look_ = look;
        }
        const Key key{opt.text,          opt.font,          opt.rect.size(),       opt.state,
                      under,             int(opt.features), int(opt.textElideMode), int(opt.displayAlignment),
                      int(opt.direction), int(opt.viewItemPosition), opt.showDecorationSelected};
        auto it = kept_.find(key);
        if (it == kept_.end()) {
            std::optional<Kept> drawn = drawOver(p, opt, *target, under);
            if (!drawn) return false;
            keep(key, std::move(*drawn));
            it = kept_.find(key);
        }
        it->used = ++uses_;
        if (it->picture.isNull()) return true;
        const QPoint at = opt.rect.topLeft() + it->at;
        if (it->opaque) {
            p->drawImage(at, it->picture);
        } else {
            p->save();
            p->setCompositionMode(QPainter::CompositionMode_Source);
            p->drawImage(at, it->picture);
            p->restore();
        }
        return true;
    }

    // The row drawn over its one colour, cut to the pixels it changed.
    std::optional<Kept> drawOver(const QPainter* like, const QStyleOptionViewItem& opt, const QImage& target,
                                 quint32 under) const {
        QImage row(opt.rect.size(), target.format());
        const QPaintDevice* device = like->device();
        row.setDotsPerMeterX(qRound(device->logicalDpiX() / 0.0254));
        row.setDotsPerMeterY(qRound(device->logicalDpiY() / 0.0254));
        if (row.logicalDpiX() != device->logicalDpiX() || row.logicalDpiY() != device->logicalDpiY()) return std::nullopt;
        row.setColorSpace(target.colorSpace());
        for (int y = 0; y < row.height(); ++y) {
            auto* line = reinterpret_cast<quint32*>(row.scanLine(y));
            std::fill(line, line + row.width(), under);
        }
        {
            QPainter q(&row);
            q.setRenderHints(like->renderHints());
            q.setFont(like->font());
            q.setPen(like->pen());
            q.setBrush(like->brush());
            q.setLayoutDirection(like->layoutDirection());
            q.translate(-opt.rect.topLeft());
            drawRow(&q, opt);
        }
        int left = row.width(), right = -1, top = row.height(), bottom = -1;
        for (int y = 0; y < row.height(); ++y) {
            const auto* line = reinterpret_cast<const quint32*>(row.constScanLine(y));
            int a = 0, b = row.width() - 1;
            while (a <= b && line[a] == under) ++a;
            if (a > b) continue;
            while (line[b] == under) --b;
            left = std::min(left, a), right = std::max(right, b), top = std::min(top, y), bottom = y;
        }
        Kept k;
        if (right < 0) return k;
        const QRect changed(QPoint(left, top), QPoint(right, bottom));
        k.picture = row.copy(changed);
        k.at = changed.topLeft();
        k.opaque = !k.picture.hasAlphaChannel();
        for (int y = 0; k.picture.hasAlphaChannel() && y < k.picture.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(k.picture.constScanLine(y));
            k.opaque = std::all_of(line, line + k.picture.width(), [](QRgb c) { return qAlpha(c) == 255; });
            if (!k.opaque) break;
        }
        return k;
    }

    // About two screens of rows in either look; the least used go first.
    static constexpr qsizetype kBudget = 3 << 20;
    void keep(const Key& key, Kept k) const {
        const qsizetype bytes = k.picture.sizeInBytes() + 256;
        if (keptBytes_ + bytes > kBudget && !kept_.isEmpty()) {
            std::vector<quint64> uses;
            for (const Kept& e : kept_) uses.push_back(e.used);
            std::sort(uses.begin(), uses.end());
            const quint64 oldest = uses[uses.size() / 2];  // the older half goes
            for (auto it = kept_.begin(); it != kept_.end();) {
                if (it->used <= oldest) {
                    keptBytes_ -= it->picture.sizeInBytes() + 256;
                    it = kept_.erase(it);
                } else {
                    ++it;
                }
            }
        }
        keptBytes_ += bytes;
        kept_.insert(key, std::move(k));
    }

    // Kept for every list: a list opened again copies the rows the one
    // before drew instead of drawing each anew.
    struct Shared {
        Look look;
        QHash<Key, Kept> kept;
        qsizetype bytes = 0;
        quint64 uses = 0;
    };
    static Shared& shared() {
        static Shared s;
        return s;
    }
    Look& look_ = shared().look;
    QHash<Key, Kept>& kept_ = shared().kept;
    qsizetype& keptBytes_ = shared().bytes;
    quint64& uses_ = shared().uses;
};

// The field's panel, the list's frame and its scroll bar from what the style
// drew before: a keystroke repaints the field whole, and the list's frame and
// scroll bar whenever the scroll bar comes or goes, and the style strokes them
// pixel by pixel (half of a keystroke); the scroll bar's long lines it hands
// to its threads, and waiting for them was most of a keystroke's time.
// Whatever the copies cannot stand for exactly (another painter, a field
// partly painted) the style draws anew.
class KeptFrameStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const override {
        const bool kept = pe == PE_PanelLineEdit ? drawPanel(opt, p, w) : pe == PE_Frame ? drawFrame(opt, p, w) : false;
        if (!kept) QProxyStyle::drawPrimitive(pe, opt, p, w);
    }
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* w) const override {
        if (cc != CC_ScrollBar || !drawScrollBar(opt, p, w)) QProxyStyle::drawComplexControl(cc, opt, p, w);
    }

private:
    // A scroll bar as the style drew it in the same place over the same
    // pixels: drawn there, not beside, its shading cannot move by a shade.
    struct BarKey {
        QStyle::State state;
        Qt::LayoutDirection direction;
        QPalette palette;
        QRect at;  // on the device
        int minimum, maximum, position, value, singleStep, pageStep, orientation, subControls, active;
        bool upsideDown;
        QPainter::RenderHints hints;
        QImage::Format format;
        bool operator==(const BarKey&) const = default;
    };
    struct Bar {
        BarKey key;
        QImage under, drawn;
        quint64 used = 0;
    };
    bool drawScrollBar(const QStyleOptionComplex* opt, QPainter* p, const QWidget* w) const {
        const auto* s = qstyleoption_cast<const QStyleOptionSlider*>(opt);
        const QImage* target = rasterTarget(p);
        const auto shift = plainShift(p);
        if (!s || !target || !shift) return false;
        const QRect at = opt->rect.translated(*shift);
        if (at.isEmpty() || reachable(p, at, *shift, *target) != at) return false;
        const BarKey key{s->state,       s->direction,  s->palette,        at,           s->minimum,
                         s->maximum,     s->sliderPosition, s->sliderValue, s->singleStep, s->pageStep,
                         int(s->orientation), int(s->subControls), int(s->activeSubControls), s->upsideDown,
                         p->renderHints(), target->format()};
        const auto same = [&](const Bar& b) {
            if (!(b.key == key)) return false;
            for (int y = 0; y < at.height(); ++y)
                if (std::memcmp(target->constScanLine(at.top() + y) + at.left() * 4, b.under.constScanLine(y),
                                size_t(at.width()) * 4) != 0)
                    return false;
            return true;
        };
        auto it = std::find_if(bars_.begin(), bars_.end(), same);
        if (it == bars_.end()) {
            QImage under = target->copy(at);
            QProxyStyle::drawComplexControl(CC_ScrollBar, opt, p, w);
            // Room for the few lengths one list's results give its bar.
            if (bars_.size() >= 8)
                bars_.erase(std::min_element(bars_.begin(), bars_.end(),
                                             [](const Bar& a, const Bar& b) { return a.used < b.used; }));
            bars_.push_back({key, std::move(under), target->copy(at), ++uses_});
            return true;
        }
        it->used = ++uses_;
        p->save();
        p->setCompositionMode(QPainter::CompositionMode_Source);
        p->drawImage(opt->rect.topLeft(), it->drawn);
        p->restore();
        return true;
    }
    mutable std::vector<Bar> bars_;
    mutable quint64 uses_ = 0;

    struct Key {
        QStyle::State state;
        Qt::LayoutDirection direction;
        QPalette palette;  // by its colours: a style sheet hands the style a new copy each time
        QSize size;
        int lineWidth, midLineWidth, features, shape;
        bool operator==(const Key&) const = default;
    };
    static Key keyOf(const QStyleOption* opt) {
        const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(opt);
        return {opt->state, opt->direction, opt->palette, opt->rect.size(),
                f ? f->lineWidth : -1, f ? f->midLineWidth : -1, f ? int(f->features) : -1, f ? int(f->frameShape) : -1};
    }
    void drawBase(PrimitiveElement pe, const QStyleOption* opt, QImage& on, const QPainter* like, const QWidget* w) const {
        QPainter q(&on);
        q.setRenderHints(like->renderHints());
        q.translate(-opt->rect.topLeft());
        QProxyStyle::drawPrimitive(pe, opt, &q, w);
    }

    // The panel is shaded at its rounded corners, so its copy is of the panel
    // drawn over the pixels under it, and stands where those are the same.
    bool drawPanel(const QStyleOption* opt, QPainter* p, const QWidget* w) const {
        const QImage* image = rasterTarget(p);
        const auto shift = plainShift(p);
        if (!image || !shift) return false;
        const QImage& target = *image;
        const QRect at = opt->rect.translated(*shift);
        // Only a whole panel: a cursor's blink paints a sliver over the field drawn before.
        if (reachable(p, at, *shift, target) != at) return false;
        const Key key = keyOf(opt);
        bool same = !panelDrawn_.isNull() && key == panelKey_ && underPanel_.format() == target.format();
        for (int y = 0; same && y < at.height(); ++y)
            same = std::memcmp(target.constScanLine(at.top() + y) + at.left() * 4, underPanel_.constScanLine(y),
                               size_t(at.width()) * 4) == 0;
        if (!same) {
            underPanel_ = target.copy(at);
            panelDrawn_ = underPanel_.copy();
            drawBase(PE_PanelLineEdit, opt, panelDrawn_, p, w);
            panelKey_ = key;
        }
        p->save();
        p->setCompositionMode(QPainter::CompositionMode_Source);
        p->drawImage(opt->rect.topLeft(), panelDrawn_);
        p->restore();
        return true;
    }

    // The frame is lines of whole, opaque pixels: kept as the rectangles they
    // cover, found by drawing it over two backgrounds. Any pixel that differs
    // between the two (a shaded or see-through one) leaves it to the style.
    bool drawFrame(const QStyleOption* opt, QPainter* p, const QWidget* w) const {
        if (!plainShift(p) || opt->rect.isEmpty()) return false;
        const Key key = keyOf(opt);
        if (!frameKept_ || key != frameKey_) {
            frameKey_ = key;
            frameKept_ = true;
            framePieces_ = piecesOf(opt, p, w);
        }
        if (!framePieces_) return false;
        const Straight straight = straightInto(p);
        for (const auto& [piece, c] : *framePieces_) {
            const QRect r = piece.translated(opt->rect.topLeft());
            if (straight.write(r, c)) continue;
            // In bands of fewer than 96 rows: Qt hands a taller fill to its threads
            // in slices, and for a line one pixel wide the handing over is all the work.
            for (int y = r.top(); y <= r.bottom(); y += 64)
                p->fillRect(QRect(r.left(), y, r.width(), std::min(64, r.bottom() + 1 - y)), QColor::fromRgba(c));
        }
        return true;
    }

    // An opaque rectangle written into the painter's image itself where the
    // painter would fill every one of its pixels: it fills a line at a time,
    // and for a line one pixel wide the call per line is all the work.
    struct Straight {
        uchar* bits = nullptr;
        qsizetype perLine = 0;
        QPoint shift;
        QRegion reach;
        bool write(const QRect& r, QRgb c) const {
            const QRect at = r.translated(shift);
            if (!bits || !QRegion(at).subtracted(reach).isEmpty()) return false;
            for (int y = at.top(); y <= at.bottom(); ++y)
                std::fill_n(reinterpret_cast<quint32*>(bits + y * perLine) + at.left(), at.width(), quint32(c));
            return true;
        }
    };
    static Straight straightInto(const QPainter* p) {
        const QImage* target = rasterTarget(p);
        const auto shift = plainShift(p);
        // Formats where an opaque colour is its own pixel; a shared image is not the painter's alone.
        if (!target || !shift || !target->isDetached() ||
            (target->format() != QImage::Format_RGB32 && target->format() != QImage::Format_ARGB32 &&
             target->format() != QImage::Format_ARGB32_Premultiplied))
            return {};
        QRegion reach(target->rect());
        const QRegion& system = p->paintEngine()->systemClip();
        if (!system.isEmpty()) reach &= system;
        if (p->hasClipping()) reach &= p->clipRegion().translated(*shift);
        return {const_cast<uchar*>(target->constBits()), target->bytesPerLine(), *shift, reach};
    }
    std::optional<std::vector<std::pair<QRect, QRgb>>> piecesOf(const QStyleOption* opt, const QPainter* p,
                                                               const QWidget* w) const {
        const QRgb other = qRgb(255, 0, 255);
        QImage clear(opt->rect.size(), QImage::Format_ARGB32_Premultiplied), over(clear.size(), clear.format());
        clear.fill(0);
        over.fill(other);
        drawBase(PE_Frame, opt, clear, p, w);
        drawBase(PE_Frame, opt, over, p, w);
        std::vector<std::pair<QRect, QRgb>> pieces;
        std::vector<size_t> open, still;  // pieces reaching the row above, left to right
        for (int y = 0; y < clear.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(clear.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(over.constScanLine(y));
            still.clear();
            size_t o = 0;
            for (int x = 0; x < clear.width();) {
                if (a[x] == 0 && b[x] == other) { ++x; continue; }
                if (a[x] != b[x] || qAlpha(a[x]) != 255) return std::nullopt;
                int end = x + 1;
                while (end < clear.width() && a[end] == a[x] && b[end] == a[x]) ++end;
                // A run as wide as one in the row above, of its colour, makes that one taller.
                while (o < open.size() && pieces[open[o]].first.left() < x) ++o;
                if (o < open.size() && pieces[open[o]].first.left() == x && pieces[open[o]].first.right() == end - 1 &&
                    pieces[open[o]].second == a[x]) {
                    pieces[open[o]].first.setBottom(y);
                    still.push_back(open[o++]);
                } else {
                    pieces.emplace_back(QRect(x, y, end - x, 1), a[x]);
                    still.push_back(pieces.size() - 1);
                }
                x = end;
            }
            open.swap(still);
        }
        return pieces;
    }

    mutable Key panelKey_{}, frameKey_{};
    mutable QImage underPanel_, panelDrawn_;  // the pixels under the panel, and the panel drawn over them
    mutable bool frameKept_ = false;
    mutable std::optional<std::vector<std::pair<QRect, QRgb>>> framePieces_;
};

SearchListView::SearchListView(QWidget* parent) : QWidget(parent) {
    field_ = new QLineEdit(this);
    field_->setClearButtonEnabled(true);
    list_ = new QListView(this);
    model_ = new SearchRowModel(this);
    list_->setModel(model_);
    rows_ = new SearchRowDelegate(list_);
    list_->setItemDelegate(rows_);
    list_->setUniformItemSizes(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // One for every list, so that what it keeps outlives a list closed and
    // opened again; it lives as long as the application.
    static QPointer<KeptFrameStyle> shared;
    if (!shared || shared->baseStyle()->name() != QApplication::style()->name()) {
        shared = new KeptFrameStyle(QStyleFactory::create(QApplication::style()->name()));
        shared->setParent(qApp);
    }
    KeptFrameStyle* frames = shared;
    field_->setStyle(frames);
    list_->setStyle(frames);
    list_->verticalScrollBar()->setStyle(frames);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    l->addWidget(field_);
    l->addWidget(list_, 1);
    field_->installEventFilter(this);
    list_->installEventFilter(this);
    connect(field_, &QLineEdit::textChanged, this, [this](const QString& t) {
        refilter();
        if (textChanged) textChanged(t);
    });
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& i) { pickRow(i.row()); });
    connect(list_, &QListView::activated, this, [this](const QModelIndex& i) { pickRow(i.row()); });
}

SearchListView::~SearchListView() = default;

void SearchListView::setIndex(const SearchIndex* index) {
    index_ = index;
    lastText_.clear();
    lastRows_.clear();
    model_->source = index;
    refilter();
}

void SearchListView::setPlaceholder(const QString& t) { field_->setPlaceholderText(t); }

void SearchListView::setText(const QString& t) {
    if (field_->text() == t) refilter();
    else field_->setText(t);
}

QString SearchListView::text() const { return field_->text(); }

void SearchListView::setLook(bool dark, int fontSize) {
    QFont f = RichTextView::fontFor("HelveticaNeue-Light", fontSize);
    list_->setFont(f);
    field_->setFont(f);
    const QString fg = dark ? "white" : "black", bg = dark ? "black" : "white";
    list_->setStyleSheet(QStringLiteral("QListView { color: %1; background: %2; }").arg(fg, bg));
    dark_ = dark;
    updateNoResults();
}

void SearchListView::refilter() {
    std::vector<int> rows;
    const QString t = field_->text();
    if (!index_) {
        model_->show({}, false);
        return;
    }
    if (t.isEmpty()) {
        const auto& sections = index_->sections();
        rows.reserve(size_t(index_->size()) + sections.size());
        for (size_t s = 0; s < sections.size(); ++s) {
            rows.push_back(-1 - int(s));
            rows.insert(rows.end(), sections[s].rows.begin(), sections[s].rows.end());
        }
        model_->show(std::move(rows), false);
        lastText_.clear();
        lastRows_.clear();
    } else {
        const QString folded = t.toCaseFolded();
        const bool narrower = index_->narrowsAsTyped() && !lastText_.isEmpty() && folded.startsWith(lastText_);
        std::vector<int> rows2 = narrower ? index_->filter(t, lastRows_) : index_->filter(t);
        lastText_ = folded;
        lastRows_ = rows2;
        model_->show(std::move(rows2), true);
    }
    updateNoResults();
}

void SearchListView::setNoResultsText(const QString& text) {
    if (!noResults_) {
        noResults_ = new QLabel(list_->viewport());
        noResults_->setObjectName("noResults");
        noResults_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        noResults_->setWordWrap(true);
        noResults_->setAttribute(Qt::WA_TransparentForMouseEvents);
        list_->viewport()->installEventFilter(this);
    }
    noResults_->setText(text);
    updateNoResults();
}

bool SearchListView::showingNoResults() const { return noResults_ && !noResults_->isHidden(); }

void SearchListView::updateNoResults() {
    if (!noResults_) return;
    const bool none = model_->results && model_->rows.empty() && !noResults_->text().isEmpty();
    // In the list's own text colour, a line below its top.
    const QString sheet = QStringLiteral("color: %1; background: transparent;").arg(dark_ ? "white" : "black");
    if (noResults_->styleSheet() != sheet) noResults_->setStyleSheet(sheet);
    if (noResults_->font() != list_->font()) noResults_->setFont(list_->font());
    const QWidget* v = list_->viewport();
    const int h = noResults_->heightForWidth(std::max(1, v->width() - 24));
    noResults_->setGeometry(12, 16, std::max(1, v->width() - 24), std::max(h, noResults_->sizeHint().height()));
    noResults_->setVisible(none);
}

int SearchListView::rowCount() const { return int(model_->rows.size()); }
int SearchListView::entryAt(int row) const {
    return row >= 0 && row < rowCount() ? std::max(-1, model_->rows[size_t(row)]) : -1;
}
QString SearchListView::textAt(int row) const { return model_->data(model_->index(row), Qt::DisplayRole).toString(); }
int SearchListView::currentRow() const { return list_->currentIndex().isValid() ? list_->currentIndex().row() : -1; }
bool SearchListView::showingResults() const { return model_->results; }

void SearchListView::pickRow(int row) {
    const int e = entryAt(row);
    if (e >= 0 && picked) picked(e);
}

void SearchListView::moveSelection(int step) {
    const int n = rowCount();
    if (n == 0) return;
    int r = currentRow();
    for (int k = 0; k < n; ++k) {
        r = r < 0 ? (step > 0 ? 0 : n - 1) : r + step;
        if (r < 0 || r >= n) return;
        if (entryAt(r) >= 0) break;
    }
    if (entryAt(r) < 0) return;
    list_->setCurrentIndex(model_->index(r));
    list_->scrollTo(model_->index(r));
}

bool SearchListView::eventFilter(QObject* o, QEvent* e) {
    if (noResults_ && o == list_->viewport() && e->type() == QEvent::Resize) updateNoResults();
    // A new style, palette or font makes a new look or key; the direction
    // is in the key too, but the kept rows of the other one are of no use.
    if (o == list_ && e->type() == QEvent::LayoutDirectionChange) rows_->forget();
    if (o == list_ && e->type() == QEvent::StyleChange) rows_->sheetsChanged();
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        switch (k->key()) {
        case Qt::Key_Down: moveSelection(1); return true;
        case Qt::Key_Up: moveSelection(-1); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            pickRow(currentRow() >= 0 ? currentRow() : (showingResults() ? 0 : -1));
            return true;
        default: break;
        }
        if (o == list_ && !k->text().isEmpty() && k->text().at(0).isPrint()) {
            // Typing over the list goes on in the field.
            field_->setFocus();
            field_->insert(k->text());
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace ohm::library
