#include "ContractChecks.h"

#include "platform/foundation/NumberText.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QToolButton>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSlider>
#include <QStyle>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cmath>

#include "ScreenHarness.h"
#include "TestClock.h"
#include "core/calculator/CalculatorScreen.h"
#include "platform/ui/ImageOps.h"
#include "core/services/RetrieveStorageString.h"
#include "core/values/Domain.h"
#include "core/values/Units.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/ModalPopup.h"
#include "platform/ui/Popover.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "platform/foundation/Resources.h"
#include "tools/lists/ReferenceListScreen.h"
#include "tools/reference/RefPage.h"
#include "platform/ui/StraightAlpha.h"

namespace ohm::test::contract {

namespace {

SettingsStore& store() { return SettingsStore::standard(); }

std::vector<std::string>& trapped() {
    static std::vector<std::string> w;
    return w;
}
QtMessageHandler gPrevious = nullptr;
bool gInstalled = false;

void trap(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (type != QtWarningMsg && type != QtCriticalMsg && type != QtFatalMsg) return;
    if (msg == QLatin1String("This plugin does not support propagateSizeHints()")) return;
    trapped().push_back(msg.toStdString());
}

std::string str(const QString& s) { return s.toStdString(); }

}  // namespace

void WarningTrap::install() {
    if (gInstalled) return;
    trapped().clear();
    gPrevious = qInstallMessageHandler(trap);
    gInstalled = true;
}
void WarningTrap::remove() {
    if (!gInstalled) return;
    qInstallMessageHandler(gPrevious);
    gInstalled = false;
}
std::vector<std::string> WarningTrap::take() { return std::exchange(trapped(), {}); }

Problems layoutProblems(const CalculatorScreen& s) {
    Problems p;
    const ScreenDecl& d = s.declaration();
    const std::string prefix = str(d.prefix);
    const StorageLayout* row = RetrieveStorageString::layoutForCalc(prefix);
    if (!row) {
        p.push_back(prefix + ": no row in the saved-calculation layout table");
        return p;
    }
    if (row->textFields != int(d.fields.size()))
        p.push_back(prefix + ": " + std::to_string(d.fields.size()) + " fields, the layout saves " +
                    std::to_string(row->textFields));
    int withUnit = 0, lastTag = -1;
    for (size_t t = 0; t < d.results.size(); ++t)
        if (d.results[t].hasUnitButton && d.results[t].quantity != Quantity::None && d.results[t].saved) {
            ++withUnit;
            lastTag = int(t);
        }
    if (withUnit != row->unitSelectors)
        p.push_back(prefix + ": " + std::to_string(withUnit) + " result unit buttons, the layout saves " +
                    std::to_string(row->unitSelectors));
    else if (lastTag >= row->unitSelectors)
        p.push_back(prefix + ": result unit button " + std::to_string(lastTag) + " lies beyond the saved selectors");
    if (d.choice) {
        const bool listed = std::any_of(row->customValues.begin(), row->customValues.end(),
                                        [&](const StorageCustomValue& v) { return v.suffix == d.choice->suffix; });
        if (!listed) p.push_back(prefix + ": the choice \"" + d.choice->suffix + "\" is not a saved custom value");
    }
    return p;
}

bool hasNoNumberWord(const QString& text) {
    static const QRegularExpression word(QStringLiteral("(?<![A-Za-z])(nan|inf)(?![A-Za-z])"),
                                         QRegularExpression::CaseInsensitiveOption);
    return word.match(text).hasMatch();
}

namespace {

// Digits from the first to the last that is not zero: "1234567.0" has 7.
int significantDigits(const QString& mantissa) {
    QString digits;
    for (QChar c : mantissa)
        if (c.isDigit()) digits += c;
    const qsizetype first = digits.indexOf(QRegularExpression("[1-9]"));
    if (first < 0) return 0;
    const qsizetype last = digits.lastIndexOf(QRegularExpression("[1-9]"));
    return int(last - first + 1);
}

}  // namespace

bool validResultText(const CalculatorScreen& s, const QString& text) {
    if (hasNoNumberWord(text)) return false;
    if (text.isEmpty() || text == QStringLiteral("∞") || text == QStringLiteral("-∞") || text == QStringLiteral("–"))
        return true;
    static const QRegularExpression number(QStringLiteral("^-?([0-9]+(\\.[0-9]+)?)(e-?[0-9]+)?$"));
    if (const auto m = number.match(text); m.hasMatch()) return text.size() <= 40 && significantDigits(m.captured(1)) <= 15;
    for (const auto& t : s.declaration().resultTexts)
        if (text == QString::fromStdString(t.en) || text == QString::fromStdString(t.de)) return true;
    return false;
}

Problems resultProblems(const CalculatorScreen& s) {
    Problems p;
    const auto& results = s.declaration().results;
    for (int t = 0; t < int(results.size()); ++t) {
        auto* f = s.resultTextField(t);
        if (!f) continue;
        const QString text = f->text();
        if (!validResultText(s, text))
            p.push_back(str(s.prefix()) + " result " + std::to_string(t) + " reads \"" + str(text.left(60)) + "\"");
        else if (text.startsWith('-') && Domain::neverNegative(results[size_t(t)].quantity))
            p.push_back(str(s.prefix()) + " result " + std::to_string(t) + " is never negative, reads \"" + str(text) + "\"");
        for (const auto& problem : shownValueProblems(s, t)) p.push_back(problem);
    }
    return p;
}

// A value never reads as zero, and without a unit that changes with its
// size (a plain number, a fixed unit) it keeps three significant digits.
Problems shownValueProblems(const CalculatorScreen& s, int t) {
    Problems p;
    const double v = s.resultValue(t);
    auto* f = s.resultTextField(t);
    if (!f || !std::isfinite(v) || v == 0 || !NumberText::isNumber(f->text().toStdString())) return p;
    const double shown = NumberText::leadingDouble(f->text().toStdString());
    const std::string what = str(s.prefix()) + " result " + std::to_string(t) + " reads \"" + str(f->text()) +
                             "\" for " + QString::number(v, 'g', 6).toStdString();
    if (shown == 0) p.push_back(what + ": a value shown as zero");
    else if (!s.resultUnitButton(t) && std::fabs(shown - v) > 5e-3 * std::fabs(v))
        p.push_back(what + ": fewer than three significant digits");
    return p;
}

Problems partProblems(const CalculatorScreen& s) {
    Problems p;
    const ScreenDecl& d = s.declaration();
    const std::string prefix = str(d.prefix) + ": ";
    const int n = int(d.parts.size());
    std::vector<const QWidget*> groups(size_t(n) + 1, nullptr);
    std::vector<int> tops(size_t(n) + 1, INT_MAX);
    auto place = [&](const QWidget* row, int part, const std::string& what) {
        if (!row || part == 0 || !row->isVisibleTo(&s)) return;
        if (part < 0 || part > n) {
            p.push_back(prefix + what + " is of part " + std::to_string(part) + " of " + std::to_string(n));
            return;
        }
        const QWidget* g = row->parentWidget();
        if (!groups[size_t(part)]) groups[size_t(part)] = g;
        else if (groups[size_t(part)] != g) p.push_back(prefix + what + " stands apart from the rest of part " + std::to_string(part));
        tops[size_t(part)] = std::min(tops[size_t(part)], row->mapTo(&s, QPoint()).y());
    };
    for (int k = 1; k <= int(d.fields.size()); ++k) place(s.textField(k), d.fields[size_t(k - 1)].part, "field " + std::to_string(k));
    for (int t = 0; t < int(d.results.size()); ++t) place(s.resultTextField(t), d.results[size_t(t)].part, "result " + std::to_string(t));
    int above = INT_MIN;
    for (int part = 1; part <= n; ++part) {
        const QWidget* g = groups[size_t(part)];
        const std::string name = "part " + std::to_string(part);
        if (!g) {
            p.push_back(prefix + name + " has no fields or results");
            continue;
        }
        const int top = g->mapTo(&s, QPoint()).y();
        if (top < above) p.push_back(prefix + name + " stands above the part before it");
        above = top;
        const LangText& heading = d.parts[size_t(part - 1)];
        if (heading.empty()) continue;
        const QString text = heading.text();
        const auto labels = g->findChildren<QLabel*>();
        const auto shown = std::find_if(labels.begin(), labels.end(), [&](const QLabel* l) {
            return l->text() == text && l->isVisibleTo(&s) && l->mapTo(&s, QPoint()).y() < tops[size_t(part)];
        });
        if (shown == labels.end()) p.push_back(prefix + name + "'s heading \"" + str(text) + "\" is not shown above its rows");
    }
    return p;
}

Problems declarationProblems(const CalculatorScreen& s) {
    Problems p;
    for (const auto& t : s.declaration().resultTexts)
        if (hasNoNumberWord(QString::fromStdString(t.en)) || hasNoNumberWord(QString::fromStdString(t.de)))
            p.push_back(str(s.prefix()) + " declares \"" + t.en + "\" / \"" + t.de + "\" as a result text");
    return p;
}

Problems resultUnitProblems(const CalculatorScreen& s) {
    Problems p;
    const auto& results = s.declaration().results;
    std::vector<const QWidget*> units;
    for (int t = 0; t < int(results.size()); ++t) {
        units.push_back(s.resultUnitButton(t));
        if (!units.back()) units.back() = s.resultFixedUnit(t);
    }
    for (int t = 0; t < int(results.size()); ++t) {
        const auto& r = results[size_t(t)];
        const std::string what = "result " + std::to_string(t) + " \"" + str(r.title.text()) + "\"";
        const QWidget* own = units[size_t(t)];
        if (r.quantity == Quantity::None && s.resultUnitButton(t)) p.push_back(what + " is a plain number with a unit button");
        ohm::TextField* text = s.resultTextField(t);
        if (!text || !text->parentWidget() || text->isHidden()) continue;  // a screen that shows it elsewhere
        // Without a unit of its own beside it the text ("0.69 s") or the title
        // ("t1 [ms]") carries the unit.
        static const QRegularExpression bareNumber(QStringLiteral("^[-+0-9.,\\s]+$"));
        const bool titled = s.tLabel(t) && s.tLabel(t)->text().contains(QLatin1Char('['));
        if (r.quantity != Quantity::None && !own && !titled && bareNumber.match(text->text()).hasMatch())
            p.push_back(what + " has a quantity with a unit but shows none");
        QGridLayout* grid = nullptr;
        for (auto* g : text->parentWidget()->findChildren<QGridLayout*>())
            if (g->indexOf(text) >= 0) grid = g;
        if (!grid) continue;
        int row = 0, col = 0, rs = 0, cs = 0;
        grid->getItemPosition(grid->indexOf(text), &row, &col, &rs, &cs);
        const QLayoutItem* item = grid->itemAtPosition(row, col + cs);
        const QWidget* beside = item ? item->widget() : nullptr;
        if (own && beside != own) p.push_back(what + ": its unit is not beside its value");
        if (!own && beside && std::find(units.begin(), units.end(), beside) != units.end())
            p.push_back(what + " shows another result's unit beside its value");
    }
    return p;
}

Problems wordProblems(const ViewController& screen) {
    Problems p;
    for (const QLabel* l : screen.findChildren<QLabel*>())
        if (hasNoNumberWord(l->text())) p.push_back("label \"" + str(l->text().left(60)) + "\"");
    for (const QLineEdit* e : screen.findChildren<QLineEdit*>())
        if (hasNoNumberWord(e->text())) p.push_back("field \"" + str(e->text().left(60)) + "\"");
    for (const QAbstractButton* b : screen.findChildren<QAbstractButton*>())
        if (hasNoNumberWord(b->text())) p.push_back("button \"" + str(b->text().left(60)) + "\"");
    return p;
}

std::vector<QString> shownTexts(const QWidget& screen) {
    static const QRegularExpression scripts(QStringLiteral("<(sub|sup)>.*?</\\1>"),
                                            QRegularExpression::CaseInsensitiveOption);
    std::vector<QString> out;
    auto add = [&](QString text, bool rich) {
        if (rich) text = QTextDocumentFragment::fromHtml(text.remove(scripts)).toPlainText();
        text = text.simplified();
        if (!text.isEmpty()) out.push_back(text);
    };
    for (const QLabel* l : screen.findChildren<QLabel*>())
        if (l->isVisibleTo(&screen))
            add(l->text(), l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())));
    for (const QAbstractButton* b : screen.findChildren<QAbstractButton*>())
        if (b->isVisibleTo(&screen)) add(b->text(), false);
    // Pinout tables are painted, cell by cell.
    for (const reference::TableWidget* t : screen.findChildren<reference::TableWidget*>()) {
        if (!t->isVisibleTo(&screen)) continue;
        for (const QString& h : t->table().header) add(h, false);
        for (const QStringList& row : t->table().rows)
            for (const QString& cell : row) add(cell, false);
    }
    return out;
}

