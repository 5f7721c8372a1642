#pragma once
// The code converter screens: a printed code typed on the component-code
// keyboard becomes its value, shown in three units and drawn as a banded
// part; a range text warns of codes outside what the part covers. One
// class for the resistor codes of three and four characters, the
// capacitor code and the inductor code.
#include "core/calculator/CalculatorScreen.h"

class QLabel;

enum class CodeKind { Resistor3, Resistor4, Capacitor, Inductor };

class CodeConverterScreen : public CalculatorScreen {
    Q_OBJECT
public:
    CodeConverterScreen(CodeKind kind, QString prefix, QWidget* parent = nullptr);

    CodeKind kind() const { return kind_; }
    void doCalculation() override;
    void exampleButtonPressed() override;

    // Whether the code field takes an edit: digits, "R" (resistors and
    // inductors) or the tolerance letters (capacitors); a deletion always.
    bool acceptsEdit(const QString& replacement) const;
    // The most characters a code of this kind has: the field takes no more.
    int maxLength() const;
    // What the hint says when `replacement` is refused: the characters this
    // code takes, or its length when they were right.
    QString refusedText(const QString& replacement = {}) const;

    // The decoded value (0 for an invalid code) and the tolerance of its letter.
    double decodedValue() const { return value_; }
    double decodedTolerance() const { return tolerance_; }

    QLabel* rangeLabel() const { return rangeLabel_; }
    QLabel* reasonLabel() const { return reasonLabel_; }  // why a code cannot be read
    QLabel* infoLabel() const { return infoLabel_; }
    QLabel* jumperLabel() const { return jumperLabel_; }
    QLabel* conversionLabel(int tag) const;
    // The value the code reads as, under the drawing.
    QWidget* answer() const override;
    QWidget* drawingHolder() const { return holder_; }

protected:
    void loadScreenKeys() override;
    void viewDidLoad() override;

private:
    void buildExtras();

    CodeKind kind_;
    double value_ = 0;
    double tolerance_ = 0;
    QLabel* infoLabel_ = nullptr;
    QLabel* jumperLabel_ = nullptr;
    QLabel* rangeLabel_ = nullptr;
    QLabel* reasonLabel_ = nullptr;
    std::vector<QLabel*> conversions_;
    QWidget* holder_ = nullptr;
};
