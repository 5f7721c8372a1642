#pragma once
// Showing and hiding one input row of a calculator screen (caption, field,
// unit button), for the wire screens whose inputs depend on a chosen mode.
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "core/calculator/CalculatorScreen.h"
#include "platform/ui/TextField.h"

namespace wire {

inline QLabel* fieldCaption(const CalculatorScreen* s, int k) {
    ohm::TextField* f = s->textField(k);
    if (!f || !f->parentWidget()) return nullptr;
    for (auto* grid : f->parentWidget()->findChildren<QGridLayout*>()) {
        const int i = grid->indexOf(f);
        if (i < 0) continue;
        int row = 0, col = 0, rs = 0, cs = 0;
        grid->getItemPosition(i, &row, &col, &rs, &cs);
        if (auto* item = grid->itemAtPosition(row, 0)) return qobject_cast<QLabel*>(item->widget());
    }
    return nullptr;
}

inline void setFieldRowVisible(const CalculatorScreen* s, int k, bool on) {
    if (auto* c = fieldCaption(s, k)) c->setVisible(on);
    if (auto* f = s->textField(k)) f->setVisible(on);
    if (auto* u = s->unitButton(k)) u->setVisible(on);
}

}  // namespace wire
