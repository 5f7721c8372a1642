#include "tools/codes/EIA96Screen.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "core/services/ScreenFactory.h"
#include "core/values/Units.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Resources.h"
#include "platform/store/Settings.h"
#include "platform/ui/WheelPicker.h"
#include "tools/codes/CodeLists.h"
#include "tools/codes/DrawnPart.h"
#include "tools/codes/formulas/EIA96.h"

namespace {

// The row of each wheel, held to 0..1000.
ohm::schema::NamedKey<ohm::schema::IntKey> rowKey(int wheel) {
    return {"C24S10_LastSavedRow_" + std::to_string(wheel), {"", 0, 0, 1000, true}};
}
constexpr ohm::schema::TextKey kFirstTime{"C24S10TF_FirstTime-V2", ""};

// A label that answers a click.

}  // namespace

Calc24ViewControllerSub10IPAD::Calc24ViewControllerSub10IPAD(QWidget* parent) : ohm::ViewController(parent) {}

namespace {
const QString kPicture = QStringLiteral("calc24_sub10_pic01");
}  // namespace

void Calc24ViewControllerSub10IPAD::decodePicturesAhead() const { ohm::Resources::decodeAhead(kPicture, {}); }

void Calc24ViewControllerSub10IPAD::viewDidLoad() {
    lists_ = codes_ui::loadCodeList("EIA-96-Codes");
    const bool dark = ohm::AppState::useDarkMode();
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(16, 12, 16, 12);
    auto* heading = codes_ui::heading("EIA-96 Code", this);
    v->addWidget(heading);

    auto* pic = codes_ui::zoomablePicture(kPicture, this);
    pic->setObjectName("imgView");
    picture_ = pic;
    v->addWidget(pic);

    picker_ = new ohm::WheelPicker(this);
    picker_->setObjectName("pickerView");
    picker_->setMinimumHeight(150);
    if (dark) picker_->setStyleSheet("background: rgb(64,64,64);");
    connect(picker_, &ohm::WheelPicker::didSelectRow, this, [this](int row, int wheel) { didSelectRow(row, wheel); });
    v->addWidget(picker_);

    inputLabel_ = new QLabel(this);
    inputLabel_->setObjectName("inputLabel");
    resultLabel_ = new QLabel(this);
    resultLabel_->setObjectName("resultLabel");
    for (QLabel* l : {inputLabel_, resultLabel_}) {
        QFont f = l->font();
        f.setPointSizeF(f.pointSizeF() * 1.4);
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
        v->addWidget(l);
    }
    for (QLabel* l : {heading, inputLabel_, resultLabel_}) l->setStyleSheet(dark ? "color: white;" : "color: black;");
    v->addStretch(1);

    if (!ohm::settings().has(kFirstTime)) ohm::settings().set(kFirstTime, "NO");
    updatePicker();
    showResult();
}

int Calc24ViewControllerSub10IPAD::storedRow(int wheel) const {
    return int(ohm::settings().get(rowKey(wheel)));
}

QString Calc24ViewControllerSub10IPAD::entry(int list, int row) const {
    const auto found = lists_.find(std::to_string(list));
    if (found == lists_.end() || row < 0 || row >= int(found->second.size())) return {};
    return QString::fromStdString(found->second[size_t(row)]);
}

void Calc24ViewControllerSub10IPAD::updatePicker() {
    const bool german = ohm::AppState::isGerman();
    const auto length = [this](int list) {
        const auto found = lists_.find(std::to_string(list));
        return found == lists_.end() ? 0 : int(found->second.size());
    };
    const int first = std::clamp(storedRow(0), 0, std::max(0, length(0) - 1));
    QList<QStringList> wheels;
    QStringList w0, w1, w2;
    for (int r = 0; r < length(0); ++r) w0 << entry(0, r);
    for (int r = 0; r < codes::eia96SecondWheelRows(first, length(1)); ++r)
        w1 << entry(1, codes::eia96SecondListRow(first, r));
    for (int r = 0; r < length(2); ++r)
        w2 << QString::fromStdString(codes::eia96WheelText(entry(2, r).toStdString(), german));
    picker_->setWheels({w0, w1, w2});
    for (int wheel = 0; wheel < 3; ++wheel) picker_->selectRow(storedRow(wheel), wheel, false);
    // The second wheel may have shrunk under its row: what it shows now is stored.
    const int second = picker_->selectedRow(1);
    if (second >= 0 && second != storedRow(1)) ohm::settings().set(rowKey(1), second);
}

void Calc24ViewControllerSub10IPAD::didSelectRow(int row, int wheel) {
    ohm::settings().set(rowKey(wheel), row);
    updatePicker();
    showResult();
}

void Calc24ViewControllerSub10IPAD::showResult() {
    // Without its code table the screen shows nothing.
    for (int list = 0; list < 3; ++list)
        if (entry(list, 0).isEmpty()) {
            inputLabel_->clear();
            resultLabel_->clear();
            return;
        }
    const int a = std::max(0, picker_->selectedRow(0));
    const int b = std::max(0, picker_->selectedRow(1));
    const int c = std::max(0, picker_->selectedRow(2));
    const bool german = ohm::AppState::isGerman();
    const std::string d1 = entry(0, a).toStdString();
    const std::string d2 = entry(1, codes::eia96SecondListRow(a, b)).toStdString();
    inputLabel_->setText(QString::fromStdString(codes::eia96Marking(d1, d2, entry(2, c).toStdString(), german)));
    const double r = codes::eia96Resistance(a, b, c);
    // Three significant digits in any prefix need two places (9.76 Ω), whatever the setting.
    resultLabel_->setText(QString::fromStdString(Quantities::label(Quantity::Resistance, r, 2)));
}

OHM_SCREEN(Calc24ViewControllerSub10IPAD, 24, 10);
