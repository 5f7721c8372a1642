#include "tools/codes/CeramicScreen.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "core/keyboards/CustomView.h"
#include "core/calculator/ScreenDecl.h"
#include "core/services/ScreenFactory.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/store/Settings.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/WheelPicker.h"
#include "tools/codes/CodeLists.h"
#include "tools/codes/DrawnPart.h"

namespace {

// Class 2 (not 0) or 1, IEC (not 0) or EIA; the mode they make.
constexpr ohm::schema::IntKey kClass{"C24S9SegControlClass"};
constexpr ohm::schema::IntKey kStandard{"C24S9SegControl"};
constexpr ohm::schema::IntKey kMode{"C24S9SegControlSubID"};
constexpr ohm::schema::TextKey kFirstTime{"C24S9TF_FirstTime-V2", ""};

// The row of each column in each mode; a row past its column is held at the
// column's last row.
ohm::schema::NamedKey<ohm::schema::IntKey> rowKey(int column, int mode) {
    return {"C24S9_LastSavedRow_" + std::to_string(column) + std::to_string(mode), {"", 0, 0, 10000, true}};
}

// The code and meaning lists of a mode, in the order of the modes.
const char* const kListNames[8] = {
    "Class1-CeramicCapacitors-EIA-ID", "Class1-CeramicCapacitors-EIA-Values",
    "Class1-CeramicCapacitors-IEC-ID", "Class1-CeramicCapacitors-IEC-Values",
    "Class2-CeramicCapacitors-EIA-ID", "Class2-CeramicCapacitors-EIA-Values",
    "Class2-CeramicCapacitors-IEC-ID", "Class2-CeramicCapacitors-IEC-Values",
};

int segmentOf(const ohm::schema::IntKey& key) { return ohm::settings().get(key) != 0 ? 1 : 0; }

const LangText kClass1{
    "Class 1 capacitors have a temperature coefficient that is typically fairly linear with temperature. They "
    "have very low electrical losses, with a dissipation factor of about 0.15 %, show no significant ageing, and "
    "their capacitance is nearly independent of the applied voltage. This suits them to high-Q filters, resonant "
    "circuits and oscillators, for example in phase-locked loops.",
    "Klasse-1-Keramikkondensatoren haben eine feldstärkeunabhängige relativ kleine Permittivität. Sie altern kaum, "
    "haben geringe dielektrische Verluste (Verlustfaktor um 0,15 %) und eine nahezu lineare Abhängigkeit der "
    "Kapazität von der Temperatur. Sie werden in Schaltungen eingesetzt, die genaue Frequenzen und geringe "
    "dielektrische Verluste verlangen, etwa in Schwingkreisen, Filtern und Oszillatoren."};
const LangText kClass2{
    "Class 2 ceramic capacitors have a dielectric with a high permittivity and therefore a better volumetric "
    "efficiency than class 1 capacitors, but lower accuracy and stability. Their capacitance changes non-linearly "
    "with temperature and depends on the applied voltage. They suit bypass, coupling and decoupling or "
    "frequency-discriminating circuits where low losses and a stable capacitance matter less.",
    "Klasse-2-Keramikkondensatoren haben eine hohe feldstärkeabhängige Permittivität. Dadurch hängt ihre Kapazität "
    "nichtlinear von der Temperatur und von der angelegten Spannung ab. Sie werden dort eingesetzt, wo höhere "
    "Kapazitätswerte mit guter Sieb- und Entkopplungswirkung gebraucht werden."};

}  // namespace

Calc24ViewControllerSub9IPAD::Calc24ViewControllerSub9IPAD(QWidget* parent) : ohm::ViewController(parent) {}

int Calc24ViewControllerSub9IPAD::mode() const { return codes::ceramicMode(segmentOf(kClass), segmentOf(kStandard)); }

