// The template: the screen's accessors and its set-up.
#include "core/calculator/CalculatorScreen.h"

#include "core/calculator/CalculatorScreenParts.h"

#include <QShortcut>

using namespace calcscreen;


// ---- Screen ---------------------------------------------------------------


CalculatorScreen::CalculatorScreen(ScreenDecl decl, QWidget* parent)
    : ohm::ViewController(parent),
      decl_(std::move(decl)),
      prefixKey_(decl_.prefix.toStdString()),
      bridge_(std::make_unique<Bridge>(this)) {
    // First in the tab chain (but not taken by clicks): a window shown or
    // activated gives the focus here, not to the first field, whose keyboard
    // would come up unasked.
    setFocusPolicy(Qt::TabFocus);
    // Page names left empty are the keyboard's own.
    for (auto& f : decl_.fields) {
        const KeyboardPages p = pagesOf(f.keyboard);
        if (f.unitTag && f.unitPage.empty()) f.unitPage = p.unit;
        if (f.eTag && f.ePage.empty()) f.ePage = p.e;
        if (f.tTag && f.tPage.empty()) f.tPage = p.t;
    }
}

CalculatorScreen::~CalculatorScreen() {
    // The saved-calculations popup lives over the window, not in the screen:
    // it must not outlive the screen it reports to.
    if (auto* p = savedCalculationsPopup()) FMHelperViewController::dismiss(p, false);
    if (fmPopup_) delete fmPopup_.data();
    // The fields outlive this part of the screen: none may make a keyboard now.
    for (auto& f : fields_)
        if (f->text) f->text->setInputViewMaker({});
}

FMHelperViewController* CalculatorScreen::savedCalculationsPopup() const {
    return qobject_cast<FMHelperViewController*>(fmPopup_.data());
}

ohm::ScreenTimer* CalculatorScreen::makeTimer(std::function<void()> onTimeout) {
    auto* t = new ohm::ScreenTimer(this, std::move(onTimeout));
    timers_.push_back(t);
    return t;
}

ohm::Popover* CalculatorScreen::unitPopoverController() const { return unitPopover_.data(); }
ohm::Popover* CalculatorScreen::macUnitPopover() const { return macUnitPopover_.data(); }

QString CalculatorScreen::key(TF name, int k) const {
    return QString::fromStdString(ohm::schema::fieldKey(prefixKey_, name, k));
}
QString CalculatorScreen::key(SL name, int k) const {
    return QString::fromStdString(ohm::schema::fieldKey(prefixKey_, name, k));
}
QString CalculatorScreen::fieldText(const ohm::schema::FieldText& name, int k) const {
    return QString::fromStdString(keys().get(name, k));
}
ohm::ScreenSettings CalculatorScreen::keys() const { return ohm::ScreenSettings(prefixKey_); }
bool CalculatorScreen::visitedBefore() const {
    const std::string firstVisit = decl_.firstVisitSuffix.toStdString();
    return keys().has(ohm::schema::ScreenText{{firstVisit}});
}

int CalculatorScreen::resultUnitId(int t) const {
    // Read where it is held on every call: screens and saved calculations write it directly.
    return int(keys().get(ohm::TemplateKey::US, t));
}

int CalculatorScreen::shownUnitId(int t) const {
    // A stored id outside the list (damaged or older data) reads as Auto.
    const int n = t >= 0 && t < int(results_.size()) ? int(Quantities::resultUnits(results_[size_t(t)]->decl.quantity).size()) : 0;
    const int id = resultUnitId(t);
    return id >= 0 && id < n ? id : 0;
}

ohm::TextField* CalculatorScreen::textField(int k) const { return k >= 1 && k <= int(fields_.size()) ? fields_[k - 1]->text : nullptr; }
QPushButton* CalculatorScreen::unitButton(int k) const { return k >= 1 && k <= int(fields_.size()) ? fields_[k - 1]->unit : nullptr; }
QPushButton* CalculatorScreen::EButton(int k) const { return k >= 1 && k <= int(fields_.size()) ? fields_[k - 1]->e : nullptr; }
QPushButton* CalculatorScreen::TButton(int k) const { return k >= 1 && k <= int(fields_.size()) ? fields_[k - 1]->t : nullptr; }
ohm::Slider* CalculatorScreen::slider(int k) const { return k >= 1 && k <= int(fields_.size()) ? fields_[k - 1]->slider : nullptr; }
ohm::TextField* CalculatorScreen::resultTextField(int t) const { return t >= 0 && t < int(results_.size()) ? results_[t]->text : nullptr; }
QPushButton* CalculatorScreen::resultUnitButton(int t) const { return t >= 0 && t < int(results_.size()) ? results_[t]->unit : nullptr; }
QLabel* CalculatorScreen::resultFixedUnit(int t) const { return t >= 0 && t < int(results_.size()) ? results_[t]->fixedUnit : nullptr; }
QLabel* CalculatorScreen::tLabel(int t) const { return t >= 0 && t < int(results_.size()) ? results_[t]->title : nullptr; }
double CalculatorScreen::value(int k) const { return k >= 1 && k <= int(fields_.size()) ? fields_[k - 1]->value : 0.0; }
double CalculatorScreen::tol(int k) const { return k >= 1 && k <= int(fields_.size()) ? fields_[k - 1]->tol : 0.0; }
const std::vector<double>& CalculatorScreen::EArray(int k) const {
    static const std::vector<double> none;
    return k >= 1 && k <= int(fields_.size()) ? fields_[k - 1]->EArray : none;
}

bool CalculatorScreen::isGeneric(int k) const {
    auto c = fields_[k - 1]->decl.keyboard;
    return c == KeyboardClass::Main || c == KeyboardClass::MainMinus;
}

int CalculatorScreen::fieldOfTag(int tag) const {
    for (size_t i = 0; i < fields_.size(); ++i) {
        const auto& d = fields_[i]->decl;
        if (tag != 0 && (d.unitTag == tag || d.eTag == tag || d.tTag == tag)) return int(i) + 1;
    }
    return 0;
}

QString CalculatorScreen::pageOfTag(int tag) const {
    for (const auto& f : fields_) {
        const auto& d = f->decl;
        if (tag == 0) continue;
        if (d.unitTag == tag) return QString::fromStdString(d.unitPage);
        if (d.eTag == tag) return QString::fromStdString(d.ePage);
        if (d.tTag == tag) return QString::fromStdString(d.tPage);
    }
    return {};
}

int CalculatorScreen::editingField() const {
    int found = 0;
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i]->text->isEditing()) found = int(i) + 1;
    return found;
}

// ---- Set-up -----------------------------------------------------------------

void CalculatorScreen::viewDidLoad() {
    buildWidgets();
    auto* undo = new QShortcut(QKeySequence::Undo, this, [this] { undoExample(); });
    undo->setContext(Qt::WindowShortcut);  // the side menu that loaded the example may hold the focus
    holdResultUnitsWithin();
    loadScreenKeys();
    // First visit: the example values, before the keyboards exist.
    if (!visitedBefore()) {
        const std::string firstVisit = decl_.firstVisitSuffix.toStdString();
        keys().set(ohm::schema::ScreenText{{firstVisit}}, "NO");
        exampleButtonPressed();
    }
    fillUpArrays();
    createKeyboards();
    initCalc();
    doCalculation();
    setUIMode();
}

template <class K> static K* makeKeyboard(QWidget* parent) { return new K(parent); }
