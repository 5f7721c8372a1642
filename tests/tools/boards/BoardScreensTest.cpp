#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <map>

#include "ScreenHarness.h"
#include "core/services/Picture_Processing.h"
#include "core/services/ScreenFactory.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Resources.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/PdfView.h"
#include "platform/ui/RichTextView.h"
#include "tools/boards/BoardScreens.h"
#include "tools/reference/DocumentPage.h"
#include "tools/reference/formulas/ReferenceFormulas.h"

using ohm::test::ScreenHarness;
using reference::DocumentPage;

namespace {

// Resources of a test's own, found before the shipped ones.
class Fixture {
public:
    Fixture() : saved_(qEnvironmentVariable("OHMQUILL_RESOURCES")) {
        QDir().mkpath(dir_.path() + "/boards");
        qputenv("OHMQUILL_RESOURCES", dir_.path().toUtf8());
    }
    ~Fixture() {
        if (saved_.isEmpty()) qunsetenv("OHMQUILL_RESOURCES");
        else qputenv("OHMQUILL_RESOURCES", saved_.toUtf8());
    }
    void write(const QString& name, const QByteArray& bytes) {
        QFile f(dir_.path() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private:
    QTemporaryDir dir_;
    QString saved_;
};

QByteArray plist(const QByteArray& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>" + body + "</dict></plist>";
}

struct Hooks {
    Hooks() { DocumentPage::hooks() = {}; }
    ~Hooks() { DocumentPage::hooks() = {}; }
};

}  // namespace

TEST(BoardList, DamagedListsGiveEmptyRowsNeverAnIndexPastAnArray) {
    Fixture fx;
    // No "0", a gap at "1", short Pictures, Pictures not an array, a number as a name, short TOC.
    fx.write("boards/BeagleBoard.plist",
             plist("<key>TOC</key><array><string>Overview</string><string>Description</string></array>"
                   "<key>0</key><dict><key>BoardName</key><string>A</string><key>Pictures</key><array><string>x</string></array></dict>"
                   "<key>2</key><dict><key>BoardName</key><integer>7</integer><key>Pictures</key><string>oops</string></dict>"
                   "<key>zz</key><string>stray</string>"));
    ScreenHarness h(ScreenHarness::Mode::Mac, ohm::Idiom::Phone);
    auto* s = h.open<Calc22ViewControllerSub1IPHONE>();
    ASSERT_EQ(s->rowCount(), 3);  // "0", "2", "zz": three keys besides TOC
    EXPECT_EQ(s->rowText(0), "A");
    EXPECT_EQ(s->rowText(1), "");  // the gap
    EXPECT_EQ(s->rowText(2), "");  // a name that is no text
    EXPECT_EQ(s->titleLabel()->text(), "Browse Boards");
    EXPECT_FALSE(s->backItem()->isEnabled());
    s->backButtonPressed();  // nothing at the board level
    EXPECT_TRUE(s->isRoot());
    s->selectRow(0);
    EXPECT_EQ(s->rowCount(), 2);  // the short TOC
    s->selectRow(1);  // a text topic whose text is missing: an empty page
    ASSERT_TRUE(s->viewPushed());
    s->backButtonPressed();
    EXPECT_FALSE(s->viewPushed());
    s->backButtonPressed();
    EXPECT_TRUE(s->isRoot());
    EXPECT_EQ(s->emptyNotice(), nullptr);
    // A list with its topics and no boards: the page says so.
    fx.write("boards/CubieBoard.plist", plist("<key>TOC</key><array><string>Overview</string></array>"));
    auto* other = h.open<Calc22ViewControllerSub7IPHONE>();
    EXPECT_EQ(other->rowCount(), 0);
    ASSERT_NE(other->emptyNotice(), nullptr);
    EXPECT_TRUE(other->emptyNotice()->isVisible());
    EXPECT_EQ(other->emptyNotice()->text(), "There are no boards of this maker in the list yet.");
}

// Faces made on other threads before the list opens are the faces the list
// would make itself, one a row, also those still being made when it opens.
TEST(BoardList, RowFacesMadeAheadAreTheFacesMadeInPlace) {
    Fixture fx;
    QByteArray boards;
    for (int i = 0; i < 3; ++i) {
        QImage photo(120 + 40 * i, 90, QImage::Format_ARGB32);
        photo.fill(QColor(40 * i, 200, 255 - 60 * i));
        QPainter(&photo).fillRect(10, 10, 50, 30 + 10 * i, Qt::black);
        QByteArray png;
        QBuffer out(&png);
        photo.save(&out, "PNG");
        fx.write(QStringLiteral("boards/faceAhead%1.png").arg(i), png);
        boards += QStringLiteral("<key>%1</key><dict><key>BoardName</key><string>B%1</string><key>Pictures</key>"
                                 "<array><string>boards/faceAhead%1</string></array></dict>").arg(i).toUtf8();
    }
    fx.write("boards/BeagleBoard.plist", plist("<key>TOC</key><array><string>Overview</string></array>" + boards));
    ScreenHarness h;
    Calc22ViewControllerSub1IPHONE(nullptr).makeFacesAhead();
    auto* s = h.open<Calc22ViewControllerSub1IPHONE>();
    ASSERT_EQ(s->tableView()->count(), 3);
    for (int i = 0; i < 3; ++i) {
        const QImage made = Resize_Image::fitImage(ohm::Resources::imageOnce(s->rowIcon(i)), QSize(41, 41), Qt::white);
        const QImage shown = s->tableView()->item(i)->icon().pixmap(made.size()).toImage();
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32), made.convertToFormat(QImage::Format_ARGB32)) << i;
    }
}

