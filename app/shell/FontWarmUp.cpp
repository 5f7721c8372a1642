#include "app/shell/FontWarmUp.h"

#include <QFontMetrics>

#include <fontconfig/fontconfig.h>

#include "platform/ui/RichTextView.h"
#include "platform/ui/TextAhead.h"

namespace ohm {

FontSettingsWarmUp::FontSettingsWarmUp() : read_(reading_.get_future().share()), thread_([this] { serve(); }) {}

FontSettingsWarmUp::~FontSettingsWarmUp() { finish(); }

void FontSettingsWarmUp::serve() {
    std::unique_lock hold(lock_);
    wake_.wait(hold, [this] { return go_ || closed_; });
    const bool go = go_;
    hold.unlock();
    if (go) FcInit();
    reading_.set_value();
    hold.lock();
    if (!go) return;
    wake_.wait(hold, [this] { return ready_ || closed_; });
    if (!ready_) return;
    hold.unlock();
    QFontMetrics(RichTextView::fontFor("HelveticaNeue-Bold", 17)).horizontalAdvance(QStringLiteral("Basics"));
    hold.lock();
    for (;;) {
        wake_.wait(hold, [this] { return !work_.empty() || closed_; });
        if (work_.empty()) return;
        std::function<void()> work = std::move(work_.front());
        work_.pop_front();
        hold.unlock();
        work();
        hold.lock();
    }
}

void FontSettingsWarmUp::raise(bool& flag) {
    std::lock_guard hold(lock_);
    flag = true;
    wake_.notify_all();
}

void FontSettingsWarmUp::readNow() { raise(go_); }

void FontSettingsWarmUp::wait() {
    readNow();
    read_.wait();
}

void FontSettingsWarmUp::appReady() { raise(ready_); }

bool FontSettingsWarmUp::post(std::function<void()> work) {
    std::lock_guard hold(lock_);
    if (closed_ || !ready_) return false;
    go_ = true;
    work_.push_back(std::move(work));
    wake_.notify_all();
    return true;
}

void FontSettingsWarmUp::close() { raise(closed_); }

void FontSettingsWarmUp::finish() {
    close();
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

FontWarmUp::FontWarmUp(FontSettingsWarmUp& settings) : settings_(settings) {
    settings_.appReady();
    TextAhead::setWorker([&settings](std::function<void()> work) { return settings.post(std::move(work)); });
}

FontWarmUp::~FontWarmUp() {
    done();
    settings_.finish();
}

void FontWarmUp::done() {
    TextAhead::setWorker(nullptr);
    settings_.close();
}

}  // namespace ohm
