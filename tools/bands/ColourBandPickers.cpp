#include "tools/bands/ColourBandPickers.h"

#include <QObject>
#include <algorithm>
#include <array>

#include "core/values/Units.h"
#include "tools/bands/formulas/CreateCapacitor.h"
#include "tools/bands/formulas/CreateInductor.h"
#include "tools/bands/formulas/CreateResistor.h"

using Band = ColourBandPicker::Band;
using Kind = ColourBandPicker::BandKind;
using Reading = ColourBandPicker::Reading;

namespace {

const Band kFirstDigit{Kind::Digit, "1. Band", "1. Band", {1, 2, 3, 4, 5, 6, 7, 8, 9}};
const Band kSecondDigit{Kind::Digit, "2. Band", "2. Band", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}};
const Band kThirdDigit{Kind::Digit, "3. Band", "3. Band", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}};

Band multiplierBand(std::vector<int> colours) { return {Kind::Multiplier, "Multiplier", "Multiplikator", std::move(colours)}; }
Band toleranceBand(std::vector<int> colours) { return {Kind::Tolerance, "Tolerance", "Toleranz", std::move(colours)}; }
const Band kVoltage{Kind::Voltage, "Voltage", "Spannung", {1, 2, 4, 6}};

// ×1 .. ×10^7, silver ×0.01, gold ×0.1
const std::vector<int> kResistorMultipliers{0, 1, 2, 3, 4, 5, 6, 7, 10, 11};
const std::vector<int> kResistorTolerances{1, 2, 5, 6, 7, 8, 10, 11};

template <size_t N>
std::array<int, N> fixed(const std::vector<int>& v) {
    std::array<int, N> a{};
    std::copy_n(v.begin(), std::min(N, v.size()), a.begin());
    return a;
}

template <size_t N>
std::optional<std::vector<int>> loose(const std::optional<std::array<int, N>>& a) {
    if (!a) return std::nullopt;
    return std::vector<int>(a->begin(), a->end());
}

// The value in the prefix of its size through the one formatter, so a
// fifth band's digit shows (4.75 kΩ, not 4.8 kΩ); the tolerance as its band
// names it.
QString label(Quantity q, const Reading& r) {
    return QString::fromStdString(Quantities::label(q, r.value)) + QString::asprintf(" (%.2f%%", r.tolerance * 100);
}

QString resistorLabelFor(const Reading& r) { return label(Quantity::Resistance, r) + ")"; }

QString capacitorLabelFor(const Reading& r) { return label(Quantity::Capacitance, r) + ")"; }

template <class D>
QObject* asObject(D* d) {
    return dynamic_cast<QObject*>(d);
}

}  // namespace

// Four-band resistor

ResistorPicker4BandViewController::ResistorPicker4BandViewController(QWidget* parent)
    : ColourBandPicker("4BandResistor", ohm::Key::Resistor4Rings,
                       {kFirstDigit, kSecondDigit, multiplierBand(kResistorMultipliers), toleranceBand(kResistorTolerances)},
                       "resistor", "Der Widerstand", parent) {}

void ResistorPicker4BandViewController::setDelegate(ResistorPicker4BandViewControllerDelegate* d) {
    delegate_ = d;
    watchDelegate(asObject(d));
}

Reading ResistorPicker4BandViewController::read(const std::vector<int>& b) const {
    const auto a = fixed<4>(b);
    return {CreateResistor::getResistorValueFrom4Bands(a), CreateResistor::getResistorToleranceFrom4Bands(a), 0};
}

std::optional<std::vector<int>> ResistorPicker4BandViewController::bandsOf(const Reading& r) const {
    return loose(CreateResistor::get4BandRingValuesForValue(r.value, r.tolerance));
}

QString ResistorPicker4BandViewController::labelFor(const Reading& r) const { return resistorLabelFor(r); }

void ResistorPicker4BandViewController::reportPick(const Reading& r) {
    if (delegate_) delegate_->returnFromResistorPicker(this, r.value, r.tolerance);
}
void ResistorPicker4BandViewController::reportDismissed(const Reading& r) {
    if (delegate_) delegate_->resistorPickerViewDismissedWithValue(r.value, r.tolerance);
}
void ResistorPicker4BandViewController::reportCancel() {
    if (delegate_) delegate_->cancelButtonClicked(this);
}

// Five-band resistor

ResistorPicker5BandViewController::ResistorPicker5BandViewController(QWidget* parent)
    : ColourBandPicker("5BandResistor", ohm::Key::Resistor5Rings,
                       {kFirstDigit, kSecondDigit, kThirdDigit, multiplierBand(kResistorMultipliers),
                        toleranceBand(kResistorTolerances)},
                       "resistor", "Der Widerstand", parent) {}

void ResistorPicker5BandViewController::setDelegate(ResistorPicker5BandViewControllerDelegate* d) {
    delegate_ = d;
    watchDelegate(asObject(d));
}

Reading ResistorPicker5BandViewController::read(const std::vector<int>& b) const {
    const auto a = fixed<5>(b);
    return {CreateResistor::getResistorValueFrom5Bands(a), CreateResistor::getResistorToleranceFrom5Bands(a), 0};
}

std::optional<std::vector<int>> ResistorPicker5BandViewController::bandsOf(const Reading& r) const {
    return loose(CreateResistor::get5BandRingValuesForValue(r.value, r.tolerance));
}

QString ResistorPicker5BandViewController::labelFor(const Reading& r) const { return resistorLabelFor(r); }

void ResistorPicker5BandViewController::reportPick(const Reading& r) {
    if (delegate_) delegate_->returnFromResistorPicker(this, r.value, r.tolerance);
}
void ResistorPicker5BandViewController::reportDismissed(const Reading& r) {
    if (delegate_) delegate_->resistorPickerViewDismissedWithValue(r.value, r.tolerance);
}
void ResistorPicker5BandViewController::reportCancel() {
    if (delegate_) delegate_->cancelButtonClicked(this);
}

