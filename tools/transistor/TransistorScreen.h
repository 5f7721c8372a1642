#pragma once
// What the transistor calculators share: the voltage letter, results that
// show a dash where nothing can be computed, unit ids held to their lists,
// and the switch that shows or hides the values drawn over the circuit.
#include <string>
#include <vector>

#include "core/calculator/CalculatorScreen.h"

class QCheckBox;

namespace TransistorTexts {
// "V" when "VoltageCharacterType" is "V", else "U".
std::string letter();
// The letter with `rest` lowered: "V<sub>SS</sub>".
std::string symbol(const std::string& rest);
QStringList voltageUnits();
QStringList currentUnits();
QStringList noUnits();
// Shown for a value that cannot be computed.
inline constexpr const char* kDash = "–";
// "%.2f" of a number, the dash for one that is not finite.
QString twoDecimals(double v);
// Whether a text made from `a` serves for `b`: the same bits (-0 and 0 read
// differently).
bool sameBits(double a, double b);
}  // namespace TransistorTexts

class TransistorScreen : public CalculatorScreen {
public:
    using CalculatorScreen::CalculatorScreen;

    QCheckBox* propertySwitch() const { return propertySwitch_; }
    // The annotations over the circuit, by tag.
    QLabel* annotation(int tag) const;
    bool annotationsShown() const;

protected:
    // Result t for a value in its base unit; a dash where it is not finite.
    void show(int t, double value);
    // The switch below the results, its state under `key` ("OFF" hides,
    // anything else shows), and `count` annotations over picture `picture`
    // at the given places (fractions of the picture).
    // The values over picture `picture`, shown while the screen's switch is on.
    void addAnnotations(int picture, const std::vector<std::pair<double, double>>& places);
    void setAnnotation(int tag, const QString& text);
    // A switch below the results with its text beside it.
    QCheckBox* addSwitchRow(const LangText& text, const char* name);
    // The number of a result as it reads and its unit: "9.71V".
    QString resultAnnotation(int t) const;
    // The number of a field as it reads and its unit button's title.
    QString fieldAnnotation(int k) const;

private:
    // An annotation made from a text and its unit, kept for the next key:
    // most annotations repeat values the key did not change.
    struct Kept {
        bool made = false;
        bool mac = false;  // a field read in the mac notation
        QString text, unit, annotation;
    };
    static const QString* keptAnnotation(std::vector<Kept>& kept, int i, const QString& text, const QString& unit,
                                         bool mac);
    static QString keepAnnotation(std::vector<Kept>& kept, int i, const QString& text, const QString& unit, bool mac,
                                  QString annotation);
    void toggleAnnotations(bool on);
    QCheckBox* propertySwitch_ = nullptr;
    std::vector<QLabel*> annotations_;
    std::vector<QPointF> annotationPlaces_;  // fractions of the picture, as laid over it
    mutable std::vector<Kept> keptFields_, keptResults_;
};
