// The documents screen: picked files copied under plain, unique names and
// shown; nothing copied that cannot be shown; cancelling stops the picker
// opening by itself.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "LibraryTestSupport.h"
#include "ScreenHarness.h"
#include "app/library/DatasheetViewer.h"
#include "app/library/Documents.h"
#include "app/library/ExportSlot.h"
#include "platform/store/SettingsStore.h"
#include "TestClock.h"

using namespace ohm;

namespace {
QStringList documentFiles() {
    return QDir(library::ExportSlot::documentsFolder()).entryList(QDir::Files, QDir::Name);
}
}  // namespace

TEST(Documents, ImportsUnderUniquePlainNamesAndShows) {
    test::FakeNet net;
    net.reachable = false;
    test::ScreenHarness h;
    QTemporaryDir outside;
    const QString pdf = outside.filePath("data sheet.pdf");
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(test::goodPdf());
    }
    QString next = pdf;
    library::LibraryHooks::current().pickFile = [&](QWidget*) { return next; };
    auto* s = static_cast<DropboxViewControllerIPAD*>(h.openWith([] { return new DropboxViewControllerIPAD; }));
    s->openImportDocumentPicker();
    s->openImportDocumentPicker();
    QCoreApplication::processEvents();
    EXPECT_EQ(documentFiles(), (QStringList{"data sheet-2.pdf", "data sheet.pdf"}));
    ASSERT_NE(s->viewer(), nullptr);
    EXPECT_TRUE(s->viewer()->showsDocument());  // offline, and the picked file all the same
    EXPECT_EQ(net.probes, 0);
    EXPECT_EQ(s->openButton()->text(), "Open a document / Loading...");

    // A damaged file and an unreadable one: one line, no copy.
    const QString bad = outside.filePath("broken.pdf");
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 broken");
    }
    for (const QString& p : {bad, outside.filePath("missing.png")}) {
        next = p;
        s->openImportDocumentPicker();
        EXPECT_FALSE(s->messageText().isEmpty());
        EXPECT_EQ(documentFiles().size(), 2);
    }
}

TEST(Documents, CancelStopsTheAutomaticPickerAndDoneResets) {
    test::FakeNet net;
    test::ScreenHarness h;
    int asked = 0;
    library::LibraryHooks::current().pickFile = [&](QWidget*) {
        ++asked;
        return QString();
    };
    SettingsStore::standard().setInteger(42, "SelectedCalculator");
    auto* s = static_cast<DropboxViewControllerIPAD*>(h.openWith([] { return new DropboxViewControllerIPAD; }));
    test::runFor(500);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(s->cloudCancelled());
    s->openWithDelay();
    EXPECT_EQ(asked, 1);
    s->openButton()->click();
    EXPECT_EQ(asked, 2);
    s->done();
    EXPECT_EQ(SettingsStore::standard().integerForKey("SelectedCalculator"), 0);
    EXPECT_TRUE(SettingsStore::standard().boolForKey("ReturnFromDropbox"));
}

TEST(Documents, OddNamesImportTwiceAndStillOpen) {
    test::FakeNet net;
    net.reachable = false;
    test::ScreenHarness h;
    QTemporaryDir outside;
    QString next;
    library::LibraryHooks::current().pickFile = [&](QWidget*) { return next; };
    auto* s = static_cast<DropboxViewControllerIPAD*>(h.openWith([] { return new DropboxViewControllerIPAD; }));
    const QString names[] = {
        QString::fromUtf8("Datenblatt Ω µ 日本 🙂.pdf"),
        "..pdf",
        QString(240, 'x') + ".pdf",                       // longer than a plain name may be
        QString(60, QChar(0x65E5)) + ".PDF",               // 180 bytes of three-byte characters
        QString(55, QChar(0x00FC)) + QString::fromUtf8("🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂") + ".pdf",
    };
    for (const QString& name : names) {
        const QString pdf = outside.filePath(name);
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
        f.write(test::goodPdf());
        f.close();
        next = pdf;
        for (int copy = 0; copy < 2; ++copy) {
            const int before = int(documentFiles().size());
            s->openImportDocumentPicker();
            QCoreApplication::processEvents();
            EXPECT_EQ(s->messageText(), "") << name.toStdString();
            EXPECT_EQ(documentFiles().size(), before + 1) << name.toStdString();
            ASSERT_NE(s->viewer(), nullptr);
            EXPECT_TRUE(s->viewer()->showsDocument()) << name.toStdString();
        }
    }
    for (const QString& file : documentFiles()) {
        EXPECT_TRUE(file.endsWith(".pdf", Qt::CaseInsensitive)) << file.toStdString();
        EXPECT_FALSE(file.contains(QChar::ReplacementCharacter)) << file.toStdString();
    }
}
