// The datasheet and document viewers: the browser once when the site
// answers, the offline document when it does not (in time); exports that
// keep one complete copy in the documents folder and touch nothing else.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "LibraryTestSupport.h"
#include "ScreenHarness.h"
#include "app/library/DatasheetViewer.h"
#include "app/library/ExportSlot.h"
#include "app/library/LibraryScreens.h"
#include "core/services/ScreenFactory.h"
#include "platform/foundation/Paths.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Alert.h"
#include "platform/ui/PdfView.h"
#include "tools/lists/ReferenceListScreen.h"
#include "TestClock.h"

using namespace ohm;
namespace slot = ohm::library::ExportSlot;

namespace {
SettingsStore& store() { return SettingsStore::standard(); }
QString docs(const QString& name) { return QDir(slot::documentsFolder()).filePath(name); }
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
QStringList documentFiles() { return QDir(slot::documentsFolder()).entryList(QDir::Files, QDir::Name); }

void setLink(const char* link, const char* name) {
    store().setString(link, "RefToolsWebLink");
    store().setString(name, "RefToolsComponentName");
}

MyPDFViewController* openViewer(test::ScreenHarness& h) {
    return static_cast<MyPDFViewController*>(h.openWith([] { return new MyPDFViewController; }));
}
}  // namespace

TEST(DatasheetViewer, BrowserOnceWhenReachableElseOfflineDocument) {
    test::FakeNet net;
    test::ScreenHarness h;
    setLink("https://www.ti.com/lit/ds/symlink/tps54231.pdf", "TPS54231.pdf");
    auto* v = openViewer(h);
    EXPECT_EQ(v->state(), MyPDFViewController::State::Online);
    ASSERT_EQ(net.opened.size(), 1u);
    EXPECT_EQ(net.opened[0].toString(), "https://www.ti.com/lit/ds/symlink/tps54231.pdf");
    EXPECT_EQ(v->titleText(), "tps54231.pdf");

    net.reachable = false;
    v = openViewer(h);
    EXPECT_EQ(v->state(), MyPDFViewController::State::Offline);
    EXPECT_EQ(net.opened.size(), 1u);
    EXPECT_GT(v->pdfView()->pageCount(), 0);
    EXPECT_TRUE(v->titleText().isEmpty());

    // A probe that never answers: offline once the wait is over, and a late answer is ignored.
    net.answer = false;
    v = openViewer(h);
    EXPECT_EQ(v->state(), MyPDFViewController::State::Loading);
    EXPECT_EQ(v->statusText(), "Loading ...");
    test::runFor(library::kProbeTimeoutMs);
    EXPECT_EQ(v->state(), MyPDFViewController::State::Offline);
    EXPECT_EQ(net.opened.size(), 1u);
}

// The pad's list screens: the datasheet item opens the program's viewer, so
// with no network and no program for PDFs the offline document still shows,
// and an online sheet that cannot be handed on says so.
TEST(DatasheetViewer, ListScreenDatasheetOpensInTheViewerWhenTheDesktopCannot) {
    test::FakeNet net;
    library::LibraryHooks::current().openUrl = [&](const QUrl& u) {
        net.opened.push_back(u);
        return false;
    };
    library::installScreens();
    test::ScreenHarness h;
    auto* list = dynamic_cast<lists::ReferenceListScreen*>(h.openWith([] { return ScreenFactory::create(18, 0, Idiom::Pad); }));
    ASSERT_NE(list, nullptr);
    setLink("https://www.ti.com/lit/ds/symlink/lm317.pdf", "LM317.pdf");
    auto viewer = [&h] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return h.window()->findChild<MyPDFViewController*>();
    };

    net.reachable = false;
    list->openDatasheet();
    MyPDFViewController* v = viewer();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->state(), MyPDFViewController::State::Offline);
    EXPECT_TRUE(v->pdfView()->isVisible());
    EXPECT_GT(v->pdfView()->pageCount(), 0);
    EXPECT_TRUE(net.opened.empty());  // nothing handed to the desktop
    v->viewDone();

    net.reachable = true;
    list->openDatasheet();
    v = viewer();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->state(), MyPDFViewController::State::Online);
    EXPECT_EQ(v->statusText(), "The web browser could not be started.");
    ASSERT_EQ(net.opened.size(), 1u);
    EXPECT_EQ(net.opened[0].toString(), "https://www.ti.com/lit/ds/symlink/lm317.pdf");
    v->viewDone();
    lists::ReferenceListScreen::setDatasheetPresenter({});
}

