#include <QApplication>
#include <QImage>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/LastingPalette.h"

namespace {

// The palette keys the style is given to draw under.
class Keys : public QProxyStyle {
public:
    Keys() : QProxyStyle(QStyleFactory::create(QStringLiteral("fusion"))) {}
    std::vector<qint64> seen;
    void drawControl(ControlElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
        note(o);
        QProxyStyle::drawControl(e, o, p, w);
    }
    void drawComplexControl(ComplexControl c, const QStyleOptionComplex* o, QPainter* p, const QWidget* w) const override {
        note(o);
        QProxyStyle::drawComplexControl(c, o, p, w);
    }

private:
    void note(const QStyleOption* o) const { const_cast<Keys*>(this)->seen.push_back(o->palette.cacheKey()); }
};

// A page's widgets are made anew on each visit, under the page's own palette:
// each has a palette key of its own, by which the style names the pictures it
// keeps. Under a lasting palette a new widget draws under the last one's key.
TEST(LastingPalette, WidgetsMadeAnewUnderAPagesPaletteDrawUnderOneKey) {
    struct Case {
        const char* what;
        std::function<QWidget*(QWidget*)> make;
        bool lasting;
    };
    const std::vector<Case> cases = {
        {"lasting button", [](QWidget* page) { return ohm::lastingButton(QStringLiteral("S"), page); }, true},
        {"lasting scroll bar", [](QWidget* page) {
             QScrollBar* b = ohm::lastingScrollBar(Qt::Vertical);
             b->setParent(page);
             return b;
         }, true},
        {"plain button", [](QWidget* page) { return new QPushButton(QStringLiteral("S"), page); }, false},
    };
    for (const Case& c : cases) {
        Keys keys;
        std::vector<qint64> drawnUnder;
        for (int visit = 0; visit < 2; ++visit) {
            QWidget page;
            QPalette own = page.palette();
            own.setColor(QPalette::Window, QColor(240, 240, 245));
            page.setPalette(own);
            QWidget* w = c.make(&page);
            w->setStyle(&keys);
            w->resize(40, 120);
            keys.seen.clear();
            QImage img(w->size(), QImage::Format_ARGB32_Premultiplied);
            w->render(&img);
            ASSERT_FALSE(keys.seen.empty()) << c.what;
            drawnUnder.push_back(keys.seen.front());
        }
        EXPECT_EQ(drawnUnder[0] == drawnUnder[1], c.lasting) << c.what;
    }
}

}  // namespace
