#include "app/shell/MainScreenParts.h"

#include <QCache>
#include <QCoreApplication>
#include <QHash>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMutex>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QThreadPool>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QWheelEvent>


#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/hosts/ToolCatalog.h"
#include "app/shell/ShellLook.h"
#include "core/keyboards/InvertImage.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/Resources.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/ui/PictureAhead.h"
#include "platform/ui/StartPictures.h"
#include "platform/ui/RichTextView.h"

namespace ohm {

PagedArea::PagedArea(QWidget* parent) : QScrollArea(parent), content_(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(false);
    setProperty("scrollsSideways", true);  // a pager: its other pages lie beside the window on purpose
    viewport()->setAutoFillBackground(false);
    content_->setAutoFillBackground(false);
    setWidget(content_);
    content_->setAutoFillBackground(false);  // setWidget turns it on
    content_->installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        if (!pageControlUsed) emit pageChanged(pageForOffset(v));
    });
}

void PagedArea::setPageCount(int n) {
    pages_ = std::max(1, n);
    content_->resize(viewport()->width() * pages_, viewport()->height());
}

void PagedArea::resizeEvent(QResizeEvent* e) {
    QScrollArea::resizeEvent(e);
    content_->resize(viewport()->width() * pages_, viewport()->height());
}

int PagedArea::pageForOffset(int offset) const {
    const double w = std::max(1, viewport()->width());
    return std::clamp(int(std::floor((offset - w / 2) / w)) + 1, 0, pages_ - 1);
}

void PagedArea::scrollToPage(int page, bool animated) {
    page = std::clamp(page, 0, pages_ - 1);
    const int target = page * viewport()->width();
    // The page's icons are composed on other threads while it glides in.
    const QRect shown(target, 0, viewport()->width(), viewport()->height());
    for (GroupIcon* icon : content_->findChildren<GroupIcon*>(Qt::FindDirectChildrenOnly))
        if (icon->geometry().intersects(shown)) icon->prepareFace();
    QScrollBar* bar = horizontalScrollBar();
    if (glide_) glide_->stop();
    if (!animated) {
        bar->setValue(target);
        pageControlUsed = false;
        return;
    }
    pageControlUsed = true;
    auto* anim = new QVariantAnimation(this);
    glide_ = anim;
    anim->setDuration(250);
    anim->setStartValue(bar->value());
    anim->setEndValue(target);
    connect(anim, &QVariantAnimation::valueChanged, bar, [bar](const QVariant& v) { bar->setValue(v.toInt()); });
    connect(anim, &QVariantAnimation::finished, this, [this] { pageControlUsed = false; });
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

namespace {
constexpr int kDragStart = 10;    // px sideways before a press becomes a drag and no click
constexpr int kPageDrag = 40;     // a drag this long turns the page
constexpr double kFlingSpeed = 0.4;  // px per ms: a shorter quick drag turns it too
}  // namespace

bool PagedArea::eventFilter(QObject* watched, QEvent* e) {
    // The icons are buttons and take the presses: their drags are watched
    // here. Labels leave theirs to the content, watched as well.
    if (watched == content_ && e->type() == QEvent::ChildPolished) {
        if (auto* b = qobject_cast<QAbstractButton*>(static_cast<QChildEvent*>(e)->child())) b->installEventFilter(this);
    } else if (watched == content_ || qobject_cast<QAbstractButton*>(watched)) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            if (drag(static_cast<QWidget*>(watched), e)) return true;
            break;
        default:
            break;
        }
    }
    // The scroll area follows its content's size here.
    return QScrollArea::eventFilter(watched, e);
}

