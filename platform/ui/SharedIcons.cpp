#include "platform/ui/SharedIcons.h"

#include <QHash>
#include <QPixmap>
#include <QThreadPool>

#include "platform/foundation/Resources.h"
#include "platform/ui/StartPictures.h"

namespace ohm::SharedIcons {

namespace {
// Keyed by name: as many icons as the program has pictures, never more.
QHash<QString, QIcon>& table() {
    static QHash<QString, QIcon> icons;
    return icons;
}

QIcon iconOf(const QImage& picture) { return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)); }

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
    n.icon = iconOf(n.picture);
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
    return *t.insert(key, iconOf(make()));
}

void forgetDerived(const QString& prefix, const QString& keep) {
    auto& t = table();
    for (auto it = t.begin(); it != t.end();)
        if (it.key().startsWith(prefix) && (keep.isEmpty() || !it.key().startsWith(keep))) it = t.erase(it);
        else ++it;
}

}  // namespace ohm::SharedIcons
