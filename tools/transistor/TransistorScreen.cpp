#include "tools/transistor/TransistorScreen.h"

#include <QCheckBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/foundation/AppState.h"
#include "platform/foundation/NumberText.h"
#include "platform/store/Settings.h"
#include "platform/ui/Animations.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/ui/TextField.h"

namespace TransistorTexts {

std::string letter() { return ohm::voltageLetter(); }

std::string symbol(const std::string& rest) { return ohm::voltageSymbol(rest); }

QStringList voltageUnits() { return {" ", " ", "µV", "mV", "V", "kV", " ", " ", " "}; }
QStringList currentUnits() { return {" ", " ", "pA", "nA", "µA", "mA", "A", " ", " "}; }
QStringList noUnits() { return {" ", " ", " ", " ", " ", " ", " ", " ", " "}; }

QString twoDecimals(double v) { return std::isfinite(v) ? labelNumber(v) : QString::fromUtf8(kDash); }

bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

}  // namespace TransistorTexts

namespace {

// The leading number of a text, 0 for none: its run of number characters
// read whole, as QString::toDouble reads it, without a locale's conversion
// (asked of every result shown over the picture, on every key).
double leadingNumber(const QString& text, bool* ok) {
    std::string run;
    for (const QChar c : text) {
        if (!(c.isDigit() || c == '.' || c == '-' || c == '+' || ((c == 'e' || c == 'E') && !run.empty()))) break;
        if (c.unicode() > 0x7f) {  // a digit of another script: no number
            *ok = false;
            return 0;
        }
        run += char(c.unicode());
    }
    const double v = ohm::NumberText::leadingDouble(run);
    *ok = ohm::NumberText::isNumber(run) && std::isfinite(v);
    return *ok ? v : 0;
}

// The values over the picture: "ON" or "OFF".
constexpr ohm::schema::ScreenText kAnnotations{{"PropertySwitchSetting", ""}};

}  // namespace

void TransistorScreen::show(int t, double value) {
    setResult(t, value);
    if (!std::isfinite(value)) setResultText(t, QString::fromUtf8(TransistorTexts::kDash));
}

QLabel* TransistorScreen::annotation(int tag) const {
    return tag >= 0 && tag < int(annotations_.size()) ? annotations_[size_t(tag)] : nullptr;
}

bool TransistorScreen::annotationsShown() const { return !propertySwitch_ || propertySwitch_->isChecked(); }

void TransistorScreen::addAnnotations(int picture, const std::vector<std::pair<double, double>>& places) {
    const bool on = keys().get(kAnnotations) != "OFF";
    for (size_t i = 0; i < places.size(); ++i) {
        auto* l = new ohm::MeasuredLabel;
        l->setObjectName(QString("annotation%1").arg(i));
        // Numbers and units only: never read as rich text, on every key.
        l->setTextFormat(Qt::PlainText);
        // Only the size, the rest from the page: a sheet here made placing the
        // label over the picture style it again.
        QFont small;
        small.setPixelSize(11);
        l->setFont(small);
        addOverPicture(picture, l, places[i].first, places[i].second);
        ohm::Animations::fade(l, on ? 1 : 0, on ? 1 : 0, 0);
        annotations_.push_back(l);
        annotationPlaces_.emplace_back(places[i].first, places[i].second);
    }
    if (extraArea()) {
        propertySwitch_ = addSwitchRow({"Show/Hide additional parameters in the circuit diagram:",
                                        "Zusätzliche Parameter in der Schaltung einblenden/ausblenden:"},
                                       "propertySwitch");
        propertySwitch_->setChecked(on);
        connect(propertySwitch_, &QCheckBox::toggled, this, [this](bool v) { toggleAnnotations(v); });
    }
}

QCheckBox* TransistorScreen::addSwitchRow(const LangText& text, const char* name) {
    // The text wraps beside its switch, so a narrow page keeps its width.
    auto* row = new QHBoxLayout;
    auto* label = new ohm::WrapLabel(text.text());
    label->setObjectName(QString(name) + "Text");
    auto* box = new QCheckBox;
    box->setObjectName(name);
    box->setAccessibleName(text.text());
    row->addWidget(label, 1);
    row->addWidget(box, 0, Qt::AlignVCenter);
    if (auto* area = extraArea()) area->addLayout(row);
    return box;
}

void TransistorScreen::toggleAnnotations(bool on) {
    keys().set(kAnnotations, on ? "ON" : "OFF");
    for (QLabel* l : annotations_) ohm::Animations::fade(l, on ? 0 : 1, on ? 1 : 0, 0.25);
    doCalculation();
}

void TransistorScreen::setAnnotation(int tag, const QString& text) {
    QLabel* l = annotation(tag);
    if (!l) return;
    if (qobject_cast<QLabel*>(l->parentWidget())) {
        relabel(l, text, annotationPlaces_[size_t(tag)], false);
        return;
    }
    l->setText(text);
    l->adjustSize();
}

const QString* TransistorScreen::keptAnnotation(std::vector<Kept>& kept, int i, const QString& text,
                                                const QString& unit, bool mac) {
    if (i < 0 || i >= int(kept.size())) return nullptr;
    const Kept& k = kept[size_t(i)];
    return k.made && k.mac == mac && k.text == text && k.unit == unit ? &k.annotation : nullptr;
}

QString TransistorScreen::keepAnnotation(std::vector<Kept>& kept, int i, const QString& text, const QString& unit,
                                         bool mac, QString annotation) {
    if (i < 0) return annotation;
    if (i >= int(kept.size())) kept.resize(size_t(i) + 1);
    kept[size_t(i)] = {true, mac, text, unit, annotation};
    return annotation;
}

QString TransistorScreen::resultAnnotation(int t) const {
    const QString text = resultTextField(t) ? resultTextField(t)->text() : QString();
    const QString unit = resultUnitButton(t) ? resultUnitButton(t)->text() : QString();
    if (const QString* kept = keptAnnotation(keptResults_, t, text, unit, false)) return *kept;
    bool ok = false;
    const double v = leadingNumber(text, &ok);
    return keepAnnotation(keptResults_, t, text, unit, false,
                          ok ? labelNumber(v) + unit : QString::fromUtf8(TransistorTexts::kDash));
}

QString TransistorScreen::fieldAnnotation(int k) const {
    // The number is read as the field reads it: in the mac notation there.
    const QString text = textField(k) ? textField(k)->text() : QString();
    const QString unit = shownUnit(k);
    const bool mac = ohm::AppState::macMode();
    if (const QString* kept = keptAnnotation(keptFields_, k, text, unit, mac)) return *kept;
    // No value (emptied, or a text that cannot be read): no number.
    const double v = std::isnan(value(k)) ? value(k) : shownNumber(k);
    return keepAnnotation(keptFields_, k, text, unit, mac,
                          std::isfinite(v) ? labelNumber(v) + unit : QString::fromUtf8(TransistorTexts::kDash));
}