bool PagedArea::drag(QWidget* on, QEvent* e) {
    auto* m = static_cast<QMouseEvent*>(e);
    const QPoint at = m->globalPosition().toPoint();
    QScrollBar* bar = horizontalScrollBar();
    if (e->type() == QEvent::MouseButtonPress) {
        if (m->button() != Qt::LeftButton) return false;
        pressed_ = true;
        dragging_ = false;
        pressAt_ = at;
        pressMs_ = ScreenTimer::now();
        startPage_ = pageForOffset(bar->value());
        startOffset_ = bar->value();
        return false;
    }
    if (!pressed_) return false;
    const QPoint d = at - pressAt_;
    if (e->type() == QEvent::MouseMove) {
        if (!dragging_) {
            if (std::abs(d.x()) < kDragStart || std::abs(d.x()) <= std::abs(d.y())) return false;
            // Now a drag: the icon under the finger is no longer pressed.
            dragging_ = true;
            if (glide_) glide_->stop();
            pageControlUsed = false;
            if (auto* b = qobject_cast<QAbstractButton*>(on)) b->setDown(false);
        }
        bar->setValue(startOffset_ - d.x());
        return true;
    }
    pressed_ = false;
    if (!dragging_) return false;
    dragging_ = false;
    const double ms = std::max<double>(1, double(ScreenTimer::now() - pressMs_));
    int page = startPage_;
    if (std::abs(d.x()) >= kPageDrag || std::abs(d.x()) / ms >= kFlingSpeed) page += d.x() < 0 ? 1 : -1;
    page = std::clamp(page, 0, pages_ - 1);
    scrollToPage(page, true);
    emit pageChanged(page);
    return true;  // no click at the end of a drag
}

void PagedArea::wheelEvent(QWheelEvent* e) {
    const QPoint d = e->angleDelta();
    const int delta = std::abs(d.x()) > std::abs(d.y()) ? d.x() : d.y();
    const qint64 now = ohm::ScreenTimer::now();
    // One page per gesture: a touchpad sends many small steps.
    if (delta != 0 && (lastWheelMs_ < 0 || now - lastWheelMs_ > 350)) {
        lastWheelMs_ = now;
        const int page = pageForOffset(horizontalScrollBar()->value()) + (delta < 0 ? 1 : -1);
        scrollToPage(page, true);
        emit pageChanged(std::clamp(page, 0, pages_ - 1));
    }
    e->accept();
}

void PagedArea::keyPressEvent(QKeyEvent* e) {
    const int page = pageForOffset(horizontalScrollBar()->value());
    if (e->key() == Qt::Key_Right || e->key() == Qt::Key_PageDown) {
        scrollToPage(page + 1, true);
        emit pageChanged(std::min(page + 1, pages_ - 1));
    } else if (e->key() == Qt::Key_Left || e->key() == Qt::Key_PageUp) {
        scrollToPage(page - 1, true);
        emit pageChanged(std::max(page - 1, 0));
    } else {
        QScrollArea::keyPressEvent(e);
    }
}

PageDots::PageDots(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TranslucentBackground); }

void PageDots::setNumberOfPages(int n) {
    n_ = std::max(1, n);
    update();
}

void PageDots::setCurrentPage(int p) {
    current_ = std::clamp(p, 0, n_ - 1);
    update();
}

void PageDots::setIndicatorColour(const QColor& c) {
    colour_ = c;
    update();
}

namespace {
// A dot is drawn 8 px wide; its step is what a finger or a click can hit.
constexpr int kDotStep = 24, kDotSize = 8;
}

QRect PageDots::dotsArea(QSize size, int pages) {
    const int x0 = size.width() / 2 - (pages * kDotStep) / 2 + (kDotStep - kDotSize) / 2;
    return QRect(x0, size.height() / 2 - kDotSize / 2, (pages - 1) * kDotStep + kDotSize, kDotSize);
}

QRect PageDots::dotRect(int i) const {
    const QRect all = dotsArea(size(), n_);
    return QRect(all.x() + i * kDotStep, all.y(), kDotSize, kDotSize);
}

void PageDots::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < n_; ++i) {
        QColor c = colour_;
        if (i != current_) c.setAlphaF(0.3f);
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        p.drawEllipse(dotRect(i));
    }
}