std::vector<QString> openedTexts(ScreenHarness& h, QWidget& screen) {
    std::vector<QString> out;
    std::vector<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton* b : screen.findChildren<QAbstractButton*>())
        if (b->isVisibleTo(&screen) && b->isEnabled()) buttons.emplace_back(b);
    for (const auto& b : buttons) {
        if (!b || !b->isVisibleTo(&screen) || !b->isEnabled()) continue;
        b->click();
        h.settle();
        for (Popover* pop : screen.window()->findChildren<Popover*>())
            if (pop->isPresented()) {
                for (QString& t : shownTexts(*pop)) out.push_back(std::move(t));
                pop->dismiss(false);
            }
        if (ModalPopup* popup = ModalPopup::presentedOver(&screen)) {
            for (QString& t : shownTexts(*popup)) out.push_back(std::move(t));
            popup->dismiss(false);
        }
        h.settle();
    }
    return out;
}

std::vector<QString> listRowTexts(const QWidget& screen, bool german) {
    const auto* list = dynamic_cast<const lists::ReferenceListScreen*>(&screen);
    if (!list) return {};
    static const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
    QSet<QString> recordWords, recordTexts;
    for (const QString& name : list->model().listNames()) {
        const Dictionary records = Resources::propertyList(name);
        for (const auto& [number, record] : records)
            if (const Dictionary* d = record.dictionary())
                for (const auto& [key, value] : *d)
                    if (auto text = value.toText()) {
                        recordTexts.insert(QString::fromStdString(*text).simplified());
                        for (auto it = word.globalMatch(QString::fromStdString(*text)); it.hasNext();) recordWords.insert(it.next().captured());
                    }
    }
    const lists::ListModel& model = list->model();
    std::vector<QString> out;
    auto add = [&](const lists::Table& t) {
        for (int i = 0; i < int(t.headers.size()); ++i) {
            if (t.headers[i] == QLatin1String("IMAGE")) continue;
            const QString h = t.headers[i].simplified();
            if (!h.isEmpty() && !recordTexts.contains(h)) out.push_back(h);  // a pin assignment stands as a header
            const QString v = t.values.value(i).simplified();
            bool own = false;
            for (auto it = word.globalMatch(v); it.hasNext() && !own;) own = !recordWords.contains(it.next().captured());
            if (own) out.push_back(v);
        }
    };
    lists::Selection s(size_t(model.columns), 0);
    for (int first = 0; first < int(model.rows(0, s).size()); ++first) {
        s.assign(size_t(model.columns), 0);
        s[0] = first;
        const int records = model.columns > 1 ? int(model.rows(1, s).size()) : 1;
        for (int r = 0; r < std::max(records, 1); ++r) {
            if (model.columns > 1) s[1] = r;
            add(model.table(s, german));
        }
    }
    return out;
}