TEST(BoardList, TheGroupFirstOpensOnAMakerWithBoards) {
    ScreenHarness h;
    const int first = boards::firstMakerWithBoards();
    auto* list = h.openWith([first] { return static_cast<ohm::ViewController*>(ohm::ScreenFactory::create(22, first, ohm::Idiom::Pad)); });
    auto* b = qobject_cast<boards::BoardList*>(list);
    ASSERT_NE(b, nullptr);
    EXPECT_GT(b->rowCount(), 0);
    for (int m = 0; m < first; ++m) {
        auto* empty = qobject_cast<boards::BoardList*>(
            h.openWith([m] { return static_cast<ohm::ViewController*>(ohm::ScreenFactory::create(22, m, ohm::Idiom::Pad)); }));
        ASSERT_NE(empty, nullptr);
        EXPECT_EQ(empty->rowCount(), 0) << m;
    }
}

TEST(BoardList, BoardTopicPageAndBackWithTheShippedList) {
    Hooks hooks;
    bool asked = false;
    DocumentPage::hooks().reachable = [&](const QUrl&, QObject*, std::function<void(bool)>) { asked = true; };
    ohm::DeviceProfile saved = ohm::DeviceProfile::current();
    ScreenHarness h;  // pad
    auto* s = h.open<Calc22ViewControllerSub2IPHONE>();
    EXPECT_EQ(s->titleLabel()->text(), "Raspberry Pi: Browse Boards");
    ASSERT_GE(s->rowCount(), 2);
    EXPECT_EQ(s->rowText(0), "Raspberry Pi 4 Model B");
    s->selectRow(0);
    EXPECT_EQ(s->titleLabel()->text(), "Raspberry Pi 4 Model B");
    EXPECT_EQ(s->rowCount(), 10);
    EXPECT_EQ(s->rowIcon(0), "boards/board_rpi4b");
    EXPECT_EQ(s->rowIcon(6), "Calc22-PinHeader");
    s->selectRow(6);  // pin header text
    auto* page = qobject_cast<boards::BoardTextPage*>(s->pushedPage());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->coreTextView(), nullptr);
    EXPECT_TRUE(page->coreTextView()->text().contains("GPIO14"));
    s->backButtonPressed();
    s->selectRow(3);  // a link topic: the web page, after the check
    auto* web = qobject_cast<DocumentPage*>(s->pushedPage());
    ASSERT_NE(web, nullptr);
    EXPECT_TRUE(asked);
    EXPECT_EQ(web->title(), "raspberry-pi-4-reduced-schematics.pdf");
    EXPECT_EQ(web->state(), DocumentPage::State::Checking);
    s->backButtonPressed();
    EXPECT_FALSE(s->isRoot());
    s->backButtonPressed();
    EXPECT_TRUE(s->isRoot());
    EXPECT_EQ(s->titleLabel()->text(), "Raspberry Pi: Browse Boards");
    Q_UNUSED(saved);
}

