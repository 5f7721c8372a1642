#include "platform/ui/PdfView.h"

#include <QVBoxLayout>

#include "platform/ondemand/DocumentKit.h"

namespace ohm {

PdfView::PdfView(QWidget* parent) : ViewController(parent) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
}

PdfView::~PdfView() = default;

bool PdfView::open(const QString& path) {
    const DocumentKit* kit = documentKit();
    if (!kit) return false;
    if (!view_) {
        view_ = kit->pdfView(this);
        layout()->addWidget(view_);
    }
    return kit->pdfOpen(view_, path);
}

int PdfView::pageCount() const {
    const DocumentKit* kit = view_ ? documentKit() : nullptr;
    return kit ? kit->pdfPageCount(view_) : 0;
}

}  // namespace ohm
