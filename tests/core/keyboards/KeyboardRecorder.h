#pragma once
// Test support for the keyboards: a delegate of every keyboard interface that
// writes each report as one line, and key presses spelled as a script.
#include <QString>
#include <span>
#include <string>
#include <vector>

#include "core/keyboards/CapacitorKeyboard.h"
#include "core/keyboards/CapacitorKeyboardWithTolerance.h"
#include "core/keyboards/FrequencyKeyboard.h"
#include "core/keyboards/HexOctDecBinKeyboard.h"
#include "core/keyboards/InductorKeyboard.h"
#include "core/keyboards/InductorKeyboardWithTolerance.h"
#include "core/keyboards/KeyboardKey.h"
#include "core/keyboards/MainKeyboard.h"
#include "core/keyboards/MainKeyboardMinus.h"
#include "core/keyboards/RLCCodeKeyboard.h"
#include "core/keyboards/ResistorKeyboard.h"
#include "core/keyboards/ResistorKeyboardWithTolerance.h"
#include "core/keyboards/TimeKeyboard.h"
#include "core/keyboards/VoltageKeyboard.h"
#include "core/keyboards/VoltageKeyboardWithTolerance.h"
#include "platform/foundation/NumberText.h"

namespace kbtest {

inline std::string num(double v) { return ohm::NumberText::shortest(v); }

// Expected lines, written the way the recorder writes them.
inline std::string value(double v, const char* u, double r, const char* ru) {
    return "value " + num(v) + " '" + u + "' " + num(r) + " '" + ru + "'";
}
inline std::string mainValue(double v, const char* u, double r, const char* ru, double f) {
    return "main " + num(v) + " '" + u + "' " + num(r) + " '" + ru + "' " + num(f);
}
inline std::string series(const char* s, const char* g) { return std::string("series ") + s + " " + g; }
inline std::string tolerance(const char* t, double f) { return std::string("tolerance ") + t + " " + num(f); }
// The E array is written as its size and last value.
inline std::string slider(double max, size_t n, double last, double dF, double rF) {
    return "slider 0 " + num(max) + " [" + std::to_string(n) + (n ? ":" + num(last) : std::string()) + "] " +
           num(dF) + " " + num(rF);
}
inline std::string page(const char* p) { return std::string("page ") + p; }

struct Recorder : ResistorKeyboardDelegate,
                  ResistorKeyboardWithToleranceDelegate,
                  CapacitorKeyboardDelegate,
                  CapacitorKeyboardWithToleranceDelegate,
                  InductorKeyboardDelegate,
                  InductorKeyboardWithToleranceDelegate,
                  VoltageKeyboardDelegate,
                  VoltageKeyboardWithToleranceDelegate,
                  FrequencyKeyboardDelegate,
                  TimeKeyboardDelegate,
                  MainKeyboardDelegate,
                  MainKeyboardMinusDelegate,
                  HexOctDecBinKeyboardDelegate,
                  RLCCodeKeyboardDelegate {
    std::vector<std::string> log;

    static std::string s(const QString& q) { return q.toStdString(); }
    void displayedValue(double v, const QString& u, double r, const QString& ru) override {
        log.push_back("value " + num(v) + " '" + s(u) + "' " + num(r) + " '" + s(ru) + "'");
    }
    void mainKeyboardDisplayedValue(double v, const QString& u, double r, const QString& ru, double f) override {
        log.push_back("main " + num(v) + " '" + s(u) + "' " + num(r) + " '" + s(ru) + "' " + num(f));
    }
    void mainKeyboardDisplayedValue(double v, const QString& u, double r, const QString& ru) override {
        log.push_back("hex " + num(v) + " " + (u.isNull() ? "none" : "'" + s(u) + "'") + " " + num(r) + " '" +
                      s(ru) + "'");
    }
    void ESeriesSetting(const QString& sr, const QString& g) override { log.push_back("series " + s(sr) + " " + s(g)); }
    void ToleranceSetting(const QString& t, double f) override { log.push_back("tolerance " + s(t) + " " + num(f)); }
    void sliderMinValue(double min, double max, std::span<const double> a, double dF, double rF) override {
        log.push_back("slider " + num(min) + " " + num(max) + " [" + std::to_string(a.size()) +
                      (a.empty() ? std::string() : ":" + num(a.back())) + "] " + num(dF) + " " + num(rF));
    }
    void keyboardHideButtonPressed() override { log.push_back("hide"); }
    void getKeyboardType(const QString& p) override { log.push_back("page " + s(p)); }
};

// The four texts of a component keyboard's set-up.
struct SetupTexts {
    const char* unit;
    const char* series;
    const char* decade;
    const char* tolerance;
};

inline KeyboardKey* keyTitled(const QList<KeyboardKey*>& keys, const QString& title) {
    for (KeyboardKey* k : keys)
        if (k->text() == title) return k;
    return nullptr;
}

// Presses keys by a script of blank-separated tokens: a character key's
// title ("4", "."), "u:<title>" for a top-line key, "page", "del", "hide".
// Returns false when a key is missing.
inline bool press(KeyboardBase& kb, const QString& script) {
    for (const QString& t : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        KeyboardKey* key = nullptr;
        if (t == "page") key = kb.changeTopLineButton();
        else if (t == "del") key = kb.deleteButton();
        else if (t == "hide") key = kb.dismissButton();
        else if (t.startsWith("u:")) key = keyTitled(kb.shiftButtons(), t.mid(2));
        else key = keyTitled(kb.characterKeys(), t);
        if (!key) return false;
        key->click();
    }
    return true;
}

}  // namespace kbtest
