// The template's popovers (units, choices, saved calculations, zoom), its
// page services and its appearing and leaving.
#include "core/calculator/CalculatorScreen.h"

#include <utility>

#include "core/calculator/CalculatorScreenParts.h"
#include "platform/ui/BuiltAhead.h"

using namespace calcscreen;

namespace {
// The ground of the template's list popovers, in the popover's colour.
QWidget* popoverContent() {
    auto* content = new QWidget;
    const auto bg = ohm::AppState::popoverBackgroundColour();
    content->setAutoFillBackground(true);
    QPalette pal = content->palette();
    pal.setColor(QPalette::Window, QColor::fromRgbF(bg.r, bg.g, bg.b, bg.a));
    content->setPalette(pal);
    return content;
}

}  // namespace
void CalculatorScreen::showUnitSelectorPopover(QPushButton* sender) {
    const int b = sender->property("tag").toInt();
    keys().set(ohm::TemplateKey::USMB, b);
    const QStringList list = unitListFor(results_[size_t(b)]->decl.quantity);
    const int n = int(list.size());
    const double h = 35.0 * n + 12.5;
    auto* content = popoverContent();
    content->setFixedSize(100, int(std::ceil(h)));
    const auto hi = ohm::AppState::popoverHighlightColour();
    const int current = shownUnitId(b);
    for (int i = 0; i < n; ++i) {
        auto* btn = new QPushButton(list[i], content);
        btn->setProperty("tag", i);
        btn->setGeometry(10, 10 + 35 * i, 80, 30);
        CustomView::forButtonPickerPopoverView(btn);
        if (i == current) {
            QPalette p = btn->palette();
            p.setColor(QPalette::ButtonText, QColor::fromRgbF(hi.r, hi.g, hi.b, hi.a));
            btn->setPalette(p);
            btn->setStyleSheet(btn->styleSheet() + QStringLiteral(" QPushButton { color: %1; }")
                                                       .arg(QColor::fromRgbF(hi.r, hi.g, hi.b).name()));
        }
        connect(btn, &QPushButton::clicked, this, [this, i] { updateUnitAfterExitFromSelector(i); });
    }
    if (unitPopover_) unitPopover_->dismiss(true);
    auto* pop = new ohm::Popover(content, this);
    pop->setPreferredContentSize(content->size());
    unitPopover_ = pop;
    const QRect br(sender->mapTo(this, QPoint(0, 0)), sender->size());
    const int y = int(br.y() - h / 2 + br.height() / 2.0);
    const bool pad = ohm::DeviceProfile::current().isPad();
    const QRect anchor(pad ? br.right() - 100 : br.left(), y, 100, int(h));
    pop->presentFromRect(anchor, this, pad ? ohm::Popover::Arrow::Left : ohm::Popover::Arrow::Right, true);
}

void CalculatorScreen::updateUnitAfterExitFromSelector(int i) {
    const int b = int(keys().get(ohm::TemplateKey::USMB));
    if (b < 0 || b >= int(results_.size())) return;
    const QStringList list = unitListFor(results_[size_t(b)]->decl.quantity);
    if (i < 0 || i >= list.size()) return;
    if (auto* u = results_[size_t(b)]->unit) ohm::PageKit::setTextInPlace(u, list[i]);
    keys().set(ohm::TemplateKey::US, b, i);
    if (unitPopover_) unitPopover_->dismiss(true);
    doCalculation();
}

