#include "tools/led/LedDatasheetPage.h"

#include "core/services/ScreenFactory.h"
#include "platform/store/Settings.h"

Calc10PDFViewControllerIPAD::Calc10PDFViewControllerIPAD(QWidget* parent)
    : DatasheetPage(ohm::Key::PreviousTool.name(10),
                    {{8, "/datasheets/Microchip/TouchSensor/AT42QT1012.pdf"},
                     {9, "/datasheets/TI/74HC147.pdf"},
                     {11, "/datasheets/TI/74HC4511.pdf"},
                     {12, "/datasheets/TI/LM3914.pdf"}},
                    "/datasheets/TI/tps61165.pdf", parent) {
    setObjectName("Calc10PDFViewControllerIPAD");
}

OHM_SCREEN_LAYOUT(Calc10PDFViewControllerIPAD, "Calc10PDFViewPortrait_ipad");
OHM_SCREEN_LAYOUT(Calc10PDFViewControllerIPAD, "Calc10PDFViewLandscape_ipad");
