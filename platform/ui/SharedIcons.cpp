#include "platform/ui/SharedIcons.h"

#include <QHash>
#include <QPixmap>

#include "platform/foundation/Resources.h"

namespace ohm::SharedIcons {

namespace {
// Keyed by name: as many icons as the program has pictures, never more.
QHash<QString, QIcon>& table() {
    static QHash<QString, QIcon> icons;
    return icons;
}

QIcon iconOf(const QImage& picture) { return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)); }
}  // namespace

QIcon named(const QString& name) {
    auto& t = table();
    const QString key = QStringLiteral("resource:") + name;
    if (auto it = t.constFind(key); it != t.cend()) return *it;
    return *t.insert(key, iconOf(Resources::image(name)));
}

QIcon derived(const QString& key, const std::function<QImage()>& make) {
    auto& t = table();
    if (auto it = t.constFind(key); it != t.cend()) return *it;
    return *t.insert(key, iconOf(make()));
}

}  // namespace ohm::SharedIcons