namespace {

// Texts a screen gives in English in both languages: no leftovers. Each row
// is a pattern of whole texts and why they stay.
struct OneLanguage {
    const char* texts;
    const char* why;
};
const OneLanguage kOneLanguage[] = {
    {"CPU Speed|Max CPU Speed|Core|Debug|Display|Features|Flash|Interface|Power Modes|Power Supply|Ambient Temperature|"
     "Memory Type|Program Memory|Self-write|Pin count|Oscillator|Package|Number of A/D channels|Analog Peripherals|"
     "CapTouch channels|Temperature Range|Operation Voltage|Digital Communication|Timers|Hardware RTCC|DMA Channels|"
     "Comparators|PPS Crossbar|Capture/Compare/PWM Peripherals|.* \\(internal\\)",
     "a microcontroller's figure: one label in both languages, as the list's own rows write it"},
    {"Flash \\(kB\\)|Max I/O Pins|USB Transceiver|USB Speed|USB Interface|ADC channels|ADC Resolution \\(Bit\\)|"
     "Analog Comparators|Temperature Sensor|Calibrated RC Oscillator|Self Program Memory|External Bus Interface|"
     "Temperature Range \\(°C\\)|Operating Voltage \\(Vcc\\)|PWM Channels|Watchdog|Max Operating Frequency|"
     "EEPROM \\(Bytes\\)|Memory Capacity \\(Bytes\\)|RAM \\(Bytes\\)|Byte Variables \\(Bytes\\)|"
     "Input/Output Pins|ADC/Touch Pins|Max Frequency \\(MHz\\)|Serial In/Out|Infrared In/Out|Tune \\(Ring Tones\\)|"
     "Parallel Tasks|Program Slots|Packages",
     "an AVR or PICAXE figure: one label in both languages, as the makers' tables write it"},
    {"Quiescent Current|Package Code", "a regulator's or package's figure: one label in both languages"},
    {"Schottky Barrier Diode|Zener Diode|Switching Diode|Rectifier Diode", "a diode category's line, the same in both languages"},
    {"(N|P|N/P)-channel MOSFET", "the MOSFET list's heading, English in both languages"},
    {"λ \\[nm\\]: broad spectrum", "the white LED's wavelength, one text in both languages"},
    {"Reset", "the phase popover's button, one title in both languages"},
    {"[0-9.]+( x [0-9.]+)? inch \\([0-9.]+( x [0-9.]+)? mm\\)", "a package size in inch and mm, written so in both languages"},
};

bool oneLanguage(const QString& text) {
    static const QRegularExpression any([] {
        QStringList all;
        for (const OneLanguage& o : kOneLanguage) all << QStringLiteral("(?:%1)").arg(QString::fromUtf8(o.texts));
        return QStringLiteral("^(?:%1)$").arg(all.join('|'));
    }());
    return any.match(text).hasMatch();
}

}  // namespace

Problems untranslatedProblems(const std::vector<QString>& english, const std::vector<QString>& german) {
    // Words German writes as English does: names, technical loans, symbols.
    static const QSet<QString> shared = {
        "Auto", "Info", "Balance", "Amplitude", "Code", "Flip", "Flop", "Ethernet", "Knight", "Rider", "Min", "Max",
        "min", "max", "log", "lin", "sin", "tri", "saw", "ppm", "sat", "lambda", "Tau", "hrs", "Sweep", "Timer",
        "Start", "Stop", "Bit", "Via", "Sub", "ser", "par", "Vin", "Vout", "Uin", "Uout", "Vpp", "Upp", "Upeak",
        "Pin", "Signal", "Ring", "mono", "stereo", "orange", "Analog", "Ptot", "Ciss", "Coss", "trr", "nom", "typ",
        "tot", "Iout", "Vref", "Uref", "Vdrop", "Udrop", "Band", "Text", "Picker", "Orange", "Material", "Gold",
        "Aluminium", "Nickel", "Manganin", "Helium", "Ethanol",
        // unit titles
        "hours", "mil", "inch", "foot", "mph", "knot"};
    static const QRegularExpression fileName(QStringLiteral("\\.[A-Za-z]{3,4}$"));
    static const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
    const QSet<QString> inEnglish(english.begin(), english.end());
    Problems p;
    QSet<QString> told;
    for (const QString& text : german) {
        if (!inEnglish.contains(text) || told.contains(text) || fileName.match(text).hasMatch() || oneLanguage(text)) continue;
        for (auto it = word.globalMatch(text); it.hasNext();) {
            const QString w = it.next().captured();
            // Acronyms and units ("PTC", "kHz", "dBµV") are no words of a language.
            if (w.mid(1).toLower() != w.mid(1) || shared.contains(w)) continue;
            p.push_back("\"" + str(text.left(60)) + "\" reads as in English (\"" + str(w) + "\")");
            told.insert(text);
            break;
        }
    }
    return p;
}

void typeValidInputs(ScreenHarness& h, CalculatorScreen& s, std::mt19937& rng) {
    static const char* const numbers[] = {"1", "2.2", "4.7", "10", "33", "47", "68", "100", "330", "1.5"};
    static const char* const codes[] = {"101", "47", "10", "220"};
    for (int k = 1; k <= s.numberOfTextFields(); ++k) {
        auto* f = s.textField(k);
        if (!f || !f->isEnabled()) continue;
        const auto kind = s.declaration().fields[size_t(k - 1)].keyboard;
        const bool code = kind == KeyboardClass::HexOctDecBin || kind == KeyboardClass::RLCCode;
        const char* text = code ? codes[rng() % 4] : numbers[rng() % 10];
        h.clear(f);
        h.type(f, QString::fromLatin1(text));
    }
    s.hideKeyboards();
    h.settle();
}

bool ownKey(const std::string& key, const QString& prefix) {
    const std::string p = str(prefix);
    if (key.size() <= p.size() || key.compare(0, p.size(), p) != 0) return false;
    return !isdigit(static_cast<unsigned char>(key[p.size()]));
}

Snapshot snapshot(const CalculatorScreen& s) {
    Snapshot snap;
    for (int k = 1; k <= s.numberOfTextFields(); ++k) snap.fields.push_back(s.textField(k)->text());
    for (int t = 0; t < int(s.declaration().results.size()); ++t) snap.results.push_back(s.resultTextField(t)->text());
    for (const auto& key : store().allKeys())
        if (ownKey(key, s.prefix()) && key != str(s.prefix()) + "USMB") snap.keys[key] = store().objectForKey(key);
    return snap;
}

Problems differences(const Snapshot& was, const Snapshot& now) {
    Problems p;
    for (size_t i = 0; i < std::min(was.fields.size(), now.fields.size()); ++i)
        if (was.fields[i] != now.fields[i])
            p.push_back("field " + std::to_string(i + 1) + " was \"" + str(was.fields[i]) + "\", is \"" + str(now.fields[i]) + "\"");
    for (size_t i = 0; i < std::min(was.results.size(), now.results.size()); ++i)
        if (was.results[i] != now.results[i])
            p.push_back("result " + std::to_string(i) + " was \"" + str(was.results[i]) + "\", is \"" + str(now.results[i]) + "\"");
    for (const auto& [key, value] : was.keys) {
        auto it = now.keys.find(key);
        if (it == now.keys.end()) p.push_back("key " + key + " is gone");
        else if (!(it->second == value)) p.push_back("key " + key + " changed from " + value.toText().value_or("?") + " to " + it->second.toText().value_or("?"));
    }
    return p;
}

std::map<std::string, Value> keysOutside(const QString& prefix) {
    std::map<std::string, Value> out;
    for (const auto& key : store().allKeys())
        if (!ownKey(key, prefix)) out[key] = store().objectForKey(key);
    return out;
}

Problems unknownKeyProblems() {
    static const QRegularExpression screenKey("^C[0-9]+S[0-9]+");
    Problems p;
    for (const auto& key : store().allKeys())
        if (!schema::isAppKey(key) && !screenKey.match(QString::fromStdString(key)).hasMatch())
            p.push_back("stored key " + key + " is in no schema");
    return p;
}

QString savedString(const CalculatorScreen& s) {
    auto tokens = RetrieveStorageString::getArrayForCalc(str(s.prefix()));
    QString out;
    if (!tokens) return out;
    for (size_t i = 0; i < tokens->size(); ++i) {
        out += QString::fromStdString((*tokens)[i]);
        if (i + 1 < tokens->size()) out += ';';
    }
    return out;
}

