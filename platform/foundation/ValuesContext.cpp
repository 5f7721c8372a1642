#include "platform/foundation/ValuesContext.h"

#include <algorithm>

namespace ohm::ValuesContext {

namespace {
std::string& language() {
    static std::string code = "en";
    return code;
}
int (*gDecimalSource)() = nullptr;
}  // namespace

const std::string& languageCode() { return language(); }
void setLanguageCode(const std::string& code) { language() = code; }

int decimalPoints() { return gDecimalSource ? std::clamp(gDecimalSource(), 1, 10) : 2; }
void setDecimalPointsSource(int (*source)()) { gDecimalSource = source; }

}  // namespace ohm::ValuesContext
