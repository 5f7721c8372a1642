#include <gtest/gtest.h>

#include "app/shell/SideBarRules.h"
#include "app/shell/StartUp.h"
#include "core/services/Favorites.h"
#include "TempDataDir.h"

using namespace ohm;

TEST(SideBarRules, ItemsByToolAddress) {
    test::TempDataDir dir;
    LanguageBundle::setLanguage("en");
    const QStringList full{"favorites_iphone", "folder", "notes", "presets_en", "info"};
    const QStringList fullPdf = full + QStringList{"adobe_pdf_icon"};
    const QStringList shortList{"favorites_iphone", "notes", "info"};
    const QStringList shortPdf{"favorites_iphone", "notes", "adobe_pdf_icon"};
    const QStringList reference{"favorites_iphone", "notes", "info", "adobe_pdf_icon"};
    const QStringList notes{"favorites_iphone", "notes"};
    const QStringList component{"favorites_iphone", "search_item", "notes", "adobe_pdf_icon"};
    struct Case {
        int g, s;
        QStringList items;
        bool folder, component, pdf;
    } cases[] = {
        {1, 0, full, true, false, false},       {1, 18, full, true, false, false},
        {2, 8, full, true, false, false},       {3, 4, shortList, false, false, false},
        {3, 10, notes, false, false, false},    {3, 9, full, true, false, false},
        {4, 1, shortList, false, false, false}, {4, 3, shortList, false, false, false},
        {4, 7, shortList, false, false, false}, {4, 11, shortPdf, false, false, true},
        {4, 0, full, true, false, false},       {6, 3, shortList, false, false, false},
        {6, 10, shortList, false, false, false}, {6, 6, full, true, false, false},
        {8, 5, shortList, false, false, false}, {9, 2, notes, false, false, false},
        {10, 4, fullPdf, true, false, true},    {10, 8, reference, false, false, true},
        {10, 12, reference, false, false, true}, {10, 10, shortList, false, false, false},
        {10, 13, full, true, false, false},     {11, 0, shortList, false, false, false},
        {14, 3, notes, false, false, false},    {15, 0, component, false, true, false},
        {21, 0, component, false, true, false}, {40, 0, component, false, true, false},
        {22, 7, notes, false, false, false},    {23, 4, fullPdf, true, false, true},
        {23, 6, fullPdf, true, false, true},    {23, 3, full, true, false, false},
        {24, 8, shortList, false, false, false}, {24, 9, shortList, false, false, false},
        {24, 7, full, true, false, false},      {32, 5, shortList, false, false, false},
        {33, 0, reference, false, false, true}, {33, 7, reference, false, false, true},
        {34, 0, shortList, false, false, false}, {34, 1, shortPdf, false, false, true},
        {34, 8, shortPdf, false, false, true},  {36, 6, notes, false, false, false},
        {37, 0, notes, false, false, false},    {38, 5, full, true, false, false},
        {0, 0, full, true, false, false},       {41, 0, full, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "group " << c.g << " subtool " << c.s);
        EXPECT_EQ(GetSideBarArray::forImagesWithTool(c.g, c.s), c.items);
        EXPECT_EQ(GetSideBarArray::forColorsWithTool(c.g, c.s).size(), c.items.size());
        EXPECT_EQ(SideBarCheck::showFolderForTool(c.g, c.s), c.folder);
        EXPECT_EQ(SideBarCheck::showComponentPartForTool(c.g), c.component);
        EXPECT_EQ(SideBarCheck::hasPDFLinkForTool(c.g, c.s), c.pdf);
    }
}

TEST(SideBarRules, FavoriteAndLanguageChangeThePictures) {
    test::TempDataDir dir;
    Favorites::initFavorites();
    Favorites::toggleFavoriteForTool(16, 0);
    EXPECT_EQ(GetSideBarArray::forImagesWithTool(16, 0),
              (QStringList{"favorites_filled_iphone", "search_item", "notes", "adobe_pdf_icon"}));
    Favorites::toggleFavoriteForTool(2, 3);
    LanguageBundle::setLanguage("de");
    EXPECT_EQ(GetSideBarArray::forImagesWithTool(2, 3).value(0), "favorites_filled_iphone");
    EXPECT_EQ(GetSideBarArray::forImagesWithTool(2, 3).value(3), "presets_de");
    EXPECT_EQ(GetSideBarArray::forImagesWithTool(22, 0), (QStringList{"favorites_iphone", "notes"}));
    LanguageBundle::setLanguage("en");
    for (QColor c : GetSideBarArray::forColorsWithTool(10, 4)) EXPECT_EQ(c, QColor(Qt::lightGray));
}
