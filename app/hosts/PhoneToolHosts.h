#pragma once
// The named phone tool hosts: one per group, and the generic host that opens
// any tool address from the favorites or the formula search. All of them are
// the ToolHost frame; a group's host differs only by its group number.
#include <functional>

#include "app/hosts/ToolHost.h"

template <int Group>
class GroupToolHost : public ohm::ToolHost {
public:
    explicit GroupToolHost(QWidget* parent = nullptr) : ToolHost(Group, groupStyle(Group), parent) {}
};

#define OHM_PHONE_TOOL_HOST(N) \
    class Calc##N##SubViewController : public GroupToolHost<N> { \
    public: \
        using GroupToolHost<N>::GroupToolHost; \
    };
OHM_PHONE_TOOL_HOST(1) OHM_PHONE_TOOL_HOST(2) OHM_PHONE_TOOL_HOST(3) OHM_PHONE_TOOL_HOST(4)
OHM_PHONE_TOOL_HOST(5) OHM_PHONE_TOOL_HOST(6) OHM_PHONE_TOOL_HOST(7) OHM_PHONE_TOOL_HOST(8)
OHM_PHONE_TOOL_HOST(9) OHM_PHONE_TOOL_HOST(10) OHM_PHONE_TOOL_HOST(11) OHM_PHONE_TOOL_HOST(12)
OHM_PHONE_TOOL_HOST(13) OHM_PHONE_TOOL_HOST(14) OHM_PHONE_TOOL_HOST(15) OHM_PHONE_TOOL_HOST(16)
OHM_PHONE_TOOL_HOST(17) OHM_PHONE_TOOL_HOST(18) OHM_PHONE_TOOL_HOST(19) OHM_PHONE_TOOL_HOST(20)
OHM_PHONE_TOOL_HOST(21) OHM_PHONE_TOOL_HOST(22) OHM_PHONE_TOOL_HOST(23) OHM_PHONE_TOOL_HOST(24)
OHM_PHONE_TOOL_HOST(25) OHM_PHONE_TOOL_HOST(26) OHM_PHONE_TOOL_HOST(27) OHM_PHONE_TOOL_HOST(28)
OHM_PHONE_TOOL_HOST(29) OHM_PHONE_TOOL_HOST(30) OHM_PHONE_TOOL_HOST(31) OHM_PHONE_TOOL_HOST(32)
OHM_PHONE_TOOL_HOST(33) OHM_PHONE_TOOL_HOST(34) OHM_PHONE_TOOL_HOST(35) OHM_PHONE_TOOL_HOST(36)
OHM_PHONE_TOOL_HOST(37) OHM_PHONE_TOOL_HOST(38) OHM_PHONE_TOOL_HOST(39) OHM_PHONE_TOOL_HOST(40)
#undef OHM_PHONE_TOOL_HOST

class FavoritesViewController;

class FavoritesViewControllerDelegate {
public:
    virtual ~FavoritesViewControllerDelegate() = default;
    virtual void favoritesViewControllerDidFinish(FavoritesViewController* /*host*/) {}
};

// Any subtool of any group: set the address before the view loads.
class FavoritesViewController : public ohm::ToolHost {
public:
    explicit FavoritesViewController(QWidget* parent = nullptr) : ToolHost(0, genericStyle(), parent) {}
    // The delegate is told when the host goes; so is didFinish.
    ~FavoritesViewController() override {
        if (delegate_) delegate_->favoritesViewControllerDidFinish(this);
        if (didFinish) didFinish();
    }
    FavoritesViewControllerDelegate* delegate() const { return delegate_; }
    void setDelegate(FavoritesViewControllerDelegate* d) { delegate_ = d; }
    std::function<void()> didFinish;

private:
    FavoritesViewControllerDelegate* delegate_ = nullptr;
};
