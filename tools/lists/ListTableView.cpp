#include "tools/lists/ListTableView.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QThreadPool>

#include <condition_variable>
#include <mutex>
#include <optional>

#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Resources.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/PlainLines.h"
#include "tools/lists/PinNames.h"

namespace lists {

namespace {
constexpr int kRowHeight = 44;
const QString kPicture = QStringLiteral("IMAGE");

QHash<QString, QImage>& cache() {
    static QHash<QString, QImage> c;
    return c;
}
// The bordered pictures are kept while a list is open (its rows repaint
// them as they scroll), and let go with the last one.
int openViews = 0;

QFont lineFont(double size, bool light) {
    QFont f(QStringLiteral("Nimbus Sans"));
    f.setPixelSize(int(size));
    f.setWeight(light ? QFont::Light : QFont::Normal);
    return f;
}

// Shrinks a line's font until the text fits, down to half its size; what
// still does not fit is elided. Measured and drawn from the font's glyphs
// and kept layouts: shaping each line three times took most of a cold opening's paint.
void drawFitted(QPainter& p, const QRect& r, const QString& text, QFont f) {
    const int full = f.pixelSize();
    bool fits = false;
    for (int s = full; s > full / 2; --s) {
        f.setPixelSize(s);
        if ((fits = ohm::textAdvance(text, f) <= r.width())) break;
    }
    p.setFont(f);
    ohm::drawPlainText(p, r, Qt::AlignCenter, fits ? text : QFontMetrics(f).elidedText(text, Qt::ElideRight, r.width()));
}

// The lists name pictures as ".jpg"; ours are drawn PNGs of the same base name.
// A package picture's pin names follow its name on a line of their own.
QString resourceName(const QString& name) {
    QString base = name.section(QLatin1Char('\n'), 0, 0);
    if (base.endsWith(".jpg", Qt::CaseInsensitive)) base.chop(4);
    return base;
}
}  // namespace

ListTableView::ListTableView(QWidget* parent) : QWidget(parent) {
    ++openViews;
    QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Preferred);
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
}

namespace {
QString pictureKey(const QString& name, bool dark, bool borderless) {
    return name + (dark ? "|d" : "|l") + (borderless ? "|b" : "");
}

// The picture as the table shows it: on white, in a rounded frame. Made in one
// image (filled, then framed, each a picture of its own, cost most of a list's
// first paint), and touching nothing shared but the resources' locked cache,
// so it can be made on another thread.
QImage composed(const QString& name, bool dark, bool borderless) {
    QImage img = ohm::Resources::image(resourceName(name));
    if (const QString pins = name.section(QLatin1Char('\n'), 1); !pins.isEmpty())
        img = withPinNames(img, pins.split(QLatin1Char(';')));
    if (img.isNull()) return {};
    img.setDevicePixelRatio(1);
    QImage out(img.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(out.rect()), 10, 10);
    QPainterPath corners;
    corners.addRect(QRectF(out.rect()));
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillPath(corners.subtracted(frame), Qt::black);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!borderless) {
        // The border lies inside the frame, so it is drawn twice as wide.
        p.setClipPath(frame);
        p.setPen(QPen(dark ? QColor(Qt::white) : QColor(Qt::black), 4));
        p.drawPath(frame);
    }
    return out;
}
}  // namespace

