#pragma once
// A page that shows a PDF document: the offline document when the web is out
// of reach, and the documents the user opens. The viewer itself comes from
// the document module when the first document is opened.
#include <QString>

#include "platform/ui/ViewController.h"

namespace ohm {

class PdfView : public ViewController {
    Q_OBJECT
public:
    explicit PdfView(QWidget* parent = nullptr);
    ~PdfView() override;

    // False, with an empty page, for a file that is missing or no PDF.
    bool open(const QString& path);
    int pageCount() const;

private:
    QWidget* view_ = nullptr;
};

}  // namespace ohm
