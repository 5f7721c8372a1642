// The declarations' makers: a field as its keyboard class gives it.
#include "core/calculator/ScreenDecl.h"

#include "core/calculator/CalculatorScreenParts.h"

using namespace calcscreen;


QString LangText::text() const { return Lang::pointing(QString::fromStdString(ohm::AppState::isGerman() ? de : en)); }

FieldDecl FieldDecl::component(KeyboardClass keyboard, LangText caption, int firstTag, bool slider) {
    FieldDecl f;
    f.keyboard = keyboard;
    f.caption = std::move(caption);
    const KeyboardPages p = pagesOf(keyboard);
    int tag = firstTag;
    if (!p.unit.empty()) f.unitTag = tag++;
    if (!p.e.empty()) f.eTag = tag++;
    if (!p.t.empty()) {
        f.tTag = tag++;
        f.tolerance = true;
    }
    f.slider = slider;
    return f;
}

FieldDecl FieldDecl::generic(LangText caption, QStringList units, std::string unitFamily, int unitTag, bool minus) {
    FieldDecl f;
    f.keyboard = minus ? KeyboardClass::MainMinus : KeyboardClass::Main;
    f.caption = std::move(caption);
    f.units = std::move(units);
    f.unitFamily = std::move(unitFamily);
    f.unitTag = unitTag;
    return f;
}
