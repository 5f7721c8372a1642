// Everything that needs Qt's PDF and network libraries; loaded on first use.
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPdfDocument>
#include <QPdfView>

#include "platform/ondemand/DocumentKit.h"

namespace {

class PdfPane : public QPdfView {
public:
    explicit PdfPane(QWidget* parent) : QPdfView(parent), document_(new QPdfDocument(this)) {
        setDocument(document_);
        setPageMode(QPdfView::PageMode::MultiPage);
        setZoomMode(QPdfView::ZoomMode::FitToWidth);
    }
    // The document tells the view when it closes: it goes while the view is whole.
    ~PdfPane() override { delete document_; }
    bool open(const QString& path) {
        document_->close();
        if (path.isEmpty()) return false;
        const bool ok = document_->load(path) == QPdfDocument::Error::None && document_->pageCount() > 0;
        chooseZoom();
        return ok;
    }
    int pageCount() const { return document_->pageCount(); }

protected:
    void resizeEvent(QResizeEvent* e) override {
        chooseZoom();
        QPdfView::resizeEvent(e);
    }

private:
    // A page fills the width, but is never drawn more than a quarter larger
    // than its own size: a small page in a wide view keeps a reading size.
    void chooseZoom() {
        constexpr qreal kLargest = 1.25;
        const qreal points = document_->pageCount() > 0 ? document_->pagePointSize(0).width() : 0;
        const int room = viewport()->width() - documentMargins().left() - documentMargins().right();
        const qreal natural = points * logicalDpiX() / 72.0;
        if (natural > 0 && room > natural * kLargest) {
            setZoomMode(QPdfView::ZoomMode::Custom);
            setZoomFactor(kLargest);
        } else {
            setZoomMode(QPdfView::ZoomMode::FitToWidth);
        }
    }

    QPdfDocument* document_;
};

class Kit final : public ohm::DocumentKit {
public:
    QWidget* pdfView(QWidget* parent) const override { return new PdfPane(parent); }
    bool pdfOpen(QWidget* view, const QString& path) const override { return static_cast<PdfPane*>(view)->open(path); }
    int pdfPageCount(const QWidget* view) const override { return static_cast<const PdfPane*>(view)->pageCount(); }
    ohm::PdfCheck pdfCheck(const QString& path) const override {
        QPdfDocument doc;
        const auto e = doc.load(path);
        if (e == QPdfDocument::Error::IncorrectPassword) return ohm::PdfCheck::Locked;
        if (e != QPdfDocument::Error::None || doc.pageCount() < 1) return ohm::PdfCheck::Damaged;
        return ohm::PdfCheck::Ok;
    }
    void get(const QUrl& url, int timeoutMs, qint64 maxBytes, QObject* context,
             std::function<void(const ohm::WebAnswer&)> done) const override {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setTransferTimeout(std::max(1, timeoutMs));
        // The request's own manager lives under the context: a context that
        // goes takes the request with it, and nothing answers.
        auto* manager = new QNetworkAccessManager(context);
        QNetworkReply* reply = manager->get(request);
        if (maxBytes >= 0)
            QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 got, qint64) {
                if (got > maxBytes) reply->abort();
            });
        QObject::connect(reply, &QNetworkReply::finished, context, [manager, reply, done = std::move(done)] {
            manager->deleteLater();
            ohm::WebAnswer a;
            a.complete = reply->error() == QNetworkReply::NoError;
            a.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid()) a.announced = length.toLongLong();
            a.bytes = reply->readAll();
            done(a);
        });
    }
};

}  // namespace

extern "C" Q_DECL_EXPORT const ohm::DocumentKit* ohm_document_kit() {
    static const Kit kit;
    return &kit;
}
