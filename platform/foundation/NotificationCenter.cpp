#include "platform/foundation/NotificationCenter.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace ohm {

struct Observation::Entry {
    std::string name;
    const void* sender = nullptr;
    bool anySender = true;
    NotificationCenter::Callback cb;
    bool active = true;
    std::weak_ptr<NotificationCenter::Impl> center;
};

struct NotificationCenter::Impl {
    std::unordered_map<std::string, std::vector<std::shared_ptr<Observation::Entry>>> byName;
    void remove(const std::shared_ptr<Observation::Entry>& e) {
        auto it = byName.find(e->name);
        if (it == byName.end()) return;
        auto& v = it->second;
        v.erase(std::remove(v.begin(), v.end(), e), v.end());
        if (v.empty()) byName.erase(it);
    }
};

Observation& Observation::operator=(Observation&& o) noexcept {
    if (this != &o) {
        reset();
        entry_ = std::move(o.entry_);
    }
    return *this;
}

Observation::~Observation() { reset(); }

void Observation::reset() {
    if (!entry_) return;
    entry_->active = false;
    if (auto c = entry_->center.lock()) c->remove(entry_);
    entry_.reset();
}

NotificationCenter::NotificationCenter() : impl_(std::make_shared<Impl>()) {}

NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter* center = new NotificationCenter();  // lives for the whole run
    return *center;
}

void NotificationCenter::post(const std::string& name, const void* sender, const UserInfo& userInfo) {
    auto it = impl_->byName.find(name);
    if (it == impl_->byName.end()) return;
    // A copy, so observers may come and go while we deliver.
    auto entries = it->second;
    Notification n{name, sender, &userInfo};
    for (auto& e : entries) {
        if (!e->active) continue;
        if (!e->anySender && e->sender != sender) continue;
        e->cb(n);
    }
}

Observation NotificationCenter::observe(const std::string& name, Callback cb) {
    auto e = std::make_shared<Observation::Entry>();
    e->name = name;
    e->cb = std::move(cb);
    e->center = impl_;
    impl_->byName[name].push_back(e);
    return Observation(e);
}

Observation NotificationCenter::observe(const std::string& name, const void* sender, Callback cb) {
    auto obs = observe(name, std::move(cb));
    obs.entry_->sender = sender;
    obs.entry_->anySender = false;
    return obs;
}

size_t NotificationCenter::observerCount(const std::string& name) const {
    auto it = impl_->byName.find(name);
    return it == impl_->byName.end() ? 0 : it->second.size();
}

}  // namespace ohm
