#include "core/keyboards/ComponentKeyboard.h"

#include "core/keyboards/KeyboardKey.h"
#include "core/values/ESeriesTables.h"

namespace {

std::vector<double> stepList() {
    std::vector<double> v;
    for (int i = 10; i < 100; ++i) v.push_back(i / 10.0);  // 1.0, 1.1 ... 9.9
    return v;
}

// One decade of the chosen series (IEC 60063), or the plain step list.
std::span<const double> EArrayFor(const QString& series) {
    static const std::vector<double> step = stepList();
    if (series == QLatin1String("0.1")) return step;
    return ESeriesTables::table(ESeriesTables::seriesIndex(series.toStdString()));
}

double decadeFactor(const QString& decade) {
    if (decade == QLatin1String("1-10")) return 1;
    if (decade == QLatin1String("10-100")) return 10;
    if (decade == QLatin1String("100-1000")) return 100;
    return 0;
}

double toleranceFraction(const QString& tolerance) {
    static const std::pair<const char*, double> table[] = {
        {"0.05%", 0.0005}, {"0.1%", 0.001}, {"0.25%", 0.0025}, {"0.5%", 0.005}, {"1%", 0.01},
        {"2%", 0.02},      {"5%", 0.05},    {"10%", 0.1},      {"20%", 0.2}};
    for (const auto& [title, fraction] : table)
        if (tolerance == QLatin1String(title)) return fraction;
    return 0;
}

}  // namespace

ComponentKeyboard::ComponentKeyboard(const Design& design, QWidget* parent)
    : KeyboardBase(Frame{12, true, true, true}, parent),
      unitArray_O(design.units),
      unitArray_E(design.eList),
      unitArray_T(design.tolerances),
      design_(design) {
    if (design_.unitPageOnCreation || storedPageName() == design_.unitPage) showUnitPage();
}

ComponentKeyboard::Page ComponentKeyboard::pageOf(const QString& name) const {
    if (name.isEmpty()) return Page::None;
    if (name == design_.unitPage) return Page::Unit;
    if (name == design_.ePage) return Page::E;
    if (name == design_.tolerancePage) return Page::Tolerance;
    return Page::None;
}

ComponentKeyboard::Page ComponentKeyboard::actingPage() const {
    // A page name of another keyboard would leave this one's keys dead; it
    // then acts on the page its top line shows.
    const Page stored = pageOf(storedPageName());
    return stored != Page::None ? stored : topLinePage_;
}

void ComponentKeyboard::showPage(Page page) {
    const QStringList& list = page == Page::E ? unitArray_E : page == Page::Tolerance ? unitArray_T : unitArray_O;
    loadUnitsWithArray(list);
    topLinePage_ = page;
    QString name = page == Page::E ? QStringLiteral("Keyboard_Units_ESeries") : QStringLiteral("Keyboard_Units");
    const QString variant = layoutVariant();
    if (variant != QLatin1String("iPad")) name += QLatin1Char('_') + variant;
    keyboardBackground()->setPictureName(name);
}

void ComponentKeyboard::showUnitPage() { showPage(Page::Unit); }
void ComponentKeyboard::setESeriesKeyboard() { showPage(Page::E); }
void ComponentKeyboard::setToleranceKeyboard() { showPage(Page::Tolerance); }

void ComponentKeyboard::loadUnitsWithArray(const QStringList& titles) {
    KeyboardBase::loadUnitsWithArray(titles);
    if (design_.ePage.isEmpty() || storedPageName() != design_.ePage) return;
    for (int i = 6; i < shiftButtons().size(); ++i) shiftButtons()[i]->setTitleFont(false, isPad() ? 12 : 10);
}

void ComponentKeyboard::doButtonMarking() {
    const qreal size = topLineSize();
    auto mark = [&](const QStringList& list, int64_t selected) {
        const QString chosen = titleAt(list, selected);
        for (int i = 0; i < shiftButtons().size(); ++i) {
            KeyboardKey* key = shiftButtons()[i];
            const bool on = titleAt(list, i) == chosen;
            key->setTitleFont(on, size);
            key->setMarked(on);
            if (on) key->setCornerRadius(4);
        }
    };
    switch (actingPage()) {
        case Page::Unit: mark(unitArray_O, selUnit); break;
        case Page::Tolerance: mark(unitArray_T, selUnitT); break;
        case Page::E: {
            const qreal small = isPad() ? 12 : 10;
            const QString series = titleAt(unitArray_E, selUnitE1);
            const QString decade = titleAt(unitArray_E, selUnitE2);
            for (int i = 0; i < shiftButtons().size(); ++i) {
                KeyboardKey* key = shiftButtons()[i];
                const QString title = titleAt(unitArray_E, i);
                if (title == series) {
                    key->setTitleFont(true, size);
                } else if (title == decade) {
                    key->setTitleFont(true, small);
                } else {
                    key->setTitleFont(false, i >= 6 ? small : size);
                }
                const bool on = title == series || title == decade;
                key->setMarked(on);
                if (on) key->setCornerRadius(4);
            }
            break;
        }
        case Page::None: break;
    }
}

