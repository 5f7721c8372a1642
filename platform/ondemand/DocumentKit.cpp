#include "platform/ondemand/DocumentKit.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>
#include <QTimer>

namespace ohm {

namespace {
QStringList moduleFolders() {
    QStringList dirs;
    if (QCoreApplication::instance()) {
        const QString app = QCoreApplication::applicationDirPath();
        dirs << app << app + "/../lib/ohmquill";
    }
    // The build tree, for the tests and benchmarks that run from its folders.
    dirs << QStringLiteral(OHM_MODULE_DIR);
    return dirs;
}
}  // namespace

const DocumentKit* documentKit() {
    static const DocumentKit* kit = [] () -> const DocumentKit* {
        for (const QString& dir : moduleFolders()) {
            QLibrary lib(dir + "/libohm_documents");
            if (!lib.load()) continue;
            using Entry = const DocumentKit* (*)();
            if (auto entry = reinterpret_cast<Entry>(lib.resolve("ohm_document_kit"))) return entry();
            lib.unload();
        }
        qWarning("The PDF and web module (libohm_documents) could not be loaded");
        return nullptr;
    }();
    return kit;
}

void webGet(const QUrl& url, int timeoutMs, qint64 maxBytes, QObject* context,
            std::function<void(const WebAnswer&)> done) {
    if (const DocumentKit* kit = documentKit()) return kit->get(url, timeoutMs, maxBytes, context, std::move(done));
    QTimer::singleShot(0, context, [done = std::move(done)] { done(WebAnswer()); });
}

}  // namespace ohm