void PageDots::mousePressEvent(QMouseEvent* e) {
    // A dot's step over the control's height goes to its page; a tap further
    // left or right of the dots moves one page, as a page control does.
    const double x = e->position().x();
    int next = int(std::floor((x - (dotRect(0).center().x() - kDotStep / 2.0)) / kDotStep));
    if (next < 0 || next >= n_) next = x > dotRect(current_).center().x() ? current_ + 1 : current_ - 1;
    if (next < 0 || next >= n_ || next == current_) return;
    setCurrentPage(next);
    emit valueChanged(next);
}

namespace {
// Threads of their own: the painter spreads its fills over the global pool,
// and the first paint must not wait there behind a picture being decoded.
// The application's child; its last work is done before the application ends.
QThreadPool& picturePool() {
    static QPointer<QThreadPool> pool;
    if (!pool) {
        QCoreApplication* app = QCoreApplication::instance();
        pool = new QThreadPool(app);
        pool->setMaxThreadCount(4);
        // Their work comes at the start and on a page turn: an idle thread's stack goes soon.
        pool->setExpiryTimeout(1000);
        if (app) QObject::connect(app, &QCoreApplication::aboutToQuit, pool, [p = pool.data()] { p->waitForDone(); });
    }
    return *pool;
}

// Faces no icon needs, let go together on the icons' threads: one task a
// step however many icons glide.
void letGo(std::shared_ptr<GroupIconFace> job) {
    static QMutex lock;
    static std::vector<std::shared_ptr<GroupIconFace>> going;
    QMutexLocker held(&lock);
    going.push_back(std::move(job));
    if (going.size() > 1) return;  // a task is on its way to them
    picturePool().start([] {
        std::vector<std::shared_ptr<GroupIconFace>> now;
        QMutexLocker taken(&lock);
        now.swap(going);
        taken.unlock();
    });
}

QString groupIconName(int group, int position, bool dark);
QImage groupIconPicture(int group, int position, bool dark);

// The keys are made for every icon of the first page before its first paint:
// each in one pass over its pattern.
QString faceKeyStart(int group, int position, bool dark) {
    return QStringLiteral("face/%1/%2/%3/").arg(QString::number(group), QString::number(position), QString::number(dark));
}

// Everything a face is made from, its picture's file included.
QString faceKey(int group, int position, bool dark, QSize px, double dpr, QColor frame, double radius) {
    const QString name = groupIconName(group, position, dark);
    return faceKeyStart(group, position, dark) +
           QStringLiteral("%1x%2@%3/%4/%5/")
               .arg(QString::number(px.width()), QString::number(px.height()), QString::number(dpr),
                    QString::number(frame.rgba()), QString::number(radius)) +
           StartPictures::fileInKey(Resources::path(name, {"png", "jpg"}));
}

QPainterPath iconOutline(QSize size, double radius) {
    const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5);
    const double scale = size.width() / 127.0;
    QPainterPath path;
    path.addRoundedRect(r, radius * scale, radius * scale);
    return path;
}

