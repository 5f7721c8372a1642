#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QListWidget>
#include <QScrollArea>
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

// A scroll area whose sheet gives it a ground: its viewport is drawn as a
// plain widget, also after the sheet is set again, in the same pixels as
// through the style.
TEST(LastingPalette, AViewportUnderASheetIsDrawnPlainInTheSamePixels) {
    for (const char* sheet : {"QListWidget { background: transparent; color: black; border: none; }",
                              "QListWidget { background: #404040; color: rgb(71,196,255); }"
                              "QListWidget::item { min-height: 30px; }",
                              "background: transparent;", "QScrollArea { background: transparent; }"}) {
        QWidget page;
        QPalette ground = page.palette();
        ground.setColor(QPalette::Window, QColor(200, 220, 240));
        page.setPalette(ground);
        page.setAutoFillBackground(true);
        page.resize(200, 120);
        auto* rows = new QListWidget;
        for (const char* row : {"one", "two", "three", "four", "five", "six"}) rows->addItem(QString::fromLatin1(row));
        rows->setCurrentRow(1);
        // A scroll area's own sheet, about its ground, with the list in it as its page.
        const bool area = QByteArray(sheet).startsWith("QScrollArea");
        QAbstractScrollArea* list = rows;
        if (area) {
            auto* scroll = new QScrollArea;
            scroll->setWidget(rows);
            list = scroll;
        }
        list->setParent(&page);
        list->resize(200, 120);
        list->setStyleSheet(QString::fromLatin1(sheet));
        ohm::drawViewportPlain(list);
        page.show();
        QCoreApplication::processEvents();
        ASSERT_TRUE(rows->isVisible()) << sheet;
        EXPECT_FALSE(list->viewport()->testAttribute(Qt::WA_StyledBackground)) << sheet;
        list->setStyleSheet(list->styleSheet() + QLatin1Char(' '));
        QCoreApplication::processEvents();
        EXPECT_FALSE(list->viewport()->testAttribute(Qt::WA_StyledBackground)) << sheet;
        const QImage plain = page.grab().toImage();
        list->viewport()->setAttribute(Qt::WA_StyledBackground, true);
        EXPECT_EQ(page.grab().toImage(), plain) << sheet;
    }
}

}  // namespace
