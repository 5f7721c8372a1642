#include "platform/net/Download.h"

#include "platform/ondemand/DocumentKit.h"

namespace ohm::Download {

namespace {
constexpr qint64 kMaxBytes = 200LL * 1024 * 1024;
}  // namespace

void fetch(const QUrl& url, int timeoutMs, QObject* context, std::function<void(bool, const QByteArray&)> answer) {
    webGet(url, timeoutMs, kMaxBytes, context, [answer = std::move(answer)](const WebAnswer& a) {
        bool ok = a.complete && !a.bytes.isEmpty() && (a.status == 0 || (a.status >= 200 && a.status < 300));
        // A body shorter than announced is a broken transfer.
        if (ok && a.announced >= 0 && a.announced != a.bytes.size()) ok = false;
        answer(ok, ok ? a.bytes : QByteArray());
    });
}

}  // namespace ohm::Download
