#include "platform/ui/PdfView.h"

#include <QPdfDocument>
#include <QPdfView>
#include <QVBoxLayout>

namespace ohm {

PdfView::PdfView(QWidget* parent) : ViewController(parent) {
    document_ = new QPdfDocument(this);
    view_ = new QPdfView(this);
    view_->setDocument(document_);
    view_->setPageMode(QPdfView::PageMode::MultiPage);
    view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(view_);
}

PdfView::~PdfView() = default;

bool PdfView::open(const QString& path) {
    document_->close();
    if (path.isEmpty()) return false;
    return document_->load(path) == QPdfDocument::Error::None && document_->pageCount() > 0;
}

int PdfView::pageCount() const { return document_->pageCount(); }

}  // namespace ohm