// The rounded square filled (width 0) or stroked.
QImage drawIconShape(QSize size, double dpr, double radius, QColor colour, int width) {
    QImage img((QSizeF(size) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (width == 0) {
        p.fillPath(iconOutline(size, radius), colour);
    } else {
        p.setPen(QPen(colour, width));
        p.setBrush(Qt::NoBrush);
        p.drawPath(iconOutline(size, radius));
    }
    p.end();
    return img;
}

// On the GUI thread, at one size: every icon of the grid has the same, so it
// is drawn once for all of them.
const QImage& iconShape(QSize size, double dpr, double radius, QColor colour, int width) {
    static QCache<QString, QImage> made(8);
    const QString key = QStringLiteral("%1x%2@%3/%4/%5/%6")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(dpr)
                            .arg(radius)
                            .arg(colour.rgba())
                            .arg(width);
    if (const QImage* img = made.object(key)) return *img;
    auto* img = new QImage(drawIconShape(size, dpr, radius, colour, width));
    made.insert(key, img);
    return *img;
}

QColor frameColour() { return AppState::useDarkMode() ? QColor(85, 85, 85) : QColor(128, 128, 128); }

// c, premultiplied, times a / 255.
inline QRgb scaledBy(QRgb c, uint a) {
    return qRgba(qRed(c) * a / 255, qGreen(c) * a / 255, qBlue(c) * a / 255, qAlpha(c) * a / 255);
}

// The picture scaled to the square, cut to its rounded corners, under its frame.
QImage composeFace(const QImage& picture, QSize px, double dpr, const QImage& inside, const QImage& edge) {
    QImage face = picture.isNull() ? QImage(px, QImage::Format_ARGB32_Premultiplied)
                                   : picture.scaled(px, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                         .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) face.fill(Qt::transparent);
    face.setDevicePixelRatio(dpr);
    for (int y = 0; y < px.height(); ++y) {
        auto* d = reinterpret_cast<QRgb*>(face.scanLine(y));
        const auto* m = reinterpret_cast<const QRgb*>(inside.constScanLine(y));
        const auto* e = reinterpret_cast<const QRgb*>(edge.constScanLine(y));
        for (int x = 0; x < px.width(); ++x) {
            if (qAlpha(m[x]) == 255 && qAlpha(e[x]) == 0) continue;  // inside, off the frame: most of the square
            const QRgb over = scaledBy(scaledBy(d[x], qAlpha(m[x])), 255 - qAlpha(e[x]));
            d[x] = qRgba(qRed(e[x]) + qRed(over), qGreen(e[x]) + qGreen(over), qBlue(e[x]) + qBlue(over),
                         qAlpha(e[x]) + qAlpha(over));
        }
    }
    return face;
}
}  // namespace

// A face composed on another thread, for the icon's size and frame at the time it was asked for.
struct GroupIconFace {
    QSize px;
    double dpr = 1;
    QColor frame;
    PictureAhead face;
    // The picture it was composed from, set before the face: the icon keeps
    // it for its next size, which decoded it again (the step after a switch).
    QImage picture;
    bool dark = false;
};

GroupIcon::GroupIcon(int group, int position, double radius, QWidget* parent)
    : QAbstractButton(parent), group_(group), position_(position), radius_(radius) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

GroupIcon::~GroupIcon() {
    // No work for an icon outlives it.
    for (const auto& job : {job_, glideEnd_})
        if (job) job->face.wait();
}

void GroupIcon::resizeEvent(QResizeEvent* e) {
    QAbstractButton::resizeEvent(e);
    // An icon in view is composed on another thread until its first paint.
    QWidget* area = parentWidget();
    if (face_.isNull() && area && geometry().intersects(area->visibleRegion().boundingRect())) prepareFace();
}

void GroupIcon::prepareFace() {
    const double dpr = devicePixelRatioF();
    const QSize px = (QSizeF(size()) * dpr).toSize();
    const QColor frame = frameColour();
    if (px.isEmpty() || (face_.size() == px && face_.devicePixelRatio() == dpr && faceFrame_ == frame)) return;
    if (job_ && job_->px == px && job_->dpr == dpr && job_->frame == frame) return;
    job_ = startFace(size());
}

void GroupIcon::glideTo(QSize size) {
    if (glideEnd_) glideEnd_->face.wait();
    // The last glide's face, never shown (an icon off the page), is let go on
    // the icons' threads: handing the icons' memory back took a third of the
    // grid's part of a resize step.
    if (glideEnd_) letGo(std::move(glideEnd_));
    glideEnd_ = size == this->size() ? nullptr : startFace(size);
}

std::shared_ptr<GroupIconFace> GroupIcon::startFace(QSize logical) const {
    const double dpr = devicePixelRatioF();
    const QSize px = (QSizeF(logical) * dpr).toSize();
    if (px.isEmpty()) return nullptr;
    auto job = std::make_shared<GroupIconFace>();
    job->px = px;
    job->dpr = dpr;
    job->frame = frameColour();
    const bool dark = AppState::useDarkMode();
    job->dark = dark;
    // A face the last start kept needs no shapes; one that turns out not kept draws them itself.
    QImage inside, edge;
    if (!StartPictures::hasKeyStarting(faceKeyStart(group_, position_, dark))) {
        inside = iconShape(logical, dpr, radius_, Qt::white, 0);
        edge = iconShape(logical, dpr, radius_, job->frame, 1);
    }
    // Kept for the next start even when the job runs after the first frame.
    QString key = faceKey(group_, position_, dark, px, dpr, job->frame, radius_);
    StartPictures::expect(key);
    // Ahead of the other page's pictures.
    // A picture still kept from the last size needs no decoding.
    QImage kept = pictureDark_ == dark ? picture_ : QImage();
    picturePool().start(
        [job, key = std::move(key), group = group_, position = position_, dark, size = logical, px, dpr, inside,
         edge, radius = radius_, picture = std::move(kept)]() mutable {
            if (QImage kept = StartPictures::find(key); kept.size() == px && kept.devicePixelRatio() == dpr)
                return job->face.set(std::move(kept));
            if (inside.isNull()) {
                inside = drawIconShape(size, dpr, radius, Qt::white, 0);
                edge = drawIconShape(size, dpr, radius, job->frame, 1);
            }
            if (picture.isNull()) picture = groupIconPicture(group, position, dark);
            QImage face = composeFace(picture, px, dpr, inside, edge);
            job->picture = std::move(picture);
            StartPictures::made(key, face);
            job->face.set(std::move(face));
        },
        1);
    return job;
}

const QImage& GroupIcon::face() const {
    const double dpr = devicePixelRatioF();
    const QSize px = (QSizeF(size()) * dpr).toSize();
    const QColor frame = frameColour();
    if (face_.size() == px && face_.devicePixelRatio() == dpr && faceFrame_ == frame) return face_;
    faceFrame_ = frame;
    if (px.isEmpty()) return face_ = QImage();
    // The face asked for at this size is as near as its turn on the icons' threads.
    auto fits = [&](const std::shared_ptr<GroupIconFace>& job) {
        return job && job->px == px && job->dpr == dpr && job->frame == frame;
    };
    if (fits(job_)) return face_ = taken(std::exchange(job_, nullptr));
    if (fits(glideEnd_)) {
        job_ = nullptr;
        return face_ = taken(std::exchange(glideEnd_, nullptr));
    }
    // On the way to the glide's end: the face at hand, at its size.
    if (glideEnd_ && glideEnd_->frame == frame) {
        if (job_ && job_->frame == frame) face_ = std::exchange(job_, nullptr)->face.take();
        const QSize from = face_.size(), to = glideEnd_->px;
        auto between = [](int a, int b, int c) { return std::min(a, b) <= c && c <= std::max(a, b); };
        if (!face_.isNull() && between(from.width(), to.width(), px.width()) &&
            between(from.height(), to.height(), px.height()))
            return face_;
    }
    job_ = nullptr;
    if (glideEnd_) std::exchange(glideEnd_, nullptr)->face.wait();
    face_ = composeFace(picture(AppState::useDarkMode()), px, dpr, iconShape(size(), dpr, radius_, Qt::white, 0),
                        iconShape(size(), dpr, radius_, frame, 1));
    return face_;
}

QImage GroupIcon::taken(const std::shared_ptr<GroupIconFace>& job) const {
    QImage face = job->face.take();
    if (!job->picture.isNull() && (picture_.isNull() || pictureDark_ != job->dark)) {
        picture_ = std::move(job->picture);
        pictureDark_ = job->dark;
        dropPicture_.start(1500, const_cast<GroupIcon*>(this));
    }
    return face;
}

QImage GroupIcon::picture(bool dark) const {
    if (picture_.isNull() || pictureDark_ != dark) {
        picture_ = groupIconPicture(group_, position_, dark);
        pictureDark_ = dark;
    }
    dropPicture_.start(1500, const_cast<GroupIcon*>(this));
    return picture_;
}

void GroupIcon::timerEvent(QTimerEvent* e) {
    if (e->timerId() != dropPicture_.timerId()) return QAbstractButton::timerEvent(e);
    dropPicture_.stop();
    picture_ = QImage();
}

void GroupIcon::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Composed once per size and drawn unscaled: a clip path and a scaled
    // picture on every paint send each icon's rows through the painter's threads.
    const QImage& f = face();
    if (f.deviceIndependentSize() == QSizeF(size()) || f.isNull()) {
        p.drawImage(QPointF(0, 0), f);
    } else {
        // Gliding: one scaled draw a frame, not a face composed for each size on the way.
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(rect()), f);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
    const double dpr = devicePixelRatioF();
    if (isDown()) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setClipPath(iconOutline(size(), radius_));
        p.fillRect(rect(), QColor(255, 255, 255, 90));
        p.setClipping(false);
        p.drawImage(QPointF(0, 0), iconShape(size(), dpr, radius_, frameColour(), 1));
    }
    if (hasFocus())
        p.drawImage(QPointF(0, 0), iconShape(size(), dpr, radius_, palette().color(QPalette::Highlight), 2));
}