Problems fitProblems(const QWidget& screen) {
    Problems p;
    auto name = [](const QWidget* w) {
        const QString n = w->objectName();
        return std::string(w->metaObject()->className()) + (n.isEmpty() ? "" : " " + str(n));
    };
    // A control that scrolls sideways on purpose (a pager, a scale read under
    // a line, a strip of choices) says so; what it holds may lie beyond the edge.
    auto inSidewaysControl = [&screen](const QWidget* w) {
        for (const QWidget* a = w->parentWidget(); a && a != &screen; a = a->parentWidget())
            if (a->property("scrollsSideways").toBool()) return true;
        return false;
    };
    for (const QScrollArea* a : screen.findChildren<QScrollArea*>()) {
        if (!a->isVisibleTo(&screen) || !a->horizontalScrollBar() || a->property("scrollsSideways").toBool()) continue;
        if (a->horizontalScrollBar()->maximum() > 0)
            p.push_back("scrolls sideways by " + std::to_string(a->horizontalScrollBar()->maximum()) + " px (page " +
                        std::to_string(a->widget() ? a->widget()->minimumSizeHint().width() : 0) + " px wide in " +
                        std::to_string(a->viewport()->width()) + ")");
    }
    if (!p.empty()) return p;  // every widget past the edge would say the same
    const int width = screen.width();
    for (const QWidget* w : screen.findChildren<QWidget*>()) {
        // What the page shows: popovers, keyboards and scroll bars aside.
        if (!w->isVisibleTo(&screen) || w->isWindow() || w->inherits("QScrollBar") || w->size().isEmpty()) continue;
        if (inSidewaysControl(w)) continue;
        const QRect r(w->mapTo(&screen, QPoint(0, 0)), w->size());
        // Within a scroll range, where the range is reported above.
        if (r.left() < -1 || r.right() > width + 1) {
            const QWidget* parent = w->parentWidget();
            const bool parentOut = parent && parent != &screen &&
                                   (parent->mapTo(&screen, QPoint(0, 0)).x() < -1 ||
                                    parent->mapTo(&screen, QPoint(parent->width(), 0)).x() > width + 1);
            if (!parentOut)
                p.push_back(name(w) + " lies outside the width (" + std::to_string(r.left()) + ".." +
                            std::to_string(r.right()) + " of " + std::to_string(width) + ")");
        }
        // Where nothing scrolls the page, it must fit the height too.
        bool scrolls = false;
        for (const QWidget* a = w->parentWidget(); a && a != &screen && !scrolls; a = a->parentWidget())
            scrolls = qobject_cast<const QAbstractScrollArea*>(a) != nullptr;
        const QWidget* parent = w->parentWidget();
        const bool parentBelow = parent && parent != &screen && parent->mapTo(&screen, QPoint(0, parent->height())).y() > screen.height() + 1;
        if (!scrolls && !parentBelow && r.bottom() > screen.height() + 1)
            p.push_back(name(w) + " lies below the height (" + std::to_string(r.top()) + ".." +
                        std::to_string(r.bottom()) + " of " + std::to_string(screen.height()) + ")");
        // A slider squeezed to little more than its handle cannot be moved.
        if (auto* s = qobject_cast<const QSlider*>(w)) {
            const int handle = s->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, s);
            const int length = s->orientation() == Qt::Horizontal ? s->width() : s->height();
            const QWidget* named = qobject_cast<const ohm::Slider*>(s->parentWidget()) ? s->parentWidget() : s;
            if (length < 4 * handle)
                p.push_back(name(named) + " is squeezed to " + std::to_string(length) + " px, its handle " +
                            std::to_string(handle) + " px");
        }
    }
    return p;
}

