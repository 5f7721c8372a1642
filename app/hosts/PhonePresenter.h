#pragma once
// Full-screen pages on the phone: a page covers the whole window, over the
// page presented before it, which disappears meanwhile (so its observers
// rest) and appears again when the page above goes. Pages close themselves
// with dismiss(). Main thread only.
class QWidget;

namespace ohm {
class ViewController;

namespace PhonePresenter {

// Takes `page` over; it is deleted once dismissed. With `transition` the
// change shows as a short cross-fade of the window.
void present(ViewController* page, QWidget* window, bool transition = true);
// Closes `page` and whatever was presented over it; does nothing for a page
// that is not presented.
void dismiss(ViewController* page, bool transition = false);
// The page on top of the window, or null.
ViewController* topPage(QWidget* window);
bool isPresented(const ViewController* page);
// A 0.1 s cross-fade of the whole window over the next change.
void windowTransition(QWidget* window);

}  // namespace PhonePresenter
}  // namespace ohm
