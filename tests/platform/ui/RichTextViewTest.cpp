#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>
#include <QTest>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextDocument>
#include <QAbstractTextDocumentLayout>

#include "platform/foundation/NotificationCenter.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/RichTextView.h"
#include "SameFrame.h"
#include "TempDataDir.h"

using namespace ohm;

namespace {
RichTextRun run(const char* style, const char* text, const char* url = "", const char* image = "") {
    return {style, text, url, image};
}

// Pictures in a resource folder of the test's own.
struct PictureDir {
    QTemporaryDir dir;
    QByteArray old = qgetenv("OHMQUILL_RESOURCES");
    PictureDir() { qputenv("OHMQUILL_RESOURCES", dir.path().toLocal8Bit()); }
    ~PictureDir() {
        if (old.isEmpty()) qunsetenv("OHMQUILL_RESOURCES");
        else qputenv("OHMQUILL_RESOURCES", old);
    }
    void add(const QString& name, QColor c = Qt::red) {
        QImage img(20, 10, QImage::Format_ARGB32);
        img.fill(c);
        img.save(dir.path() + "/" + name + ".png");
    }
};
}  // namespace

TEST(RichTextView, MarkupParsesIntoStyledRuns) {
    struct Case {
        const char* markup;
        QList<RichTextRun> runs;
    } cases[] = {
        {"plain", {run("_default", "plain")}},
        {"<title>Ohm</title>\ntext", {run("title", "Ohm"), run("_default", "\ntext")}},
        {"a <bold>b</bold> c", {run("_default", "a "), run("bold", "b"), run("_default", " c")}},
        {"<_link>example.org|Site</_link>", {run("_link", "Site", "http://example.org")}},
        {"<_link>https://x.org/a</_link>", {run("_link", "https://x.org/a", "https://x.org/a")}},
        {"<_link>http://x.org|</_link>", {run("_link", "", "http://x.org")}},
        {"<_image> pic01 </_image>", {run("_image", "", "", "pic01")}},
        {"<_bullet>one</_bullet><_bullet>two</_bullet>", {run("_bullet", "one"), run("_bullet", "two")}},
        {"U < 5 V and I > 2 A", {run("_default", "U < 5 V and I > 2 A")}},
        {"<info>x <italic>y</italic></info>", {run("info", "x "), run("italic", "y")}},
        {"stray </bold> close", {run("_default", "stray </bold> close")}},
        {"<colored>open", {run("colored", "open")}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(RichTextView::parse(QString::fromUtf8(c.markup)), c.runs) << c.markup;
}

TEST(RichTextView, PictureVariantsFollowTheSymbolSettings) {
    test::TempDataDir data;
    PictureDir pics;
    pics.add("a");
    pics.add("a-us");
    pics.add("b-v");
    pics.add("b-u");
    pics.add("c");
    auto& s = SettingsStore::standard();
    s.setString("US", "ResistorSymbolType");
    s.setString("V", "VoltageCharacterType");
    EXPECT_EQ(RichTextView::resolvedImageName("a"), "a-us");
    EXPECT_EQ(RichTextView::resolvedImageName("a.png"), "a-us.png");
    EXPECT_EQ(RichTextView::resolvedImageName("c"), "c");
    EXPECT_EQ(RichTextView::resolvedImageName("b"), "b-v");
    EXPECT_EQ(RichTextView::resolvedImageName("missing"), "");
    s.setString("EU", "ResistorSymbolType");
    s.setString("U", "VoltageCharacterType");
    EXPECT_EQ(RichTextView::resolvedImageName("a"), "a");
    EXPECT_EQ(RichTextView::resolvedImageName("b"), "b-u");

    // A picture that exists in no variant is left out of the text.
    RichTextView view;
    view.resize(300, 10);
    view.setText("x<_image>missing</_image><_image>c</_image>");
    int pictures = 0;
    for (QTextBlock b = view.document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) ++pictures;
    EXPECT_EQ(pictures, 1);
}

TEST(RichTextView, DarkInversionByNameAndTool) {
    test::TempDataDir data;
    RichTextView view;
    EXPECT_FALSE(view.invertsPicture("p"));
    SettingsStore::standard().setBool(true, "UseDarkMode");
    struct Case {
        int g, s;
        const char* name;
        bool inverts;
    } cases[] = {{0, 0, "p", true},   {0, 0, "p_NI", false}, {22, 3, "p", false},
                 {24, 10, "p", true}, {24, 9, "p", false},   {2, 1, "p_NI_x", false}};
    for (const Case& c : cases) {
        view.setTool(c.g, c.s);
        EXPECT_EQ(view.invertsPicture(c.name), c.inverts) << c.g << " " << c.s << " " << c.name;
    }
}

TEST(RichTextView, ClicksReportLinksAndPostPictures) {
    test::TempDataDir data;
    PictureDir pics;
    pics.add("pic_NI", QColor(255, 255, 255, 0));
    SettingsStore::standard().setBool(true, "UseDarkMode");
    RichTextView view;
    view.resize(300, 10);
    view.setText("<_link>example.org|Example</_link>\n<_image>pic_NI</_image>");
    view.sizeToFit();
    EXPECT_GT(view.height(), 10);

    QImage posted;
    Observation obs = NotificationCenter::defaultCenter().observe("genericZoomNotification", [&](const Notification& n) {
        if (const QImage* img = n.info<QImage>("image")) posted = *img;
    });
    view.activateAt(QPoint(5, 5));  // no delegate: nothing
    QVariantMap touched;
    view.didTouchItem = [&](const QVariantMap& m) { touched = m; };
    view.activateAt(QPoint(5, 5));
    EXPECT_EQ(touched.value("url").toString(), "http://example.org");

    const QTextBlock pictureBlock = view.document()->lastBlock();
    const QRectF r = view.document()->documentLayout()->blockBoundingRect(pictureBlock);
    view.activateAt(r.center().toPoint());
    ASSERT_FALSE(posted.isNull());
    // The enlarged copy is opaque: transparent parts filled with black in the dark appearance.
    EXPECT_EQ(posted.pixelColor(1, 1), QColor(Qt::black));
}

// The heights a layout asks for are kept until the text changes, and a click
// reads the document at the width shown, whichever width was asked last.
TEST(RichTextView, KeptHeightsFollowTheTextAndClicksTheShownWidth) {
    RichTextView v;
    v.resize(300, 10);
    v.setText("One short line.");
    const int one = v.heightForWidth(300);
    v.setText(QString("A longer text that wraps over several lines. ").repeated(6));
    EXPECT_GT(v.heightForWidth(300), one);
    EXPECT_GT(v.heightForWidth(60), v.heightForWidth(300));

    v.setText("words before <_link>example.org|Example</_link>");
    QVariantMap touched;
    v.didTouchItem = [&](const QVariantMap& m) { touched = m; };
    v.heightForWidth(300);
    const QRectF line = v.document()->firstBlock().layout()->lineAt(0).naturalTextRect();
    for (int w : {20, 300}) v.heightForWidth(w);  // 20 wide, the link is on the third line
    v.activateAt(QPoint(int(line.right()) - 5, int(line.center().y())));
    EXPECT_EQ(touched.value("url").toString(), "http://example.org");
}

// "T_ref" reads as T with "ref" set below the line, never with the underscore.
TEST(RichTextView, SymbolsWithAnUnderscoreShowASubscript) {
    ohm::RichTextView v;
    v.setText("below T_ref and R_NTC, in Calc9_sub01 as written");
    const QTextDocument* d = v.document();
    EXPECT_EQ(d->toPlainText(), "below Tref and RNTC, in Calc9_sub01 as written");
    int subscripts = 0;
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().verticalAlignment() == QTextCharFormat::AlignSubScript) {
                ++subscripts;
                EXPECT_TRUE(it.fragment().text() == "ref" || it.fragment().text() == "NTC") << it.fragment().text().toStdString();
            }
    EXPECT_EQ(subscripts, 2);
}

// A picture takes the view's width once the view has it (less a scroll
// bar's room), even after the layout asked the height for that width first:
// a phone page showed its curves a few dozen points wide.
TEST(RichTextView, PicturesFollowTheWidthTheViewGets) {
    ohm::test::TempDataDir dir;
    ohm::RichTextView v;
    v.resize(80, 100);
    v.show();
    v.setText("<_image>Calc9_sub01a_pic01</_image>");
    v.heightForWidth(360);
    v.resize(360, 300);
    double shown = 0;
    for (QTextBlock b = v.document()->begin(); b.isValid(); b = b.next())
        for (auto f = b.begin(); !f.atEnd(); ++f)
            if (f.fragment().charFormat().isImageFormat()) shown = f.fragment().charFormat().toImageFormat().width();
    EXPECT_GE(shown, 340);
    EXPECT_LE(shown, 360);
}

// A text shown again looks as it did, and as one drawn anew after its text,
// its width or the appearance changed while it was hidden.
TEST(RichTextView, ShownAgainLooksAsDrawnAnew) {
    test::TempDataDir data;
    struct Page {
        QWidget window;
        RichTextView* view = new RichTextView(&window);
        explicit Page(const QString& text) {
            QPalette pal = window.palette();
            pal.setColor(QPalette::Window, QColor(245, 245, 240));
            window.setPalette(pal);
            window.resize(320, 200);
            view->setGeometry(10, 10, 300, 150);
            view->setText(text);
            window.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        }
        QImage shown() { return test::shownIn(window, view); }
    };
    const QString one = "<title>Diodes</title> conduct <bold>one</bold> way", other = "<title>Zeners</title> hold a voltage";
    Page page(one);
    const QImage first = page.shown();
    const auto again = [&](const std::function<void()>& change) {
        page.view->hide();
        page.shown();
        change();
        page.view->show();
        return page.shown();
    };
    EXPECT_TRUE(again([] {}) == first);
    EXPECT_TRUE(again([&] { page.view->setText(other); }) == Page(other).shown());
    const QImage narrow = again([&] { page.view->resize(200, 150); });
    Page fresh(other);
    fresh.view->resize(200, 150);
    EXPECT_TRUE(narrow == fresh.shown());
    SettingsStore::standard().setBool(true, "UseDarkMode");
    page.view->setText(one);
    EXPECT_TRUE(again([] {}) == page.shown());
    Page dark(one);
    dark.view->resize(200, 150);
    EXPECT_TRUE(page.shown() == dark.shown());
}
