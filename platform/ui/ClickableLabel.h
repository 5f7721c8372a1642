#pragma once
// A label that answers a left click released over it (a picture opening its
// zoom, a switch drawn as a picture).
#include <QLabel>
#include <QMouseEvent>
#include <functional>

namespace ohm {

class ClickableLabel : public QLabel {
public:
    std::function<void()> onClick;
    using QLabel::QLabel;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (onClick && e->button() == Qt::LeftButton && rect().contains(e->pos())) onClick();
        QLabel::mouseReleaseEvent(e);
    }
};

}  // namespace ohm