void GroupIcon::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
        e->ignore();
        return;
    }
    if ((key != Qt::Key_Up && key != Qt::Key_Down) || !parentWidget()) return QAbstractButton::keyPressEvent(e);
    // The nearest icon in that direction, the same column before a nearer one aside.
    const QPoint me = geometry().center();
    GroupIcon* best = nullptr;
    int bestCost = 0;
    for (auto* other : parentWidget()->findChildren<GroupIcon*>(Qt::FindDirectChildrenOnly)) {
        const QPoint d = other->geometry().center() - me;
        if (other == this || !other->isVisible() || (key == Qt::Key_Up ? d.y() >= 0 : d.y() <= 0)) continue;
        const int cost = 4 * std::abs(d.x()) + std::abs(d.y());
        if (!best || cost < bestCost) best = other, bestCost = cost;
    }
    if (best) best->setFocus(Qt::TabFocusReason);
}

namespace {
QString groupIconName(int group, int position, bool dark) {
    const auto look = ToolCatalog::mainScreenIcons[size_t(position)].dark;
    QString name = QString::number(group) + QLatin1String("_icon_ipad");
    if (dark && look == ToolCatalog::IconLook::DarkPicture) name += "_dark";
    return name;
}

// The first page's pictures decoded ahead, each until its face takes it:
// once composed, a picture is not kept.
struct DecodedAhead {
    QMutex lock;
    QSet<QString> wanted;
    QHash<QString, QImage> ready;
};
DecodedAhead& decodedAhead() {
    static DecodedAhead* d = new DecodedAhead;  // pictures' threads may still use it at exit
    return *d;
}

QImage takeDecodedPicture(const QString& name) {
    DecodedAhead& d = decodedAhead();
    {
        QMutexLocker hold(&d.lock);
        if (d.ready.contains(name)) return d.ready.take(name);
        // Not decoded yet: decoded here, and not again ahead.
        d.wanted.remove(name);
    }
    return Resources::imageOnce(name);
}

// The appearance is read on the GUI thread: the settings store is not for other threads.
QImage groupIconPicture(int group, int position, bool dark) {
    const auto look = ToolCatalog::mainScreenIcons[size_t(position)].dark;
    QImage img = takeDecodedPicture(groupIconName(group, position, dark));
    if (dark && look == ToolCatalog::IconLook::Inverted && !img.isNull()) img = InvertImage::inverseColor(img);
    return img;
}
}  // namespace

