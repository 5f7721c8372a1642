#include "tools/timer555/Timer555ReferencePage.h"

#include <QLabel>
#include <QLayout>

#include "core/calculator/ScreenDecl.h"
#include "core/services/ScreenFactory.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/MeasuredLabel.h"

namespace {

// The function table of the 555 (bipolar and CMOS alike). Its headings may
// break at their syllables on a small phone.
const LangText kFunctionTable{
    "<table cellpadding='4' border='1' cellspacing='0'>"
    "<tr><th>RESET</th><th>TRIG&shy;GER</th><th>THRES&shy;HOLD</th><th>OUT&shy;PUT</th><th>DIS&shy;CHARGE</th></tr>"
    "<tr><td>Low</td><td>any</td><td>any</td><td>Low</td><td>On</td></tr>"
    "<tr><td>High</td><td>&lt; 1/3 @<sub>CC</sub></td><td>any</td><td>High</td><td>Off</td></tr>"
    "<tr><td>High</td><td>&gt; 1/3 @<sub>CC</sub></td><td>&gt; 2/3 @<sub>CC</sub></td><td>Low</td><td>On</td></tr>"
    "<tr><td>High</td><td>&gt; 1/3 @<sub>CC</sub></td><td>&lt; 2/3 @<sub>CC</sub></td><td colspan='2'>as before</td></tr>"
    "</table>",
    "<table cellpadding='4' border='1' cellspacing='0'>"
    "<tr><th>RESET</th><th>TRIG&shy;GER</th><th>SCHWEL&shy;LE</th><th>AUS&shy;GANG</th><th>ENT&shy;LADUNG</th></tr>"
    "<tr><td>Low</td><td>beliebig</td><td>beliebig</td><td>Low</td><td>Ein</td></tr>"
    "<tr><td>High</td><td>&lt; 1/3 @<sub>CC</sub></td><td>beliebig</td><td>High</td><td>Aus</td></tr>"
    "<tr><td>High</td><td>&gt; 1/3 @<sub>CC</sub></td><td>&gt; 2/3 @<sub>CC</sub></td><td>Low</td><td>Ein</td></tr>"
    "<tr><td>High</td><td>&gt; 1/3 @<sub>CC</sub></td><td>&lt; 2/3 @<sub>CC</sub></td><td colspan='2'>unverändert</td></tr>"
    "</table>"};

// Typical figures at 25 °C from the makers' datasheets (NE555; ICM7555 for the CMOS part).
const LangText kCharacteristics{
    "<table cellpadding='4' border='1' cellspacing='0'>"
    "<tr><td>Supply voltage</td><td>NE555: 4.5 V … 16 V<br>ICM7555 (CMOS): 2 V … 18 V</td></tr>"
    "<tr><td>Threshold voltage</td><td>2/3 @<sub>CC</sub> (3.3 V at 5 V, 10 V at 15 V)</td></tr>"
    "<tr><td>Trigger voltage</td><td>1/3 @<sub>CC</sub> (1.67 V at 5 V, 5 V at 15 V)</td></tr>"
    "<tr><td>Reset voltage</td><td>0.7 V</td></tr>"
    "<tr><td>Supply current, output low, no load (NE555)</td><td>3 mA at 5 V, 10 mA at 15 V</td></tr>"
    "<tr><td>Output current (NE555)</td><td>up to 200 mA, sink or source</td></tr>"
    "</table>",
    "<table cellpadding='4' border='1' cellspacing='0'>"
    "<tr><td>Versorgungsspannung</td><td>NE555: 4,5 V … 16 V<br>ICM7555 (CMOS): 2 V … 18 V</td></tr>"
    "<tr><td>Schwellenspannung</td><td>2/3 @<sub>CC</sub> (3,3 V bei 5 V, 10 V bei 15 V)</td></tr>"
    "<tr><td>Triggerspannung</td><td>1/3 @<sub>CC</sub> (1,67 V bei 5 V, 5 V bei 15 V)</td></tr>"
    "<tr><td>Reset-Spannung</td><td>0,7 V</td></tr>"
    "<tr><td>Versorgungsstrom, Ausgang Low, ohne Last (NE555)</td><td>3 mA bei 5 V, 10 mA bei 15 V</td></tr>"
    "<tr><td>Ausgangsstrom (NE555)</td><td>bis 200 mA, ziehend oder treibend</td></tr>"
    "</table>"};

}  // namespace

QLabel* Calc4ViewControllerSub12IPAD::sectionTitle(int tag) const {
    return tag >= 0 && tag < int(titles_.size()) ? titles_[size_t(tag)] : nullptr;
}

QLabel* Calc4ViewControllerSub12IPAD::table(int index) const {
    return index >= 0 && index < int(tables_.size()) ? tables_[size_t(index)] : nullptr;
}

std::vector<OpAmpPage::PagePicture> Calc4ViewControllerSub12IPAD::pagePictures() const {
    return {{"Calc4_sub12_pic01", true, false}, {"Calc4_sub12_pic03"}, {"Calc4_sub12_pic04"}};
}

void Calc4ViewControllerSub12IPAD::viewDidLoad() {
    const std::vector<PagePicture> pictures = pagePictures();
    QWidget* page = makePage();
    addText(page, LangText{"About 555 Timer IC", "Der 555 Timer IC"}.text(), "mainHeading", 1.5);
    addPicture(page, pictures[0], true, false);
    auto section = [&](const LangText& title) {
        QLabel* l = addText(page, title.text(), "tLabels", 1.2);
        l->setProperty("tag", int(titles_.size()));
        titles_.push_back(l);
    };
    const QString ink = ohm::AppState::useDarkMode() ? "white" : "black";
    const QString letter =
        ohm::settings().get(ohm::Key::VoltageCharacterType) == "V" ? "V" : "U";
    auto richTable = [&](const LangText& html) {
        auto* l = new ohm::WrapLabel(page);
        l->setTextFormat(Qt::RichText);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        l->setStyleSheet(QString("color: %1;").arg(ink));
        // The voltage letter of the setting.
        QString text = html.text().replace("@<sub>", letter + "<sub>");
        // Five columns of capital headings fit a phone with tighter cells.
        if (ohm::DeviceProfile::current().isPhone()) text.replace("cellpadding='4'", "cellpadding='2'");
        l->setText(text);
        page->layout()->addWidget(l);
        tables_.push_back(l);
    };
    section({"Functional Table", "Funktionstabelle"});
    richTable(kFunctionTable);
    section({"Typical Electrical Characteristics", "Typische Elektrische Eigenschaften"});
    richTable(kCharacteristics);
    section({"DIP Package", "DIP Bauform"});
    addPicture(page, pictures[1], true, false);
    section({"SOIC Package", "SOIC Bauform"});
    addPicture(page, pictures[2], true, false);
    static_cast<QBoxLayout*>(page->layout())->addStretch();
}

OHM_SCREEN(Calc4ViewControllerSub12IPAD, 4, 12);
