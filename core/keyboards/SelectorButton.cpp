#include "core/keyboards/SelectorButton.h"

#include <QImage>
#include <QPushButton>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/keyboards/InvertImage.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/NumberText.h"
#include "platform/foundation/Resources.h"
#include "platform/ui/SharedIcons.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"

using ohm::AppState::screenMetrics;
using ohm::DeviceProfile;

int buttonTag(const QPushButton* button) { return button ? button->property("tag").toInt() : -1; }

QImage subtoolIcon(int calc, int tag) {
    const QString name = QStringLiteral("Calc%1Item%2").arg(calc).arg(tag + 1);
    QImage img;
    if (ohm::settings().get(ohm::Key::ResistorSymbolType) == "US")
        img = ohm::Resources::image(name + "-us");
    if (img.isNull()) img = ohm::Resources::image(name);
    return InvertImage::tileForAppearance(img);
}

namespace {
void stylePicture(QPushButton* button, int tag, int calc, double borderWhite) {
    button->setProperty("tag", tag);
    // Every host made anew shows the tile's one icon; the other groups'
    // tiles are not kept (about 37 KB each, 188 of them after a walk).
    ohm::SharedIcons::forgetDerived(QStringLiteral("subtool:"), QStringLiteral("subtool:%1:").arg(calc));
    const bool us = ohm::settings().get(ohm::Key::ResistorSymbolType) == "US";
    const QString key = QStringLiteral("subtool:%1:%2:%3:%4").arg(calc).arg(tag).arg(int(us)).arg(int(ohm::AppState::useDarkMode()));
    button->setIcon(ohm::SharedIcons::derived(key, [calc, tag] { return subtoolIcon(calc, tag); }));
    const int grey = int(std::lround(borderWhite * 255));
    button->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: 1px solid rgb(%1,%1,%1);"
                                         " border-radius: 10px; } QPushButton:pressed { background: rgba(255,255,255,60); }")
                              .arg(grey));
}

void place(QPushButton* b, const SelectorButton::Rect& r) {
    b->setGeometry(int(std::lround(r.x)), int(std::lround(r.y)), int(std::lround(r.w)), int(std::lround(r.h)));
    // The picture fills the button, kept in proportion.
    b->setIconSize(QSize(int(r.w) - 4, int(r.h) - 4));
}
}  // namespace

SelectorButton::Rect SelectorButton::tileFrame(int tag, double widthSurplus) {
    const double d = widthSurplus / 2;
    const int row = tag / 2;
    const double x = (tag % 2 == 0) ? 8 : 164 + d;
    const double y = (row + 1) * 8 + row * (100 + d);
    return {x, y, 148 + d, 100 + d};
}

QPushButton* SelectorButton::createSelectorButton(QPushButton* button, int withTag, int forCalc) {
    stylePicture(button, withTag, forCalc, 0.5);
    place(button, tileFrame(withTag, screenMetrics().widthSurplus));
    return button;
}

double SelectorButton::getScrollViewHeightForSize(int size) {
    const double d = screenMetrics().widthSurplus / 2;
    const int rows = (size - 1) / 2 + 1;
    return rows * (100 + d) + rows * 8 + 10;
}

bool SelectorButtonPad::largeLayout() {
    const auto& p = DeviceProfile::current();
    return largeLayout(p.width, p.height);
}

bool SelectorButtonPad::largeLayout(int width, int height) { return width <= height || std::max(width, height) >= 1366; }

SelectorButton::Rect SelectorButtonPad::buttonFrame(int tag) { return buttonFrame(tag, largeLayout()); }

SelectorButton::Rect SelectorButtonPad::buttonFrame(int tag, bool large) {
    double y = large ? 10 : 5;
    if (ohm::NumberText::leadingDouble(DeviceProfile::current().osVersion) >= 12) y += 3;
    if (large) return {tag * 148.0 + (tag + 1) * 10.0, y, 148, 100};
    return {tag * 89.0 + (tag + 1) * 10.0, y, 89, 60};
}

void SelectorButtonPad::placeButton(QPushButton* button, int tag, bool large) { place(button, buttonFrame(tag, large)); }

QPushButton* SelectorButtonPad::createSelectorButton(QPushButton* button, int withTag, int forCalc) {
    stylePicture(button, withTag, forCalc, 2.0 / 3.0);
    place(button, buttonFrame(withTag));
    return button;
}

double SelectorButtonPad::getScrollViewWidthForSize(int size) { return getScrollViewWidthForSize(size, largeLayout()); }

double SelectorButtonPad::getScrollViewWidthForSize(int size, bool large) { return large ? size * 158.0 + 10 : size * 99.0 + 10; }

namespace {
// Both looks in one sheet, the selected one as the flat state: a change
// of subtool only repaints its two tiles, where a sheet set anew was
// parsed and the tile polished again (a third of a millisecond each time).
// Formatted once per appearance and insets: every tile of the strip is set
// at each change of subtool.
QString selectorTileSheet(bool dark, const QList<int>& in) {
    struct Made {
        bool dark;
        QList<int> in;
        QString sheet;
    };
    static std::vector<Made> made;
    for (const Made& m : made)
        if (m.dark == dark && m.in == in) return m.sheet;
    QString sheet = QStringLiteral("QPushButton { background: transparent; border: 1px solid rgb(128,128,128); border-radius: 10px; }"
                                   " QPushButton:flat { border: 1px solid %1; border-radius: 10px; }"
                                   " QPushButton:pressed { background: rgba(255,255,255,60); }")
                        .arg(dark ? QStringLiteral("rgb(71,196,255)") : QStringLiteral("rgb(0,0,255)"));
    // A tile with a title keeps its picture clear of it: top, left, bottom, right.
    if (in.size() == 4)
        sheet += QStringLiteral(" QPushButton { padding: %1px %2px %3px %4px; }").arg(in[0]).arg(in[3]).arg(in[2]).arg(in[1]);
    if (made.size() >= 16) made.clear();
    made.push_back({dark, in, sheet});
    return sheet;
}
}  // namespace

QPushButton* SelectorButtonPad::setStateOfSelectorButton(QPushButton* button, bool isSelected) {
    button->setProperty("selectedState", isSelected);
    const QString sheet =
        selectorTileSheet(ohm::AppState::useDarkMode(), button->property("imageInsets").value<QList<int>>());
    if (button->styleSheet() != sheet) button->setStyleSheet(sheet);
    button->setFlat(isSelected);
    return button;
}

double SelectorButtonPad::setContentViewOffset(int selected, int numberOfSubTools) {
    return setContentViewOffset(selected, numberOfSubTools, largeLayout(), DeviceProfile::current().width);
}

double SelectorButtonPad::setContentViewOffset(int selected, int numberOfSubTools, bool large, double visibleWidth) {
    const float W = float(visibleWidth);
    const double s = large ? 158 : 99;
    const double h = large ? 79 : 49.5;
    const float P = float(selected * s + 10);
    if (P > W) return P + h - W / 2.0;
    const double S = numberOfSubTools * s + 10;
    if (S < W) return -(W - S) / 2.0;
    return 0;
}

double SelectorButtonPad::setContentViewChange() { return setContentViewChange(largeLayout()); }

double SelectorButtonPad::setContentViewChange(bool large) { return large ? 148 : 89; }
