#include "core/services/ScreenFactory.h"

#include "platform/ui/ViewController.h"

namespace ohm {

namespace {
std::vector<ScreenFactory::Entry>& table() {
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
    table().push_back(std::move(entry));
    return true;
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