TEST(DatasheetViewer, OnlyWebLinksWithAHostAreOpened) {
    test::FakeNet net;
    test::ScreenHarness h;
    for (const char* bad : {"", "file:///etc/passwd", "javascript:alert(1)", "https://", "ftp://x.org/a.pdf", "nonsense"}) {
        setLink(bad, "x.pdf");
        auto* v = openViewer(h);
        EXPECT_EQ(v->state(), MyPDFViewController::State::NoLink) << bad;
        EXPECT_EQ(net.probes, 0) << bad;
        v->pdfOpenInIBooks();  // the "no datasheet" alert, and no file
        EXPECT_EQ(net.fetches, 0);
    }
    EXPECT_TRUE(net.opened.empty());
    EXPECT_TRUE(documentFiles().isEmpty());
}

TEST(DatasheetExport, TwoExportsLeaveOneFileAndTheStoreAlone) {
    test::FakeNet net;
    test::ScreenHarness h;
    const QString notes = docs("C1S1NotesDrawImg.png"), kept = docs("mine.pdf");
    writeFile(notes, "png");
    writeFile(kept, "%PDF user");
    const QString storeFile = QDir(QString::fromStdString(Paths::dataDirectory().string())).filePath("Ohmquill.sqlite");
    writeFile(storeFile, "sqlite");

    setLink("https://example.com/a/tps54231.pdf", "TPS54231.pdf");
    auto* v = openViewer(h);
    v->pdfOpenInIBooks();
    setLink("https://example.com/b/ne555.pdf", "NE555.pdf");
    net.bytes = "%PDF second";
    v = openViewer(h);
    v->pdfOpenInIBooks();
    EXPECT_EQ(documentFiles(), (QStringList{"C1S1NotesDrawImg.png", "NE555.pdf", "mine.pdf"}));
    EXPECT_EQ(readFile(docs("NE555.pdf")), "%PDF second");
    EXPECT_EQ(store().stringForKey("calcOhmquillComponentNameForiBooks").value_or(""), "NE555.pdf");
    EXPECT_EQ(net.opened.back(), QUrl::fromLocalFile(docs("NE555.pdf")));
    EXPECT_EQ(readFile(storeFile), "sqlite");
    EXPECT_EQ(readFile(kept), "%PDF user");
}

TEST(DatasheetExport, FailedDownloadKeepsNothingAndSaysSo) {
    test::FakeNet net;
    test::ScreenHarness h;
    writeFile(docs("OLD.pdf"), "%PDF old");
    store().setString("OLD.pdf", "calcOhmquillComponentNameForiBooks");
    setLink("https://example.com/x.pdf", "X.pdf");
    net.fetchOk = false;
    auto* v = openViewer(h);
    const size_t opened = net.opened.size();
    v->pdfOpenInIBooks();
    EXPECT_EQ(v->statusText(), "The datasheet could not be downloaded.");
    EXPECT_EQ(documentFiles(), QStringList{"OLD.pdf"});
    EXPECT_EQ(store().stringForKey("calcOhmquillComponentNameForiBooks").value_or(""), "OLD.pdf");
    EXPECT_EQ(net.opened.size(), opened);
}

TEST(ExportSlotStore, ForeignFilesTamperedSlotsAndUnsafeNames) {
    test::TempDataDir dir;
    const QString settings = QString::fromStdString((dir.path() / "settings.sqlite").string());
    ASSERT_TRUE(QFileInfo::exists(settings));
    // A file no export wrote is offered as it is; the slot stays.
    writeFile(docs("TL431.pdf"), "user's own");
    store().setString("previous.pdf", "calcOhmquillComponentNameForiBooks");
    auto out = slot::store("TL431.pdf", "%PDF new");
    EXPECT_TRUE(out.ok);
    EXPECT_EQ(readFile(docs("TL431.pdf")), "user's own");
    EXPECT_EQ(store().stringForKey("calcOhmquillComponentNameForiBooks").value_or(""), "previous.pdf");

    // A slot pointing out of the folder removes nothing there.
    for (const char* tampered : {"../settings.sqlite", "/etc/hostname", "..", "Documents/../../settings.sqlite"}) {
        store().setString(tampered, "calcOhmquillComponentNameForiBooks");
        out = slot::store("A.pdf", "%PDF a");
        EXPECT_TRUE(out.ok) << tampered;
        EXPECT_TRUE(QFileInfo::exists(settings)) << tampered;
        QFile::remove(docs("A.pdf"));
    }
    // A name with a path becomes a plain name in the folder.
    store().removeObjectForKey("calcOhmquillComponentNameForiBooks");
    out = slot::store("../../evil.pdf", "%PDF e");
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(QFileInfo(out.path).absolutePath(), QFileInfo(slot::documentsFolder()).absoluteFilePath());
    EXPECT_FALSE(slot::store("..", "x").ok);
    EXPECT_FALSE(slot::store("B.pdf", "").ok);
    EXPECT_FALSE(QFileInfo::exists(docs("B.pdf")));
}

