#include "tools/logic/GateScreens.h"

#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

#include "core/services/ScreenFactory.h"
#include "platform/foundation/Lang.h"
#include "platform/ui/ButtonName.h"
#include "platform/foundation/Resources.h"
#include "platform/store/Settings.h"
#include "platform/ui/Animations.h"
#include "platform/ui/SegmentedControl.h"
#include "tools/logic/LogicKit.h"
#include "platform/ui/SharedIcons.h"

using LogicKit::PictureLabel;

namespace {

constexpr double kCrossFadeSeconds = 0.25;
const char* const kStandards[3] = {"IEC", "ANSI", "DIN"};

// The pad shows the strip half as large again.
int sc(double v) { return int(std::lround(v * (LogicKit::phone() ? 1.0 : 1.5))); }

struct Titles {
    const char* en;
    const char* de;
};
const Titles kTitles[8] = {{"Buffer (BUF-Gate)", "Treiber (BUF)"}, {"Inverter (NOT-Gate)", "Inverter (NOT)"},
                           {"AND-Gate", "UND-Gatter (AND)"},       {"OR-Gate", "ODER-Gatter (OR)"},
                           {"NAND-Gate", "NAND-Gatter (NAND)"},    {"NOR-Gate", "NOR-Gatter (NOR)"},
                           {"XOR-Gate", "XOR-Gatter (XOR)"},       {"XNOR-Gate", "XNOR-Gatter (XNOR)"}};

double opacityOf(const QWidget* w) {
    auto* e = qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect());
    return e ? e->opacity() : 1.0;
}

const char* digitName(bool one) { return one ? "Calc34_number_one" : "Calc34_number_zero"; }
QImage digit(bool one) { return LogicKit::look(ohm::Resources::image(digitName(one))); }
// Its symbol in a standard (0 IEC, 1 ANSI, 2 DIN), or its further picture (3).
QString pictureName(int n, int standard) {
    return QStringLiteral("Calc34_sub%1_%2").arg(n, 2, 10, QLatin1Char('0')).arg(standard < 3 ? kStandards[standard] : "pic04");
}

}  // namespace

GateScreen::GateScreen(LogicCircuits::Gate gate, int n, QWidget* parent) : ViewController(parent), gate_(gate), n_(n) {
    setObjectName(QStringLiteral("Calc34ViewControllerSub%1IPAD").arg(n));
}

QString GateScreen::inputKey(int input) const {
    return QString::fromStdString(ohm::Key::Calc34InputState.name(n_, input));
}

long long GateScreen::state(int input) const { return ohm::settings().get(ohm::Key::Calc34InputState, n_, input); }

// Both digits on each input and the output, every standard's symbol, the further picture.
void GateScreen::decodePicturesAhead() const {
    for (bool one : {false, true}) ohm::Resources::decodeAhead(QString::fromLatin1(digitName(one)), {});
    for (int s = 0; s < 4; ++s) ohm::Resources::decodeAhead(pictureName(n_, s), {});
}

