#pragma once
// About the 555: its inside, the function table, typical figures and the
// 8-pin packages. Texts and pictures only; nothing is stored.
#include <vector>

#include "core/services/ToolScreen.h"
#include "tools/opamp/OpAmpPages.h"

class Calc4ViewControllerSub12IPAD : public OpAmpPage, public ToolScreen {
public:
    explicit Calc4ViewControllerSub12IPAD(QWidget* parent = nullptr) : OpAmpPage(parent) {}
    // The section titles by tag (0 function table … 3 SOIC package).
    QLabel* sectionTitle(int tag) const;
    QLabel* table(int index) const;

protected:
    std::vector<PagePicture> pagePictures() const override;
    void viewDidLoad() override;

private:
    std::vector<QLabel*> titles_;
    std::vector<QLabel*> tables_;
};
