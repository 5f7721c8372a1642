#pragma once
// PDF pages and web requests, from a module of their own loaded on first use:
// Qt's PDF and network libraries (and what they pull in) take longer to load
// than the rest of the program's start, and most visits need neither.
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>

class QObject;
class QUrl;
class QWidget;

namespace ohm {

struct WebAnswer {
    bool complete = false;  // no transfer or network error
    int status = 0;         // the HTTP status, 0 for other schemes
    qint64 announced = -1;  // the announced body length, -1 if none
    QByteArray bytes;
};

enum class PdfCheck { Ok, Locked, Damaged };

// The module's side. Kept abstract so that the program links none of it.
class DocumentKit {
public:
    virtual ~DocumentKit() = default;
    // A multi-page view fitted to its width; empty until opened.
    virtual QWidget* pdfView(QWidget* parent) const = 0;
    virtual bool pdfOpen(QWidget* view, const QString& path) const = 0;
    virtual int pdfPageCount(const QWidget* view) const = 0;
    virtual PdfCheck pdfCheck(const QString& path) const = 0;
    // Follows only redirects that stay as safe; a body past maxBytes (when
    // not negative) ends the transfer. `done` runs on the main thread, and not
    // once `context` is gone (the transfer goes with it).
    virtual void get(const QUrl& url, int timeoutMs, qint64 maxBytes, QObject* context,
                     std::function<void(const WebAnswer&)> done) const = 0;
};

// Loads the module the first time; null when it cannot be found or loaded.
const DocumentKit* documentKit();

// The module's `get`; without the module, an incomplete answer comes later,
// as a failed transfer's would.
void webGet(const QUrl& url, int timeoutMs, qint64 maxBytes, QObject* context,
            std::function<void(const WebAnswer&)> done);

}  // namespace ohm
