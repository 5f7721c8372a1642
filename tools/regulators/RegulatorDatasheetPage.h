#pragma once
// The group's datasheet page: the datasheet of the regulator behind the
// current subtool (buck, boost, TL431) opens in the browser when the maker's
// web host answers, else the page shows the offline document.
#include <QString>
#include <QUrl>
#include <functional>

#include "platform/ui/ViewController.h"

class QLabel;
namespace ohm {
class PdfView;
}

class Calc23PDFViewControllerIPAD : public ohm::ViewController {
    Q_OBJECT
public:
    explicit Calc23PDFViewControllerIPAD(QWidget* parent = nullptr);

    // The document of a stored subtool index: 5 boost, 6 TL431, any other the buck.
    static QUrl documentUrl(int subtool);
    // Tests put an opener of their own in place of the system browser.
    using LinkOpener = std::function<bool(const QUrl&)>;
    static void setLinkOpener(LinkOpener opener);

    QLabel* busy() const { return busy_; }
    QLabel* message() const { return message_; }
    ohm::PdfView* offline() const { return offline_; }

protected:
    void viewWillAppear(bool animated) override;

private:
    void answered(bool reachable, const QUrl& url);
    QLabel* busy_ = nullptr;
    QLabel* message_ = nullptr;
    ohm::PdfView* offline_ = nullptr;
};
