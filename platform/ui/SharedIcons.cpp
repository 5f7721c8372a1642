#include "platform/ui/SharedIcons.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QThreadPool>

#include <algorithm>
#include <vector>

#include "platform/foundation/Resources.h"
#include "platform/ui/StartPictures.h"

namespace ohm::SharedIcons {

namespace {
// As Qt's pixmap engine draws a picture (scaled down, never up, kept in
// proportion; the style's variant for another mode), but its pixmaps live here.
class PictureEngine : public QIconEngine {
public:
    explicit PictureEngine(QPixmap picture) : picture_(std::move(picture)) {}

    void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const QPaintDevice* device = p->device();
        const qreal dpr = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        p->drawPixmap(rect, scaledPixmap(rect.size() * dpr, mode, state, dpr));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return fitted(size, picture_.size()); }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        if (picture_.isNull()) return {};
        const QSize actual = fitted(size * scale, picture_.size());
        const qreal dpr = ratio(scale, size, actual);
        for (auto it = made_.begin(); it != made_.end(); ++it)
            if (it->size == actual && it->mode == mode && it->dpr == dpr) {
                std::rotate(made_.begin(), it, it + 1);  // the latest first
                return made_.front().pixmap;
            }
        QPixmap pm = picture_.size() == actual ? picture_
                                               : picture_.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal) {
            QStyleOption opt(0);
            opt.palette = QGuiApplication::palette();
            if (QPixmap styled = QApplication::style()->generatedIconPixmap(mode, pm, &opt); !styled.isNull())
                pm = styled;
        }
        pm.setDevicePixelRatio(dpr);
        // A button shows one or two sizes and modes; a few are kept.
        if (made_.size() >= 4) made_.pop_back();
        made_.insert(made_.begin(), Made{actual, mode, dpr, pm});
        return pm;
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {picture_.size()}; }
    bool isNull() override { return picture_.isNull(); }
    QString key() const override { return QStringLiteral("ohm.picture"); }
    QIconEngine* clone() const override { return new PictureEngine(*this); }

private:
    struct Made {
        QSize size;
        QIcon::Mode mode;
        qreal dpr;
        QPixmap pixmap;
    };
    QPixmap picture_;
    std::vector<Made> made_;

    static QSize fitted(const QSize& room, QSize size) {
        if (!size.isNull() && (size.width() > room.width() || size.height() > room.height()))
            size.scale(room, Qt::KeepAspectRatio);
        return size;
    }
    // The pixmap's ratio as Qt's icons give it: the display's where it fills
    // the asked size one way, else its share of the asked pixels.
    static qreal ratio(qreal display, const QSize& asked, const QSize& actual) {
        const QSize target = asked * display;
        if ((actual.width() == target.width() && actual.height() <= target.height()) ||
            (actual.width() <= target.width() && actual.height() == target.height()))
            return display;
        if (target.isEmpty()) return display;
        const qreal share = 0.5 * (qreal(actual.width()) / target.width() + qreal(actual.height()) / target.height());
        return std::max(qreal(1), display * share);
    }
};
}  // namespace

QIcon ofPicture(const QPixmap& picture) { return picture.isNull() ? QIcon() : QIcon(new PictureEngine(picture)); }
QIcon ofPicture(const QImage& picture) { return picture.isNull() ? QIcon() : ofPicture(QPixmap::fromImage(picture)); }

namespace {
// Keyed by name: as many icons as the program has pictures, never more.
QHash<QString, QIcon>& table() {
    static QHash<QString, QIcon> icons;
    return icons;
}

QString keptKeyStart(const QString& name) { return QStringLiteral("icon/") + name + QLatin1Char('/'); }

// Everything the picture is made from: its file, its size and its time.
QString keptKey(const QString& name) {
    return keptKeyStart(name) + StartPictures::fileInKey(Resources::path(name, {"png", "jpg", "jpeg"}));
}

// A resource's icon with the picture it was made of, under its kept key.
struct Named {
    QIcon icon;
    QString key;
    QImage picture;
};
QHash<QString, Named>& namedTable() {
    static QHash<QString, Named> icons;
    return icons;
}

// A picture the first frame shows comes from the start's kept pictures: the
// start decodes no file for it.
Named resourceIcon(const QString& name) {
    Named n{{}, keptKey(name), {}};
    n.picture = StartPictures::find(n.key);
    if (n.picture.isNull()) {
        n.picture = Resources::image(name);
        StartPictures::made(n.key, n.picture);
    }
    n.icon = ofPicture(n.picture);
    return n;
}
}  // namespace

void decodeAhead(const QStringList& names) {
    QStringList wanted;
    for (const QString& n : names)
        if (!StartPictures::hasKeyStarting(keptKeyStart(n))) wanted << n;
    if (wanted.isEmpty()) return;
    QThreadPool::globalInstance()->start([wanted] {
        for (const QString& n : wanted) Resources::image(n);
    });
}

QIcon named(const QString& name) {
    auto& t = namedTable();
    if (auto it = t.constFind(name); it != t.cend()) {
        // Made by an earlier start in this process: this one shows it too.
        StartPictures::made(it->key, it->picture);
        return it->icon;
    }
    return t.insert(name, resourceIcon(name))->icon;
}

QIcon derived(const QString& key, const std::function<QImage()>& make) {
    auto& t = table();
    if (auto it = t.constFind(key); it != t.cend()) return *it;
    return *t.insert(key, ofPicture(make()));
}

bool hasDerived(const QString& key) { return table().contains(key); }

void forgetDerived(const QString& prefix, const QString& keep) {
    auto& t = table();
    for (auto it = t.begin(); it != t.end();)
        if (it.key().startsWith(prefix) && (keep.isEmpty() || !it.key().startsWith(keep))) it = t.erase(it);
        else ++it;
}

}  // namespace ohm::SharedIcons
