#include "tools/decibel/VswrScreen.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/foundation/Lang.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/Settings.h"
#include "tools/decibel/formulas/DecibelFormulas.h"

using namespace DecibelFormulas;

namespace {

const QStringList kWatts = {" ", " ", "µW", "mW", "W", "kW", "MW", " ", " "};
const QStringList kNone = {" ", " ", " ", " ", " ", " ", " ", " ", " "};

ScreenDecl declare() {
    ScreenDecl s;
    s.prefix = "C32S5";
    s.heading = {"VSWR (voltage standing wave ratio)", "VSWR (Stehwellenverhältnis)"};
    // Four conversions that never feed one another, each input with its
    // results: from S, from Γ, from RL, from the two powers.
    s.parts = {{}, {}, {}, {}};
    s.fields = {
        inPart(1, FieldDecl::generic("VSWR", kNone, "", 0)),
        inPart(2, FieldDecl::generic({"Reflection Coefficient (0-1)", "Reflektionskoeffizient (0-1)"}, kNone, "", 0)),
        inPart(3, FieldDecl::generic({"Return Loss (dB)", "Reflexionsfaktor (dB)"}, kNone, "", 0)),
        inPart(4, FieldDecl::generic({"Reverse Power", "Rückwärts-Leistung"}, kWatts, "W", 4)),
        inPart(4, FieldDecl::generic({"Forward Power", "Vorwärts-Leistung"}, kWatts, "W", 5)),
    };
    const LangText vswr{"VSWR"};
    const LangText gamma{"Reflection Coefficient", "Reflektionskoeffizient"};
    const LangText rl{"Return Loss", "Reflexionsfaktor"};
    const LangText ml{"Mismatch Loss", "Verlust (Fehlanpassung)"};
    const LangText dB{"dB"};
    s.results = {inPart(1, {Quantity::None, gamma, false, {}}), inPart(1, {Quantity::None, rl, false, dB}),
                 inPart(1, {Quantity::None, ml, false, dB}),    inPart(2, {Quantity::None, vswr, false, {}}),
                 inPart(2, {Quantity::None, rl, false, dB}),    inPart(2, {Quantity::None, ml, false, dB}),
                 inPart(3, {Quantity::None, gamma, false, {}}), inPart(3, {Quantity::None, vswr, false, {}}),
                 inPart(3, {Quantity::None, ml, false, dB}),    inPart(4, {Quantity::None, vswr, false, {}})};
    s.example = {{.dVal = "5", .rVal = 5, .rF = 1, .sndVal = std::nullopt},
                 {.dVal = "0.5", .rVal = 0.5, .rF = 1, .sndVal = std::nullopt},
                 {.dVal = "3", .rVal = 3, .rF = 1, .sndVal = std::nullopt},
                 {.dVal = "5", .dUnit = "W", .rVal = 5, .rUnit = "W", .rF = 1, .sndVal = std::nullopt},
                 {.dVal = "10", .dUnit = "W", .rVal = 10, .rUnit = "W", .rF = 1, .sndVal = std::nullopt}};
    s.pictures = {{.name = "Calc32Sub5_pic01"}, {.name = "Calc32Sub5_pic02"}, {.name = "Calc32Sub5_pic03"},
                  {.name = "Calc32Sub5_pic04"}};
    return s;
}

}  // namespace

Calc32ViewControllerSub5IPAD::Calc32ViewControllerSub5IPAD(QWidget* parent) : CalculatorScreen(declare(), parent) {}

void Calc32ViewControllerSub5IPAD::viewDidLoad() {
    rangeLabel_ = new QLabel(this);
    rangeLabel_->setObjectName("rangeLabel");
    rangeLabel_->setText(Lang::text("Input range must be between 0 - 1!", "Eingabebereich muss zwischen 0 - 1 liegen!"));
    rangeLabel_->setStyleSheet("color: red;");
    rangeLabel_->setVisible(false);
    rangeTimer_ = makeTimer([this] { rangeLabel_->setVisible(false); });
    CalculatorScreen::viewDidLoad();
    partArea(2)->addWidget(rangeLabel_);
}

void Calc32ViewControllerSub5IPAD::doRangeLabelAnimation() {
    if (!rangeLabel_) return;
    rangeLabel_->setVisible(true);
    rangeTimer_->start(2.5, false);  // held 2 s, then gone as the fade ends
}

void Calc32ViewControllerSub5IPAD::doCalculation() {
    // A reflection coefficient above 1 falls back to zero.
    if (value(2) > 1) {
        writeField(2, {.text = "0.0", .value = 0});
        initCalc();
        doRangeLabelAnimation();
    }
    const Reflection fromS = fromVswr(value(1));
    const Reflection fromG = fromGamma(value(2));
    const Reflection fromRl = fromReturnLoss(value(3));
    const Reflection fromP = fromPowers(value(4), value(5));
    // S below 1 or more power back than forward: no reading, and the warning
    // (an empty field is no reading either, but not worth a warning).
    if ((value(1) > 0 && value(1) < 1) || (value(5) > 0 && value(4) > value(5))) doRangeLabelAnimation();
    auto show = [this](int t, const Reflection& r, double v) {
        if (r.inRange) setResult(t, v);
        else setResultText(t, QString());
    };
    show(0, fromS, fromS.gamma);
    show(1, fromS, fromS.returnLoss);
    show(2, fromS, fromS.mismatchLoss);
    show(3, fromG, fromG.vswr);
    show(4, fromG, fromG.returnLoss);
    show(5, fromG, fromG.mismatchLoss);
    show(6, fromRl, fromRl.gamma);
    show(7, fromRl, fromRl.vswr);
    show(8, fromRl, fromRl.mismatchLoss);
    show(9, fromP, fromP.vswr);
}

OHM_SCREEN(Calc32ViewControllerSub5IPAD, 32, 5);
