#include "tools/basics/dividers/DefaultDividerScreen.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "core/services/ScreenFactory.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/ui/Popover.h"
#include "tools/basics/dividers/DbReferencePopup.h"
#include "tools/basics/dividers/DividerTexts.h"
#include "tools/basics/dividers/ResistorFields.h"
#include "tools/basics/formulas/DividerFormulas.h"
#include "tools/basics/dividers/DividerKeys.h"

using namespace DividerTexts;

namespace {


ScreenDecl declare() {
    ScreenDecl s;
    s.prefix = "C1S3";
    s.heading = {"Voltage Divider", "Spannungsteiler"};
    // Units 1, 2; E-series 3, 4; tolerances 5, 6; Vin's unit 7.
    s.fields = {resistor("R<sub>1</sub>", 1, 2), resistor("R<sub>2</sub>", 2, 2), voltage(voltageSymbol("IN"), 7)};
    s.example = {kiloOhms("12"), kiloOhms("10"), volts("5")};
    const std::string out = voltageSymbol("OUT");
    s.results = {{Quantity::Voltage, out},
                 {Quantity::Voltage, {"Min. " + out + " including tolerances", "Min. " + out + " inklusive Toleranzen"}},
                 {Quantity::Voltage, {"Max. " + out + " including tolerances", "Max. " + out + " inklusive Toleranzen"}},
                 {Quantity::Current, "I"},
                 {Quantity::Power, "P<sub>R1</sub>"},
                 {Quantity::Power, "P<sub>R2</sub>"},
                 {Quantity::Power, "P<sub>tot</sub>"},
                 {Quantity::None, "20*log(" + voltageWord("out") + "/" + voltageWord("in") + ")", false, "dB"}};
    // Values over the circuit: R1, R2, Vin, Vout and the current.
    s.pictures = {{.name = "Calc1_sub03_pic01", .resistors = true, .schematic = true,
                   .labels = {{0, 0.60, 0.22}, {1, 0.60, 0.61}, {2, 0.11, 0.45}, {3, 0.90, 0.60}, {4, 0.26, 0.0}}}};
    if (!ohm::DeviceProfile::current().isPhone())
        s.pictures.push_back({.name = "Calc1_sub03_pic03", .voltageLetter = true});
    s.resultTexts = {{"∞"}, {"-∞"}};
    return s;
}

}  // namespace

Calc1ViewControllerSub3aIPAD::Calc1ViewControllerSub3aIPAD(QWidget* parent) : DividerScreen(declare(), parent) {}

void Calc1ViewControllerSub3aIPAD::decodePicturesAhead() const {
    DividerScreen::decodePicturesAhead();
    ResistorFields::decodeSwapPictureAhead();
}

Calc1ViewControllerSub3aIPAD::~Calc1ViewControllerSub3aIPAD() {
    if (dbPopover_) dbPopover_->deleteLater();
}

void Calc1ViewControllerSub3aIPAD::loadScreenKeys() {
    // Built once per instance; the reference is kept as stored: a load or a
    // unit choice never moves it.
    if (zeroRefButton_) return;
    zeroRefButton_ = new QPushButton(Lang::text("0dB reference settings (optional)", "0dB Referenz Einstellungen (optional)"), this);
    zeroRefButton_->setObjectName("zerodBRefButton");
    zeroRefButton_->setFlat(true);
    connect(zeroRefButton_, &QPushButton::clicked, this, [this] { showDBRefMenuView(); });
    extraArea()->addWidget(zeroRefButton_, 0, Qt::AlignLeft);
    extraArea()->addWidget(ResistorFields::makeSwapButton(*this, 1, 2), 0, Qt::AlignLeft);
    // The popup's first reference, a quarter second after it first opens;
    // owned here, stopped when the popup closes or the screen leaves.
    firstReference_ = makeTimer([this] {
        if (auto* p = dbPopup()) p->setZeroDBReference();
    });
}

void Calc1ViewControllerSub3aIPAD::doCalculation() {
    const auto d = DividerFormulas::divider(value(1), tol(1), value(2), tol(2), value(3));
    vout_ = d.vout;
    ohm::settings().set(DividerKeys::Vout, d.vout);
    const double values[] = {d.vout, d.vmin, d.vmax, d.current, d.p1, d.p2, d.ptot, d.db};
    for (int t = 0; t < 8; ++t) showValue(t, values[t]);
    setRLabel(0, repeatText(1));
    setRLabel(1, repeatText(2));
    setRLabel(2, repeatText(3));
    setRLabel(3, voltageLabel(d.vout));
    setRLabel(4, currentLabel(d.current));
}

void Calc1ViewControllerSub3aIPAD::sliderChangedWithValue(double db) {
    const bool changeR2 = ohm::settings().get(DividerKeys::ChangeR2) != 0;
    const auto r = DividerFormulas::resistorForLevel(ohm::settings().get(DividerKeys::ZeroDbRef), db, value(3),
                                                     value(1), value(2), changeR2);
    ohm::settings().set(DividerKeys::RefError, !r);
    ohm::settings().set(DividerKeys::Db, db);
    if (r) {
        ResistorFields::write(*this, changeR2 ? 2 : 1, *r, 2);
        applyManualLoadChanges();
    } else {
        doCalculation();
    }
}

ohm::Popover* Calc1ViewControllerSub3aIPAD::dbPopover() const { return qobject_cast<ohm::Popover*>(dbPopover_.data()); }

DbReferencePopup* Calc1ViewControllerSub3aIPAD::dbPopup() const {
    return dbPopover() ? dynamic_cast<DbReferencePopup*>(dbPopover()->content()) : nullptr;
}

void Calc1ViewControllerSub3aIPAD::showDBRefMenuView() {
    if (dbPopover_) return;
    hideKeyboards();
    auto* content = new DbReferencePopup(value(3), [this](double db) { sliderChangedWithValue(db); },
                                         [this] { closeDBRefMenuView(); });
    auto* pop = new ohm::Popover(content, this);
    pop->setPreferredContentSize(content->sizeHint());
    // A click outside closes it as its own button does.
    pop->didDismiss = [this] {
        if (firstReference_) firstReference_->stop();
        if (dbPopover_) dbPopover_->deleteLater();
        dbPopover_ = nullptr;
    };
    dbPopover_ = pop;
    pop->presentFromRect(zeroRefButton_->rect(), zeroRefButton_, ohm::Popover::Arrow::Up, true);
    if (!ohm::settings().has(DividerKeys::FirstTime)) {
        ohm::settings().set(DividerKeys::FirstTime, "NO");
        firstReference_->start(0.25, false);
    }
}

void Calc1ViewControllerSub3aIPAD::closeDBRefMenuView() {
    if (firstReference_) firstReference_->stop();
    if (auto* pop = dbPopover()) {
        pop->dismiss(true);
        pop->deleteLater();
    }
    dbPopover_ = nullptr;
}

void Calc1ViewControllerSub3aIPAD::viewWillDisappear(bool animated) {
    closeDBRefMenuView();
    DividerScreen::viewWillDisappear(animated);
}

OHM_SCREEN_LAYOUT(Calc1ViewControllerSub3aIPAD, "Calc1ViewSub3a_iphone");
