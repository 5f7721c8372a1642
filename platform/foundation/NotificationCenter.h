#pragma once
// Synchronous notifications on the main thread. An observation lasts as long
// as its token, so an observer can never outlive the object it calls.
// Other threads hand over with QMetaObject::invokeMethod(..., Qt::QueuedConnection).
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace ohm {

using UserInfo = std::map<std::string, std::any>;

struct Notification {
    std::string name;
    const void* sender = nullptr;
    const UserInfo* userInfo = nullptr;  // never null during delivery
    template <class T> const T* info(const std::string& key) const {
        auto it = userInfo->find(key);
        return it == userInfo->end() ? nullptr : std::any_cast<T>(&it->second);
    }
};

class NotificationCenter;

class Observation {
public:
    Observation() = default;
    Observation(Observation&&) noexcept = default;
    Observation& operator=(Observation&& o) noexcept;
    Observation(const Observation&) = delete;
    Observation& operator=(const Observation&) = delete;
    ~Observation();
    void reset();
    bool active() const { return entry_ != nullptr; }

private:
    friend class NotificationCenter;
    struct Entry;
    explicit Observation(std::shared_ptr<Entry> e) : entry_(std::move(e)) {}
    std::shared_ptr<Entry> entry_;
};

class NotificationCenter {
public:
    using Callback = std::function<void(const Notification&)>;
    static NotificationCenter& defaultCenter();

    // Posts to every observer of the name (and of the sender, where one was given).
    void post(const std::string& name, const void* sender = nullptr, const UserInfo& userInfo = {});
    [[nodiscard]] Observation observe(const std::string& name, Callback cb);
    [[nodiscard]] Observation observe(const std::string& name, const void* sender, Callback cb);
    size_t observerCount(const std::string& name) const;

private:
    friend class Observation;
    struct Impl;
    NotificationCenter();
    std::shared_ptr<Impl> impl_;
};

}  // namespace ohm