void CalculatorScreen::exampleButtonPressed() {
    const QString series = QString::fromStdString(ohm::settings().get(ohm::Key::PreferredESeries));
    const double range = ohm::settings().get(ohm::Key::PreferredESeriesRange);
    const QString tolText = QString::fromStdString(ohm::settings().get(ohm::Key::PreferredResistorTolerance));
    const double tolValue = ohm::settings().get(ohm::Key::PreferredResistorToleranceDouble);
    for (size_t i = 0; i < decl_.fields.size(); ++i) {
        const auto& fd = decl_.fields[i];
        const int k = int(i) + 1;
        if (fd.eTag) {
            keys().set(ohm::FieldKey::EVal1, k, series.toStdString());
            keys().set(ohm::SliderKey::MaxVal, k, range);
        }
        if (fd.tolerance) {
            keys().set(ohm::FieldKey::TVal, k, tolText.toStdString());
            keys().set(ohm::FieldKey::TrVal, k, tolValue);
        }
        if (i >= decl_.example.size()) continue;
        const auto& ex = decl_.example[i];
        const bool generic = fd.keyboard == KeyboardClass::Main || fd.keyboard == KeyboardClass::MainMinus;
        if (ex.eVal1) keys().set(ohm::FieldKey::EVal1, k, *ex.eVal1);
        if (ex.eVal2) keys().set(ohm::FieldKey::EVal2, k, *ex.eVal2);
        if (fd.slider || fd.eTag) {
            keys().set(ohm::SliderKey::MinVal, k, 0.0);
            if (ex.maxVal) keys().set(ohm::SliderKey::MaxVal, k, *ex.maxVal);
            keys().set(ohm::SliderKey::dF, k, ex.dF);
            if (ex.sndVal) keys().set(ohm::SliderKey::SndVal, k, *ex.sndVal);
        }
        const auto text = [](const OptText& t) { return t ? std::optional<QString>(fromStd(*t)) : std::nullopt; };
        // The slider is set once every key is in, as a load sets it.
        writeField(k, {.text = fromStd(ex.dVal),
                       .value = ex.rVal,
                       .unit = text(ex.dUnit),
                       .base = text(ex.rUnit),
                       .fieldFactor = generic ? std::optional(ex.rF) : std::nullopt,
                       .sliderFactor = generic ? std::nullopt : std::optional(ex.rF),
                       .slides = false});
    }
    for (size_t t = 0; t < decl_.results.size(); ++t)
        if (decl_.results[t].saved) keys().set(ohm::TemplateKey::US, int(t), 0);
    if (!fields_.empty()) applyManualLoadChanges();
}

// Built ahead, a first visit flashes its example's fields unseen: shown, they
// stand as the flash leaves them, not bold in its middle, laid out again as
// it ends.
void CalculatorScreen::hideEvent(QHideEvent* e) {
    ohm::ViewController::hideEvent(e);
    if (ohm::hiddenAheadOfShowing(this)) AnimateTextField::finishWithin(this);
}

void CalculatorScreen::animateTextFieldValues() {
    QList<QLineEdit*> texts;
    for (auto& f : fields_) texts << f->text;
    AnimateTextField::forTextFieldArray(texts);
    QList<QAbstractButton*> buttons;
    for (auto& r : results_)
        if (r->unit) buttons << r->unit;
    AnimateTextField::forUnitButtonArray(buttons);
}

void CalculatorScreen::setUIMode() {
    for (auto& f : fields_) CustomView::setInputFieldMode(f->text);
    for (auto& r : results_) CustomView::setOutputFieldMode(r->text);
    if (ohm::AppState::useDarkMode())
        for (const auto& v : rLabels_) v.label->setStyleSheet("color: white;");
    if (choiceButton_) {
        // Link style: the platform blue, the accent colour in the dark appearance.
        const auto a = ohm::AppState::accentColour;
        const QColor c = ohm::AppState::useDarkMode() ? QColor::fromRgbF(a.r, a.g, a.b) : QColor(0, 122, 255);
        choiceButton_->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; text-align: left; }").arg(c.name()));
    }
}

// ---- Page services ----------------------------------------------------------

void CalculatorScreen::showFMHelperView() {
    // After a load or a cancel the keys go on in the field being edited (else the first).
    QPointer<ohm::TextField> back = textField(std::max(1, editingField()));
    hideKeyboards();
    if (fmPopup_) return;
    fmPopup_ = FMHelperViewController::presentOver(this, decl_.prefix, bridge_.get(), true);
    auto* modal = fmPopup_ ? qobject_cast<ohm::ModalPopup*>(fmPopup_->parentWidget()) : nullptr;
    if (!modal) return;
    if (ohm::AppState::macMode() && back) modal->setReturnFocus(back);
    // The circuit stays in sight while its calculations are saved or chosen.
    modal->setKeepClear([self = QPointer<CalculatorScreen>(this)] {
        QRect drawing;
        if (self)
            for (QLabel* p : self->pictures_)
                if (p->isVisible()) drawing |= QRect(p->mapTo(p->window(), QPoint(0, 0)), p->size());
        return drawing;
    });
}
void CalculatorScreen::returnFromFMHelper(const QString& savedString) {
    if (auto* p = savedCalculationsPopup()) FMHelperViewController::dismiss(p, true);
    ManageStorageString::setStringForCalc(decl_.prefix.toStdString(), savedString.toStdString(), numberOfTextFields());
    applyManualLoadChanges();
}
void CalculatorScreen::cancelButtonFMClicked() {
    if (auto* p = savedCalculationsPopup()) FMHelperViewController::dismiss(p, true);
}

void CalculatorScreen::hidePopupHandler() {
    if (auto* p = savedCalculationsPopup()) FMHelperViewController::dismiss(p, false);
    if (unitPopover_) unitPopover_->dismiss(true);
    if (choicePopover_) choicePopover_->dismiss(false);
    closeMacUnitPopover();
}

