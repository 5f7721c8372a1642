#include "core/services/ScreenFactory.h"

#include <QSet>

#include "platform/ui/ViewController.h"

namespace ohm {

namespace {
std::vector<ScreenFactory::Entry>& table() {
    static std::vector<ScreenFactory::Entry> t;
    return t;
}

// What the table holds already, so a registration (one per screen, before
// main) is refused without comparing it with every entry before it.
struct Taken {
    QSet<QString> layouts;
    QSet<qint64> addresses;  // group, subtool and idiom of the entries with a group
};
Taken& taken() {
    static Taken t;
    return t;
}
qint64 addressOf(const ScreenFactory::Entry& e) {
    const int idiom = e.idiom ? 1 + int(*e.idiom) : 0;
    return (qint64(e.group) << 40) | (qint64(quint32(e.subtool)) << 8) | idiom;
}

std::vector<ScreenFactory::Entry>& refusedTable() {
    static std::vector<ScreenFactory::Entry> t;
    return t;
}

const ScreenFactory::Entry* find(int group, int subtool, Idiom idiom) {
    const ScreenFactory::Entry* any = nullptr;
    for (const auto& e : table()) {
        if (e.group != group || e.subtool != subtool) continue;
        if (e.idiom && *e.idiom == idiom) return &e;
        if (!e.idiom && !any) any = &e;
    }
    return any;
}
}  // namespace

bool ScreenFactory::add(Entry entry) {
    Taken& t = taken();
    const bool addressed = entry.group > 0;
    if ((addressed && t.addresses.contains(addressOf(entry))) || t.layouts.contains(entry.layout)) {
        refusedTable().push_back(std::move(entry));
        return false;
    }
    if (addressed) t.addresses.insert(addressOf(entry));
    t.layouts.insert(entry.layout);
    table().push_back(std::move(entry));
    return true;
}

const std::vector<ScreenFactory::Entry>& ScreenFactory::refused() { return refusedTable(); }

QString ScreenFactory::layoutName(int group, int subtool1, std::optional<Idiom> idiom) {
    const bool pad = idiom && *idiom == Idiom::Pad;
    // Built in place: every screen's registration makes one before main.
    QString name;
    name.reserve(24);
    name += u"Calc";
    name += QString::number(group);
    name += u"ViewSub";
    name += QString::number(subtool1);
    name += pad ? u"_ipad" : u"_iphone";
    return name;
}

ViewController* ScreenFactory::create(int group, int subtool, Idiom idiom) {
    const Entry* e = find(group, subtool, idiom);
    return e ? e->make() : nullptr;
}

ViewController* ScreenFactory::createByLayout(const QString& layout) {
    for (const auto& e : table())
        if (e.layout == layout) return e.make();
    return nullptr;
}

bool ScreenFactory::has(int group, int subtool, Idiom idiom) { return find(group, subtool, idiom) != nullptr; }

const std::vector<ScreenFactory::Entry>& ScreenFactory::entries() { return table(); }

}  // namespace ohm