namespace {
// The pictures of the rows in view, composed on the resources' pool while the
// page lays out and paints its other parts. A paint that finds one being made
// waits for it rather than make it again, and makes one still queued itself;
// a job of a cache since let go keeps nothing.
struct ComposedAhead {
    enum class State { Queued, Making };
    std::mutex lock;
    std::condition_variable made;
    QHash<QString, QImage> done;
    QHash<QString, State> pending;
    int generation = 0;
};
ComposedAhead& composedAhead() {
    static auto* a = new ComposedAhead;  // never destroyed: a job may end during shut-down
    return *a;
}

void composeAhead(const QString& name, bool dark, bool borderless) {
    const QString key = pictureKey(name, dark, borderless);
    ComposedAhead& a = composedAhead();
    int generation;
    {
        std::lock_guard hold(a.lock);
        if (a.pending.contains(key) || a.done.contains(key)) return;
        a.pending.insert(key, ComposedAhead::State::Queued);
        generation = a.generation;
    }
    ohm::Resources::aheadPool().start([key, name, dark, borderless, generation] {
        ComposedAhead& a = composedAhead();
        {
            std::lock_guard hold(a.lock);
            auto it = a.pending.find(key);
            if (it == a.pending.end() || *it != ComposedAhead::State::Queued) return;  // taken by a paint
            *it = ComposedAhead::State::Making;
        }
        const QImage img = composed(name, dark, borderless);
        std::lock_guard hold(a.lock);
        a.pending.remove(key);
        if (generation == a.generation) a.done.insert(key, img);
        a.made.notify_all();
    });
}

// The picture made ahead, waited for while it is being made; none when it
// was not asked for ahead or is still queued (then this thread makes it).
std::optional<QImage> takeComposedAhead(const QString& key) {
    ComposedAhead& a = composedAhead();
    std::unique_lock hold(a.lock);
    if (auto it = a.pending.find(key); it != a.pending.end() && *it == ComposedAhead::State::Queued) {
        a.pending.erase(it);
        return std::nullopt;
    }
    a.made.wait(hold, [&] { return !a.pending.contains(key); });
    auto d = a.done.find(key);
    if (d == a.done.end()) return std::nullopt;
    const QImage img = *d;
    a.done.erase(d);
    return img;
}
}  // namespace

QImage ListTableView::shownPicture(const QString& name, bool dark, bool borderless) {
    if (name.isEmpty()) return {};
    const QString key = pictureKey(name, dark, borderless);
    auto it = cache().find(key);
    if (it != cache().end()) return *it;
    const std::optional<QImage> ahead = takeComposedAhead(key);
    const QImage img = ahead ? *ahead : composed(name, dark, borderless);
    cache().insert(key, img);
    return img;
}

ListTableView::~ListTableView() {
    if (--openViews == 0) clearPictureCache();
}

void ListTableView::clearPictureCache() {
    cache().clear();
    ComposedAhead& a = composedAhead();
    std::lock_guard hold(a.lock);
    a.done.clear();
    ++a.generation;
}

void ListTableView::setRows(const QStringList& headers, const QStringList& values, bool borderless) {
    headers_ = headers;
    values_ = values;
    while (values_.size() < headers_.size()) values_ << QString();
    borderless_ = borderless;
    dark_ = ohm::AppState::useDarkMode();
    // Rows are laid out from the pictures' sizes; a picture is decoded when
    // its row is first painted or asked for, not for rows out of view.
    pictures_.assign(size_t(headers_.size()), QImage());
    sizes_.assign(size_t(headers_.size()), QSize());
    // The pictures of the rows in view are made beside the page's layout
    // and first paint, which find them made or wait for them; each is asked
    // for as its size is read, before the sizes of the rows below it.
    // Not yet shown, the table is taken as wide as the nearest shown widget
    // it stands in (at most that wide, its pictures at most that tall): at
    // the width it was given before its layout, every picture of a list
    // counted as in view.
    int w = width() > 0 ? width() : 320;
    if (!isVisible())
        for (const QWidget* p = parentWidget(); p; p = p->parentWidget())
            if (p->isVisible() && p->width() > 0) {
                w = p->width();
                break;
            }
    const int shown = window() ? window()->height() : 1080;
    for (int i = 0, y = 0; i < headers_.size(); ++i) {
        if (headers_[i] != kPicture || values_[i].isEmpty()) {
            y += kRowHeight;
            continue;
        }
        const bool pinned = values_[i].contains(QLatin1Char('\n'));
        const QSize img = pinned ? shownPicture(values_[i], dark_, borderless_).size() : ohm::Resources::imageSize(resourceName(values_[i]));
        sizes_[size_t(i)] = img;
        const bool inView = y < shown;
        y += img.isEmpty() ? kRowHeight : int(std::lround(img.height() * (w * 0.5) / img.width() + 20));
        if (inView && !img.isEmpty() && !pinned && !cache().contains(pictureKey(values_[i], dark_, borderless_)))
            composeAhead(values_[i], dark_, borderless_);
    }
    updateGeometry();
    setMinimumHeight(heightForWidth(width()));
    update();
}

