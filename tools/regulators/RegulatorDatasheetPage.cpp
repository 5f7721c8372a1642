#include "tools/regulators/RegulatorDatasheetPage.h"

#include "core/services/ScreenFactory.h"
#include "platform/store/Settings.h"

// Subtool index 5 the boost, 6 the TL431, any other the buck.
Calc23PDFViewControllerIPAD::Calc23PDFViewControllerIPAD(QWidget* parent)
    : DatasheetPage(ohm::Key::PreviousTool.name(23), {{5, "/datasheets/TI/tps61070.pdf"}, {6, "/datasheets/TI/tl431.pdf"}},
                    "/datasheets/TI/tps54231.pdf", parent) {
    setObjectName("Calc23PDFViewControllerIPAD");
}

OHM_SCREEN_LAYOUT(Calc23PDFViewControllerIPAD, "Calc23PDFViewPortrait_ipad");
OHM_SCREEN_LAYOUT(Calc23PDFViewControllerIPAD, "Calc23PDFViewLandscape_ipad");
