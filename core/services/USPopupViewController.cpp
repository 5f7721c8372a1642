#include "core/services/USPopupViewController.h"

#include <QPalette>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "core/keyboards/CustomView.h"
#include "core/values/Units.h"
#include "core/services/FieldValue.h"
#include "core/services/UnitChoices.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/NumberText.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Popover.h"

namespace {

QString pageName() {
    return QString::fromStdString(ohm::settings().get(ohm::Key::KeyBoardType));
}

}  // namespace

USPopupViewController::USPopupViewController(QWidget* parent) : ViewController(parent) {
    if (!ohm::AppState::macMode()) return;
    if (const UnitChoices::Page* page = UnitChoices::page(pageName().toStdString()))
        for (const UnitChoices::Choice& c : page->choices)
            unitArray << QString::fromUtf8(c.title.data(), qsizetype(c.title.size()));
    setSizeForChoices();
}

void USPopupViewController::setUnitArray(const QStringList& titles) {
    unitArray.clear();
    for (const QString& t : titles)
        if (!t.trimmed().isEmpty()) unitArray << t;
    setSizeForChoices();
}

void USPopupViewController::setSizeForChoices() {
    setPreferredContentSize(QSize(100, static_cast<int>(std::ceil(35.0 * unitArray.size() + 12.5))));
}

void USPopupViewController::viewDidLoad() {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    if (!isKeyboardUnitButton_ || !ohm::AppState::macMode()) return;
    for (int i = 0; i < unitArray.size(); ++i) {
        auto* b = new QPushButton(unitArray[i], this);
        b->setFlat(true);
        b->setGeometry(10, 10 + 35 * i, 80, 30);
        b->setProperty("tag", i);
        connect(b, &QPushButton::clicked, this, [this, b] { updateUnitAfterExitFromSelector(b); });
        CustomView::forInputButtonView(b);
        buttons_ << b;
    }
    markCurrentChoice();
}

// The field's present unit, series, decade or tolerance is checked and lit.
void USPopupViewController::markCurrentChoice() {
    const UnitChoices::Page* page = UnitChoices::page(pageName().toStdString());
    if (!page) return;
    const ohm::ScreenSettings own(tool_.toStdString());
    auto stored = [&](ohm::schema::FieldText name) { return QString::fromStdString(own.get(name, selectedTextField_)); };
    for (QPushButton* b : buttons_) {
        const QString title = b->text();
        QString current;
        switch (page->kind) {
        case UnitChoices::Kind::Units: current = stored(ohm::FieldKey::dUnit); break;
        case UnitChoices::Kind::SeriesAndDecades: current = stored(title.size() < 4 ? ohm::FieldKey::EVal1 : ohm::FieldKey::EVal2); break;
        case UnitChoices::Kind::DecadesOnly: current = stored(ohm::FieldKey::EVal2); break;
        case UnitChoices::Kind::Tolerances: current = stored(ohm::FieldKey::TVal); break;
        }
        if (current.isEmpty() || current != title) continue;
        b->setCheckable(true);
        b->setChecked(true);
        b->setStyleSheet(b->styleSheet() +
                         QStringLiteral(" QAbstractButton { background: rgb(0, 122, 255); color: white; }"));
    }
}

void USPopupViewController::viewWillDisappear(bool) { isKeyboardUnitButton_ = false; }

