#pragma once
// A picture made on another thread for the GUI thread, which waits for it
// only once it needs it.
#include <QImage>
#include <QMutex>
#include <QWaitCondition>

#include <utility>

namespace ohm {

class PictureAhead {
public:
    // On the making thread: the picture is made; whoever waits goes on.
    void set(QImage picture) {
        QMutexLocker hold(&lock_);
        picture_ = std::move(picture);
        done_ = true;
        ready_.wakeAll();
    }
    // Waits until the picture is made.
    void wait() {
        QMutexLocker hold(&lock_);
        while (!done_) ready_.wait(&lock_);
    }
    // Waits until the picture is made, and hands it over.
    QImage take() {
        QMutexLocker hold(&lock_);
        while (!done_) ready_.wait(&lock_);
        return std::move(picture_);
    }

private:
    QMutex lock_;
    QWaitCondition ready_;
    QImage picture_;
    bool done_ = false;
};

}  // namespace ohm
