#include "tools/reference/SwitchKindScreens.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/services/ScreenFactory.h"

namespace reference {

Text SwitchKindPage::heading(int page) {
    switch (page) {
    case 1: return {"Single Pole Switches", "Single Pole Schalter"};
    case 2: return {"Double Pole Switches", "Double Pole Schalter"};
    case 3: return {"X Pole Switches (XPXT)", "X Pole Schalter (XPXT)"};
    case 4: return {"Special Switches", "Spezielle Schalter"};
    default: return {};
    }
}

Text SwitchKindPage::specialCaption(int tag) {
    static const Text captions[8] = {{"Mercury Switch", "Quecksilberschalter"}, {"Reed Switch", "Reedschalter"},
                                     {"Key Switch", "Schlüsselschalter"},       {"On/Off Switch", "Ein/Aus Schalter"},
                                     {"Micro Switch", "Mikroschalter"},         {"DIP Switch", "DIP Schalter"},
                                     {"Rotary Switch", "Drehschalter"},         {"Proximity Switch", "Näherungsschalter"}};
    return tag >= 0 && tag < 8 ? captions[tag] : Text{};
}

SwitchKindPage::SwitchKindPage(int page, QWidget* parent) : RefPage(parent), page_(page) {
    setObjectName(QStringLiteral("Calc37ViewControllerSub%1IPAD").arg(page));
}

namespace {
// Each page's pictures, numbered from 1.
int pictureCount(int page) {
    static constexpr int kCounts[4] = {5, 4, 2, 8};
    return page >= 1 && page <= 4 ? kCounts[page - 1] : 0;
}
QString pictureName(int page, int i) { return QStringLiteral("Calc37_sub%1_pic%2").arg(page).arg(i, 2, 10, QChar('0')); }
}  // namespace

// Our pictures are line drawings, so every page inverts them in the dark appearance.
std::vector<RefPage::PagePicture> SwitchKindPage::pagePictures() const {
    std::vector<PagePicture> out;
    for (int i = 1; i <= pictureCount(page_); ++i) out.push_back({pictureName(page_, i), PictureOptions{}});
    return out;
}

void SwitchKindPage::viewDidLoad() {
    buildFrame(heading(page_), true);
    const std::vector<PagePicture> pictures = pagePictures();
    auto pic = [&](int i) {
        const PagePicture& p = pictures[size_t(i - 1)];
        addPicture(p.name, p.options, QStringLiteral("image%1").arg(i, 2, 10, QChar('0')).toLatin1().constData());
    };
    switch (page_) {
    case 1:
    case 2:
        for (int i = 1; i <= pictureCount(page_); ++i) pic(i);
        break;
    case 3:
        addText({"4PDT Example", "4PDT Beispiel"}, "heading01", 18, true)->setAlignment(Qt::AlignHCenter);
        pic(1);
        addText({"4P4T Example", "4P4T Beispiel"}, "heading02", 18, true)->setAlignment(Qt::AlignHCenter);
        pic(2);
        break;
    case 4:
        for (int i = 0; i < pictureCount(page_); ++i) {
            pic(i + 1);
            captions_.push_back(addCaption(specialCaption(i), i));
        }
        break;
    default: break;
    }
    columnLayout()->addStretch(1);
}

}  // namespace reference

OHM_SCREEN(Calc37ViewControllerSub1IPAD, 37, 1);
OHM_SCREEN(Calc37ViewControllerSub2IPAD, 37, 2);
OHM_SCREEN(Calc37ViewControllerSub3IPAD, 37, 3);
OHM_SCREEN(Calc37ViewControllerSub4IPAD, 37, 4);
