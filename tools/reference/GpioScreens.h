#pragma once
// The GPIO pages: one way of configuring a pin each, with its schematic
// (US resistor symbols where chosen) and an explanation that fades in.
#include "tools/reference/RefPage.h"

namespace reference {

class GpioPage : public RefPage {
    Q_OBJECT
public:
    explicit GpioPage(int page, QWidget* parent = nullptr);
    int page() const { return page_; }
    QLabel* textView() const { return text_; }
    PictureView* schematicImage01() const { return pictures().empty() ? nullptr : pictures().front(); }
    static Text heading(int page);
    static Text text(int page);

protected:
    std::vector<PagePicture> pagePictures() const override;
    void viewDidLoad() override;

private:
    int page_;
    QLabel* text_ = nullptr;
};

}  // namespace reference

#define OHM_GPIO_PAGE(n)                                                                               \
    class Calc36ViewControllerSub##n##IPAD : public reference::GpioPage {                              \
    public:                                                                                             \
        explicit Calc36ViewControllerSub##n##IPAD(QWidget* parent = nullptr) : GpioPage(n, parent) {}  \
    };
OHM_GPIO_PAGE(1)
OHM_GPIO_PAGE(2)
OHM_GPIO_PAGE(3)
OHM_GPIO_PAGE(4)
OHM_GPIO_PAGE(5)
OHM_GPIO_PAGE(6)
OHM_GPIO_PAGE(7)
#undef OHM_GPIO_PAGE
