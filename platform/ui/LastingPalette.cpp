#include "platform/ui/LastingPalette.h"

#include <QScrollBar>
#include <QStyleOptionSlider>

#include <vector>

namespace ohm {

QPalette lastingPalette(const QPalette& p) {
    static std::vector<QPalette> seen;
    for (const QPalette& s : seen)
        if (s == p) return s;
    if (seen.size() >= 16) seen.erase(seen.begin());
    seen.push_back(p);
    return p;
}

namespace {
class LastingScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void initStyleOption(QStyleOptionSlider* o) const override {
        QScrollBar::initStyleOption(o);
        o->palette = lastingPalette(o->palette);
    }
};
}  // namespace

QScrollBar* lastingScrollBar(Qt::Orientation o) { return new LastingScrollBar(o); }

}  // namespace ohm
