#include "tools/basics/search/ResultGrid.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "core/calculator/CalculatorScreen.h"
#include "platform/ui/TextField.h"

namespace ResultGrid {

QGridLayout* of(const CalculatorScreen& s) {
    QWidget* first = s.resultTextField(0);
    if (!first) return nullptr;
    for (auto* g : s.findChildren<QGridLayout*>())
        if (g->indexOf(first) >= 0) return g;
    return nullptr;
}

void place(const CalculatorScreen& s, int t, int row, int col) {
    QGridLayout* g = of(s);
    QWidget* text = s.resultTextField(t);
    if (!g || !text) return;
    const int index = g->indexOf(text);
    if (index < 0) return;
    // The result's own unit, never whatever stands beside it: after earlier
    // moves that may be another result's.
    QWidget* unit = s.resultUnitButton(t);
    if (!unit) unit = s.resultFixedUnit(t);
    QWidget* parts[] = {s.tLabel(t), text, unit};
    for (int i = 0; i < 3; ++i) {
        if (!parts[i]) continue;
        g->removeWidget(parts[i]);
        g->addWidget(parts[i], row, col + i);
    }
}

void add(const CalculatorScreen& s, QWidget* w, int row, int col, int span) {
    if (QGridLayout* g = of(s)) g->addWidget(w, row, col, 1, span);
}

void add(const CalculatorScreen& s, QLayoutItem* item, int row, int col, int span) {
    if (QGridLayout* g = of(s)) g->addItem(item, row, col, 1, span);
    else delete item;
}

}  // namespace ResultGrid
