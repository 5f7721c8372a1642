// Every calculator keeps its values under a storage prefix of its own: two
// screens at different addresses under one prefix would overwrite each
// other's fields. The one sharing by design: the bridge and the centre-tap
// rectifiers keep their inputs and saved calculations together.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "ScreenHarness.h"
#include "core/calculator/CalculatorScreen.h"
#include "core/services/ScreenFactory.h"

namespace {

TEST(ScreenRegistry, EveryStoragePrefixBelongsToOneAddress) {
    ohm::test::ScreenHarness h;  // a data folder for screens that read settings as they are made
    struct Holder {
        int group, subtool;
        std::string layout;
    };
    std::map<QString, Holder> holders;
    const QString shared = QStringLiteral("C39S3");
    int checked = 0;
    for (const auto& e : ohm::ScreenFactory::entries()) {
        std::unique_ptr<ohm::ViewController> made(e.make());
        const auto* s = dynamic_cast<const CalculatorScreen*>(made.get());
        if (!s) continue;
        ++checked;
        const auto [it, isNew] = holders.try_emplace(s->prefix(), Holder{e.group, e.subtool, e.layout.toStdString()});
        // One address may be built for each idiom under its one prefix.
        if (!isNew && s->prefix() != shared && (it->second.group != e.group || it->second.subtool != e.subtool))
            ADD_FAILURE() << "prefix " << s->prefix().toStdString() << " of " << e.layout.toStdString() << " ("
                          << e.group << ", " << e.subtool + 1 << ") is taken by " << it->second.layout << " ("
                          << it->second.group << ", " << it->second.subtool + 1 << ")";
    }
    EXPECT_GT(checked, 100);
}

}  // namespace