void GateScreen::viewDidLoad() {
    ohm::settings().set(ohm::Key::Calc34Component, n_ - 1);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(8, 8, 8, 8);
    v->setSpacing(10);
    const Titles& t = kTitles[n_ - 2];
    LogicKit::addTitle(v, this, LogicKit::text(t.en, t.de));

    standard_ = new ohm::SegmentedControl({"IEC", "ANSI", "DIN"}, this);
    standard_->setObjectName("SegmentedControl");
    ohm::SegmentedControl::Look look;
    look.tint = LogicKit::dark() ? LogicKit::accent() : QColor(0, 122, 255);
    look.dividers = false;
    look.font.setPixelSize(14);
    standard_->setLook(look);
    connect(standard_, &ohm::SegmentedControl::valueChanged, this, [this](int i) {
        ohm::settings().set(ohm::Key::Calc34Standard, i);
        doDrawingAnimation();
    });
    auto* segRow = new QHBoxLayout;
    segRow->addStretch();
    segRow->addWidget(standard_);
    segRow->addStretch();
    v->addLayout(segRow);

    // The strip: inputs, the three symbols over one another, the output.
    strip_ = new QWidget(this);
    strip_->setObjectName("gateStrip");
    auto* g = new QGridLayout(strip_);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(0);
    const int inputs = inputCount();
    auto* inputsBox = new QWidget(strip_);
    auto* iv = new QVBoxLayout(inputsBox);
    iv->setContentsMargins(0, 0, 0, 0);
    iv->setSpacing(0);
    for (int i = 0; i < inputs; ++i) {
        auto* cell = new QWidget(inputsBox);
        cell->setFixedSize(sc(40), sc(inputs == 2 ? 40 : 80));
        for (int one = 0; one < 2; ++one) {
            auto* b = new QPushButton(cell);
            b->setObjectName(QStringLiteral("Input%1_%2").arg(i + 1).arg(one ? "One" : "Zero"));
            ohm::nameButton(b, ::Lang::text("Input %1: %2, press to change", "Eingang %1: %2, drücken zum Wechseln")
                                   .arg(i + 1)
                                   .arg(one ? 1 : 0));
            b->setFlat(true);
            b->setStyleSheet("QPushButton { border: none; background: transparent; }");
            b->setGeometry(0, (cell->height() - sc(40)) / 2, sc(40), sc(40));
            const QImage img = digit(one);
            if (!img.isNull()) {
                b->setIcon(ohm::SharedIcons::ofPicture(img));
                b->setIconSize(QSize(sc(24), sc(30)));
            }
            connect(b, &QPushButton::clicked, this, [this, i] { toggle(i + 1); });
            (one ? one_ : zero_)[i] = b;
        }
        iv->addWidget(cell);
    }
    g->addWidget(inputsBox, 0, 0, Qt::AlignVCenter);
    auto* symbolBox = new QWidget(strip_);
    symbolBox->setFixedSize(sc(140), sc(80));
    for (int s = 0; s < 3; ++s) {
        auto* l = new PictureLabel(symbolBox);
        l->setObjectName(QStringLiteral("%1Image").arg(kStandards[s]));
        l->setGeometry(0, 0, sc(140), sc(80));
        l->setScaledContents(true);
        l->setImage(LogicKit::look(ohm::Resources::image(pictureName(n_, s))));
        l->onClick = [this] { LogicKit::zoom(this, zoomImage(true)); };
        l->setCursor(Qt::PointingHandCursor);
        ohm::Animations::fade(l, 0, 0, 0);
        symbols_[s] = l;
    }
    g->addWidget(symbolBox, 0, 1);
    auto* outBox = new QWidget(strip_);
    outBox->setFixedSize(sc(40), sc(80));
    outZero_ = new QLabel(outBox);
    outOne_ = new QLabel(outBox);
    for (int one = 0; one < 2; ++one) {
        QLabel* l = one ? outOne_ : outZero_;
        l->setObjectName(one ? "Output_One" : "Output_Zero");
        l->setGeometry(sc(8), sc(25), sc(24), sc(30));
        l->setScaledContents(true);
        const QImage img = digit(one);
        if (!img.isNull()) l->setPixmap(QPixmap::fromImage(img));
    }
    g->addWidget(outBox, 0, 2);
    auto* stripRow = new QHBoxLayout;
    stripRow->addStretch();
    stripRow->addWidget(strip_);
    stripRow->addStretch();
    v->addLayout(stripRow);

    further_ = new PictureLabel(this);
    further_->setObjectName("imgView01");
    further_->setProperty("tag", 200);
    further_->holdImage(LogicKit::look(ohm::Resources::image(pictureName(n_, 3))));
    if (const QImage& img = further_->image(); img.isNull()) {
        further_->clear();
    } else {
        // 40 points lower on a short landscape pad, the picture fitted in.
        const int cut = LogicKit::shortLandscapePad() ? 40 : 0;
        LogicKit::fitPicture(further_, img, QSize(sc(img.width()), sc(img.height()) - cut));
    }
    further_->onClick = [this] { LogicKit::zoom(this, zoomImage(false)); };
    further_->setCursor(Qt::PointingHandCursor);
    v->addWidget(further_, 0, Qt::AlignHCenter);
    v->addStretch();

    // Stored values outside their ranges are put right and written back.
    const auto standard = ohm::settings().get(ohm::Key::Calc34Standard);
    if (standard < 0 || standard > 2) ohm::settings().set(ohm::Key::Calc34Standard, 0);
    standard_->setSelectedSegmentIndex(int(ohm::settings().get(ohm::Key::Calc34Standard)));
    doDrawingAnimation();
    for (int i = 1; i <= inputs; ++i) {
        const long long s = state(i);
        if (s < 0 || s > 1) ohm::settings().set(ohm::Key::Calc34InputState, n_, i, inputs == 2 && i == 1 ? 1 : 0);
    }
    doButtonAnimation();
}

