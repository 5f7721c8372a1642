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

    static bool add(Entry entry);
    // The screen for a tool address on an idiom (an idiom's own class first); null when none is built.
    static ViewController* create(int group, int subtool, Idiom idiom);
    static ViewController* createByLayout(const QString& layout);
    static bool has(int group, int subtool, Idiom idiom);
    static const std::vector<Entry>& entries();
};

}  // namespace ohm

#define OHM_SCREEN_CONCAT2(a, b) a##b
#define OHM_SCREEN_CONCAT(a, b) OHM_SCREEN_CONCAT2(a, b)
// Registers class Cls for (group, subtool) under a layout name; both idioms.
#define OHM_REGISTER_SCREEN(Cls, group, subtool, layout)                                                 \
    static const bool OHM_SCREEN_CONCAT(ohmRegistered_, __LINE__) = ::ohm::ScreenFactory::add(            \
        {group, subtool, QStringLiteral(layout), std::nullopt, [] { return static_cast<::ohm::ViewController*>(new Cls()); }})
// The same for one idiom only.
#define OHM_REGISTER_SCREEN_FOR(Cls, group, subtool, layout, idiomValue)                                  \
    static const bool OHM_SCREEN_CONCAT(ohmRegistered_, __LINE__) = ::ohm::ScreenFactory::add(            \
        {group, subtool, QStringLiteral(layout), idiomValue, [] { return static_cast<::ohm::ViewController*>(new Cls()); }})
