#include "tools/basics/attenuators/SegmentHost.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "core/calculator/CalculatorScreen.h"

#include "core/keyboards/CustomView.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/store/Settings.h"
#include "platform/ui/SegmentedControl.h"

namespace {
// The page shown (1-based) and the segment last pressed.
constexpr ohm::schema::ScreenInt kPrevious{{"PreviousCalc"}};
constexpr ohm::schema::ScreenInt kSegment{{"SegmentedControl"}};
}  // namespace

SegmentHost::SegmentHost(SegmentHostDecl decl, QWidget* parent) : ohm::ViewController(parent), decl_(std::move(decl)) {}

SegmentHost::~SegmentHost() = default;

void SegmentHost::viewDidLoad() {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(6);
    // The pad's host names the tool; the phone's bar shows its title already.
    if (!ohm::DeviceProfile::current().isPhone()) {
        heading_ = new QLabel(decl_.heading.text(), this);
        heading_->setObjectName("subTitleTextLabel");
        heading_->setAlignment(Qt::AlignCenter);
        QFont f = heading_->font();
        f.setPointSizeF(f.pointSizeF() * 1.3);
        heading_->setFont(f);
        if (ohm::AppState::useDarkMode()) heading_->setStyleSheet("color: white;");
        v->addWidget(heading_);
    }
    QStringList titles;
    for (const auto& t : decl_.titles) titles << t.text();
    segments_ = new ohm::SegmentedControl(titles, this);
    segments_->setObjectName("SegmentedControl");
    CustomControls::setSegmentControlLook(segments_, false, false, 14);
    if (ohm::AppState::useDarkMode()) {
        auto look = segments_->look();
        look.tint = QColor::fromRgbF(0.28f, 0.77f, 1.0f);
        segments_->setLook(look);
    }
    v->addWidget(segments_, 0, Qt::AlignHCenter);
    connect(segments_, &ohm::SegmentedControl::valueChanged, this, [this](int i) { segmentedControlClicked(i); });
    container_ = new QVBoxLayout;
    container_->setContentsMargins(0, 0, 0, 0);
    v->addLayout(container_, 1);

    const int count = int(decl_.screens.size());
    ohm::ScreenSettings keys(decl_.prefix.toStdString());
    const int stored = int(keys.get(kPrevious));
    const int n = std::clamp(stored, 1, count);
    if (n != stored) keys.set(kPrevious, n);
    loadScreen(n);
}

void SegmentHost::decodePicturesAhead() const {
    if (decl_.screens.empty()) return;
    const ohm::ScreenSettings keys(decl_.prefix.toStdString());
    const int n = std::clamp(int(keys.get(kPrevious)), 1, int(decl_.screens.size()));
    const std::unique_ptr<ohm::ViewController> screen(decl_.screens[size_t(n - 1)]());
    if (screen) screen->decodePicturesAhead();
}

void SegmentHost::segmentedControlClicked(int index) {
    if (index < 0 || index >= int(decl_.screens.size())) return;
    ohm::ScreenSettings keys(decl_.prefix.toStdString());
    keys.set(kSegment, index);
    loadScreen(index + 1);
}

void SegmentHost::loadScreen(int n) {
    if (n < 1 || n > int(decl_.screens.size())) return;
    ohm::ScreenSettings keys(decl_.prefix.toStdString());
    keys.set(kPrevious, n);
    if (shown_) {
        if (shown_->isOnDisplay()) shown_->disappear(false);
        container_->removeWidget(shown_);
        delete shown_;
        shown_ = nullptr;
    }
    number_ = n;
    segments_->setSelectedSegmentIndex(n - 1);
    shown_ = decl_.screens[size_t(n - 1)]();
    shown_->setParent(this);
    shown_->loadViewIfNeeded();
    container_->addWidget(shown_, 1);
    shown_->show();
    if (isOnDisplay()) shown_->appear(false);
}

void SegmentHost::viewWillAppear(bool animated) {
    if (shown_) shown_->appear(animated);
}

void SegmentHost::viewWillDisappear(bool animated) {
    if (shown_) shown_->disappear(animated);
}

void SegmentHost::exampleButtonPressed() {
    if (auto* s = dynamic_cast<ToolScreen*>(shown_)) s->exampleButtonPressed();
}

void SegmentHost::showFMHelperView() {
    if (auto* s = dynamic_cast<ToolScreen*>(shown_)) s->showFMHelperView();
}