// ---- List choice --------------------------------------------------------------

ohm::Popover* CalculatorScreen::choicePopover() const { return choicePopover_.data(); }

int CalculatorScreen::choiceValue() const {
    if (!decl_.choice) return 0;
    return int(keys().get(choiceKey(*decl_.choice)));
}

void CalculatorScreen::showChoiceList() {
    if (!decl_.choice || !choiceButton_) return;
    const auto& c = *decl_.choice;
    if (c.endsEditing) hideKeyboards();
    const ohm::Dictionary rows = ohm::Resources::propertyList(c.plist);
    const std::string lang = ohm::AppState::isGerman() ? "de" : "en";
    auto* content = popoverContent();
    const auto hi = ohm::AppState::popoverHighlightColour();
    auto* v = new QVBoxLayout(content);
    v->setContentsMargins(10, 10, 10, 10);
    const int current = choiceValue();
    for (int i = 0; i < c.rows; ++i) {
        QString title = QString::number(i);
        auto it = rows.find(std::to_string(i));
        if (it != rows.end())
            if (const auto* d = it->second.dictionary()) {
                auto t = d->find(lang);
                if (t != d->end()) title = fromOpt(t->second.toText());
            }
        auto* b = new QPushButton(title, content);
        b->setObjectName(QStringLiteral("choiceRow%1").arg(i));
        CustomView::forButtonPickerPopoverView(b);
        if (i == current)
            b->setStyleSheet(b->styleSheet() + QStringLiteral(" QPushButton { color: %1; }")
                                                   .arg(QColor::fromRgbF(hi.r, hi.g, hi.b).name()));
        connect(b, &QPushButton::clicked, this, [this, i] { returnFromChoiceList(i); });
        v->addWidget(b);
    }
    if (choicePopover_) choicePopover_->dismiss(false);
    auto* pop = new ohm::Popover(content, this);
    choicePopover_ = pop;
    const QRect br(choiceButton_->mapTo(this, QPoint(0, 0)), choiceButton_->size());
    pop->presentFromRect(br, this, ohm::Popover::Arrow::Up, true);
}

void CalculatorScreen::returnFromChoiceList(int row) {
    if (choicePopover_) choicePopover_->dismiss(true);
    if (!decl_.choice || row < 0 || row >= decl_.choice->rows) return;
    keys().set(choiceKey(*decl_.choice), row);
    holdResultUnitsWithin();
    loadScreenKeys();
    doCalculation();
}

void CalculatorScreen::showZoomableImage(int index) {
    if (index < 0 || index >= int(pictures_.size())) return;
    QLabel* pic = pictures_[size_t(index)];
    const QImage picture = pic->property("image").value<QImage>();
    // The page's ground: a dark picture's light lines vanished on white.
    const QColor ground = ohm::PageKit::zoomGround();
    QImage img = ohm::ImageOps::fillTransparency(picture, ground);
    if (pic->property("tag").toInt() == 100) img = ohm::ImageOps::zoomedWithChildren(pic, picture, ground);
    ohm::PageKit::zoom(this, img);
}

void CalculatorScreen::viewDidAppear(bool animated) {
    ohm::ViewController::viewDidAppear(animated);
    for (auto* t : std::exchange(cutShort_, {}))
        if (!t->isActive()) t->start(t->intervalMs() / 1000.0, t->repeats());
    hidePopupObservation_ = std::make_unique<ohm::Observation>(ohm::NotificationCenter::defaultCenter().observe(
        "hidePopupNotification", [this](const ohm::Notification& n) {
            if (n.name == "hidePopupNotification") hidePopupHandler();
        }));
    keyboardObservation_ = std::make_unique<ohm::Observation>(ohm::NotificationCenter::defaultCenter().observe(
        ohm::kKeyboardDidShowNotification, [this](const ohm::Notification& n) {
            for (auto& f : fields_)
                if (f->keyboard && f->keyboard == n.sender) avoidKeyboard(f->keyboard);
        }));
}

void CalculatorScreen::viewWillDisappear(bool animated) {
    ohm::ViewController::viewWillDisappear(animated);
    hidePopupObservation_.reset();
    keyboardObservation_.reset();
    // Popups and popovers of a screen that leaves go with it.
    hidePopupHandler();
    // Nothing the screen scheduled runs once it has left; shown again, it
    // goes on where a new screen would be running.
    cutShort_.clear();
    for (auto* t : timers_) {
        if (t->isActive()) cutShort_.push_back(t);
        t->stop();
    }
}