namespace {
std::string widgetName(const QWidget* w) {
    const QString n = w->objectName();
    QString text;
    if (auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
    else if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
    return std::string(w->metaObject()->className()) + (n.isEmpty() ? "" : " " + str(n)) +
           (text.isEmpty() ? "" : " \"" + str(text.left(40).replace('\n', ' ')) + "\"");
}
bool hasText(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return !l->text().trimmed().isEmpty() && l->pixmap().isNull();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return !b->text().trimmed().isEmpty();
    return false;
}
bool shownIn(const QWidget* w, const QWidget& screen) {
    return w->isVisibleTo(&screen) && !w->isWindow() && !w->size().isEmpty();
}
}  // namespace

Problems overlapProblems(const QWidget& screen) {
    Problems p;
    std::vector<const QWidget*> parents{&screen};
    for (const QWidget* w : screen.findChildren<QWidget*>())
        if (shownIn(w, screen)) parents.push_back(w);
    for (const QWidget* parent : parents) {
        std::vector<const QWidget*> kids;
        for (const QWidget* c : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (shownIn(c, screen) && !c->inherits("QScrollBar")) kids.push_back(c);
        for (size_t i = 0; i < kids.size(); ++i)
            for (size_t j = i + 1; j < kids.size(); ++j) {
                const QRect a = kids[i]->geometry(), b = kids[j]->geometry();
                const QRect both = a.intersected(b);
                // A pixel of touching frames is no overlap; a widget wholly on
                // another is placed over it (an LED on its circuit, one of
                // alternative pictures), unless both carry a text.
                const bool layered = (a.contains(b) || b.contains(a)) && !(hasText(kids[i]) && hasText(kids[j]));
                if (both.width() > 1 && both.height() > 1 && !layered)
                    p.push_back(widgetName(kids[i]) + " and " + widgetName(kids[j]) + " overlap by " +
                                std::to_string(both.width()) + " x " + std::to_string(both.height()) + " px");
            }
    }
    return p;
}

Problems labelTextProblems(const QWidget& screen) {
    Problems p;
    for (const QLabel* l : screen.findChildren<QLabel*>()) {
        if (!shownIn(l, screen) || l->text().isEmpty() || !l->pixmap().isNull()) continue;
        const QRect c = l->contentsRect();
        const QSize hint = l->sizeHint();
        const bool cut = l->wordWrap() ? l->heightForWidth(l->width()) > l->height() + 1 ||
                                             l->minimumSizeHint().width() > c.width() + 1
                                       : hint.width() > l->width() + 1 || hint.height() > l->height() + 1;
        if (cut)
            p.push_back(widgetName(l) + " is cut: needs " + std::to_string(hint.width()) + " x " +
                        std::to_string(l->wordWrap() ? l->heightForWidth(l->width()) : hint.height()) + ", has " +
                        std::to_string(l->width()) + " x " + std::to_string(l->height()));
    }
    return p;
}


Problems buttonTextProblems(const QWidget& screen) {
    Problems p;
    for (const QAbstractButton* b : screen.findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(&screen) || b->isWindow() || b->text().isEmpty()) continue;
        const QFontMetrics fm(b->font());
        const QSize icon = b->icon().isNull() ? QSize() : b->iconSize();
        const auto* tool = qobject_cast<const QToolButton*>(b);
        const bool under = tool && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon;
        const int text = fm.horizontalAdvance(b->text());
        const int w = under ? std::max(text, icon.width()) : text + (icon.isEmpty() ? 0 : icon.width() + 4);
        const int h = fm.height() + (under ? icon.height() : 0);
        if (w > b->width() || h > b->height())
            p.push_back(b->objectName().toStdString() + " \"" + b->text().toStdString() + "\" needs " + std::to_string(w) +
                        " x " + std::to_string(h) + ", has " + std::to_string(b->width()) + " x " + std::to_string(b->height()));
    }
    return p;
}

Problems labelInkProblems(const QWidget& screen) {
    Problems p;
    for (const QLabel* pic : screen.findChildren<QLabel*>()) {
        if (!shownIn(pic, screen) || pic->pixmap().isNull()) continue;
        std::vector<const QLabel*> texts;
        for (const QLabel* l : pic->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (shownIn(l, screen) && hasText(l)) texts.push_back(l);
        if (texts.empty()) continue;
        const QPixmap pm = pic->pixmap();
        const QImage img = ohm::straightAlpha(pm.toImage());
        const double dpr = pm.devicePixelRatio();
        const QRect drawn = ohm::ImageOps::pixmapRect(pic);
        const QRgb ground = img.pixel(0, 0);
        auto ink = [ground](QRgb c) { return ohm::ImageOps::isInk(c, ground); };
        for (const QLabel* l : texts) {
            const QRect box = ohm::ImageOps::glyphBox(l).translated(l->pos()) & drawn;
            if (box.isEmpty()) continue;
            const QRect px = QRectF(QPointF(box.topLeft() - drawn.topLeft()) * dpr, QSizeF(box.size()) * dpr).toRect() &
                             img.rect();
            int covered = 0;
            for (int y = px.top(); y <= px.bottom(); ++y)
                for (int x = px.left(); x <= px.right(); ++x) covered += ink(img.pixel(x, y));
            if (covered >= 4)
                p.push_back(widgetName(l) + " covers " + std::to_string(covered) + " px of what " + widgetName(pic) +
                            " draws");
        }
    }
    return p;
}

Problems iconButtonProblems(const QWidget& screen) {
    Problems p;
    for (const QAbstractButton* b : screen.findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(&screen) || !b->text().trimmed().isEmpty() || b->icon().isNull()) continue;
        if (b->toolTip().trimmed().isEmpty() || b->accessibleName().trimmed().isEmpty())
            p.push_back(std::string(b->metaObject()->className()) + " " + str(b->objectName()) +
                        " shows only a picture and has no " + (b->toolTip().trimmed().isEmpty() ? "tooltip" : "accessible name"));
    }
    return p;
}

Problems tileNameProblems(const QWidget& page) {
    Problems p;
    auto names = [](const QString& name) {
        const QString t = name.trimmed();
        bool number = false;
        t.toDouble(&number);
        return !t.isEmpty() && !number;
    };
    for (const QAbstractButton* b : page.findChildren<QAbstractButton*>()) {
        if (!b->property("tag").isValid()) continue;
        const std::string tile = "tile " + std::to_string(b->property("tag").toInt());
        if (!names(b->toolTip())) p.push_back(tile + " has no tooltip that names it (\"" + str(b->toolTip()) + "\")");
        if (!names(b->accessibleName()))
            p.push_back(tile + " has no accessible name that names it (\"" + str(b->accessibleName()) + "\")");
    }
    const QList<QWidget*> children = page.findChildren<QWidget*>();
    std::vector<const QWidget*> drawers(children.begin(), children.end());
    drawers.push_back(&page);
    for (const QWidget* w : drawers) {
        const QVariant list = w->property("tileNames");
        if (!list.isValid()) continue;
        const QStringList tiles = list.toStringList();
        for (qsizetype i = 0; i < tiles.size(); ++i)
            if (!names(tiles[i])) p.push_back(widgetName(w) + " draws tile " + std::to_string(i) + " without a name");
    }
    return p;
}

Problems glyphProblems(const QWidget& screen) {
    Problems p;
    auto check = [&p](const QWidget* w, const QString& text) {
        const QFontMetrics fm(w->font());
        for (const char32_t c : text.toUcs4()) {
            // Spaces, joiners and variation selectors draw nothing of their own.
            const auto kind = QChar::category(c);
            if (QChar::isSpace(c) || kind == QChar::Other_Control || kind == QChar::Other_Format ||
                (c >= 0xFE00 && c <= 0xFE0F) || fm.inFontUcs4(c))
                continue;
            p.push_back(widgetName(w) + " shows U+" + QString::number(uint(c), 16).toUpper().toStdString() +
                        ", which no font draws");
            return;
        }
    };
    for (const QLabel* l : screen.findChildren<QLabel*>()) {
        const bool rich = l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
        check(l, rich ? QTextDocumentFragment::fromHtml(l->text()).toPlainText() : l->text());
    }
    for (const QAbstractButton* b : screen.findChildren<QAbstractButton*>()) check(b, b->text());
    return p;
}

Problems timerProblemsAfterLeaving(ScreenHarness& h, ViewController& screen) {
    Problems p;
    screen.disappear(false);
    h.settle();
    for (const ScreenTimer* t : ScreenTimer::active())
        p.push_back("a screen timer of " + str(t->parent() ? QString::fromLatin1(t->parent()->metaObject()->className()) + " " + t->parent()->objectName() : QString()) +
                    " still running after the screen left");
    for (QTimer* t : screen.findChildren<QTimer*>())
        if (t->isActive() && t->interval() > 0 && !qobject_cast<ScreenTimer*>(t->parent()))
            p.push_back("timer " + str(t->objectName()) + " of " + str(QString::fromLatin1(t->parent()->metaObject()->className())) + " still running after the screen left");
    // Nothing scheduled fires later: the results stay as they were.
    // (Fields of popups that close meanwhile go with them.)
    std::vector<std::pair<QPointer<QLineEdit>, QString>> before;
    for (QLineEdit* e : screen.findChildren<QLineEdit*>()) before.emplace_back(e, e->text());
    runFor(2000);
    for (const auto& [e, text] : before)
        if (e && e->text() != text)
            p.push_back("field " + str(e->objectName()) + " changed after the screen left: \"" + str(text.left(30)) +
                        "\" to \"" + str(e->text().left(30)) + "\"");
    // A screen closes its popovers when it leaves, and a closed popover is gone.
    for (Popover* pop : screen.window()->findChildren<Popover*>())
        p.push_back(std::string(pop->isPresented() ? "a popover still open" : "a closed popover still there") +
                    " after the screen left (" + str(pop->content() ? QString::fromLatin1(pop->content()->metaObject()->className()) : QString()) + ")");
    screen.appear(false);
    h.settle();
    return p;
}

Problems storedValueProblems(const CalculatorScreen& s, int k) {
    Problems p;
    if (!AppState::macMode() || k < 1 || k > s.numberOfTextFields()) return p;
    {
        const auto kind = s.declaration().fields[size_t(k - 1)].keyboard;
        TextField* f = s.textField(k);
        if (!f || !f->isEnabled() || kind == KeyboardClass::HexOctDecBin || kind == KeyboardClass::RLCCode) return p;
        const std::string field = "field " + std::to_string(k) + " \"" + str(f->text().left(30)) + "\"";
        if (s.isUnreadable(k)) {
            if (!std::isnan(s.value(k))) p.push_back(field + " cannot be read but has the value " + std::to_string(s.value(k)));
            return p;
        }
        // Empty, or a text of the screen's own ("–"): nothing to compare.
        if (f->text().trimmed().isEmpty() || std::isnan(s.value(k)) || std::isnan(s.shownNumber(k))) return p;
        const double stored = store().doubleForKey(str(s.key(TF::rVal, k)));
        if (s.value(k) != stored && !(std::fabs(s.value(k) - stored) <= 1e-9 * std::max(1.0, std::fabs(stored))))
            p.push_back(field + " has the value " + QString::number(s.value(k), 'g', 12).toStdString() + ", the store " +
                        QString::number(stored, 'g', 12).toStdString());
        const QString dVal = QString::fromStdString(store().stringForKey(str(s.key(TF::dVal, k))).value_or(""));
        if (!f->isEditing() && dVal != f->text())
            p.push_back(field + " shows another text than the stored \"" + str(dVal.left(30)) + "\"");
    }
    return p;
}

int monkeyActions(int fallback) {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("OHM_MONKEY_ACTIONS", &ok);
    return ok && n > 0 ? n : fallback;
}

unsigned monkeySeed(unsigned fallback) {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("OHM_MONKEY_SEED", &ok);
    return ok ? unsigned(n) : fallback;
}

namespace {

// What a user may paste or type anywhere.
QString hostileText(std::mt19937& rng) {
    static const QString texts[] = {"4,7", "1e308", "-0", "nan", ";;;", "Ωµ€ü日本", "-", ".", "1.2.3", " 5 ", "0",
                                    "-1", "inf", "0x1F", "999999999999999999999", "\t\n", "%@%d%s", "1e-320"};
    const unsigned pick = rng() % (std::size(texts) + 1);
    if (pick == std::size(texts)) return QString(10000, QLatin1Char('9'));
    return texts[pick];
}

void paste(ScreenHarness& h, TextField* f, const QString& text) {
    h.tap(f);
    f->setFocus();
    f->selectAll();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
    h.settle();
}

// Closes whatever modal window an action opened, so the run goes on.
void closeModals() {
    while (QWidget* w = QApplication::activeModalWidget()) {
        w->close();
        QCoreApplication::processEvents();
        if (QApplication::activeModalWidget() == w) break;
    }
}

// Pastes the text, or clears the field for none, and lets the screen settle.
void setField(ScreenHarness& h, CalculatorScreen& s, TextField* f, const QString& text) {
    paste(h, f, text);
    if (text.isEmpty()) {
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Backspace);
    }
    s.hideKeyboards();
    h.settle();
}

}  // namespace

