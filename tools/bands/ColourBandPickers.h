#pragma once
// The five colour-band pickers on the shared frame, and the interfaces
// through which they report to the screen that opened them. Every callback
// has an empty default; a delegate overrides those it answers.
#include "tools/bands/ColourBandPicker.h"

class ResistorPicker4BandViewController;
class ResistorPicker5BandViewController;
class CapacitorPicker4BandViewController;
class CapacitorPicker5BandViewController;
class InductorPicker4BandViewController;

class ResistorPicker4BandViewControllerDelegate {
public:
    virtual ~ResistorPicker4BandViewControllerDelegate() = default;
    virtual void returnFromResistorPicker(ResistorPicker4BandViewController*, double /*withValue*/,
                                          double /*andTolerance*/) {}
    virtual void resistorPickerViewDismissedWithValue(double /*value*/, double /*andTolerance*/) {}
    virtual void cancelButtonClicked(ResistorPicker4BandViewController*) {}
};

class ResistorPicker5BandViewControllerDelegate {
public:
    virtual ~ResistorPicker5BandViewControllerDelegate() = default;
    virtual void returnFromResistorPicker(ResistorPicker5BandViewController*, double /*withValue*/,
                                          double /*andTolerance*/) {}
    virtual void resistorPickerViewDismissedWithValue(double /*value*/, double /*andTolerance*/) {}
    virtual void cancelButtonClicked(ResistorPicker5BandViewController*) {}
};

class CapacitorPicker4BandViewControllerDelegate {
public:
    virtual ~CapacitorPicker4BandViewControllerDelegate() = default;
    virtual void returnFromCapacitorPicker(CapacitorPicker4BandViewController*, double /*withValue*/,
                                           double /*andTolerance*/) {}
    virtual void capacitorPickerViewDismissedWithValue(double /*value*/, double /*andTolerance*/) {}
    virtual void cancelButtonClicked(CapacitorPicker4BandViewController*) {}
};

class CapacitorPicker5BandViewControllerDelegate {
public:
    virtual ~CapacitorPicker5BandViewControllerDelegate() = default;
    virtual void returnFromCapacitorPicker(CapacitorPicker5BandViewController*, double /*withValue*/,
                                           double /*andTolerance*/, double /*andVoltage*/) {}
    virtual void capacitorPickerViewDismissedWithValue(double /*value*/, double /*andTolerance*/,
                                                       double /*andVoltage*/) {}
    virtual void cancelButtonClicked(CapacitorPicker5BandViewController*) {}
};

class InductorPicker4BandViewControllerDelegate {
public:
    virtual ~InductorPicker4BandViewControllerDelegate() = default;
    virtual void returnFromInductorPicker(InductorPicker4BandViewController*, double /*withValue*/,
                                          double /*andTolerance*/) {}
    virtual void inductorPickerViewDismissedWithValue(double /*value*/, double /*andTolerance*/) {}
    virtual void cancelButtonClicked(InductorPicker4BandViewController*) {}
};

// Resistance in ohms: digits, multiplier ×1 to ×10^7 with silver and gold, eight tolerances.
class ResistorPicker4BandViewController : public ColourBandPicker {
    Q_OBJECT
public:
    explicit ResistorPicker4BandViewController(QWidget* parent = nullptr);
    void setDelegate(ResistorPicker4BandViewControllerDelegate* d);
    ResistorPicker4BandViewControllerDelegate* delegate() const { return delegate_; }
    QLabel* resistorLabel() const { return valueLabel(); }

protected:
    Reading read(const std::vector<int>& bands) const override;
    std::optional<std::vector<int>> bandsOf(const Reading& r) const override;
    QString labelFor(const Reading& r) const override;
    void reportPick(const Reading& r) override;
    void reportDismissed(const Reading& r) override;
    void reportCancel() override;

private:
    ResistorPicker4BandViewControllerDelegate* delegate_ = nullptr;
};

// Three digits; otherwise as the four-band resistor picker.
class ResistorPicker5BandViewController : public ColourBandPicker {
    Q_OBJECT
public:
    explicit ResistorPicker5BandViewController(QWidget* parent = nullptr);
    void setDelegate(ResistorPicker5BandViewControllerDelegate* d);
    ResistorPicker5BandViewControllerDelegate* delegate() const { return delegate_; }
    QLabel* resistorLabel() const { return valueLabel(); }

protected:
    Reading read(const std::vector<int>& bands) const override;
    std::optional<std::vector<int>> bandsOf(const Reading& r) const override;
    QString labelFor(const Reading& r) const override;
    void reportPick(const Reading& r) override;
    void reportDismissed(const Reading& r) override;
    void reportCancel() override;

private:
    ResistorPicker5BandViewControllerDelegate* delegate_ = nullptr;
};

// Capacitance in farads, coded in picofarads: multiplier ×1 to ×10^7 pF, black is 20 %.
class CapacitorPicker4BandViewController : public ColourBandPicker {
    Q_OBJECT
public:
    explicit CapacitorPicker4BandViewController(QWidget* parent = nullptr);
    void setDelegate(CapacitorPicker4BandViewControllerDelegate* d);
    CapacitorPicker4BandViewControllerDelegate* delegate() const { return delegate_; }
    QLabel* capacitorLabel() const { return valueLabel(); }

protected:
    Reading read(const std::vector<int>& bands) const override;
    std::optional<std::vector<int>> bandsOf(const Reading& r) const override;
    QString labelFor(const Reading& r) const override;
    void reportPick(const Reading& r) override;
    void reportDismissed(const Reading& r) override;
    void reportCancel() override;

private:
    CapacitorPicker4BandViewControllerDelegate* delegate_ = nullptr;
};

// Two digits, multiplier, tolerance and the rated voltage (100, 250, 400, 630 V).
class CapacitorPicker5BandViewController : public ColourBandPicker {
    Q_OBJECT
public:
    explicit CapacitorPicker5BandViewController(QWidget* parent = nullptr);
    void setDelegate(CapacitorPicker5BandViewControllerDelegate* d);
    CapacitorPicker5BandViewControllerDelegate* delegate() const { return delegate_; }
    void setVoltage(double v) { setVoltageOfReading(v); }
    double voltage() const { return current().voltage; }
    QLabel* capacitorLabel() const { return valueLabel(); }

protected:
    Reading read(const std::vector<int>& bands) const override;
    std::optional<std::vector<int>> bandsOf(const Reading& r) const override;
    QString labelFor(const Reading& r) const override;
    void reportPick(const Reading& r) override;
    void reportDismissed(const Reading& r) override;
    void reportCancel() override;

private:
    CapacitorPicker5BandViewControllerDelegate* delegate_ = nullptr;
};

// Inductance in henries, coded in microhenries: multiplier ×1 to ×10^4 µH with silver and gold.
class InductorPicker4BandViewController : public ColourBandPicker {
    Q_OBJECT
public:
    explicit InductorPicker4BandViewController(QWidget* parent = nullptr);
    void setDelegate(InductorPicker4BandViewControllerDelegate* d);
    InductorPicker4BandViewControllerDelegate* delegate() const { return delegate_; }
    QLabel* inductorLabel() const { return valueLabel(); }

protected:
    Reading read(const std::vector<int>& bands) const override;
    std::optional<std::vector<int>> bandsOf(const Reading& r) const override;
    QString labelFor(const Reading& r) const override;
    void reportPick(const Reading& r) override;
    void reportDismissed(const Reading& r) override;
    void reportCancel() override;

private:
    InductorPicker4BandViewControllerDelegate* delegate_ = nullptr;
};
