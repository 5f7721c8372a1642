#include "core/services/ScreenFactory.h"

#include "platform/ui/ViewController.h"

namespace ohm {

namespace {
std::vector<ScreenFactory::Entry>& table() {
    static std::vector<ScreenFactory::Entry> t;
    return t;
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
    for (const auto& e : table()) {
        const bool sameAddress =
            e.group > 0 && e.group == entry.group && e.subtool == entry.subtool && e.idiom == entry.idiom;
        if (sameAddress || e.layout == entry.layout) {
            refusedTable().push_back(std::move(entry));
            return false;
        }
    }
    table().push_back(std::move(entry));
    return true;
}

const std::vector<ScreenFactory::Entry>& ScreenFactory::refused() { return refusedTable(); }

QString ScreenFactory::layoutName(int group, int subtool1, std::optional<Idiom> idiom) {
    const bool pad = idiom && *idiom == Idiom::Pad;
    return QStringLiteral("Calc%1ViewSub%2_%3").arg(group).arg(subtool1).arg(pad ? "ipad" : "iphone");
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