TEST(DocumentViewer, LocalFilesShowOfflineAndExportByExtension) {
    test::FakeNet net;
    net.reachable = false;
    test::ScreenHarness h;
    QImage img(8, 8, QImage::Format_ARGB32);
    img.fill(Qt::blue);
    struct Case {
        const char* name;
        const char* type;
    } cases[] = {{"photo.JPG", "public.jpeg"}, {"photo.jpeg", "public.jpeg"}, {"shot.PNG", "public.png"}, {"sheet.pdf", "com.adobe.pdf"}};
    for (const Case& c : cases) {
        const QString path = docs(c.name);
        if (QString(c.name).endsWith("pdf")) writeFile(path, test::goodPdf());
        else ASSERT_TRUE(img.save(path, QFileInfo(path).suffix().toLower() == "png" ? "PNG" : "JPG"));
        auto* v = static_cast<DocumentViewerViewController*>(h.openWith([path] {
            auto* d = new DocumentViewerViewController;
            d->setFile(path);
            return d;
        }));
        EXPECT_TRUE(v->showsDocument()) << c.name;
        EXPECT_EQ(v->titleText(), c.name);
        v->pdfOpenInIBooks();
        EXPECT_EQ(v->exportedType(), c.type) << c.name;
        EXPECT_EQ(net.opened.back(), QUrl::fromLocalFile(path)) << c.name;  // the kept file, name and extension intact
    }
    EXPECT_EQ(net.probes, 0);
}

TEST(DocumentViewer, DamagedLockedAndUnreadableGiveOneLine) {
    test::TempDataDir dir;
    QString why;
    writeFile(docs("bad.pdf"), "%PDF-1.4 this is not a document");
    EXPECT_FALSE(DocumentViewerViewController::canShow(docs("bad.pdf"), &why));
    EXPECT_EQ(why, "The PDF is damaged and cannot be shown.");
    writeFile(docs("locked.pdf"), test::lockedPdf());
    EXPECT_FALSE(DocumentViewerViewController::canShow(docs("locked.pdf"), &why));
    EXPECT_EQ(why, "The PDF is locked with a password.");
    writeFile(docs("photo.png"), "not a picture");
    EXPECT_FALSE(DocumentViewerViewController::canShow(docs("photo.png"), &why));
    EXPECT_EQ(why, "The picture cannot be read.");
    EXPECT_FALSE(DocumentViewerViewController::canShow(docs("missing.pdf"), &why));
    writeFile(docs("good.pdf"), test::goodPdf());
    EXPECT_TRUE(DocumentViewerViewController::canShow(docs("good.pdf")));
}

TEST(DocumentViewer, ExportOfAFileGoneMeanwhileSaysSoAndWritesNothing) {
    test::FakeNet net;
    test::ScreenHarness h;
    const QString path = docs("sheet.pdf");
    writeFile(path, test::goodPdf());
    auto* v = static_cast<DocumentViewerViewController*>(h.openWith([path] {
        auto* d = new DocumentViewerViewController;
        d->setFile(path);
        return d;
    }));
    ASSERT_TRUE(v->showsDocument());
    QFile::remove(path);
    v->pdfOpenInIBooks();
    EXPECT_EQ(v->statusText(), "The file could not be read.");
    EXPECT_TRUE(net.opened.empty());
    EXPECT_TRUE(documentFiles().isEmpty());
    EXPECT_FALSE(store().hasObject("calcOhmquillComponentNameForiBooks"));
}
