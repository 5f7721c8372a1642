#pragma once
// App resources by name: looked up in $OHMQUILL_RESOURCES, then the installed
// share folder, then the source tree's resources/. A missing resource is an
// empty picture, an empty dictionary, an empty text.
#include <QImage>
#include <QString>
#include <QStringList>

#include "platform/foundation/Value.h"

class QThreadPool;

namespace ohm::Resources {

QStringList searchDirectories();
// The full path of the first file found for the name, trying each extension
// in turn when the name has none; empty when none exists.
QString path(const QString& name, const QStringList& extensions = {});

// Which picture variants a caller wants tried.
struct Variant {
    bool usSymbol = false;      // "-us": US resistor symbol
    char voltageLetter = 0;     // 'u' or 'v' for "-u"/"-v"; 0 for none
    bool dark = false;          // "_dark"
};
// The names tried for a variant, most specific first, ending with the plain name.
QStringList variantNames(const QString& name, const Variant& v);
bool hasImage(const QString& name);
// A picture drawn by our drawing programs carries the path of its drawing
// (".pic" beside the ".png") under this text key; ImageOps draws it anew.
inline constexpr const char* kDrawingKey = "ohm.drawing";
QImage image(const QString& name);                 // png, then jpg; empty when missing
QImage image(const QString& name, const Variant& v);
// The picture decoded for a caller that keeps it in another form (scaled,
// composed): it is not kept here, unless it already was.
QImage imageOnce(const QString& name);
// While one of these is alive, every picture decoded stays decoded, however
// many: a group's host holds one, so going back to one of its screens
// decodes nothing. The pictures go with the last one.
class KeepDecoded {
public:
    KeepDecoded();
    ~KeepDecoded();
    KeepDecoded(const KeepDecoded&) = delete;
    KeepDecoded& operator=(const KeepDecoded&) = delete;
};
// The picture image(name, v) gives, decoded on another thread and held
// with the others, while the holding that was alive when asked lasts: a
// screen not yet opened finds its pictures decoded.
void decodeAhead(const QString& name, const Variant& v);
// The threads that pictures are made ahead on, this one's and a page's own.
QThreadPool& aheadPool();
// Called when the last KeepDecoded goes, its pictures with it: what a caller
// keeps by a held picture's cache key is never found again once the picture
// is decoded anew (a new key), so it goes then too.
void whenHeldLetGo(void (*letGo)());
// The pictures the application's thread asked for while pictures were held
// that were neither held nor being decoded ahead: what screens opened in
// their group found not decoded ahead, counted since the start.
quint64 missedAhead();
// Whether a KeepDecoded is alive: what is made from the held pictures may be
// kept as long, so going back to a screen remakes nothing.
bool holdingDecoded();
// The pixel size image() would give, read from the file's header without
// decoding it (a kept picture answers at once); empty when missing.
QSize imageSize(const QString& name);

Dictionary propertyList(const QString& name);      // ".plist"
Array propertyListArray(const QString& name);
QString text(const QString& name);                 // UTF-8 text file
QString pdfPath(const QString& name);              // ".pdf"; empty when missing

}  // namespace ohm::Resources
