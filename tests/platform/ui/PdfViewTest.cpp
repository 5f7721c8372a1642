#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/foundation/AppState.h"
#include "platform/foundation/Resources.h"
#include "platform/ui/PdfView.h"

TEST(PdfView, ShowsTheOfflineDocumentAndRefusesWhatIsNoPdf) {
    ohm::PdfView view;
    const QString offline = ohm::Resources::pdfPath("internet_not_available");
    ASSERT_FALSE(offline.isEmpty());
    EXPECT_TRUE(view.open(offline));
    EXPECT_GE(view.pageCount(), 1);

    QTemporaryDir dir;
    QFile junk(dir.filePath("junk.pdf"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("%PDF-1.4 not really");
    junk.close();
    EXPECT_FALSE(view.open(junk.fileName()));
    EXPECT_FALSE(view.open(dir.filePath("missing.pdf")));
    EXPECT_FALSE(view.open(QString()));
}

// The offline notice speaks the user's language: its German edition in German.
TEST(PdfView, OfflineDocumentInTheLanguageShown) {
    const std::string saved = ohm::AppState::languageCode();
    ohm::AppState::setLanguageCode("de");
    const QString german = ohm::Resources::pdfPath("internet_not_available");
    ohm::AppState::setLanguageCode("en");
    const QString english = ohm::Resources::pdfPath("internet_not_available");
    ohm::AppState::setLanguageCode(saved);
    EXPECT_TRUE(german.endsWith("internet_not_available_de.pdf")) << german.toStdString();
    EXPECT_TRUE(english.endsWith("internet_not_available.pdf")) << english.toStdString();
    ohm::PdfView view;
    EXPECT_TRUE(view.open(german));
}

// The offline notice is a card, not an A4 page: a 320-point phone shows it
// across its width with the 12-point text at a reading size (on A4 it came
// out at 5 px).
TEST(PdfView, OfflineDocumentIsACardAPhoneReads) {
    const std::string saved = ohm::AppState::languageCode();
    for (const char* language : {"en", "de"}) {
        ohm::AppState::setLanguageCode(language);
        QFile f(ohm::Resources::pdfPath("internet_not_available"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << language;
        const QByteArray bytes = f.readAll();
        const QRegularExpressionMatch box =
            QRegularExpression(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])").match(QString::fromLatin1(bytes));
        ASSERT_TRUE(box.hasMatch()) << language;
        const double width = box.captured(1).toDouble();
        // Drawn 308 px wide at 320 points, its 12-point text is at least 13 px.
        EXPECT_GE(12.0 * 308 / width, 13) << language;
        EXPECT_GT(box.captured(2).toDouble(), width) << language;
    }
    ohm::AppState::setLanguageCode(saved);
}
