#include "platform/ui/ViewController.h"

#include "platform/ui/Popover.h"

namespace ohm {

ViewController::ViewController(QWidget* parent) : QWidget(parent) {}
ViewController::~ViewController() = default;

void ViewController::loadViewIfNeeded() {
    if (loaded_) return;
    loaded_ = true;
    viewDidLoad();
}

void ViewController::beginAppearanceTransition(bool appearing, bool animated) {
    animated_ = animated;
    if (appearing) {
        if (isOnDisplay()) return;
        loadViewIfNeeded();
        state_ = State::Appearing;
        viewWillAppear(animated);
    } else {
        if (!isOnDisplay()) return;
        state_ = State::Disappearing;
        viewWillDisappear(animated);
        Popover::dismissAnchoredIn(this);  // whatever the screen left open goes with it
    }
}

void ViewController::endAppearanceTransition() {
    if (state_ == State::Appearing) {
        state_ = State::Appeared;
        viewDidAppear(animated_);
    } else if (state_ == State::Disappearing) {
        state_ = State::Disappeared;
        viewDidDisappear(animated_);
    }
}

void ViewController::appear(bool animated) {
    beginAppearanceTransition(true, animated);
    endAppearanceTransition();
}

void ViewController::disappear(bool animated) {
    beginAppearanceTransition(false, animated);
    endAppearanceTransition();
}

}  // namespace ohm
