#include <gtest/gtest.h>

#include <QFile>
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