int ListTableView::rowHeight(int row) const {
    if (row < 0 || row >= numberOfRows()) return 0;
    const QSize& img = sizes_[size_t(row)];
    if (img.isEmpty()) return kRowHeight;
    return int(std::lround(img.height() * (width() * 0.5) / img.width() + 20));
}

int ListTableView::rowTop(int row) const {
    int y = 0;
    for (int i = 0; i < row; ++i) y += rowHeight(i);
    return y;
}

QRect ListTableView::pictureRect(int row) const {
    if (row < 0 || row >= numberOfRows()) return {};
    const QSize& img = sizes_[size_t(row)];
    if (img.isEmpty()) return {};
    const double w = width() * 0.5;
    return QRect(int(std::lround(width() * 0.25)), rowTop(row) + 10, int(std::lround(w)),
                 int(std::lround(img.height() * w / img.width())));
}

QImage ListTableView::picture(int row) const {
    if (row < 0 || row >= numberOfRows() || sizes_[size_t(row)].isEmpty()) return {};
    QImage& img = pictures_[size_t(row)];
    if (img.isNull()) img = shownPicture(values_[row], dark_, borderless_);
    return img;
}

int ListTableView::heightForWidth(int w) const {
    int h = 0;
    for (int i = 0; i < numberOfRows(); ++i) {
        const QSize& img = sizes_[size_t(i)];
        h += img.isEmpty() ? kRowHeight : int(std::lround(img.height() * (w * 0.5) / img.width() + 20));
    }
    return h;
}

QSize ListTableView::sizeHint() const { return {320, heightForWidth(width() > 0 ? width() : 320)}; }

void ListTableView::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const int h = heightForWidth(width());
    if (minimumHeight() != h) setMinimumHeight(h);
}

void ListTableView::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const bool dark = ohm::AppState::useDarkMode(), pad = ohm::DeviceProfile::current().isPad();
    const QColor text = dark ? Qt::white : Qt::black;
    QColor rule = dark ? QColor(Qt::lightGray) : QColor(Qt::darkGray);
    rule.setAlphaF(0.5);
    const int W = width();
    int y = 0;
    for (int i = 0; i < numberOfRows(); ++i) {
        const int h = rowHeight(i);
        if (y > e->rect().bottom()) break;
        if (y + h >= e->rect().top()) {
            if (headers_[i] == kPicture) {
                const QImage img = picture(i);
                if (!img.isNull()) p.drawImage(pictureRect(i), img);
            } else {
                p.setPen(text);
                drawFitted(p, QRect(5, y, W - 5, 22), headers_[i], lineFont(pad ? 15 : 13, false));
                drawFitted(p, QRect(15, y + 22, W - 20, 20), values_[i], lineFont(pad ? 16 : 14, true));
                p.setPen(Qt::NoPen);
                p.setBrush(rule);
                p.drawRoundedRect(QRectF(20, y + 42, W - 40, 1), 0.5, 0.5);
            }
        }
        y += h;
    }
}

void ListTableView::mousePressEvent(QMouseEvent* e) {
    for (int i = 0; i < numberOfRows(); ++i)
        if (pictureRect(i).contains(e->position().toPoint())) {
            emit pictureTapped(picture(i));
            return;
        }
    QWidget::mousePressEvent(e);
}

}  // namespace lists