void USPopupViewController::updateUnitAfterExitFromSelector(QAbstractButton* sender) {
    if (!sender) return;
    const int tag = sender->property("tag").toInt();
    if (tag < 0 || tag >= unitArray.size()) return;
    const QString title = unitArray[tag];
    const std::string t = title.toStdString();
    const QString pageText = pageName();
    const UnitChoices::Page* page = UnitChoices::page(pageText.toStdString());
    if (!page) return;
    ohm::ScreenSettings own(tool_.toStdString());
    const int32_t k = selectedTextField_;
    // The choice and what the screen writes reading it back: one store update.
    ohm::BatchWrite batch;

    // A series change shortens or lengthens the value list: keep the slider on it.
    auto setRange = [&](double maxVal) {
        own.set(ohm::SliderKey::MinVal, k, 0);
        own.set(ohm::SliderKey::MaxVal, k, maxVal);
        if (own.has(ohm::SliderKey::SndVal, k) && own.get(ohm::schema::SliderNumber{SL::SndVal}, k) > maxVal)
            own.set(ohm::SliderKey::SndVal, k, static_cast<int64_t>(maxVal));
    };

    switch (page->kind) {
    case UnitChoices::Kind::Units: {
        const UnitChoices::Choice* c = UnitChoices::find(page, t);
        // A generic keyboard's own title missing from the page keeps that keyboard's factor.
        const double f = c ? c->value : Units::factor(t).value_or(1);
        // The text stays; its number is read again in the unit chosen.
        const std::string text = own.get(ohm::FieldKey::dVal, k);
        ohm::storeFieldValue(own, k, {.text = QString::fromStdString(text),
                                      .value = ohm::NumberText::leadingDouble(text) * f,
                                      .unit = title,
                                      .base = pageText,
                                      .fieldFactor = f,
                                      .sliderFactor = f});
        break;
    }
    case UnitChoices::Kind::SeriesAndDecades: {
        const UnitChoices::Choice* c = UnitChoices::find(page, t);
        if (!c) return;
        if (title.size() < 4) {
            own.set(ohm::FieldKey::EVal1, k, t);
            setRange(c->value);
        } else {
            own.set(ohm::FieldKey::EVal2, k, t);
            own.set(ohm::SliderKey::dF, k, c->value);
        }
        break;
    }
    case UnitChoices::Kind::DecadesOnly: {
        const UnitChoices::Choice* c = UnitChoices::find(page, t);
        if (!c) return;
        own.set(ohm::FieldKey::EVal1, k, "0.1");
        own.set(ohm::SliderKey::dF, k, c->value);
        own.set(ohm::FieldKey::EVal2, k, t);
        setRange(89);
        break;
    }
    case UnitChoices::Kind::Tolerances: {
        const UnitChoices::Choice* c = UnitChoices::find(page, t);
        if (!c) return;
        own.set(ohm::FieldKey::TVal, k, t);
        own.set(ohm::FieldKey::TrVal, k, c->value);
        break;
    }
    }
    if (delegate_) delegate_->returnFromPopup(this);
}

ohm::Popover* USPopupViewController::presentForField(QWidget* view, QAbstractButton* unitButton, const QString& prefix,
                                                     int32_t field, USPopupViewControllerDelegate* delegate,
                                                     const QStringList& keyboardUnits) {
    if (!view || !unitButton) return nullptr;
    auto* content = new USPopupViewController;
    if (!keyboardUnits.isEmpty()) content->setUnitArray(keyboardUnits);
    content->setDelegate(delegate);
    content->setIsKeyboardUnitButton(true);
    content->setTool(prefix);
    content->setSelectedTextField(field);
    content->loadViewIfNeeded();
    // Sized by the choices it has built: their list may come from the stored page.
    content->setPreferredContentSize(
        QSize(100, static_cast<int>(std::ceil(35.0 * content->choiceButtons().size() + 12.5))));
    auto* popover = new ohm::Popover(content);
    popover->setPreferredContentSize(content->preferredContentSize());
    popover->setBackgroundColour(Qt::black);
    const QRect b(unitButton->mapTo(view, QPoint(0, 0)), unitButton->size());
    popover->presentFromRect(QRect(b.center().x(), b.bottom() + 1, 0, 0), view, ohm::Popover::Arrow::Up, true);
    // The keys walk the choices from the present one; the field being edited
    // gets the focus back when the popover closes.
    const QList<QPushButton*>& choices = content->choiceButtons();
    auto current = std::find_if(choices.begin(), choices.end(), [](QPushButton* c) { return c->isChecked(); });
    if (current != choices.end()) (*current)->setFocus(Qt::OtherFocusReason);
    else if (!choices.isEmpty()) choices.first()->setFocus(Qt::OtherFocusReason);
    return popover;
}
