#include "platform/foundation/Resources.h"

#include "platform/foundation/AppState.h"

#include <QCache>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>

#include "platform/foundation/PropertyList.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>
#include <string>

namespace ohm::Resources {

QStringList searchDirectories() {
    QStringList dirs;
    const QByteArray env = qgetenv("OHMQUILL_RESOURCES");
    if (!env.isEmpty()) dirs << QString::fromLocal8Bit(env);
    if (QCoreApplication::instance()) {
        const QString app = QCoreApplication::applicationDirPath();
        dirs << app + "/../share/ohmquill" << app + "/resources";
    }
    dirs << QStringLiteral(OHM_SOURCE_RESOURCES);
    return dirs;
}

namespace {
// Set while a thread decodes a picture ahead: it is held for the group, and
// shared with the other groups only once a screen asks for it.
thread_local bool decodingAhead = false;

int costOf(const QImage& img) { return int(std::max<qsizetype>(1, img.sizeInBytes() / 1024)); }

// The files do not change while the program runs: where a name was found,
// its decoded picture and its parsed list are kept, within a budget, so a
// screen that asks again on every key press finds them at once. A change of
// the search folders (tests point them elsewhere) starts afresh.
struct Kept {
    QMutex lock;
    // What the search folders were made from: a screen asks for pictures on
    // every key press, and making the folders anew to compare them was most
    // of a lookup.
    bool followed = false;
    std::optional<std::string> env;
    const QCoreApplication* app = nullptr;
    QStringList dirs;
    // The folders looked in: an install folder that is not there is left
    // out, else every name was looked for in it at each first lookup.
    QStringList existing;
    QHash<QString, QString> paths;
    QHash<QString, QString> imagePaths;  // by name alone: the common lookup
    // KiB of pixels: the pictures shared between groups (a tile, an icon)
    // and the last screen's. An open group's are held apart (KeepDecoded);
    // a larger budget only held the pictures of groups long closed.
    QCache<QString, QImage> images{2 * 1024};
    int holders = 0;
    // Counts the times holding began: a picture asked ahead for one group's
    // visit is not decoded into the next's.
    quint64 holding = 0;
    QHash<QString, QImage> held;
    quint64 missedAhead = 0;
    // Pictures being decoded: a second asker waits for the first.
    QSet<QString> decoding;
    QWaitCondition decoded;
    std::vector<void (*)()> heldLetGo;
    // Called with the lock held, before find: a picture the application's
    // thread asks for while pictures are held, not held nor being decoded.
    void asked(const QString& p) {
        if (holders == 0 || held.contains(p) || decoding.contains(p)) return;
        const QCoreApplication* app = QCoreApplication::instance();
        if (app && QThread::currentThread() == app->thread()) ++missedAhead;
    }
    // Called with the lock held. A picture asked for (image()) that was
    // decoded ahead is shared from then on, in the order screens ask: in the
    // threads' order, which differed from run to run, the budget kept other
    // pictures each time.
    const QImage* find(const QString& p, bool asked) {
        if (auto it = held.constFind(p); it != held.constEnd()) {
            if (asked && !images.contains(p)) images.insert(p, new QImage(*it), costOf(*it));
            return &*it;
        }
        const QImage* img = images.object(p);
        if (img && holders > 0) return &*held.insert(p, *img);
        return img;
    }
    QCache<QString, Dictionary> lists{16 * 1024};  // KiB of file
    QCache<QString, Array> arrays{16 * 1024};
};
Kept& kept() {
    static Kept* k = new Kept;  // never destroyed: pictures may be asked for during shut-down
    return *k;
}
// Called with the lock held.
void followDirectories(Kept& k) {
    const char* env = std::getenv("OHMQUILL_RESOURCES");
    const QCoreApplication* app = QCoreApplication::instance();
    if (k.followed && app == k.app && (env ? k.env && *k.env == env : !k.env)) return;
    k.followed = true;
    k.app = app;
    k.env = env ? std::optional<std::string>(env) : std::nullopt;
    QStringList now = searchDirectories();
    if (now == k.dirs) return;
    k.dirs = std::move(now);
    k.existing.clear();
    for (const QString& dir : k.dirs)
        if ((env && dir == QString::fromLocal8Bit(env)) || QFileInfo(dir).isDir()) k.existing << dir;
    k.paths.clear();
    k.imagePaths.clear();
    k.images.clear();
    k.held.clear();
    k.lists.clear();
    k.arrays.clear();
}
QString findPath(const Kept& k, const QString& name, const QStringList& extensions);
}  // namespace

QString path(const QString& name, const QStringList& extensions) {
    if (name.isEmpty() || name.contains("..")) return {};
    Kept& k = kept();
    QMutexLocker hold(&k.lock);
    followDirectories(k);
    const QString key = name + QChar(0) + extensions.join(QChar(1));
    if (auto it = k.paths.constFind(key); it != k.paths.constEnd()) return *it;
    QString p = findPath(k, name, extensions);
    k.paths.insert(key, p);
    return p;
}

namespace {
// Called with the lock held.
QString findPath(const Kept& k, const QString& name, const QStringList& extensions) {
    const bool hasExtension = !QFileInfo(name).suffix().isEmpty() || extensions.isEmpty();
    for (const QString& dir : k.existing) {
        if (hasExtension) {
            QString p = dir + '/' + name;
            if (QFileInfo(p).isFile()) return p;
        }
        for (const QString& ext : extensions) {
            QString p = dir + '/' + name + '.' + ext;
            if (QFileInfo(p).isFile()) return p;
        }
    }
    return {};
}
}  // namespace

QStringList variantNames(const QString& name, const Variant& v) {
    // Most specific first; each suffix is dropped in turn from the right.
    QString us = v.usSymbol ? QStringLiteral("-us") : QString();
    QString volt = v.voltageLetter ? QStringLiteral("-") + QChar(v.voltageLetter) : QString();
    QString dark = v.dark ? QStringLiteral("_dark") : QString();
    QStringList names;
    auto add = [&](const QString& n) {
        if (!names.contains(n)) names << n;
    };
    add(name + us + volt + dark);
    add(name + us + volt);
    add(name + us + dark);
    add(name + us);
    add(name + volt + dark);
    add(name + volt);
    add(name + dark);
    add(name);
    return names;
}

static const QStringList kImageExtensions{"png", "jpg", "jpeg"};

// Called with the lock held.
static QString imagePath(Kept& k, const QString& name) {
    followDirectories(k);
    auto it = k.imagePaths.constFind(name);
    if (it == k.imagePaths.constEnd())
        it = k.imagePaths.insert(name, name.isEmpty() || name.contains("..") ? QString() : findPath(k, name, kImageExtensions));
    return *it;
}

static QString imagePath(const QString& name) {
    Kept& k = kept();
    QMutexLocker hold(&k.lock);
    return imagePath(k, name);
}

bool hasImage(const QString& name) { return !imagePath(name).isEmpty(); }

// A picture with its drawing beside it says where the drawing is, so that an
// enlarged view can draw it anew at its own size.
// Told the format, the reader does not load every image plugin to ask it
// first (the GIF, ICO and JPEG ones and their libraries, at start).
static void readAsNamed(QImageReader& reader, const QString& p) {
    reader.setFileName(p);
    if (p.endsWith(QLatin1String(".png"))) reader.setFormat(QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
}

static QImage decodeImage(const QString& p) {
    QImageReader reader;
    readAsNamed(reader, p);
    QImage img = reader.read();
    if (!img.isNull() && p.endsWith(QLatin1String(".png"))) {
        const QString drawing = p.chopped(4) + QStringLiteral(".pic");
        if (QFileInfo(drawing).isFile()) img.setText(kDrawingKey, drawing);
    }
    return img;
}

// `counted`: told to asked() already.
static QImage loadImage(const QString& p, bool counted = false) {
    if (p.isEmpty()) return {};
    Kept& k = kept();
    {
        QMutexLocker hold(&k.lock);
        if (!counted) k.asked(p);
        for (;;) {
            if (const QImage* img = k.find(p, !decodingAhead)) return *img;
            if (!k.decoding.contains(p)) break;
            k.decoded.wait(&k.lock);
        }
        k.decoding.insert(p);
    }
    QImage img = decodeImage(p);
    QMutexLocker hold(&k.lock);
    k.decoding.remove(p);
    k.decoded.wakeAll();
    if (k.holders > 0) k.held.insert(p, img);
    if (!decodingAhead) k.images.insert(p, new QImage(img), costOf(img));
    return img;
}

// Two threads: the pictures ahead are not worth more of the processor than
// a screen being built beside them.
QThreadPool& aheadPool() {
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(2);
        // Its jobs done before the application goes: a job still drawing as
        // the application was taken down waited for Qt's own image threads,
        // stopped by then, and the application waited for the job.
        qAddPostRoutine([] {
            if (!pool) return;
            pool->clear();
            pool->waitForDone();
        });
    }
    return *pool;
}

KeepDecoded::KeepDecoded() {
    Kept& k = kept();
    QMutexLocker hold(&k.lock);
    if (k.holders++ == 0) ++k.holding;
}

void decodeAhead(const QString& name, const Variant& v) {
    if (!QCoreApplication::instance()) return;
    Kept& k = kept();
    quint64 holding = 0;
    {
        QMutexLocker hold(&k.lock);
        if (k.holders == 0) return;
        holding = k.holding;
    }
    aheadPool().start([name, v, holding] {
        Kept& k = kept();
        {
            QMutexLocker hold(&k.lock);
            if (k.holders == 0 || k.holding != holding) return;
        }
        decodingAhead = true;
        image(name, v);
        decodingAhead = false;
    });
}

KeepDecoded::~KeepDecoded() {
    Kept& k = kept();
    QHash<QString, QImage> gone;
    std::vector<void (*)()> letGo;
    {
        QMutexLocker hold(&k.lock);
        if (--k.holders == 0) {
            gone.swap(k.held);
            letGo = k.heldLetGo;
        }
    }
    if (!gone.isEmpty())
        for (auto* f : letGo) f();
}

quint64 missedAhead() {
    Kept& k = kept();
    QMutexLocker hold(&k.lock);
    return k.missedAhead;
}

bool holdingDecoded() {
    Kept& k = kept();
    QMutexLocker hold(&k.lock);
    return k.holders > 0;
}

void whenHeldLetGo(void (*letGo)()) {
    Kept& k = kept();
    QMutexLocker hold(&k.lock);
    k.heldLetGo.push_back(letGo);
}

template <class T>
static T loadList(QCache<QString, T> Kept::*cache, const QString& p, T (*parse)(const QString&)) {
    if (p.isEmpty()) return {};
    Kept& k = kept();
    {
        QMutexLocker hold(&k.lock);
        if (const T* t = (k.*cache).object(p)) return *t;
    }
    T t = parse(p);
    const int cost = int(std::max<qint64>(1, QFileInfo(p).size() / 1024));
    QMutexLocker hold(&k.lock);
    (k.*cache).insert(p, new T(t), cost);
    return t;
}

QImage image(const QString& name) {
    QString p;
    {
        Kept& k = kept();
        QMutexLocker hold(&k.lock);
        p = imagePath(k, name);
        if (p.isEmpty()) return {};
        k.asked(p);
        if (const QImage* img = k.find(p, !decodingAhead)) return *img;
    }
    return loadImage(p, true);
}

QImage imageOnce(const QString& name) {
    const QString p = imagePath(name);
    if (p.isEmpty()) return {};
    Kept& k = kept();
    {
        QMutexLocker hold(&k.lock);
        k.asked(p);
        if (const QImage* img = k.find(p, false)) return *img;
    }
    return decodeImage(p);
}

QSize imageSize(const QString& name) {
    const QString p = imagePath(name);
    if (p.isEmpty()) return {};
    Kept& k = kept();
    {
        QMutexLocker hold(&k.lock);
        if (const QImage* img = k.find(p, false)) return img->size();
    }
    QImageReader reader;
    readAsNamed(reader, p);
    return reader.size();
}

QImage image(const QString& name, const Variant& v) {
    for (const QString& n : variantNames(name, v)) {
        QString p = imagePath(n);
        if (!p.isEmpty()) return loadImage(p);
    }
    return {};
}

Dictionary propertyList(const QString& name) {
    return loadList<Dictionary>(&Kept::lists, path(name, {"plist"}), PropertyList::loadDictionary);
}
Array propertyListArray(const QString& name) {
    return loadList<Array>(&Kept::arrays, path(name, {"plist"}), PropertyList::loadArray);
}

QString text(const QString& name) {
    QFile f(path(name, {"txt", "html"}));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// A document with a German edition ("<name>_de") gives that one in German.
QString pdfPath(const QString& name) {
    if (AppState::isGerman())
        if (QString german = path(name + "_de", {"pdf"}); !german.isEmpty()) return german;
    return path(name, {"pdf"});
}

}  // namespace ohm::Resources
