#include "tools/basics/search/TargetCircuitScreen.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/values/ValueConvert.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/NumberText.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/Popover.h"
#include "platform/ui/TextField.h"
#include "tools/basics/search/FurtherCircuitsList.h"
#include "tools/basics/search/ResultGrid.h"

using NetworkFormulas::Component;
using TargetSearch::Combination;

namespace {

const char* const kSeries[] = {"E6", "E12", "E24"};
constexpr int kError = 6;  // errors of results 0..5

bool capacitor(const TargetCircuitDecl& d) { return d.component == Component::Capacitor; }

// Results 0..2 add the values (series R, parallel C), 3..5 add reciprocals.
LangText titleFor(const TargetCircuitDecl& d, Combination c, const char* series) {
    const bool serial = (c == Combination::Sum) != capacitor(d);
    const std::string s = series;
    return serial ? LangText{"Serial Value (" + s + "):", "Serieller Wert (" + s + "):"}
                  : LangText{"Parallel Value (" + s + "):", "Paralleler Wert (" + s + "):"};
}

ScreenDecl declare(const TargetCircuitDecl& d) {
    ScreenDecl s;
    s.prefix = d.prefix;
    s.heading = d.heading;
    s.fields = {FieldDecl::generic(capacitor(d) ? "C" : "R", d.units, d.family, 1)};
    const double shown = ohm::NumberText::leadingDouble(d.exampleText);
    s.example = {{.dVal = d.exampleText, .dUnit = d.exampleUnit, .rVal = shown * d.exampleFactor, .rUnit = d.family,
                  .rF = d.exampleFactor}};
    const Quantity q = capacitor(d) ? Quantity::Capacitance : Quantity::Resistance;
    for (Combination c : {Combination::Sum, Combination::Reciprocal})
        for (const char* series : kSeries) s.results.push_back({q, titleFor(d, c, series)});
    for (int i = 0; i < 6; ++i) s.results.push_back({Quantity::None, {"Error:", "Fehler:"}, false, "%"});
    // A phone has no room for the two circuits beside each other.
    if (!ohm::DeviceProfile::current().isPhone())
        s.pictures = {{.name = d.sumPicture, .resistors = !capacitor(d)}, {.name = d.reciprocalPicture, .resistors = !capacitor(d)}};
    return s;
}

}  // namespace

TargetCircuitScreen::TargetCircuitScreen(const TargetCircuitDecl& d, QWidget* parent)
    : CalculatorScreen(declare(d), parent), target_(d) {}

TargetCircuitScreen::~TargetCircuitScreen() {
    if (more_) more_->deleteLater();
}

QString TargetCircuitScreen::partText(double v, int fraction) const {
    return labelFor(capacitor(target_) ? Quantity::Capacitance : Quantity::Resistance, v, fraction, 0, "");
}

QLabel* TargetCircuitScreen::pairLabel(Combination c, int k) const {
    return k >= 0 && k < 3 ? pairs_[c == Combination::Sum ? 0 : 1][k] : nullptr;
}

void TargetCircuitScreen::loadScreenKeys() {
    if (!availability_) buildOwnWidgets();
}

void TargetCircuitScreen::buildOwnWidgets() {
    if (!ResultGrid::of(*this)) return;
    QWidget* page = resultTextField(0)->parentWidget();
    // Per series: its heading with "show more", then each circuit with its
    // error beside it and its two parts below.
    const LangText headings[] = {{"For values from the E6 Series", "Für Werte aus der E6-Reihe"},
                                 {"For values from the E12 Series", "Für Werte aus der E12-Reihe"},
                                 {"For values from the E24 Series", "Für Werte aus der E24-Reihe"}};
    // Each line of parts keeps room for the widest pair of two-digit parts
    // of a unit: a key's new parts then leave the page's layout as it is.
    const QString letter = capacitor(target_) ? "C" : "R";
    int pairWidth = 0;
    for (const QString& unit : target_.units) {
        const QString part = QStringLiteral("88.8") + unit.trimmed();
        pairWidth = std::max(pairWidth, page->fontMetrics().horizontalAdvance(letter + "1: " + part + "   " + letter + "2: " + part));
    }
    for (int k = 0; k < 3; ++k) {
        const int top = 5 * k;
        // Wraps beside "show more" on the narrowest phones.
        QLabel* h = ohm::PageKit::sectionHeading(headings[k].text(), page);
        ResultGrid::add(*this, h, top, 0, 3);
        showMore_[k] = new QPushButton(Lang::text("show more", "zeige mehr"), page);
        showMore_[k]->setObjectName(QStringLiteral("showMore%1").arg(kSeries[k]));
        showMore_[k]->setFlat(true);
        connect(showMore_[k], &QPushButton::clicked, this, [this, k] { showMoreOverlayView(k); });
        ResultGrid::add(*this, showMore_[k], top, 3, 3);
        for (int side = 0; side < 2; ++side) {
            const int t = 3 * side + k;
            const int row = top + 1 + 2 * side;
            ResultGrid::place(*this, t, row, 0);
            ResultGrid::place(*this, kError + t, row, 3);
            pairs_[side][k] = new ohm::MeasuredLabel(page);
            // Values and units, never markup: no text of it is asked whether it is rich.
            pairs_[side][k]->setTextFormat(Qt::PlainText);
            pairs_[side][k]->setMinimumWidth(pairWidth);
            ResultGrid::add(*this, pairs_[side][k], row + 1, 0, 6);
        }
    }
    // Measured: its words come and go on most keys, and the page's layout
    // asks it its height each time.
    availability_ = new ohm::WrapLabel(page);
    availability_->setObjectName("availabilityLine");
    ohm::PageKit::sizedByItsRow(availability_);  // it comes and goes on most keys
    ResultGrid::add(*this, availability_, 15, 0, 6);
}