Problems runMonkey(ScreenHarness& h, int actions, unsigned seed) {
    Problems p;
    std::mt19937 rng(seed);
    const std::string savedLanguage = AppState::languageCode();
    for (int i = 0; i < actions && p.size() < 20; ++i) {
        ViewController* vc = h.screen();
        auto* s = dynamic_cast<CalculatorScreen*>(vc);
        const int action = int(rng() % 11);
        int touched = 0;  // the field typed, pasted or cleared
        std::string what;
        switch (action) {
            case 0:
            case 1:
                if (s && s->numberOfTextFields() > 0) {
                    touched = int(rng() % unsigned(s->numberOfTextFields())) + 1;
                    auto* f = s->textField(touched);
                    const QString text = hostileText(rng);
                    what = "paste \"" + str(text.left(20)) + "\"";
                    if (f && f->isEnabled()) paste(h, f, text);
                }
                break;
            case 2: {
                // Any button of the page, as a click.
                QList<QAbstractButton*> buttons;
                for (auto* b : vc->findChildren<QAbstractButton*>())
                    if (b->isVisible() && b->isEnabled()) buttons << b;
                if (!buttons.isEmpty()) {
                    auto* b = buttons[int(rng() % unsigned(buttons.size()))];
                    what = "click " + str(b->objectName()) + " \"" + str(b->text()) + "\"";
                    b->click();
                    h.settle();
                }
                break;
            }
            case 3:
                if (s) {
                    QList<Slider*> sliders = s->findChildren<Slider*>();
                    if (!sliders.isEmpty()) {
                        auto* sl = sliders[int(rng() % unsigned(sliders.size()))];
                        const bool top = rng() % 2;
                        what = std::string("slider to the ") + (top ? "top" : "bottom");
                        h.moveSlider(sl, top ? sl->maximumValue() : sl->minimumValue());
                    }
                }
                break;
            case 4:
                if (s) {
                    for (int t = 0; t < int(s->declaration().results.size()); ++t)
                        if (auto* b = s->resultUnitButton(int(rng() % s->declaration().results.size()))) {
                            what = "result unit";
                            s->showUnitSelectorPopover(b);
                            h.settle();
                            s->updateUnitAfterExitFromSelector(int(rng() % 9));
                            break;
                        }
                }
                break;
            case 5:
                what = "example";
                if (auto* t = dynamic_cast<ToolScreen*>(vc)) t->exampleButtonPressed();
                h.settle();
                break;
            case 6:
                what = "hide popups";
                if (s) s->hidePopupHandler();
                h.settle();
                break;
            case 7:
                what = "saved calculations";
                if (auto* t = dynamic_cast<ToolScreen*>(vc)) t->showFMHelperView();
                h.settle();
                if (s) s->hidePopupHandler();
                break;
            case 8:
                if (s && s->numberOfTextFields() > 0) {
                    what = "clear a field";
                    touched = int(rng() % unsigned(s->numberOfTextFields())) + 1;
                    auto* f = s->textField(touched);
                    if (f && f->isEnabled()) paste(h, f, QString());
                    if (f) {
                        f->selectAll();
                        QTest::keyClick(f, Qt::Key_Backspace);
                        h.settle();
                    }
                }
                break;
            case 10:
                // Typed key by key, as engineers write numbers, over the whole text.
                if (s && s->numberOfTextFields() > 0) {
                    static const QString forms[] = {"4k7", "2n2", "1M5", "0R1", "1e3", "4.7E-9", "10 k", "2.2u",
                                                    "3V3", "470R", "4x7", "1e", "12,5", "-5"};
                    touched = int(rng() % unsigned(s->numberOfTextFields())) + 1;
                    auto* f = s->textField(touched);
                    const QString text = forms[rng() % std::size(forms)];
                    what = "type \"" + str(text) + "\"";
                    if (f && f->isEnabled()) {
                        h.tap(f);
                        f->setFocus();
                        f->selectAll();
                        typeKeys(f, text);
                        h.settle();
                        if (rng() % 2) h.endEditing(f);
                    }
                }
                break;
            case 9: {
                // Language and appearance change, as the settings page does: a new screen.
                if (rng() % 3 != 0) break;
                const bool de = rng() % 2;
                const bool dark = rng() % 2;
                what = std::string("restart in ") + (de ? "de" : "en") + (dark ? " dark" : " light");
                AppState::setLanguageCode(de ? "de" : "en");
                store().setBool(dark, "UseDarkMode");
                h.restart();
                break;
            }
        }
        closeModals();
        if (auto* now = dynamic_cast<CalculatorScreen*>(h.screen())) {
            for (const auto& problem : resultProblems(*now))
                p.push_back("after action " + std::to_string(i) + " (" + what + "): " + problem);
            for (const auto& problem : signProblems(*now))
                p.push_back("after action " + std::to_string(i) + " (" + what + "): " + problem);
            if (now == s)
                for (const auto& problem : storedValueProblems(*now, touched))
                    p.push_back("after action " + std::to_string(i) + " (" + what + "): " + problem);
        }
        for (const auto& w : WarningTrap::take())
            p.push_back("after action " + std::to_string(i) + " (" + what + "): Qt warning: " + w);
    }
    AppState::setLanguageCode(savedLanguage);
    return p;
}

Problems sweepProblems(ScreenHarness& h, CalculatorScreen& s) {
    Problems p;
    const QString huge = QStringLiteral("1") + QString(300, QLatin1Char('0'));
    const QString tiny = QStringLiteral("0.") + QString(299, QLatin1Char('0')) + QStringLiteral("1");
    for (int k = 1; k <= s.numberOfTextFields() && p.size() < 20; ++k) {
        auto* f = s.textField(k);
        const auto kind = s.declaration().fields[size_t(k - 1)].keyboard;
        if (!f || !f->isEnabled() || kind == KeyboardClass::HexOctDecBin || kind == KeyboardClass::RLCCode) continue;
        const QString was = f->text();
        QStringList values = {"0", huge, tiny};
        if (kind == KeyboardClass::MainMinus) values.insert(1, "-1");
        if (AppState::macMode()) values << "4k7" << "1e3" << "1e-30" << "1e30";
        for (const QString& v : values) {
            const QString before = f->text();
            paste(h, f, v);
            s.hideKeyboards();
            h.settle();
            const std::string what = "field " + std::to_string(k) + " at " + (v == huge ? "1e300" : v == tiny ? "1e-300" : str(v));
            for (const auto& problem : resultProblems(s)) p.push_back(what + ": " + problem);
            for (const auto& problem : signProblems(s)) p.push_back(what + ": " + problem);
            for (const auto& problem : wordProblems(s)) p.push_back(what + ": " + problem);
            for (const auto& problem : storedValueProblems(s, k)) p.push_back(what + ": " + problem);
            // A power of ten taken is kept as a value, and written back short.
            // (A screen that refuses an input resets it to "0.0" and says so.)
            if (v.contains('e') && f->text() != before && !s.isUnreadable(k) && !f->text().trimmed().isEmpty() &&
                !std::isnan(s.value(k))) {
                if (s.value(k) == 0 && f->text() != "0.0") p.push_back(what + ": kept as 0, shows \"" + str(f->text()) + "\"");
                if (f->text().size() > 24) p.push_back(what + ": written back as \"" + str(f->text().left(40)) + "…\"");
            }
        }
        if (AppState::macMode()) {
            // Text that cannot be read gives no number that depends on it.
            h.tap(f);
            f->setFocus();
            f->selectAll();
            typeKeys(f, "4x7");
            h.settle();
            for (const auto& problem : resultProblems(s)) p.push_back("field " + std::to_string(k) + " at 4x7: " + problem);
            for (const auto& problem : storedValueProblems(s, k)) p.push_back("field " + std::to_string(k) + " at 4x7: " + problem);
        }
        setField(h, s, f, was);
    }
    return p;
}

// A result that reads a number with field k at 1e290 and "∞" at 1e300
// went past the largest double: no bound lies between the two.
Problems overflowProblems(ScreenHarness& h, CalculatorScreen& s) {
    Problems p;
    const int results = int(s.declaration().results.size());
    auto text = [&s](int t) { return s.resultTextField(t) ? s.resultTextField(t)->text() : QString(); };
    for (int k = 1; k <= s.numberOfTextFields(); ++k) {
        auto* f = s.textField(k);
        const auto kind = s.declaration().fields[size_t(k - 1)].keyboard;
        if (!f || !f->isEnabled() || kind == KeyboardClass::HexOctDecBin || kind == KeyboardClass::RLCCode) continue;
        const QString was = f->text();
        setField(h, s, f, QStringLiteral("1e290"));
        std::vector<bool> finite;
        for (int t = 0; t < results; ++t) finite.push_back(NumberText::isNumber(text(t).toStdString()));
        setField(h, s, f, QStringLiteral("1e300"));
        for (int t = 0; t < results; ++t)
            if (finite[size_t(t)] && (text(t) == QStringLiteral("∞") || text(t) == QStringLiteral("-∞")))
                p.push_back(str(s.prefix()) + " result " + std::to_string(t) + " reads \"" + str(text(t)) + "\" with field " +
                            std::to_string(k) + " at 1e300, a number at 1e290: beyond doubles, not unbounded");
        setField(h, s, f, was);
    }
    return p;
}

// The powers and currents of these screens are dissipations, losses and
// flows one way: none is ever below zero.
Problems signProblems(const CalculatorScreen& s) {
    Problems p;
    const auto& results = s.declaration().results;
    for (int t = 0; t < int(results.size()); ++t) {
        auto* f = s.resultTextField(t);
        if (!f) continue;
        const Quantity q = results[size_t(t)].quantity;
        if ((q == Quantity::Power || q == Quantity::Current) && f->text().startsWith('-'))
            p.push_back(str(s.prefix()) + " result " + std::to_string(t) + " \"" + results[size_t(t)].title.en +
                        "\" cannot be negative, reads \"" + str(f->text()) + "\"");
    }
    return p;
}

