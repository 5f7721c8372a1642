#include "app/shell/ShellState.h"

#include "platform/foundation/AppState.h"

namespace ohm::Shell {

namespace {
QColor gBar = Qt::white;
QColor gButtonBackground = Qt::white;
QColor gButtonTitle = systemBlue();
bool gRebuild = false;
bool gFullSize = false;
bool gFromFormula = false;
}  // namespace

LayoutMetrics& layoutMetrics() {
    static LayoutMetrics m;
    return m;
}

QColor barColour() { return gBar; }
void setBarColour(const QColor& c) { gBar = c; }
QColor buttonBackgroundColour() { return gButtonBackground; }
QColor buttonTitleColour() { return gButtonTitle; }
void setButtonColours(const QColor& background, const QColor& title) {
    gButtonBackground = background;
    gButtonTitle = title;
}

bool mainScreenRebuild() { return gRebuild; }
void setMainScreenRebuild(bool on) { gRebuild = on; }
bool fullSizePopover() { return gFullSize; }
void setFullSizePopover(bool on) { gFullSize = on; }
bool openedFromFormulaSearch() { return gFromFormula; }
void setOpenedFromFormulaSearch(bool on) { gFromFormula = on; }

bool& otherPagesAfterFirstFrame() {
    static bool later = false;
    return later;
}
int& rememberedPadPage() {
    static int p = 0;
    return p;
}
int& rememberedPhonePage() {
    static int p = 0;
    return p;
}

QColor accentColour() { return AppState::useDarkMode() ? accentDark() : systemBlue(); }

}  // namespace ohm::Shell
