#include "audio/generator/pages/GeneratorLimitsPopover.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "audio/generator/GeneratorModel.h"
#include "audio/generator/pages/PageLook.h"
#include "audio/generator/pages/PageStrings.h"
#include "core/keyboards/MainKeyboard.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/NumberText.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Popover.h"
#include "platform/ui/TextField.h"
#include "platform/ui/PageKit.h"

using namespace PageLook;

namespace GeneratorLimitsPopover {
bool save(int type, double value, QWidget* owner) {
    const auto verdict = QovRangeCheck::checkPopoverValue(type, value, ohm::settings().get(ohm::Key::MinFrequencyUser),
                                                          ohm::settings().get(ohm::Key::MaxFrequencyUser));
    if (!verdict.ok) {
        auto* a = new ohm::Alert(PageStrings::text("outOfRangeText"), verdict.message, owner);
        a->addButton("OK");
        a->present();
        return false;
    }
    (type == 0 ? Generator::state().minFrequency : type == 1 ? Generator::state().maxFrequency : Generator::state().maxSweepTime) =
        value;
    ohm::settings().set(Generator::limitKey(type), value);
    ohm::SettingsStore::standard().synchronize();
    return true;
}

ohm::Popover* present(int type, const QString& title, QWidget* anchor, QWidget* owner,
                      std::function<void(int, double)> saved) {
    auto* content = new QWidget;
    auto* v = new QVBoxLayout(content);
    auto* heading = new QLabel(title, content);
    heading->setAlignment(Qt::AlignCenter);
    v->addWidget(heading);
    auto* field = new ohm::TextField(content);
    field->setObjectName("limitsField");
    SinglePage::takeTypedNumbers(field, type == 2 ? "s" : "Hz");
    field->setText(MyConvert::getTextFieldValueForFrequency(ohm::settings().get(Generator::limitKey(type))));
    auto* row = new QHBoxLayout;
    row->addWidget(field);
    row->addWidget(new QLabel(type == 2 ? PageStrings::text("secText") : QStringLiteral("Hz"), content));
    v->addLayout(row);
    auto* button = new QPushButton(PageStrings::text("saveAndExitText"), content);
    button->setObjectName("saveAndExitButton");
    v->addWidget(button);
    QObject::connect(field, &ohm::TextField::editingChanged, field, [field, type] {
        const float x = float(readNumber(field->text(), type == 2 ? "s" : "Hz"));
        const bool ok = type == 2 ? QovRangeCheck::isSweepTimeWithinRange(x) : QovRangeCheck::isFrequencyWithinRange(x);
        field->setStyleSheet(ok ? QString() : ohm::PageKit::warningSheet());
    });
    if (!ohm::AppState::macMode()) {
        auto* kb = new MainKeyboard(content);
        kb->hide();
        kb->setUnits(QStringList(9, " "), QString());
        kb->setTextView(field);
    }
    auto* pop = new ohm::Popover(content, owner->window());
    pop->setObjectName("limitsPopover");
    pop->setPreferredContentSize(QSize(250, 140));
    QPointer<ohm::Popover> guard = pop;
    QObject::connect(button, &QPushButton::clicked, owner, [guard, field, type, owner, saved] {
        const double x = readNumber(field->text(), type == 2 ? "s" : "Hz");
        if (save(type, x, owner) && saved) saved(type, x);
        if (guard) guard->dismiss(true);
    });
    pop->presentFromRect(anchor->rect(), anchor, ohm::Popover::Arrow::Up, false);
    return pop;
}
}  // namespace GeneratorLimitsPopover