Problems pairSweepProblems(ScreenHarness& h, CalculatorScreen& s) {
    Problems p;
    const auto& fields = s.declaration().fields;
    auto usable = [&](int k) {
        auto* f = s.textField(k);
        const auto kind = fields[size_t(k - 1)].keyboard;
        return f && f->isEnabled() && kind != KeyboardClass::HexOctDecBin && kind != KeyboardClass::RLCCode;
    };
    // The base unit per shown unit of field k: 1 where the text tells none.
    auto factor = [&](int k) {
        const double v = s.value(k), n = s.shownNumber(k);
        return std::isfinite(v) && std::isfinite(n) && n != 0 && v != 0 ? v / n : 1.0;
    };
    for (int a = 1; a <= s.numberOfTextFields() && p.size() < 20; ++a) {
        if (!usable(a)) continue;
        for (int b = 1; b <= s.numberOfTextFields() && p.size() < 20; ++b) {
            if (a == b || !usable(b)) continue;
            const double vb = s.value(b);
            if (!std::isfinite(vb)) continue;
            auto* f = s.textField(a);
            const QString was = f->text();
            const bool minus = fields[size_t(a - 1)].keyboard == KeyboardClass::MainMinus || fields[size_t(a - 1)].minus;
            const double fa = factor(a);
            std::vector<std::pair<const char*, double>> targets;
            if (vb == 0) {
                targets = {{"above", fa}};
                if (minus) targets.push_back({"below", -fa});
            } else {
                const double above = vb > 0 ? vb * 10 : vb / 10, below = vb > 0 ? vb / 10 : vb * 10;
                targets = {{"above", above}, {"below", below}};
            }
            for (const auto& [where, target] : targets) {
                if (target < 0 && !minus) continue;
                const QString text = QString::number(target / fa, 'g', 6);
                setField(h, s, f, text);
                const std::string what = "field " + std::to_string(a) + " at " + str(text) + " (" + where + " field " +
                                         std::to_string(b) + ")";
                for (const auto& problem : resultProblems(s)) p.push_back(what + ": " + problem);
                for (const auto& problem : signProblems(s)) p.push_back(what + ": " + problem);
                for (const auto& problem : wordProblems(s)) p.push_back(what + ": " + problem);
            }
            setField(h, s, f, was);
        }
    }
    return p;
}

bool showsNoNumber(const QString& text) {
    if (text.contains(QStringLiteral("∞"))) return false;
    for (QChar c : text)
        if (c.isDigit()) return false;
    return true;
}

namespace {

// The results' texts, then the other fields' (a field the screen works out
// from field k is one of its results).
std::vector<QString> resultTexts(const CalculatorScreen& s, int k) {
    std::vector<QString> out;
    for (int t = 0; t < int(s.declaration().results.size()); ++t) {
        auto* f = s.resultTextField(t);
        out.push_back(f ? f->text() : QString());
    }
    for (int j = 1; j <= s.numberOfTextFields(); ++j) out.push_back(j == k ? QString() : s.textField(j)->text());
    return out;
}

// Field k given `text` as a user gives it, editing ended: pasted on the
// system keyboard, typed on our own (an empty text clears the field).
void enter(ScreenHarness& h, CalculatorScreen& s, TextField* f, const QString& text) {
    if (AppState::macMode()) {
        paste(h, f, text);
        if (text.isEmpty()) {
            f->selectAll();
            QTest::keyClick(f, Qt::Key_Backspace);
        }
    } else {
        h.clear(f);
        if (!text.isEmpty()) h.type(f, text);
    }
    s.hideKeyboards();
    h.settle();
}

}  // namespace

Problems unreadableFieldProblems(ScreenHarness& h, CalculatorScreen& s) {
    Problems p;
    const auto& results = s.declaration().results;
    for (int k = 1; k <= s.numberOfTextFields() && p.size() < 20; ++k) {
        auto* f = s.textField(k);
        const auto kind = s.declaration().fields[size_t(k - 1)].keyboard;
        if (!f || !f->isEnabled() || kind == KeyboardClass::HexOctDecBin || kind == KeyboardClass::RLCCode) continue;
        const QString was = f->text();
        // The field as the user left it, typed anew: the screen's own state
        // (which field was typed last) is then that of the cases below.
        enter(h, s, f, was);
        // The results and other fields, then the texts over the pictures.
        const auto shown = [&] {
            auto texts = resultTexts(s, k);
            for (QString& l : pictureTexts(s)) texts.push_back(std::move(l));
            return texts;
        };
        const size_t labelsFrom = results.size() + size_t(s.numberOfTextFields());
        const std::vector<QString> base = shown();
        const QString unit = s.unitButton(k) ? s.unitButton(k)->text() : QString();
        // Which results the field drives: those whose text changes when it
        // holds other valid values.
        std::vector<bool> depends(base.size(), false);
        const double n = s.shownNumber(k);
        const double from = std::isfinite(n) ? n : 1;
        for (double other : {from + 1, from * 2}) {
            const QString text = QString::number(other, 'g', 12);
            if (text.contains('e') && !AppState::macMode()) continue;  // our keyboards have no exponent
            enter(h, s, f, text);
            const auto now = shown();
            for (size_t t = 0; t < std::min(base.size(), now.size()); ++t) depends[t] = depends[t] || now[t] != base[t];
        }
        const auto check = [&](const std::string& name) {
            const auto now = shown();
            for (size_t t = 0; t < std::min(base.size(), now.size()); ++t) {
                const bool label = t >= labelsFrom;
                if (label ? !showsValue(now[t]) : showsNoNumber(now[t])) continue;
                const std::string what = str(s.prefix()) + " field " + std::to_string(k) + " " + name + ": " +
                                         (label                  ? "the text over a picture"
                                          : t < results.size() ? "result " + std::to_string(t) + " \"" + str(results[t].title.text()) + "\""
                                                               : "field " + std::to_string(t - results.size() + 1));
                if (depends[t])
                    p.push_back(what + " depends on it and reads \"" + str(now[t]) + "\"");
                else if (now[t] != base[t])
                    p.push_back(what + " reads \"" + str(now[t]) + "\", with the field readable \"" + str(base[t]) + "\"");
            }
            // A result without a number names the unit of no value beside it, not that of a value it had.
            for (size_t t = 0; t < results.size(); ++t) {
                auto* u = s.resultUnitButton(int(t));
                const QStringList units = unitListFor(results[t].quantity);
                if (!u || !u->isVisibleTo(&s) || s.shownUnitId(int(t)) != 0 || units.value(0) != "Auto" || !showsNoNumber(now[t])) continue;
                if (u->text() != autoUnitFor(results[t].quantity, 0))
                    p.push_back(str(s.prefix()) + " field " + std::to_string(k) + " " + name + ": result " + std::to_string(t) +
                                " shows no number beside \"" + str(u->text()) + "\"");
            }
            // Its unit button names the unit of no other value.
            if (s.unitButton(k) && s.unitButton(k)->text() != unit)
                p.push_back(str(s.prefix()) + " field " + std::to_string(k) + " " + name + ": its unit button reads \"" +
                            str(s.unitButton(k)->text()) + "\", before \"" + str(unit) + "\"");
        };
        std::vector<std::pair<QString, std::string>> cases = {{QString(), "empty"}};
        if (AppState::macMode()) cases.insert(cases.begin(), {QStringLiteral("4x7"), "at 4x7"});
        for (const auto& [text, name] : cases) {
            if (text.isEmpty()) {
                enter(h, s, f, QString());
            } else {
                h.tap(f);
                f->setFocus();
                f->selectAll();
                typeKeys(f, text);
                check(name + " while typed");
                h.endEditing(f);
                s.hideKeyboards();
                h.settle();
            }
            check(name);
        }
        enter(h, s, f, was);
    }
    return p;
}

bool showsValue(const QString& text) {
    // A digit that begins a number, not one of a name ("R1", "E12", "R<sub>2</sub>").
    static const QRegularExpression number(QStringLiteral("(?<![\\p{L}\\p{N}_.])\\p{N}"));
    return number.match(QTextDocumentFragment::fromHtml(text).toPlainText()).hasMatch();
}