void prefetchGroupIconPictures() {
    const auto order = ToolCatalog::mainScreenOrder();
    const bool dark = AppState::useDarkMode();
    // Five pictures a task; the other page's when it is turned to.
    constexpr int kPerTask = 5, kFirstPage = 20;
    const int count = std::min(kFirstPage, int(order.size()));
    DecodedAhead& d = decodedAhead();
    for (int first = 0; first < count; first += kPerTask) {
        QStringList names;
        // A face the last start kept needs no picture decoded.
        for (int i = first; i < std::min(first + kPerTask, count); ++i)
            if (!StartPictures::hasKeyStarting(faceKeyStart(order[size_t(i)], i, dark)))
                names << groupIconName(order[size_t(i)], i, dark);
        if (names.isEmpty()) continue;
        {
            QMutexLocker hold(&d.lock);
            for (const QString& n : names) d.wanted.insert(n);
        }
        picturePool().start([names = std::move(names), &d] {
            for (const QString& n : names) {
                {
                    QMutexLocker hold(&d.lock);
                    if (!d.wanted.contains(n)) continue;
                }
                QImage img = Resources::imageOnce(n);
                QMutexLocker hold(&d.lock);
                if (d.wanted.remove(n)) d.ready.insert(n, std::move(img));
            }
        });
    }
}