// The standard is one for every gate: another gate may have changed it
// while this one waited in its slot.
void GateScreen::viewWillAppear(bool) {
    const int standard = int(ohm::settings().get(ohm::Key::Calc34Standard));
    if (standard >= 0 && standard <= 2 && standard != standard_->selectedSegmentIndex()) {
        standard_->setSelectedSegmentIndex(standard);
        doDrawingAnimation();
    }
}

void GateScreen::doDrawingAnimation() {
    const auto s = ohm::settings().get(ohm::Key::Calc34Standard);
    if (s < 0 || s > 2) return;
    for (int i = 0; i < 3; ++i) {
        const double from = opacityOf(symbols_[i]), to = i == s ? 1.0 : 0.0;
        if (from != to) ohm::Animations::fade(symbols_[i], from, to, kCrossFadeSeconds);
    }
}

void GateScreen::toggle(int input) {
    ohm::settings().set(ohm::Key::Calc34InputState, n_, input, state(input) == 0 ? 1 : 0);
    doButtonAnimation();
}

void GateScreen::doButtonAnimation() {
    bool values[2] = {false, false};
    for (int i = 0; i < inputCount(); ++i) {
        values[i] = state(i + 1) == 1;
        zero_[i]->setVisible(!values[i]);
        one_[i]->setVisible(values[i]);
    }
    const bool q = LogicCircuits::gate(gate_, values[0], values[1]);
    outZero_->setVisible(!q);
    outOne_->setVisible(q);
}

QPushButton* GateScreen::inputButton(int input) const {
    if (input < 1 || input > inputCount()) return nullptr;
    return one_[input - 1]->isVisibleTo(this) ? one_[input - 1] : zero_[input - 1];
}

int GateScreen::shownInput(int input) const {
    if (input < 1 || input > inputCount()) return -1;
    return one_[input - 1]->isVisibleTo(this) ? 1 : 0;
}

int GateScreen::shownOutput() const { return outOne_->isVisibleTo(this) ? 1 : 0; }

double GateScreen::symbolOpacity(int standard) const { return opacityOf(symbols_[standard]); }

QImage GateScreen::zoomImage(bool symbolTapped) const {
    // The symbol zooms with its inputs and output as they stand.
    if (symbolTapped) return LogicKit::capture(strip_);
    return LogicKit::filled(further_->image());
}

OHM_SCREEN(Calc34ViewControllerSub2IPAD, 34, 2);
OHM_SCREEN(Calc34ViewControllerSub3IPAD, 34, 3);
OHM_SCREEN(Calc34ViewControllerSub4IPAD, 34, 4);
OHM_SCREEN(Calc34ViewControllerSub5IPAD, 34, 5);
OHM_SCREEN(Calc34ViewControllerSub6IPAD, 34, 6);
OHM_SCREEN(Calc34ViewControllerSub7IPAD, 34, 7);
OHM_SCREEN(Calc34ViewControllerSub8IPAD, 34, 8);
OHM_SCREEN(Calc34ViewControllerSub9IPAD, 34, 9);
