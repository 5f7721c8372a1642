#pragma once
// One icon a picture, made once and shown by every button that shows that
// picture. The style keeps each icon's scaled pixmaps in the pixmap cache
// under the icon's own key: a new icon on every visit of a screen would put
// new copies there each time, until the cache is full.
#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

namespace ohm::SharedIcons {

// An icon of that picture (empty when it is empty) that keeps its own scaled
// and greyed pixmaps, a few sizes, and goes with them. Qt's own icon keeps
// them in the pixmap cache under names made from the picture's key, and this
// Qt never lets go of a name: an icon made for each visit of a screen left
// its names behind on every visit.
QIcon ofPicture(const QImage& picture);
QIcon ofPicture(const QPixmap& picture);
// The resource picture of that name (Resources::image); an empty icon when
// missing. Asked for before the first frame, it is kept with the start's pictures.
QIcon named(const QString& name);
// On a thread of the pool: the pictures of those names that the last start
// did not keep are decoded, for named() to find.
void decodeAhead(const QStringList& names);
// A picture a caller derives (a variant, a tinted or inverted copy), made by
// `make` the first time `key` is asked for; the key names everything the
// picture depends on. An empty picture gives an empty icon.
QIcon derived(const QString& key, const std::function<QImage()>& make);
// Whether derived() has made the icon of `key` already.
bool hasDerived(const QString& key);
// The derived icons whose keys start with `prefix`, but those starting with
// `keep`, are let go: what no screen shown any more needs.
void forgetDerived(const QString& prefix, const QString& keep = {});

}  // namespace ohm::SharedIcons