// Left on a board's page and shown again as a host shows it, the list
// reads as a new one: the maker's boards from the top.
TEST(BoardList, LeftOnABoardsPageItIsShownAgainAsANewList) {
    ScreenHarness h;
    auto* s = h.open<Calc22ViewControllerSub2IPHONE>();
    s->selectRow(1);
    s->selectRow(6);
    QPointer<ohm::ViewController> page = s->pushedPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(s->showsAgainAsLeft());
    s->disappear(false);
    s->appear(false);
    h.settle();
    EXPECT_FALSE(page && page->isOnDisplay());
    EXPECT_FALSE(s->viewPushed());
    EXPECT_TRUE(s->isRoot());
    EXPECT_EQ(s->titleLabel()->text(), "Raspberry Pi: Browse Boards");
    EXPECT_EQ(s->rowText(0), "Raspberry Pi 4 Model B");
    EXPECT_EQ(s->tableView()->verticalScrollBar()->value(), 0);
}

// Every maker lists its current main boards, and every text and picture a board names is there,
// the texts in English and German; the links it gives are web addresses.
TEST(ShippedBoardLists, EveryMakerHasItsBoardsAndEveryTopicTheyName) {
    const std::string savedLanguage = ohm::AppState::languageCode();
    const std::map<int, size_t> fewerMainBoards = {{9, 1}, {10, 2}};  // micro:bit V2; Teensy 4.0 and 4.1
    for (int m = 1; m <= BoardTopics::kMakerCount; ++m)
        for (const char* lang : {"en", "de"}) {
            ohm::AppState::setLanguageCode(lang);
            const QString plist = QString::fromLatin1(BoardTopics::maker(m)->plist);
            SCOPED_TRACE((plist + " " + lang).toStdString());
            const boards::MakerList list = boards::loadMakerList("boards/" + plist);
            EXPECT_EQ(list.toc.size(), BoardTopics::rowCount(m));
            EXPECT_GE(list.boards.size(), fewerMainBoards.count(m) ? fewerMainBoards.at(m) : 3u);
            QStringList names;
            for (const boards::Board& b : list.boards) {
                SCOPED_TRACE(b.name.toStdString());
                EXPECT_FALSE(b.name.isEmpty());
                EXPECT_FALSE(names.contains(b.name));
                names << b.name;
                EXPECT_TRUE(ohm::Resources::hasImage(b.pictures[0]));
                EXPECT_TRUE(b.pictures[1].isEmpty() || ohm::Resources::hasImage(b.pictures[1])) << b.pictures[1].toStdString();
                EXPECT_FALSE(boards::BoardTextPage::textForView(b.pictures[2]).isEmpty());
                for (int row = 1; row < BoardTopics::rowCount(m); ++row) {
                    const BoardTopics::Topic t = BoardTopics::topic(m, row);
                    const QString value = b.value(QString::fromLatin1(t.key));
                    SCOPED_TRACE(t.key);
                    if (t.kind == BoardTopics::Kind::Text) {
                        EXPECT_FALSE(ohm::Resources::path(value + (lang == std::string("de") ? "_de" : ""), {"txt"}).isEmpty());
                        EXPECT_TRUE(boards::BoardTextPage::textForView(value).startsWith("<title>"));
                    } else if (!value.isEmpty()) {  // a document the maker does not publish is left out
                        EXPECT_FALSE(reference::DocumentPage::webUrl(value).isEmpty()) << value.toStdString();
                    }
                }
            }
        }
    ohm::AppState::setLanguageCode(savedLanguage);
}

TEST(BoardText, OverviewSkipsMissingPicturesAndTextsRefuseBadLinks) {
    Fixture fx;
    fx.write("boards/t.txt", "<title>T</title><_link>javascript:alert(1)|bad</_link><_link>file:///etc/passwd|file</_link>"
                             "<_link>https://example.org/a.pdf|good</_link>");
    fx.write("boards/bad.txt", QByteArray("\xff\xfe\x00 not utf-8", 14));
    ScreenHarness h(ScreenHarness::Mode::Mac, ohm::Idiom::Phone);
    QStringList opened;
    auto* page = h.openWith([&] {
        auto* p = new boards::BoardTextPage;
        p->type = 1;
        p->text = "boards/t";
        p->openWebpage = [&](const QString& l) { opened << l; };
        return static_cast<ohm::ViewController*>(p);
    });
    auto* tp = static_cast<boards::BoardTextPage*>(page);
    ASSERT_NE(tp->coreTextView(), nullptr);
    for (const QString& u : {QString("javascript:alert(1)"), QString("file:///etc/passwd"), QString("https://example.org/a.pdf")})
        tp->coreTextView()->didTouchItem({{"url", u}});
    EXPECT_EQ(opened, QStringList{"https://example.org/a.pdf"});
    EXPECT_EQ(boards::BoardTextPage::textForView("boards/bad"), "");
    EXPECT_EQ(boards::BoardTextPage::withSecureLinks("<_link>example.org/x|x</_link><_link>http://a.b|a</_link><_link>javascript:y|y</_link>"),
              "<_link>https://example.org/x|x</_link><_link>http://a.b|a</_link><_link>javascript:y|y</_link>");
    EXPECT_EQ(boards::BoardTextPage::textForView("boards/none"), "");
    auto* overview = static_cast<boards::BoardTextPage*>(h.openWith([] {
        auto* p = new boards::BoardTextPage;
        p->type = 0;
        p->heading = "B";
        p->picture1 = "boards/missing_picture";
        p->picture2 = "Calc22-Power";
        return static_cast<ohm::ViewController*>(p);
    }));
    ASSERT_EQ(overview->pictures().size(), 1u);  // the missing one is left out
    EXPECT_EQ(overview->pictures()[0]->objectName(), "zoomImage01");
}