std::vector<QString> pictureTexts(const CalculatorScreen& s) {
    std::vector<QString> out;
    for (const QLabel* pic : s.findChildren<QLabel*>()) {
        if (pic->pixmap().isNull()) continue;
        for (const QLabel* l : pic->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (l->isVisibleTo(&s)) out.push_back(l->text());
    }
    return out;
}

Problems shownEqualsKeptProblems(ScreenHarness& h, CalculatorScreen& first) {
    Problems p;
    if (!AppState::macMode()) return p;
    CalculatorScreen* s = &first;
    const auto usable = [&s](int k) {
        auto* f = s->textField(k);
        const auto kind = s->declaration().fields[size_t(k - 1)].keyboard;
        return f && f->isEnabled() && kind != KeyboardClass::HexOctDecBin && kind != KeyboardClass::RLCCode;
    };
    const auto agree = [&](const std::string& when, int k) {
        auto* f = s->textField(k);
        const std::string field = when + ": field " + std::to_string(k) + " \"" + str(f->text().left(30)) + "\"";
        if (s->isUnreadable(k)) {
            if (!std::isnan(s->value(k))) p.push_back(field + " is marked but has a value");
            return;
        }
        if (f->text().trimmed().isEmpty() || std::isnan(s->value(k))) return;
        const QString dVal = QString::fromStdString(store().stringForKey(str(s->key(TF::dVal, k))).value_or(""));
        if (dVal != f->text()) p.push_back(field + " shows another text than the stored \"" + str(dVal.left(30)) + "\"");
        const double stored = store().doubleForKey(str(s->key(TF::rVal, k)));
        const auto near = [](double a, double b) { return a == b || std::fabs(a - b) <= 1e-9 * std::fabs(b); };
        if (!near(s->value(k), stored))
            p.push_back(field + " computes with " + QString::number(s->value(k), 'g', 12).toStdString() + ", the store holds " +
                        QString::number(stored, 'g', 12).toStdString());
        QPushButton* u = s->unitButton(k);
        if (!u || u->text().contains(QStringLiteral("dB"))) return;  // levels: no factor
        const QString dUnit = QString::fromStdString(store().stringForKey(str(s->key(TF::dUnit, k))).value_or(""));
        if (!dUnit.trimmed().isEmpty() && u->text() != dUnit)
            p.push_back(field + " beside \"" + str(u->text()) + "\", the store holds \"" + str(dUnit) + "\"");
        // The text in the unit beside it names the value used, to its last
        // digit shown (a field the screen works out shows it rounded).
        const auto factor = Units::factor(u->text().toStdString());
        const double n = s->shownNumber(k);
        const QString t = f->text().trimmed();
        const qsizetype e = t.indexOf(QRegularExpression(QStringLiteral("[eE]")));
        const qsizetype point = t.indexOf(QLatin1Char('.'));
        const qsizetype digits = point < 0 || (e >= 0 && point > e) ? 0 : (e < 0 ? t.size() : e) - point - 1;
        const int exponent = e < 0 ? 0 : t.mid(e + 1).toInt();
        const double step = factor ? 0.5 * std::pow(10.0, exponent - int(digits)) * *factor : 0;
        if (factor && std::isfinite(n) && n != 0 && !near(s->value(k), n * *factor) &&
            !(std::fabs(s->value(k) - n * *factor) <= step * (1 + 1e-9)))
            p.push_back(field + " beside \"" + str(u->text()) + "\" computes with " +
                        QString::number(s->value(k), 'g', 12).toStdString());
    };
    const QStringList values = {"1e-300", "1e300", QString(30, QLatin1Char('9')), "1e-5", "1e5", "1e-300"};
    for (const QString& v : values) {
        if (p.size() > 12) break;
        for (int k = 1; k <= s->numberOfTextFields(); ++k) {
            if (!usable(k)) continue;
            auto* f = s->textField(k);
            paste(h, f, v);
            agree("pasted " + str(v.left(12)), k);
            s->hideKeyboards();
            h.settle();
        }
        s = dynamic_cast<CalculatorScreen*>(h.restart());
        if (!s) return {"the screen did not open again"};
        for (int k = 1; k <= s->numberOfTextFields(); ++k)
            if (usable(k)) agree("restart after " + str(v.left(12)), k);
    }
    return p;
}

Problems keptTextProblems(ScreenHarness& h, CalculatorScreen& first) {
    Problems p;
    CalculatorScreen* s = &first;
    const QString bad = QStringLiteral("4x7");
    std::vector<int> made;
    for (int k = 1; k <= s->numberOfTextFields(); ++k) {
        auto* f = s->textField(k);
        const auto kind = s->declaration().fields[size_t(k - 1)].keyboard;
        if (!f || !f->isEnabled() || kind == KeyboardClass::HexOctDecBin || kind == KeyboardClass::RLCCode) continue;
        made.push_back(k);
        if (AppState::macMode()) {
            // Key by key: "4" reads on the way, "4x" no longer.
            h.tap(f);
            f->setFocus();
            f->selectAll();
            typeKeys(f, bad);
            h.endEditing(f);
        } else {
            // Our keyboards type no "x": the text as the system keyboard left it in the store.
            store().setString(str(bad), str(s->key(TF::dVal, k)));
        }
    }
    s->hideKeyboards();
    h.settle();
    if (!AppState::macMode()) s = dynamic_cast<CalculatorScreen*>(h.restart());
    if (!s) return {"the screen did not open again"};
    // The fields' texts and values as kept (a screen's own keys, such as a
    // trigger's memory, follow its inputs and are no part of a saved string).
    const auto fieldsOnly = [&] {
        Snapshot snap = snapshot(*s);
        std::erase_if(snap.keys, [](const auto& kv) {
            const std::string& key = kv.first;
            return !(key.ends_with("_dVal") || key.ends_with("_dUnit") || key.ends_with("_rVal") || key.ends_with("_rUnit"));
        });
        return snap;
    };
    const Snapshot was = fieldsOnly();
    std::vector<int> marked;  // those the screen did not write itself meanwhile
    for (int k : made)
        if (s->isUnreadable(k)) marked.push_back(k);
    if (!made.empty() && marked.empty()) p.push_back("no field stayed unreadable");
    const auto kept = [&](const std::string& when) {
        for (const auto& d : differences(was, fieldsOnly())) p.push_back(when + ": " + d);
        for (int k : marked)
            if (!s->isUnreadable(k) || !std::isnan(s->value(k)))
                p.push_back(when + ": field " + std::to_string(k) + " \"" + str(s->textField(k)->text()) + "\"" +
                            (s->isUnreadable(k) ? "" : ", not marked") + (std::isnan(s->value(k)) ? "" : ", with a value"));
    };
    s = dynamic_cast<CalculatorScreen*>(h.restart());
    if (!s) return {"the screen did not open again"};
    kept("restart");
    if (RetrieveStorageString::layoutForCalc(str(s->prefix()))) {
        const QString saved = savedString(*s);
        std::mt19937 rng(1);
        typeValidInputs(h, *s, rng);
        s->returnFromFMHelper(saved);
        h.settle();
        kept("load");
        s->loadExample();
        h.settle();
        s->undoExample();
        h.settle();
        kept("example undone");
    }
    return p;
}

Problems sliderProblems(const CalculatorScreen& s, const std::string& after) {
    Problems p;
    ohm::ScreenSettings own(str(s.prefix()));
    for (int k = 1; k <= s.numberOfTextFields(); ++k) {
        const Slider* sl = s.slider(k);
        const auto& list = s.EArray(k);
        if (!sl || !sl->isEnabled() || list.empty()) continue;
        const double x = s.value(k) / (own.get(SliderKey::dF, k) * own.get(SliderKey::rF, k));
        if (!(x > 0) || !std::isfinite(x)) continue;
        const int at = int(std::floor(sl->value() + 1e-6));
        if (at < 0 || at >= int(list.size())) continue;
        const int first = std::max(0, int(std::ceil(sl->minimumValue() - 1e-6)));
        const int last = std::min(int(list.size()) - 1, int(std::floor(sl->maximumValue() + 1e-6)));
        // No entry within the slider's range lies nearer the field's value than the one it stands on.
        const double off = std::fabs(std::log(list[size_t(at)] / x));
        for (int i = first; i <= last; ++i)
            if (std::fabs(std::log(list[size_t(i)] / x)) < off - 1e-9) {
                p.push_back(after + ": field " + std::to_string(k) + " \"" + str(s.textField(k)->text()) +
                            "\" has its slider at " + std::to_string(at) + ", nearer is " + std::to_string(i));
                break;
            }
    }
    return p;
}

}  // namespace ohm::test::contract
