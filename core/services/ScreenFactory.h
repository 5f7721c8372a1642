#pragma once
// Layout name (and idiom) to screen. Screens register themselves from their
// own source file with OHM_REGISTER_SCREEN, so adding a screen never touches
// a host or a table; hosts ask by tool address or by layout name.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/foundation/DeviceProfile.h"

namespace ohm {
class ViewController;

class ScreenFactory {
public:
    using Make = std::function<ViewController*()>;
    struct Entry {
        int group = 0;       // 1..40
        int subtool = 0;     // 0-based
        QString layout;      // the layout name the hosts know it by, e.g. "Calc1ViewSub1_iphone"
        std::optional<Idiom> idiom;  // none: both idioms
        Make make;
    };

    // False, and the entry is refused, when its address (for its idiom) or
    // its layout name is taken already.
    static bool add(Entry entry);
    // What add() refused, for the contract test.
    static const std::vector<Entry>& refused();
    // "Calc%dViewSub%d_iphone"; the pad's own class "Calc%dViewSub%d_ipad".
    static QString layoutName(int group, int subtool1, std::optional<Idiom> idiom = std::nullopt);
    // The screen for a tool address on an idiom (an idiom's own class first); null when none is built.
    static ViewController* create(int group, int subtool, Idiom idiom);
    static ViewController* createByLayout(const QString& layout);
    static bool has(int group, int subtool, Idiom idiom);
    static const std::vector<Entry>& entries();
};

}  // namespace ohm

#define OHM_SCREEN_CONCAT2(a, b) a##b
#define OHM_SCREEN_CONCAT(a, b) OHM_SCREEN_CONCAT2(a, b)
#define OHM_SCREEN_ENTRY(Cls, group, subtool, layout, idiomValue)                                         \
    static const bool OHM_SCREEN_CONCAT(ohmRegistered_, __LINE__) = ::ohm::ScreenFactory::add(            \
        {group, subtool, layout, idiomValue, [] { return static_cast<::ohm::ViewController*>(new Cls()); }})

// Registers class Cls for group (1..40) and subtool (1-based, as the class
// names count: OHM_SCREEN(Calc1ViewControllerSub10IPAD, 1, 10)), both idioms;
// its layout name follows by the rule ("Calc1ViewSub10_iphone").
#define OHM_SCREEN(Cls, group, subtool1)                                                                  \
    OHM_SCREEN_ENTRY(Cls, group, (subtool1) - 1, ::ohm::ScreenFactory::layoutName(group, subtool1), std::nullopt)
// The class of one idiom only (taken before a both-idiom class).
#define OHM_SCREEN_FOR(Cls, group, subtool1, idiomValue)                                                  \
    OHM_SCREEN_ENTRY(Cls, group, (subtool1) - 1, ::ohm::ScreenFactory::layoutName(group, subtool1, idiomValue), idiomValue)
// A page that hosts ask for by layout name only (datasheet pages).
#define OHM_SCREEN_LAYOUT(Cls, layout)                                                                    \
    OHM_SCREEN_ENTRY(Cls, 0, -1, QStringLiteral(layout), std::nullopt)