TEST(DocumentPage, OnlineOpensTheLinkOfflineShowsTheNoticeAndFailedFetchKeepsNoFile) {
    Hooks hooks;
    std::function<void(bool)> answer;
    QList<QUrl> opened;
    QStringList alerts;
    DocumentPage::hooks().reachable = [&](const QUrl& u, QObject*, std::function<void(bool)> a) {
        EXPECT_EQ(u.host(), "example.org");  // the link's own host
        answer = std::move(a);
    };
    DocumentPage::hooks().openUrl = [&](const QUrl& u) {
        opened << u;
        return true;
    };
    DocumentPage::hooks().alert = [&](QWidget*, const QString& m) { alerts << m; };
    std::function<void(bool, int, QByteArray)> fetched;
    DocumentPage::hooks().fetch = [&](const QUrl&, QObject*, std::function<void(bool, int, QByteArray)> d) { fetched = std::move(d); };
    DocumentPage::hooks().openFile = [](const QString&) {};
    ScreenHarness h;
    auto* p = static_cast<DocumentPage*>(h.openWith([] {
        auto* d = new DocumentPage;
        d->setWeblink("https://example.org/docs/Board_Manual.pdf");
        return static_cast<ohm::ViewController*>(d);
    }));
    EXPECT_EQ(p->state(), DocumentPage::State::Checking);
    EXPECT_FALSE(p->activityIndicator()->isHidden());
    answer(true);
    EXPECT_EQ(opened, QList<QUrl>{QUrl("https://example.org/docs/Board_Manual.pdf")});
    EXPECT_TRUE(p->activityIndicator()->isHidden());
    // The export: a failed fetch keeps nothing and says so; a 2xx answer is kept under the sanitised name.
    const QString path = DocumentPage::exportPath(p->weblink());
    EXPECT_TRUE(path.endsWith("/Exports/Board_Manual.pdf"));
    p->pdfOpenInIBooks();
    ASSERT_TRUE(fetched);
    fetched(false, 0, {});
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(alerts.size(), 1);
    p->pdfOpenInIBooks();
    fetched(true, 404, "not found");
    EXPECT_FALSE(QFile::exists(path));
    p->pdfOpenInIBooks();
    fetched(true, 200, "%PDF-1.4");
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(ohm::SettingsStore::standard().stringForKey("calcOhmquillComponentNameForiBooks").value_or(""), "Board_Manual.pdf");
    // Offline, on a new page: the notice.
    auto* q = static_cast<DocumentPage*>(h.openWith([] {
        auto* d = new DocumentPage;
        d->setWeblink("https://example.org/x.pdf");
        return static_cast<ohm::ViewController*>(d);
    }));
    answer(false);
    EXPECT_EQ(q->state(), DocumentPage::State::Offline);
    EXPECT_FALSE(q->offlineView()->isHidden());
    // A page that left before the answer acts on nothing.
    q->disappear(false);
    answer(true);
    EXPECT_EQ(opened.size(), 1);
}

