#include "tools/logic/LogicDatasheetPages.h"

#include "core/services/ScreenFactory.h"
#include "platform/store/Settings.h"

Calc34PDFViewController::Calc34PDFViewController(QWidget* parent)
    : DatasheetPage(std::string(ohm::Key::Calc34Component.name),
                    {{1, "/datasheets/NXP/74LVC/74LVC1G34.pdf"},
                     {2, "/datasheets/NXP/74AHC_AHCT/74AHC_AHCT1G04.pdf"},
                     {3, "/datasheets/NXP/74AHC_AHCT/74AHC_AHCT1G08.pdf"},
                     {4, "/datasheets/NXP/74AHC_AHCT/74AHC_AHCT1G32.pdf"},
                     {5, "/datasheets/NXP/74AHC_AHCT/74AHC_AHCT1G00.pdf"},
                     {6, "/datasheets/NXP/74AHC_AHCT/74AHC_AHCT1G02.pdf"},
                     {7, "/datasheets/NXP/74AHC_AHCT/74AHC_AHCT1G86.pdf"},
                     {8, "/datasheets/NXP/HEF4077B.pdf"}},
                    nullptr, parent) {
    setObjectName("Calc34PDFViewController");
}

Calc33ViewControllerPDFViewIPAD::Calc33ViewControllerPDFViewIPAD(QWidget* parent)
    : DatasheetPage(std::string(ohm::Key::Calc33Component.name),
                    {{0, "/datasheets/NXP/HEF4043B.pdf"},
                     {1, "/datasheets/NXP/74HC_HCT/74HC73.pdf"},
                     {2, "/datasheets/NXP/74HC_HCT/74HC_HCT74.pdf"},
                     {3, "/datasheets/NXP/74HC_HCT/74HC73.pdf"},
                     {4, "/datasheets/NXP/74HC_HCT/74HC_HCT74.pdf"},
                     {5, "/datasheets/NXP/74HC_HCT/74HC_HCT74.pdf"},
                     {6, "/datasheets/NXP/74HC_HCT/74HC_HCT74.pdf"},
                     {7, "/datasheets/NXP/74HC_HCT/74HC_HCT595.pdf"}},
                    nullptr, parent) {
    setObjectName("Calc33ViewControllerPDFViewIPAD");
}

OHM_SCREEN_LAYOUT(Calc34PDFViewController, "Calc34PDFViewPortrait");
OHM_SCREEN_LAYOUT(Calc34PDFViewController, "Calc34PDFViewLandscape");
OHM_SCREEN_LAYOUT(Calc33ViewControllerPDFViewIPAD, "Calc33ViewPortraitPDFView_ipad");
OHM_SCREEN_LAYOUT(Calc33ViewControllerPDFViewIPAD, "Calc33ViewLandscapePDFView_ipad");
