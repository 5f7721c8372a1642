#pragma once
// A page that shows a PDF document: the offline document when the web is out
// of reach, and the documents the user opens.
#include <QString>

#include "platform/ui/ViewController.h"

class QPdfDocument;
class QPdfView;

namespace ohm {

class PdfView : public ViewController {
    Q_OBJECT
public:
    explicit PdfView(QWidget* parent = nullptr);
    ~PdfView() override;

    // False, with an empty page, for a file that is missing or no PDF.
    bool open(const QString& path);
    int pageCount() const;
    QPdfView* view() const { return view_; }

private:
    QPdfDocument* document_ = nullptr;
    QPdfView* view_ = nullptr;
};

}  // namespace ohm