TEST(DocumentPage, OnlyWebLinksAndNoExportOfUnsafeNames) {
    Hooks hooks;
    QStringList alerts;
    DocumentPage::hooks().alert = [&](QWidget*, const QString& m) { alerts << m; };
    bool fetched = false;
    DocumentPage::hooks().fetch = [&](const QUrl&, QObject*, std::function<void(bool, int, QByteArray)>) { fetched = true; };
    EXPECT_TRUE(DocumentPage::webUrl("javascript:alert(1)").isEmpty());
    EXPECT_TRUE(DocumentPage::webUrl("file:///etc/passwd").isEmpty());
    EXPECT_TRUE(DocumentPage::exportPath("https://example.org/a/..").isEmpty());
    ScreenHarness h;
    auto* p = static_cast<DocumentPage*>(h.openWith([] {
        auto* d = new DocumentPage;
        d->setWeblink("https://example.org/a/..");
        return static_cast<ohm::ViewController*>(d);
    }));
    p->pdfOpenInIBooks();
    EXPECT_FALSE(fetched);
    EXPECT_EQ(alerts.size(), 1);
}

// The file name stands between "‹ Zurück" and "Kopie sichern" on a phone: a
// long one takes more lines rather than running under the buttons.
TEST(DocumentPage, TitleStaysBetweenTheBarButtons) {
    Hooks hooks;
    DocumentPage::hooks().reachable = [](const QUrl&, QObject*, std::function<void(bool)>) {};
    const std::string saved = ohm::AppState::languageCode();
    ohm::AppState::setLanguageCode("de");
    const struct {
        const char* name;
        int width;
        bool whole;
    } cases[] = {{"tps54231.pdf", 320, true},
                 {"Raspberry_Pi_4_Model_B_Reduced_Schematics_Rev_1.2.pdf", 390, false},
                 {"ESP32-DevKitC-V4_Datasheet.pdf", 320, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenHarness h(ScreenHarness::Mode::Touch, ohm::Idiom::Phone);
        h.window()->resize(c.width, 844);
        auto* p = static_cast<DocumentPage*>(h.openWith([&] {
            auto* d = new DocumentPage;
            d->setWeblink(QStringLiteral("https://example.org/docs/") + c.name);
            d->onBack = [] {};
            return static_cast<ohm::ViewController*>(d);
        }));
        h.settle();
        QLabel* title = p->heading();
        ASSERT_TRUE(p->backButton()->isVisible());
        EXPECT_LE(p->backButton()->geometry().right(), title->geometry().left());
        EXPECT_GE(p->shareButton()->geometry().left(), title->geometry().right());
        // A long name breaks after its underscores and hyphens, every line
        // within the bar and in sight, the name whole.
        const QStringList lines = title->text().split('\n');
        for (const QString& line : lines) EXPECT_LE(title->fontMetrics().horizontalAdvance(line), title->contentsRect().width());
        EXPECT_GE(title->contentsRect().height(), int(lines.size()) * title->fontMetrics().lineSpacing());
        EXPECT_EQ(lines.join(QString()), QString::fromUtf8(c.name));
        EXPECT_EQ(lines.size() == 1, c.whole);
        EXPECT_EQ(title->toolTip(), QString::fromUtf8(c.name));
    }
    ohm::AppState::setLanguageCode(saved);
}

// The list's viewport is not drawn through the style (each such paint left
// the viewport in Qt's caches for good), also after its sheet is set again,
// and the list looks as it did when it was, light and dark.
TEST(BoardList, TheViewportIsDrawnPlainAndLooksAsUnderTheStyle) {
    ScreenHarness h;
    for (const bool dark : {false, true}) {
        ohm::settings().set(ohm::Key::UseDarkMode, dark);
        const int first = boards::firstMakerWithBoards();
        auto* b = qobject_cast<boards::BoardList*>(
            h.openWith([first] { return static_cast<ohm::ViewController*>(ohm::ScreenFactory::create(22, first, ohm::Idiom::Pad)); }));
        ASSERT_NE(b, nullptr);
        QListWidget* list = b->tableView();
        list->setCurrentRow(1);
        QCoreApplication::processEvents();
        EXPECT_FALSE(list->viewport()->testAttribute(Qt::WA_StyledBackground)) << dark;
        list->setStyleSheet(list->styleSheet() + " ");
        QCoreApplication::processEvents();
        EXPECT_FALSE(list->viewport()->testAttribute(Qt::WA_StyledBackground)) << dark;
        const QImage plain = h.window()->grab().toImage();
        list->viewport()->setAttribute(Qt::WA_StyledBackground, true);
        EXPECT_EQ(h.window()->grab().toImage(), plain) << dark;
    }
    ohm::settings().set(ohm::Key::UseDarkMode, false);
}
