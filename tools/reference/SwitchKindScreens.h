#pragma once
// The switch kinds: single-pole, double-pole, more poles and throws, and
// special switches, as symbols with captions; every picture zooms.
#include "tools/reference/RefPage.h"

namespace reference {

class SwitchKindPage : public RefPage {
    Q_OBJECT
public:
    explicit SwitchKindPage(int page, QWidget* parent = nullptr);
    int page() const { return page_; }
    const std::vector<QLabel*>& tLabels() const { return captions_; }
    static Text heading(int page);
    static Text specialCaption(int tag);  // 0..7; empty outside

protected:
    std::vector<PagePicture> pagePictures() const override;
    void viewDidLoad() override;

private:
    int page_;
    std::vector<QLabel*> captions_;
};

}  // namespace reference

#define OHM_SWITCH_KIND_PAGE(n)                                                                            \
    class Calc37ViewControllerSub##n##IPAD : public reference::SwitchKindPage {                            \
    public:                                                                                                 \
        explicit Calc37ViewControllerSub##n##IPAD(QWidget* parent = nullptr) : SwitchKindPage(n, parent) {} \
    };
OHM_SWITCH_KIND_PAGE(1)
OHM_SWITCH_KIND_PAGE(2)
OHM_SWITCH_KIND_PAGE(3)
OHM_SWITCH_KIND_PAGE(4)
#undef OHM_SWITCH_KIND_PAGE