QImage groupIconPicture(int group, int position) { return groupIconPicture(group, position, AppState::useDarkMode()); }

namespace {
struct IntroPanel {
    const char *titleEn, *titleDe, *textEn, *textDe;
};
constexpr IntroPanel kPanels[] = {
    {"Welcome to the new Ohmquill", "Willkommen beim neuen Ohmquill",
     "Ohmquill is an electronics workbench on your desk: tools, calculators and component references in one app.",
     "Ohmquill ist eine Elektronik-Werkbank auf deinem Schreibtisch: Werkzeuge, Rechner und Bauteil-Referenzen in "
     "einer App."},
    {"Tools, Calculators, Color Codes", "Tools, Berechnungen, Farbcodes",
     "More than 160 electronics applications. Enter values with the multi-function keyboard; every result is "
     "computed again after each change.",
     "Mehr als 160 Elektronik-Anwendungen. Werte gibst du über die Multifunktionstastatur ein; jedes Ergebnis wird "
     "nach jeder Änderung neu berechnet."},
    {"Function Generator, Peak Detector, Scope, Stroboscope",
     "Funktionsgenerator, Frequenzdetektor, Audio Scope, Stroboskop",
     "The built-in function generator is versatile and simple to use.",
     "Der eingebaute Funktionsgenerator ist vielseitig und einfach zu bedienen."},
    {"Component References", "Bauteil Referenzen",
     "Reference lists of the 7400 series, NPN/PNP transistors, MOSFETs, diodes and microcontrollers, to browse "
     "offline, with their datasheets.",
     "Referenzlisten der 7400er Serie, NPN/PNP Transistoren, MOSFETs, Dioden und Mikrocontroller, offline zu "
     "durchsuchen, mit ihren Datenblättern."},
    {"And many many more ...", "Und noch viel viel mehr ...", "", ""},
};
// On the desktop the fields take the computer's keyboard, not ours.
constexpr IntroPanel kDesktopInput = {
    "", "",
    "More than 160 electronics applications. Type values on your keyboard, with prefixes as in 4k7 or 2.2µ; every "
    "result is computed again after each change.",
    "Mehr als 160 Elektronik-Anwendungen. Werte tippst du auf deiner Tastatur ein, auch mit Vorsätzen wie 4k7 oder "
    "2,2µ; jedes Ergebnis wird nach jeder Änderung neu berechnet."};
}  // namespace