void Calc24ViewControllerSub9IPAD::viewDidLoad() {
    for (int i = 0; i < 8; ++i) lists_[size_t(i)] = codes_ui::loadCodeList(kListNames[i]);
    const bool dark = ohm::AppState::useDarkMode();
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(16, 12, 16, 12);
    auto* heading = codes_ui::heading(LangText{"Ceramic capacitor identification", "Kennzeichnung Keramikkondensatoren"}.text(), this);
    heading->setWordWrap(true);  // two lines on a narrow phone
    v->addWidget(heading);

    classControl_ = new ohm::SegmentedControl({LangText{"Class 1", "Klasse 1"}.text(), LangText{"Class 2", "Klasse 2"}.text()}, this);
    classControl_->setObjectName("classSegmentedControl");
    standardControl_ = new ohm::SegmentedControl({"EIA", "IEC/EN"}, this);
    standardControl_->setObjectName("segmentedControl");
    auto* row = new QHBoxLayout;
    row->addWidget(classControl_);
    row->addWidget(standardControl_);
    row->addStretch(1);
    v->addLayout(row);

    picker_ = new ohm::WheelPicker(this);
    picker_->setObjectName("pickerView");
    picker_->setMinimumHeight(150);
    picker_->setStyleSheet(QStringLiteral("QListWidget { background: black; color: rgb(71,196,255); font-weight: bold; "
                                          "font-size: %1px; }")
                               .arg(ohm::DeviceProfile::current().isPad() ? 22 : 18));
    v->addWidget(picker_);

    resultLabel_ = new QLabel(this);
    resultLabel_->setObjectName("resultLabel");
    QFont rf = resultLabel_->font();
    rf.setPointSizeF(rf.pointSizeF() * 2.2);
    rf.setBold(true);
    resultLabel_->setFont(rf);
    resultLabel_->setAlignment(Qt::AlignCenter);
    v->addWidget(resultLabel_);
    resultText_ = new QLabel(this);
    resultText_->setObjectName("resultTextView");
    resultText_->setWordWrap(true);
    resultText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    v->addWidget(resultText_);
    classText_ = new QLabel(this);
    classText_->setObjectName("classTextView");
    classText_->setWordWrap(true);
    v->addWidget(classText_);
    v->addStretch(1);
    for (QLabel* l : {heading, resultLabel_, resultText_, classText_}) l->setStyleSheet(dark ? "color: white;" : "color: black;");

    // First opening: class 2, EIA, X7R-style rows.
    if (!ohm::settings().has(kFirstTime)) {
        ohm::settings().set(kFirstTime, "NO");
        ohm::settings().set(kClass, 1);
        ohm::settings().set(kStandard, 0);
        ohm::settings().set(kMode, 2);
        ohm::settings().set(rowKey(0, 2), 0);
        ohm::settings().set(rowKey(1, 2), 3);
        ohm::settings().set(rowKey(2, 2), 1);
    }
    standardControl_->setSelectedSegmentIndex(segmentOf(kStandard));
    classControl_->setSelectedSegmentIndex(segmentOf(kClass));
    connect(classControl_, &ohm::SegmentedControl::valueChanged, this, [this](int i) { classSegmentedControlChanged(i); });
    connect(standardControl_, &ohm::SegmentedControl::valueChanged, this, [this](int i) { segmentedControlChanged(i); });
    connect(picker_, &ohm::WheelPicker::didSelectRow, this, [this](int r, int c) { didSelectRow(r, c); });
    updatePicker();
    showResult();
    updateClassText();
    if (dark) {
        for (auto* c : {classControl_, standardControl_}) {
            auto look = c->look();
            const auto a = ohm::AppState::accentColour;
            look.tint = QColor::fromRgbF(a.r, a.g, a.b, a.a);
            c->setLook(look);
        }
    }
    CustomControls::setSegmentControlLook(classControl_, false, false, 14);
    CustomControls::setSegmentControlLook(standardControl_, false, false, 14);
}

void Calc24ViewControllerSub9IPAD::classSegmentedControlChanged(int index) {
    ohm::settings().set(kClass, index != 0 ? 1 : 0);
    ohm::settings().set(kMode, mode());
    updatePicker();
    updateClassText();
    showResult();
}

void Calc24ViewControllerSub9IPAD::segmentedControlChanged(int index) {
    ohm::settings().set(kStandard, index != 0 ? 1 : 0);
    ohm::settings().set(kMode, mode());
    updatePicker();
    showResult();
}

void Calc24ViewControllerSub9IPAD::didSelectRow(int row, int column) {
    ohm::settings().set(rowKey(column, mode()), row);
    showResult();
}

void Calc24ViewControllerSub9IPAD::updatePicker() {
    const int m = mode();
    const auto& ids = lists_[size_t(2 * m)];
    QList<QStringList> wheels;
    for (int k = 0; k < codes::ceramicColumns(m); ++k) {
        QStringList rows;
        const auto found = ids.find(std::to_string(k));
        if (found != ids.end())
            for (const auto& s : found->second) rows << QString::fromStdString(s);
        wheels << rows;
    }
    picker_->setWheels(wheels);
    for (int k = 0; k < int(wheels.size()); ++k) picker_->selectRow(int(ohm::settings().get(rowKey(k, m))), k, true);
}

void Calc24ViewControllerSub9IPAD::showResult() {
    const int m = mode();
    std::vector<int> rows;
    for (int k = 0; k < codes::ceramicColumns(m); ++k) rows.push_back(std::max(0, picker_->selectedRow(k)));
    const auto r = codes::ceramicResult(m, lists_[size_t(2 * m)], lists_[size_t(2 * m + 1)], rows,
                                        ohm::AppState::isGerman());
    resultLabel_->setText(QString::fromStdString(r.headline));
    resultText_->setText(QString::fromStdString(r.explanation));
}

void Calc24ViewControllerSub9IPAD::updateClassText() {
    classText_->setText((segmentOf(kClass) ? kClass2 : kClass1).text());
}

OHM_SCREEN(Calc24ViewControllerSub9IPAD, 24, 9);
