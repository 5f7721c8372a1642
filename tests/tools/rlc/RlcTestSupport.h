#pragma once
// What the RLC screen tests share: opening a screen by class, reading its
// results and the saved-calculation string of its prefix.
#include <gtest/gtest.h>

#include <QPushButton>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/calculator/CalculatorScreen.h"
#include "core/services/RetrieveStorageString.h"
#include "platform/ui/TextField.h"

namespace rlctest {

using Make = std::function<ohm::ViewController*()>;
template <class S> Make make() { return [] { return static_cast<ohm::ViewController*>(new S()); }; }

using Shown = std::vector<std::pair<const char*, const char*>>;  // result text, unit button

inline void expectResults(CalculatorScreen* s, const Shown& want) {
    for (size_t t = 0; t < want.size(); ++t) {
        EXPECT_EQ(s->resultTextField(int(t))->text(), QString::fromUtf8(want[t].first))
            << s->prefix().toStdString() << " result " << t;
        if (auto* b = s->resultUnitButton(int(t))) {
            EXPECT_EQ(b->text(), QString::fromUtf8(want[t].second)) << s->prefix().toStdString() << " result " << t;
        }
    }
}

// The string a saved calculation of the prefix holds now.
inline std::string savedString(const QString& prefix) {
    auto tokens = RetrieveStorageString::getArrayForCalc(prefix.toStdString());
    std::string saved;
    if (tokens)
        for (size_t i = 0; i < tokens->size(); ++i) saved += (i ? ";" : "") + (*tokens)[i];
    return saved;
}

}  // namespace rlctest
