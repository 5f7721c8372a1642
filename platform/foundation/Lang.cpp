#include "platform/foundation/Lang.h"

#include "platform/foundation/AppState.h"

bool Lang::isGerman() { return ohm::AppState::isGerman(); }

QString Lang::text(const char* english, const char* german) {
    return QString::fromUtf8(isGerman() ? german : english);
}

QString Lang::text(const QString& english, const QString& german) { return isGerman() ? german : english; }
