#include "tools/codes/RCodeHost.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/keyboards/CustomView.h"
#include "core/calculator/ScreenDecl.h"
#include "core/services/ScreenFactory.h"
#include "platform/foundation/AppState.h"
#include "platform/store/Settings.h"
#include "platform/ui/SegmentedControl.h"
#include "tools/codes/CodeConverterScreens.h"

namespace {

// The segment pressed last and the page shown (1-based).
constexpr ohm::schema::IntKey kSegment{"C24S6SegmentedControl"};
constexpr ohm::schema::IntKey kPrevious{"C24S6PreviousCalc"};

}  // namespace

Calc24ViewControllerSub6IPAD::Calc24ViewControllerSub6IPAD(QWidget* parent) : ohm::ViewController(parent) {}

Calc24ViewControllerSub6IPAD::~Calc24ViewControllerSub6IPAD() {
    if (child_) child_->hidePopupHandler();
}

Calc24ViewControllerSub6IPHONE::Calc24ViewControllerSub6IPHONE(QWidget* parent)
    : Calc24ViewControllerSub6IPAD(parent) {}

void Calc24ViewControllerSub6IPAD::decodePicturesAhead() const {
    if (ohm::settings().get(kPrevious) == 2) Calc24ViewControllerSub6bIPAD().decodePicturesAhead();
    else Calc24ViewControllerSub6aIPAD().decodePicturesAhead();
}

void Calc24ViewControllerSub6IPAD::viewDidLoad() {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 8, 0, 0);
    subTitle_ = new QLabel(LangText{"SMD Resistor Code Conversion", "SMD Widerstands Code Converter"}.text(), this);
    subTitle_->setObjectName("subTitleTextLabel");
    subTitle_->setContentsMargins(16, 0, 16, 0);
    v->addWidget(subTitle_);
    segments_ = new ohm::SegmentedControl({LangText{"3-digit Code", "3 Ziffern Code"}.text(),
                                           LangText{"4-digit Code", "4 Ziffern Code"}.text()},
                                          this);
    segments_->setObjectName("SegmentedControl");
    v->addWidget(segments_, 0, Qt::AlignHCenter);
    area_ = new QVBoxLayout;
    v->addLayout(area_, 1);

    // Anything but the two known values reads as the 3-character screen.
    int segment = int(ohm::settings().get(kSegment));
    if (segment != 0 && segment != 1) segment = 0;
    const int previous = int(ohm::settings().get(kPrevious));
    segments_->setSelectedSegmentIndex(previous == 2 ? 1 : previous == 1 ? 0 : segment);
    connect(segments_, &ohm::SegmentedControl::valueChanged, this, [this](int i) { segmentedControlClicked(i); });
    if (previous == 2) loadCalc24_Sub6b_View();
    else loadCalc24_Sub6a_View();

    if (ohm::AppState::useDarkMode()) {
        auto look = segments_->look();
        const auto a = ohm::AppState::accentColour;
        look.tint = QColor::fromRgbF(a.r, a.g, a.b, a.a);
        segments_->setLook(look);
        subTitle_->setStyleSheet("color: white;");
    }
    CustomControls::setSegmentControlLook(segments_, false, false, 14);
}

void Calc24ViewControllerSub6IPAD::segmentedControlClicked(int segment) {
    ohm::settings().set(kSegment, segment == 1 ? 1 : 0);
    if (segment == 1) loadCalc24_Sub6b_View();
    else loadCalc24_Sub6a_View();
}

void Calc24ViewControllerSub6IPAD::loadCalc24_Sub6a_View() { show(new Calc24ViewControllerSub6aIPAD(this), 1); }
void Calc24ViewControllerSub6IPAD::loadCalc24_Sub6b_View() { show(new Calc24ViewControllerSub6bIPAD(this), 2); }

void Calc24ViewControllerSub6IPAD::show(CodeConverterScreen* next, int previousCalc) {
    ohm::settings().set(kPrevious, previousCalc);
    if (child_) {
        // The child leaving takes its popups with it: none may outlive the
        // screen it would report to.
        child_->hidePopupHandler();
        if (isOnDisplay()) child_->disappear(false);
        delete child_;
    }
    child_ = next;
    area_->addWidget(child_, 1);
    child_->loadViewIfNeeded();
    if (isOnDisplay()) child_->appear(false);
}

void Calc24ViewControllerSub6IPAD::viewWillAppear(bool animated) {
    if (child_) child_->beginAppearanceTransition(true, animated);
}
bool Calc24ViewControllerSub6IPAD::showsAgainAsLeft() const { return child_ && child_->showsAgainAsLeft(); }

void Calc24ViewControllerSub6IPAD::viewDidAppear(bool) {
    if (child_) child_->endAppearanceTransition();
}
void Calc24ViewControllerSub6IPAD::viewWillDisappear(bool animated) {
    if (child_) child_->beginAppearanceTransition(false, animated);
}
void Calc24ViewControllerSub6IPAD::viewDidDisappear(bool) {
    if (child_) child_->endAppearanceTransition();
}

void Calc24ViewControllerSub6IPAD::exampleButtonPressed() {
    if (child_) child_->exampleButtonPressed();
}

void Calc24ViewControllerSub6IPAD::showFMHelperView() {
    if (child_) child_->showFMHelperView();
}

OHM_SCREEN_FOR(Calc24ViewControllerSub6IPAD, 24, 6, ohm::Idiom::Pad);
OHM_SCREEN_FOR(Calc24ViewControllerSub6IPHONE, 24, 6, ohm::Idiom::Phone);
