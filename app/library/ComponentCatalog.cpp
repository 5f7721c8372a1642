#include "app/library/ComponentCatalog.h"

#include <map>

#include "platform/foundation/Lang.h"
#include "platform/foundation/Resources.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"

namespace ohm::library::ComponentCatalog {

namespace {

enum class Form { Name, NameAndDescription, InchCode, PackageName };

struct Group {
    int group;
    std::vector<const char*> lists;
};

const std::vector<Group>& groups() {
    static const std::vector<Group> g{
        {15, {"74xxLVData", "74xxLVCData", "74xxHCData", "74xxHCTData", "74xxAHCData", "74xxAHCTData"}},
        {16, {"npn_transistors", "pnp_transistors"}},
        {17, {"NXP_ARM7_CPUs", "NXP_ARM9_CPUs", "PIC10", "PIC12", "PIC16", "PIC18", "PIC24", "PIC32", "8Bit_AVR",
              "32Bit_AVR", "8051-1C", "8051-12C", "PICAXE"}},
        {18, {"power-linear"}},
        {19, {"diodes_smaller_200ma_top", "diodes_higher_200ma_top", "diodes_zener_top", "diodes_switching_top",
              "diodes_rectifier"}},
        {20, {"mosfets-n-channel", "mosfets-p-channel", "mosfets-np-channel"}},
        {21, {"resistor-packages", "capacitor-packages", "inductor-packages", "ic-packages", "power-packages"}},
        {40, {"4000-series"}},
    };
    return g;
}

const Group* find(int group) {
    for (const Group& g : groups())
        if (g.group == group) return &g;
    return nullptr;
}

Form formOf(int group, int family) {
    if (group == 15 || group == 40) return Form::NameAndDescription;
    if (group == 21) return family < 3 ? Form::InchCode : Form::PackageName;
    return Form::Name;
}

// The diode series: category 0 and 2 records that head one, in test order.
const std::vector<QString>& seriesNames(int category) {
    static const std::vector<QString> small{"1PS", "BAS40", "BAS70", "BAT54", "BAT721", "BAT74", "BAT754", "BAT854"};
    static const std::vector<QString> zener{"1N47",   "BZT52H", "BZV49", "BZV55",  "BZV85",  "BZV90",
                                            "BZX79",  "BZX84",  "BZX84J", "BZX384", "BZX585", "BZX884",
                                            "NZX",    "PDZ",    "PLVA",  "PZU"};
    static const std::vector<QString> none;
    return category == 0 ? small : category == 2 ? zener : none;
}

QString seriesList(int category, const QString& series) {
    return (category == 0 ? QStringLiteral("diodes_smaller_200ma_top_") : QStringLiteral("diodes_zener_")) +
           series.toLower();
}

// Group 21's package codes recur across kinds: each row names its kind.
QString kindName(int family) {
    switch (family) {
    case 0: return Lang::text("Resistors", "Widerstände");
    case 1: return Lang::text("Capacitors", "Kondensatoren");
    case 2: return Lang::text("Inductors", "Induktivitäten");
    case 3: return Lang::text("ICs", "ICs");
    default: return Lang::text("Power", "Linearregler");
    }
}

QString listText(int group, int family, const Dictionary& r) {
    const QString fn = textValue(r, "FullName");
    switch (formOf(group, family)) {
    case Form::NameAndDescription: {
        const QString d = textValue(r, "Description");
        return d.isEmpty() ? fn : QStringLiteral("%1 (%2)").arg(fn, d);
    }
    case Form::InchCode: return QStringLiteral("%1 (%2)").arg(textValue(r, "InchCode"), kindName(family));
    case Form::PackageName: return QStringLiteral("%1 (%2)").arg(textValue(r, "PackageName"), kindName(family));
    case Form::Name:
        // The PIC lists name their parts under "Type".
        return fn.isEmpty() ? textValue(r, "Type") : fn;
    }
    return fn;
}

std::map<QString, Dictionary>& cache() {
    static std::map<QString, Dictionary> c;
    return c;
}

int recordCount(const Dictionary& list) { return int(list.size()); }

}  // namespace

bool hasLists(int group) { return find(group) != nullptr; }

std::vector<QString> listNames(int group) {
    std::vector<QString> out;
    if (const Group* g = find(group))
        for (const char* n : g->lists) out.push_back(QString::fromLatin1(n));
    return out;
}

std::vector<QString> allListNames() {
    std::vector<QString> out;
    for (const Group& g : groups())
        for (const char* n : g.lists) out.push_back(QString::fromLatin1(n));
    for (int category : {0, 2})
        for (const QString& s : seriesNames(category)) out.push_back(seriesList(category, s));
    return out;
}

const Dictionary& recordList(const QString& name) {
    auto& c = cache();
    auto it = c.find(name);
    if (it == c.end()) it = c.emplace(name, Resources::propertyList(name)).first;
    return it->second;
}

void clearCache() { cache().clear(); }

const Dictionary* record(const Dictionary& list, int number) {
    auto it = list.find(std::to_string(number));
    return it == list.end() ? nullptr : it->second.dictionary();
}

QString textValue(const Dictionary& r, const char* key) {
    auto it = r.find(key);
    if (it == r.end()) return {};
    return QString::fromStdString(it->second.toText().value_or(""));
}

std::vector<SearchEntry> entries(int group) {
    std::vector<SearchEntry> out;
    const Group* g = find(group);
    if (!g) return out;
    for (int family = 0; family < int(g->lists.size()); ++family) {
        const Dictionary& list = recordList(QString::fromLatin1(g->lists[size_t(family)]));
        const int n = recordCount(list);
        for (int i = 0; i < n; ++i) {
            const Dictionary* r = record(list, i);
            if (!r) continue;  // a gap in the numbering
            out.push_back({listText(group, family, *r), family, i, -1});
            if (group != 19) continue;
            const QString head = textValue(*r, "FullName");
            for (const QString& s : seriesNames(family)) {
                if (s != head) continue;
                const Dictionary& members = recordList(seriesList(family, s));
                const int m = recordCount(members);
                for (int k = 0; k < m; ++k)
                    if (const Dictionary* mr = record(members, k))
                        out.push_back({textValue(*mr, "FullName"), family, i, k});
                break;
            }
        }
    }
    return out;
}

void writePick(int group, const SearchEntry& e) {
    auto keys = settings();
    auto set = [&](int column, int v) { keys.set(Key::ListColumn, group, column, v); };
    switch (group) {
    case 15: set(1, e.list), set(2, e.record), set(3, 0); break;
    case 16:
    case 17: set(1, e.record), set(2, 0), set(0, e.list); break;
    case 18: set(1, e.record), set(2, 0), set(0, 0); break;
    case 19: set(1, e.record), set(2, e.member < 0 ? 0 : e.member), set(0, e.list); break;
    case 20:
    case 21: set(1, e.record), set(0, e.list); break;
    case 40: set(0, e.record), set(1, 0); break;
    default: break;
    }
}

}  // namespace ohm::library::ComponentCatalog