IntroWalkthrough::IntroWalkthrough(QWidget* parent) : QWidget(parent) {
    setObjectName("IntroWalkthrough");
    const QString colour = ShellLook::textColour().name();
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(30, 30, 30, 20);
    title_ = new QLabel(this);
    title_->setAlignment(Qt::AlignCenter);
    title_->setWordWrap(true);
    title_->setFont(RichTextView::fontFor("HelveticaNeue-Bold", 26));
    description_ = new QLabel(this);
    description_->setAlignment(Qt::AlignCenter);
    description_->setWordWrap(true);
    description_->setFont(RichTextView::fontFor("HelveticaNeue-Light", 18));
    description_->setMinimumHeight(80);
    for (QLabel* x : {title_, description_}) x->setStyleSheet(QString("color: %1;").arg(colour));
    picture_ = new QLabel(this);
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setMinimumSize(1, 1);
    picture_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    l->addWidget(title_);
    l->addWidget(picture_, 1);
    l->addWidget(description_);
    auto* row = new QHBoxLayout;
    auto button = [&](const QString& t) {
        auto* b = new QPushButton(t, this);
        ShellLook::styleFramedButton(b, 1.2);
        b->setMinimumSize(ohm::DeviceProfile::current().isPhone() ? 90 : 120, 36);  // three fit a phone
        row->addWidget(b);
        return b;
    };
    skip_ = button(Lang::text("Skip", "Überspringen"));
    row->addStretch(1);
    back_ = button(Lang::text("Back", "Zurück"));
    next_ = button(Lang::text("Next", "Weiter"));
    l->addLayout(row);
    // Enter presses the button with the focus, which starts on Next.
    for (QAbstractButton* b : {skip_, back_, next_}) static_cast<QPushButton*>(b)->setAutoDefault(true);
    setFocusProxy(next_);
    connect(skip_, &QAbstractButton::clicked, this, &IntroWalkthrough::finish);
    connect(back_, &QAbstractButton::clicked, this, [this] { showPanel(panel_ - 1); });
    connect(next_, &QAbstractButton::clicked, this, [this] {
        if (panel_ == 4) finish();
        else showPanel(panel_ + 1);
    });
    showPanel(0);
}

void IntroWalkthrough::showPanel(int i) {
    panel_ = std::clamp(i, 0, 4);
    const IntroPanel& p = kPanels[panel_];
    title_->setText(Lang::text(p.titleEn, p.titleDe));
    const IntroPanel& text = panel_ == 1 && AppState::macMode() ? kDesktopInput : p;
    description_->setText(Lang::text(text.textEn, text.textDe));
    const bool dark = AppState::useDarkMode();
    const QString suffix = AppState::isGerman() ? "de" : "en";
    QString name = QString("IntroductionImage%1_%2").arg(panel_ + 1, 2, 10, QChar('0')).arg(suffix);
    QImage img;
    if (panel_ < 4) {
        img = Resources::image(dark ? name + "_dark" : name);
    } else {
        img = Resources::image(name);
        if (dark && !img.isNull()) img = InvertImage::inverseColor(img);
    }
    QPixmap pix = QPixmap::fromImage(img);
    // The picture takes the room between the texts once the panel is laid out.
    const QSize box = QSize(width() - 60, height() - 300).boundedTo(QSize(600, 400));
    if (!pix.isNull() && box.width() > 10 && box.height() > 10) pix = pix.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture_->setPixmap(pix);
    const bool backHadKeys = back_->hasFocus();
    back_->setEnabled(panel_ > 0);
    if (backHadKeys && !back_->isEnabled()) next_->setFocus(Qt::OtherFocusReason);
    next_->setText(panel_ == 4 ? Lang::text("Done", "Fertig") : Lang::text("Next", "Weiter"));
}

void IntroWalkthrough::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    next_->setFocus(Qt::OtherFocusReason);
}

void IntroWalkthrough::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    showPanel(panel_);
}

void IntroWalkthrough::finish() {
    if (done_) return;
    done_ = true;
    hide();
    if (finished) finished();
    deleteLater();
}

void IntroWalkthrough::paintEvent(QPaintEvent*) {
    QPainter p(this);
    GradientBackground::paint(p, rect());
}

}  // namespace ohm
