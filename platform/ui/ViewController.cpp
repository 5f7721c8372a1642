#include "platform/ui/ViewController.h"

#include <QTimer>

#include <algorithm>

#include "platform/foundation/ScreenTimer.h"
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

bool ViewController::runsAnything(const std::vector<ScreenTimer*>& resumed) const {
    for (const ScreenTimer* t : ScreenTimer::active())
        if (std::find(resumed.begin(), resumed.end(), t) == resumed.end())
            for (const QObject* o = t; o; o = o->parent())
                if (o == this) return true;
    // A screen timer's own timer is counted with it; a step that ends by
    // itself runs on while hidden, as an animation does.
    for (const QTimer* t : findChildren<QTimer*>())
        if (t->isActive() && !qobject_cast<const ScreenTimer*>(t->parent())) return true;
    return false;
}

}  // namespace ohm
