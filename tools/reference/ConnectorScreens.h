#pragma once
// The connector and pinout pages: drawn faces with their pin numbers,
// captions and pinout tables from the connectors' standards. The USB page
// also offers the introduction to USB-C, which its host opens.
#include <QPointer>

#include "tools/reference/RefPage.h"

class QPushButton;

namespace reference {

class ConnectorPage : public RefPage {
    Q_OBJECT
public:
    explicit ConnectorPage(int page, QWidget* parent = nullptr);
    int page() const { return page_; }
    // The caption labels by tag (tLabels; on the USB page tLabelsUSB3 after them).
    const std::vector<QLabel*>& tLabels() const { return captions_; }
    const std::vector<QLabel*>& tLabelsUSB3() const { return usb3_; }
    TableWidget* table(int i) const { return i >= 0 && i < int(tables_.size()) ? tables_[size_t(i)] : nullptr; }
    int tableCount() const { return int(tables_.size()); }
    QPushButton* appNoteButton() const { return appNote_; }
    // The caption table of a page in the app language; empty for pages 3 and 5.
    static QStringList captions(int page);
    static QStringList usb3Captions();
    // The USB page's button: asks the host (its "delegate" property) to open the document.
    void openAppNoteButtonPressed();

protected:
    std::vector<PagePicture> pagePictures() const override;
    void viewDidLoad() override;

private:
    QLabel* caption(int tag);
    // Captions side by side over a picture of as many faces, one over each.
    void captionRow(const std::vector<int>& tags, bool usb3);
    TableWidget* pinout(const Table& t);
    // The plug's face and the socket's, each under its caption (from `tag`
    // on), then the caption of what follows (their pinout).
    void facesAndCaption(int tag, const char* plug, const char* plugView, const char* socket, const char* socketView);
    // One connector section each, in page order.
    void buildDe9();
    void buildUsb();
    void buildTrs();
    void buildEthernet();
    void buildPower();
    void buildVga();
    void buildDviHdmi();
    void buildYcScart();
    void buildAes();
    int page_;
    std::vector<QLabel*> captions_, usb3_;
    std::vector<TableWidget*> tables_;
    QPushButton* appNote_ = nullptr;
};

}  // namespace reference

#define OHM_CONNECTOR_PAGE(n)                                                                               \
    class Calc14ViewControllerSub##n##IPAD : public reference::ConnectorPage {                              \
    public:                                                                                                  \
        explicit Calc14ViewControllerSub##n##IPAD(QWidget* parent = nullptr) : ConnectorPage(n, parent) {}  \
    };
OHM_CONNECTOR_PAGE(1)
OHM_CONNECTOR_PAGE(2)
OHM_CONNECTOR_PAGE(3)
OHM_CONNECTOR_PAGE(4)
OHM_CONNECTOR_PAGE(5)
OHM_CONNECTOR_PAGE(6)
OHM_CONNECTOR_PAGE(7)
OHM_CONNECTOR_PAGE(8)
OHM_CONNECTOR_PAGE(9)
#undef OHM_CONNECTOR_PAGE