// Four-band capacitor

CapacitorPicker4BandViewController::CapacitorPicker4BandViewController(QWidget* parent)
    : ColourBandPicker("4BandCapacitor", ohm::Key::Capacitor4Rings,
                       {kFirstDigit, kSecondDigit, multiplierBand({0, 1, 2, 3, 4, 5, 6, 7}),
                        toleranceBand({0, 1, 2, 5, 10, 11})},
                       "capacitor", "Der Kondensator", parent) {}

void CapacitorPicker4BandViewController::setDelegate(CapacitorPicker4BandViewControllerDelegate* d) {
    delegate_ = d;
    watchDelegate(asObject(d));
}

Reading CapacitorPicker4BandViewController::read(const std::vector<int>& b) const {
    const auto a = fixed<4>(b);
    return {CreateCapacitor::getCapacitorValueFrom4Bands(a), CreateCapacitor::getCapacitorToleranceFrom4Bands(a), 0};
}

std::optional<std::vector<int>> CapacitorPicker4BandViewController::bandsOf(const Reading& r) const {
    return loose(CreateCapacitor::get4BandRingValuesForValue(r.value, r.tolerance));
}

QString CapacitorPicker4BandViewController::labelFor(const Reading& r) const { return capacitorLabelFor(r); }

void CapacitorPicker4BandViewController::reportPick(const Reading& r) {
    if (delegate_) delegate_->returnFromCapacitorPicker(this, r.value, r.tolerance);
}
void CapacitorPicker4BandViewController::reportDismissed(const Reading& r) {
    if (delegate_) delegate_->capacitorPickerViewDismissedWithValue(r.value, r.tolerance);
}
void CapacitorPicker4BandViewController::reportCancel() {
    if (delegate_) delegate_->cancelButtonClicked(this);
}

// Five-band capacitor

CapacitorPicker5BandViewController::CapacitorPicker5BandViewController(QWidget* parent)
    : ColourBandPicker("5BandCapacitor", ohm::Key::Capacitor5Rings,
                       {kFirstDigit, kSecondDigit, multiplierBand({0, 1, 2, 3, 4, 5, 6, 7}),
                        toleranceBand({0, 1, 2, 5, 6, 7, 8, 10, 11}), kVoltage},
                       "capacitor", "Der Kondensator", parent) {}

void CapacitorPicker5BandViewController::setDelegate(CapacitorPicker5BandViewControllerDelegate* d) {
    delegate_ = d;
    watchDelegate(asObject(d));
}

Reading CapacitorPicker5BandViewController::read(const std::vector<int>& b) const {
    const auto a = fixed<5>(b);
    return {CreateCapacitor::getCapacitorValueFrom5Bands(a), CreateCapacitor::getCapacitorToleranceFrom5Bands(a),
            CreateCapacitor::getCapacitorVoltageFrom5Bands(a)};
}

std::optional<std::vector<int>> CapacitorPicker5BandViewController::bandsOf(const Reading& r) const {
    return loose(CreateCapacitor::get5BandRingValuesForValue(r.value, r.tolerance, r.voltage));
}

QString CapacitorPicker5BandViewController::labelFor(const Reading& r) const {
    return label(Quantity::Capacitance, r) + ", " +
           QString::fromStdString(Quantities::label(Quantity::Voltage, r.voltage, 0, " ", 0)) + ")";
}

void CapacitorPicker5BandViewController::reportPick(const Reading& r) {
    if (delegate_) delegate_->returnFromCapacitorPicker(this, r.value, r.tolerance, r.voltage);
}
void CapacitorPicker5BandViewController::reportDismissed(const Reading& r) {
    if (delegate_) delegate_->capacitorPickerViewDismissedWithValue(r.value, r.tolerance, r.voltage);
}
void CapacitorPicker5BandViewController::reportCancel() {
    if (delegate_) delegate_->cancelButtonClicked(this);
}

// Four-band inductor

InductorPicker4BandViewController::InductorPicker4BandViewController(QWidget* parent)
    : ColourBandPicker("4BandInductor", ohm::Key::Inductor4Rings,
                       {kFirstDigit, kSecondDigit, multiplierBand({0, 1, 2, 3, 4, 10, 11}), toleranceBand({0, 1, 2, 10, 11})},
                       "inductor", "Die Spule", parent) {}

void InductorPicker4BandViewController::setDelegate(InductorPicker4BandViewControllerDelegate* d) {
    delegate_ = d;
    watchDelegate(asObject(d));
}

Reading InductorPicker4BandViewController::read(const std::vector<int>& b) const {
    const auto a = fixed<4>(b);
    return {CreateInductor::getInductorValueFrom4Bands(a), CreateInductor::getInductorToleranceFrom4Bands(a), 0};
}

std::optional<std::vector<int>> InductorPicker4BandViewController::bandsOf(const Reading& r) const {
    return loose(CreateInductor::get4BandRingValuesForValue(r.value, r.tolerance));
}

QString InductorPicker4BandViewController::labelFor(const Reading& r) const {
    return label(Quantity::Inductance, r) + ")";
}

void InductorPicker4BandViewController::reportPick(const Reading& r) {
    if (delegate_) delegate_->returnFromInductorPicker(this, r.value, r.tolerance);
}
void InductorPicker4BandViewController::reportDismissed(const Reading& r) {
    if (delegate_) delegate_->inductorPickerViewDismissedWithValue(r.value, r.tolerance);
}
void InductorPicker4BandViewController::reportCancel() {
    if (delegate_) delegate_->cancelButtonClicked(this);
}