void ComponentKeyboard::topLinePressed(int tag, const QString& title) {
    switch (actingPage()) {
        case Page::Unit: selUnit = tag; break;
        case Page::E: (tag <= 5 ? selUnitE1 : selUnitE2) = tag; break;
        case Page::Tolerance: selUnitT = tag; break;
        case Page::None: break;
    }
    if (title != kBlank) sendReturnValues();
}

void ComponentKeyboard::changeTopLinePressed() {
    // Unit page -> E page -> tolerance page -> unit page, over the pages the keyboard has.
    Page next = Page::Unit;
    const Page stored = pageOf(storedPageName());
    if (stored == Page::Unit)
        next = !design_.ePage.isEmpty() ? Page::E : !design_.tolerancePage.isEmpty() ? Page::Tolerance : Page::Unit;
    else if (stored == Page::E && !design_.tolerancePage.isEmpty())
        next = Page::Tolerance;
    const QString name = next == Page::E ? design_.ePage : next == Page::Tolerance ? design_.tolerancePage : design_.unitPage;
    storePageName(name);
    showPage(next);
    reportPage(storedPageName());
    doButtonMarking();
}

void ComponentKeyboard::keyboardDidShow() {
    const Page stored = pageOf(storedPageName());
    const bool call = callViaButtonHasValue();
    if (stored == Page::E && call) showPage(Page::E);
    if (stored == Page::Unit) showPage(Page::Unit);
    if (stored == Page::Tolerance && (call || !design_.tolerancePageNeedsCall)) showPage(Page::Tolerance);
    doButtonMarking();
    storeCallViaButtonNo();
}

void ComponentKeyboard::sendReturnValues() {
    doButtonMarking();
    const QString unit = titleAt(unitArray_O, selUnit);
    double factor = 1;
    QString base;
    for (const UnitFactor& u : design_.factors) {
        if (unit == QString::fromUtf8(u.title)) {
            factor = u.factor;
            base = design_.baseUnit;
            break;
        }
    }
    const double value = fieldValue();
    reportValue(value, unit, value * factor, base);

    const Page page = actingPage();
    const QString series = titleAt(unitArray_E, selUnitE1);
    if (page == Page::E) reportSeries(series, titleAt(unitArray_E, selUnitE2));
    if (page == Page::Tolerance) {
        // A tolerance without a key here (a blank selection) is not reported,
        // so typing does not overwrite the field's stored tolerance with " ".
        const QString tolerance = titleAt(unitArray_T, selUnitT);
        if (tolerance != kBlank) reportTolerance(tolerance, toleranceFraction(tolerance));
    }
    if (!design_.ePage.isEmpty()) {
        const std::span<const double> array = EArrayFor(series);
        const double highest = array.empty() ? 0 : double(array.size() - 1);
        reportSlider(0, highest, array, decadeFactor(titleAt(unitArray_E, selUnitE2)), factor);
    }
}

void ComponentKeyboard::preselect(Page page, const QStringList& list, const QString& a, int64_t* ia, const QString& b,
                                  int64_t* ib) {
    unitArray = list;
    loadUnitsWithArray(list);
    topLinePage_ = page;
    for (int i = 0; i < shiftButtons().size(); ++i) {
        const QString title = shiftButtons()[i]->text();
        if (ia && title == a) *ia = i;
        if (ib && title == b) *ib = i;
    }
    storePageName(page == Page::E ? design_.ePage : page == Page::Tolerance ? design_.tolerancePage : design_.unitPage);
    doButtonMarking();
}

void ComponentKeyboard::setKeyboardWithUnit(const QString& unit, const QString& ESeriesSetting,
                                            const QString& GranularitySetting, const QString& Tolerance) {
    if (!design_.tolerancePage.isEmpty()) preselect(Page::Tolerance, unitArray_T, Tolerance, &selUnitT, {}, nullptr);
    if (!design_.ePage.isEmpty())
        preselect(Page::E, unitArray_E, ESeriesSetting, &selUnitE1, GranularitySetting, &selUnitE2);
    preselect(Page::Unit, unitArray_O, unit, &selUnit, {}, nullptr);
}