void TargetCircuitScreen::doCalculation() {
    const double t = value(1);
    const QString letter = capacitor(target_) ? "C" : "R";
    // The circuits first, then the twelve results together, then the parts:
    // each kind of setting runs while its code is warm.
    std::optional<TargetSearch::Circuit> best[2][3];
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < 3; ++k)
            // No usable target (empty, zero, negative, unbounded): no circuit.
            best[side][k] = TargetSearch::bestPair(side == 0 ? Combination::Sum : Combination::Reciprocal, kSeries[k], t);
    // A target without a circuit shows empty results.
    const double none = std::numeric_limits<double>::quiet_NaN();
    ShownResult results[2 * kError];
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < 3; ++k) {
            const int r = 3 * side + k;
            const auto& b = best[side][k];
            results[r] = {r, Checked(b ? b->value : none)};
            results[kError + r] = {kError + r, Checked(b ? b->error : none)};
        }
    setResults(results);
    // The parts' texts, then the labels that change.
    QString texts[6];
    ohm::PageKit::LabelText pairs[6];
    size_t changed = 0;
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < 3; ++k) {
            QLabel* label = pairs_[side][k];
            const auto& b = best[side][k];
            auto& shown = shownParts_[side][k];
            if (!b) {
                if (label) {
                    pairs[changed] = {label, &texts[changed]};
                    ++changed;
                }
                shown.shown = false;
                continue;
            }
            // The text follows from the two parts alone; most keys leave them as they are.
            if (label && !(shown.shown && b->a == shown.a && b->b == shown.b)) {
                const QString a = partText(b->a, 1), c = partText(b->b, 1);
                QString& text = texts[changed];  // "R1: 4.7kΩ   R2: 10Ω", joined in place
                text.reserve(2 * letter.size() + a.size() + c.size() + 9);
                text.append(letter).append(u"1: ").append(a).append(u"   ").append(letter).append(u"2: ").append(c);
                pairs[changed] = {label, &text};
                ++changed;
                shown = {true, b->a, b->b};
            }
        }
    ohm::PageKit::setTextsInPlace(std::span(pairs, changed));
    if (!availability_) return;
    const std::string list = TargetSearch::availability(t, 3);
    ohm::PageKit::setTextInPlace(availability_, list.empty() ? QString()
                                        : Lang::text("This value is available in the %1 series.",
                                                     "Dieser Wert kommt in der %1 E-Reihe vor.")
                                              .arg(QString::fromStdString(list)));
}

ohm::Popover* TargetCircuitScreen::morePopover() const { return qobject_cast<ohm::Popover*>(more_.data()); }

void TargetCircuitScreen::showMoreOverlayView(int k) {
    if (k < 0 || k > 2) return;
    closeMoreOverlayView();
    const double t = value(1);
    const bool c = capacitor(target_);
    const QString targetText = labelFor(c ? Quantity::Capacitance : Quantity::Resistance, std::isfinite(t) ? t : 0.0, 2, 2);
    const QString letter = c ? "C" : "R";
    const bool sumIsSeries = !c;
    std::vector<FurtherCircuitsList::Section> sections = {
        {Combination::Sum, target_.sumPicture, letter, sumIsSeries ? "ser" : "par"},
        {Combination::Reciprocal, target_.reciprocalPicture, letter, sumIsSeries ? "par" : "ser"}};
    auto* list = new FurtherCircuitsList(t, kSeries[k], std::move(sections), [this](double v) { return partText(v, 3); },
                                         targetText, [this] { closeMoreOverlayView(); });
    auto* pop = new ohm::Popover(list, this);
    pop->setBackgroundColour(QColor(40, 40, 48));
    list->setStyleSheet("color: white;");
    const auto& profile = ohm::DeviceProfile::current();
    const QSize size = profile.isPhone() ? QSize(profile.width - 20, profile.width > 320 ? 320 : 250) : QSize(600, 460);
    pop->setPreferredContentSize(size);
    pop->didDismiss = [this] {
        if (more_) more_->deleteLater();
        more_ = nullptr;
    };
    more_ = pop;
    QPushButton* b = showMore_[k];
    pop->presentFromRect(b->rect(), b, ohm::Popover::Arrow::None, false);
}

void TargetCircuitScreen::closeMoreOverlayView() {
    if (auto* pop = morePopover()) {
        pop->dismiss(true);
        pop->deleteLater();
    }
    more_ = nullptr;
}

void TargetCircuitScreen::viewWillDisappear(bool animated) {
    closeMoreOverlayView();
    CalculatorScreen::viewWillDisappear(animated);
}
