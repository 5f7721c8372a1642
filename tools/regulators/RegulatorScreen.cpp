#include "tools/regulators/RegulatorScreen.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/Animations.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/ui/TextField.h"

namespace RegulatorTexts {

std::string letter() {
    return ohm::settings().get(ohm::Key::VoltageCharacterType) == "V" ? "V" : "U";
}
std::string sub(const std::string& first, const std::string& rest) { return first + "<sub>" + rest + "</sub>"; }
std::string volt(const std::string& rest) { return sub(letter(), rest); }
LangText minCaption() { return {"Min. " + volt("OUT") + " including tolerances", "Min. " + volt("OUT") + " inklusive Toleranzen"}; }
LangText maxCaption() { return {"Max. " + volt("OUT") + " including tolerances", "Max. " + volt("OUT") + " inklusive Toleranzen"}; }
QStringList voltageUnits() { return {" ", " ", "µV", "mV", "V", "kV", " ", " ", " "}; }
QStringList currentUnits() { return {" ", " ", "pA", "nA", "µA", "mA", "A", " ", " "}; }
QStringList resistanceUnits() { return {" ", " ", "mΩ", "Ω", "kΩ", "MΩ", "GΩ", " ", " "}; }

}  // namespace RegulatorTexts

void RegulatorScreen::loadScreenKeys() {
    if (warning_ || !inputNotes()) return;
    warning_ = new ohm::WrapLabel;
    warning_->setObjectName("warningMessage");
    warning_->setAlignment(Qt::AlignCenter);
    warning_->setStyleSheet("color: red;");
    warning_->hide();
    ohm::PageKit::keepsPlaceWhenHidden(warning_);
    inputNotes()->addWidget(warning_);
}

void RegulatorScreen::show(int t, double v) {
    if (!std::isfinite(v)) {
        clearResult(t);
        setResultText(t, QString::fromUtf8(RegulatorTexts::kNoValue));
        return;
    }
    if (v >= 0) {
        setResult(t, v);
        return;
    }
    // A negative value takes the unit of its magnitude: the automatic unit of
    // -x would be the smallest of the list.
    const Quantity q = declaration().results[size_t(t)].quantity;
    int id = shownUnitId(t);
    if (id == 0) {
        const QString unit = autoUnitFor(q, -v);
        id = std::max(0, int(unitListFor(q).indexOf(unit)));
        if (auto* b = resultUnitButton(t)) b->setText(unit);
    }
    setResultText(t, resultTextFor(q, v, id).value_or(QString()));
}

void RegulatorScreen::clearResult(int t) { setResultText(t, QString()); }

void RegulatorScreen::setWarning(const QString& text, bool fadeIn) {
    if (!warning_) return;
    const bool was = warning_->isVisible();
    // Hidden, it keeps its last text and so its place.
    if (!text.isEmpty()) warning_->setText(text);
    warning_->setVisible(!text.isEmpty());
    if (fadeIn && !was && !text.isEmpty()) ohm::Animations::fade(warning_, 0, 1, 0.5);
}
