#pragma once
// A screen or a popup's content: a widget whose view is built once, in
// viewDidLoad, and which hosts and presenters lead through the appearance
// steps. The steps run in pairs and never twice in a row: appearing when on
// display already, or disappearing when not, does nothing.
#include <QWidget>

#include <vector>

namespace ohm {

class ScreenTimer;

class ViewController : public QWidget {
    Q_OBJECT
public:
    explicit ViewController(QWidget* parent = nullptr);
    ~ViewController() override;

    void loadViewIfNeeded();  // runs viewDidLoad the first time
    bool isViewLoaded() const { return loaded_; }
    // Between viewWillAppear and viewWillDisappear.
    bool isOnDisplay() const { return state_ == State::Appearing || state_ == State::Appeared; }

    // The two halves of a transition, for presenters that animate in between.
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();
    // Both halves at once.
    void appear(bool animated);
    void disappear(bool animated);

    // The size a presenter gives it (popover, modal popup); empty means the size hint.
    void setPreferredContentSize(const QSize& s) { preferredSize_ = s; }
    QSize preferredContentSize() const { return preferredSize_; }

    // Asked as it leaves: hidden and shown again, it will be what a new one
    // built from the stored values would be (nothing of it lives only in
    // memory, nothing it runs is cut short). A host may then show it again
    // instead of building it anew.
    virtual bool showsAgainAsLeft() const { return false; }
    // Asked as it is to be shown again: what it shows is still what the store
    // holds for it (another screen may write keys it reads).
    virtual bool standsAsStored() const { return true; }
    // A timer of it (or of its children) other than `resumed` is running now.
    bool runsAnything(const std::vector<ScreenTimer*>& resumed = {}) const;
    // The pictures it will show decoded on other threads, called on a screen
    // not yet loaded while a host holds the decoded pictures: its first
    // opening then decodes none of them. None by default.
    virtual void decodePicturesAhead() const {}

protected:
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool /*animated*/) {}
    virtual void viewDidAppear(bool /*animated*/) {}
    virtual void viewWillDisappear(bool /*animated*/) {}
    virtual void viewDidDisappear(bool /*animated*/) {}

private:
    enum class State { Disappeared, Appearing, Appeared, Disappearing };
    State state_ = State::Disappeared;
    bool loaded_ = false;
    bool animated_ = false;
    QSize preferredSize_;
};

}  // namespace ohm
