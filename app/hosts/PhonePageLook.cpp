#include "app/hosts/PhonePageLook.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QMutex>
#include <QSet>
#include <QWaitCondition>
#include <QPainter>
#include <QPalette>
#include <QEvent>
#include <QPushButton>
#include <QRadialGradient>
#include <QWidget>

#include <algorithm>

#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/ui/StartPictures.h"

namespace ohm::PhonePageLook {

namespace {
QRadialGradient pageGradient(const DeviceProfile& p, bool dark) {
    QRadialGradient g(QPointF(p.width / 2.0, p.height / 2.0), std::max(p.width, p.height) / 1.5);
    g.setColorAt(0, dark ? QColor(40, 40, 40) : Qt::white);
    g.setColorAt(1, dark ? Qt::black : QColor(205, 210, 218));
    return g;
}

// The gradient filled once into a picture at least `size` large, per
// appearance and device: filled anew as a gradient brush, it cost each full
// paint of a page several milliseconds; a picture is copied.
QImage gradientPicture(QSize size, bool dark) {
    struct Kept {
        QImage picture;
        QSize device;
    };
    static Kept kept[2];
    Kept& k = kept[dark ? 1 : 0];
    const DeviceProfile& p = DeviceProfile::current();
    const QSize device(p.width, p.height);
    if (k.device != device || k.picture.width() < size.width() || k.picture.height() < size.height()) {
        const QSize at = size.expandedTo(device).expandedTo(k.device == device ? k.picture.size() : QSize());
        k.picture = QImage(at.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        QPainter q(&k.picture);
        q.fillRect(k.picture.rect(), QBrush(pageGradient(p, dark)));
        k.device = device;
    }
    return k.picture;
}

void setGradientBrush(QWidget* page, bool dark) {
    QPalette pal = page->palette();
    pal.setBrush(QPalette::Window, QBrush(gradientPicture(page->size(), dark)));
    page->setPalette(pal);
}

// A picture brush repeats itself past its edge: a page grown past the
// picture gets a larger one.
class GradientGrowth : public QObject {
public:
    GradientGrowth(QWidget* page, bool dark) : QObject(page), dark_(dark) { page->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Resize) {
            auto* page = static_cast<QWidget*>(o);
            const QBrush& b = page->palette().brush(QPalette::Window);
            const QSize has = b.style() == Qt::TexturePattern ? b.textureImage().size() : QSize();
            if (has.width() < page->width() || has.height() < page->height()) setGradientBrush(page, dark_);
        }
        return false;
    }

    bool dark_;
};
}  // namespace

void applyBackground(QWidget* page) {
    const bool dark = AppState::useDarkMode();
    setGradientBrush(page, dark);
    if (auto* g = page->findChild<GradientGrowth*>(QString(), Qt::FindDirectChildrenOnly)) g->dark_ = dark;
    else new GradientGrowth(page, dark);
    page->setAutoFillBackground(true);
}

QWidget* makeStatusBar(QWidget* page) {
    auto* bar = new QWidget(page);
    bar->setAutoFillBackground(true);
    QPalette sp = bar->palette();
    sp.setColor(QPalette::Window, AppState::useDarkMode() ? QColor(Qt::black) : QColor(85, 85, 85));
    bar->setPalette(sp);
    return bar;
}

void styleBarButton(QWidget* button, int pixelSize) {
    button->setStyleSheet(QStringLiteral("QToolButton { color: white; background: transparent; border: none;"
                                         " border-radius: 6px; padding: 0 6px; font-size: %1px; }"
                                         " QToolButton:hover { background: rgba(255, 255, 255, 38); }"
                                         " QToolButton:pressed { background: rgba(255, 255, 255, 77); }")
                              .arg(pixelSize));
}

namespace {
// The sizes found, kept: the same title in the same room comes back on every
// layout and start, and each step down costs a font engine.
struct Fits {
    QMutex lock;
    QWaitCondition found;
    QHash<QString, int> sizes;
    QSet<QString> ahead;  // being found on another thread
};
Fits& fits() {
    static Fits* f = new Fits;  // a thread finding fits ahead may still use it at exit
    return *f;
}

int largestOf(const QFont& font) { return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize(); }

QString fitKey(const FitAhead& f) {
    // One pass over the pattern: a start makes one for every title on the first page, twice.
    return QStringLiteral("%1|%2|%3|%4x%5|%6")
        .arg(f.text, f.font.key(), QString::number(largestOf(f.font)), QString::number(f.room.width()),
             QString::number(f.room.height()), QString::number(f.flags));
}

// A fit's size as the next start finds it kept.
QString keptKey(const QString& fitKey) { return QStringLiteral("fit/") + fitKey; }

int findFit(const FitAhead& f) {
    QFont font = f.font;
    const int largest = largestOf(font);
    // Split by hand: a regular expression here loads and compiles PCRE at start.
    QStringList words;
    for (qsizetype i = 0, n = f.text.size(); i < n;) {
        while (i < n && f.text[i].isSpace()) ++i;
        const qsizetype from = i;
        while (i < n && !f.text[i].isSpace()) ++i;
        if (i > from) words << f.text.mid(from, i - from);
    }
    for (int px = largest; px > 7; --px) {
        font.setPixelSize(px);
        const QFontMetrics m(font);
        bool fit = true;
        for (const QString& w : words)
            if (m.horizontalAdvance(w) > f.room.width()) fit = false;
        const QRect need = m.boundingRect(QRect(0, 0, f.room.width(), 10000), f.flags, f.text);
        if (fit && need.width() <= f.room.width() && need.height() <= f.room.height()) break;
    }
    return font.pixelSize() > 0 ? font.pixelSize() : largest;
}

void keep(const QString& key, int px, bool ahead) {
    Fits& f = fits();
    QMutexLocker hold(&f.lock);
    f.sizes.insert(key, px);
    if (ahead && f.ahead.remove(key)) f.found.wakeAll();
}
}  // namespace

FitAhead fitFor(const QLabel* label, const QFont& font, QSize size) {
    const QRect room = size.isEmpty() ? label->contentsRect() : QRect(QPoint(0, 0), size);
    return {label->text(), font, room.size(), (label->wordWrap() ? Qt::TextWordWrap : 0) | int(label->alignment())};
}

void expectFits(const QList<FitAhead>& ahead) {
    Fits& f = fits();
    QMutexLocker hold(&f.lock);
    for (const FitAhead& a : ahead)
        if (largestOf(a.font) > 7) f.ahead.insert(fitKey(a));
}

int findFitAhead(const FitAhead& ahead) {
    const QString key = fitKey(ahead);
    int px = 0;
    {
        Fits& f = fits();
        QMutexLocker hold(&f.lock);
        if (auto it = f.sizes.constFind(key); it != f.sizes.constEnd()) {
            if (f.ahead.remove(key)) f.found.wakeAll();
            px = *it;
        }
    }
    if (px <= 0) {
        px = findFit(ahead);
        if (largestOf(ahead.font) > 7) keep(key, px, true);
    }
    // Kept also when found earlier in this run: the next start takes its
    // titles' sizes from the file only when it holds every one of them.
    StartPictures::madeNumber(keptKey(key), px);
    return px;
}

int fitFromLastStart(const FitAhead& ahead) {
    return largestOf(ahead.font) > 7 ? StartPictures::findNumber(keptKey(fitKey(ahead)), 0) : 0;
}

void useFit(const FitAhead& ahead, int px) { keep(fitKey(ahead), px, false); }

int findFitAgain(const FitAhead& ahead) {
    const int px = findFit(ahead);
    StartPictures::madeNumber(keptKey(fitKey(ahead)), px);
    return px;
}

void fitFont(QLabel* label, QFont font, QSize size) {
    const FitAhead fit = fitFor(label, font, size);
    const QString key = fitKey(fit);
    const bool keepIt = largestOf(font) > 7;
    {
        Fits& f = fits();
        QMutexLocker hold(&f.lock);
        while (f.ahead.contains(key)) f.found.wait(&f.lock);
        if (auto it = f.sizes.constFind(key); it != f.sizes.constEnd()) {
            font.setPixelSize(*it);
            label->setFont(font);
            return;
        }
    }
    if (keepIt) {
        const int px = findFit(fit);
        keep(key, px, false);
        font.setPixelSize(px);
    }
    label->setFont(font);
}

void captionLowerHalf(QPushButton* tile, QLabel* caption, const QFont& font) {
    const QSize t = tile->size();
    tile->setStyleSheet(tile->styleSheet() + QStringLiteral(" QPushButton { padding-bottom: %1px; }").arg(t.height() / 2));
    tile->setIconSize(QSize(std::max(0, t.width() - 4), std::max(0, t.height() / 2 - 4)));
    caption->setParent(tile);
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    caption->setWordWrap(true);
    caption->setAlignment(Qt::AlignCenter);
    caption->setGeometry(4, t.height() / 2, std::max(1, t.width() - 8), std::max(1, t.height() / 2 - 2));
    fitFont(caption, font);
    caption->show();
}

}  // namespace ohm::PhonePageLook
