#include "app/shell/SideBarRules.h"

#include "core/services/Favorites.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/AppState.h"

namespace ohm {

SideBarShape sideBarShape(int g, int s) {
    using S = SideBarShape;
    auto in = [](int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); };
    if (in(g, {15, 16, 17, 18, 19, 20, 21, 40})) return S::ComponentList;
    if (in(g, {9, 14, 22, 36, 37})) return S::NotesOnly;
    switch (g) {
    case 3:
        if (s == 4) return S::Short;
        if (s == 10) return S::NotesOnly;
        break;
    case 4:
        if (in(s, {1, 3, 7})) return S::Short;
        if (s == 11) return S::ShortWithDatasheet;
        break;
    case 6:
        if (in(s, {3, 4, 5, 10})) return S::Short;
        break;
    case 8:
        if (s == 5) return S::Short;
        break;
    case 10:
        if (s == 4) return S::FullWithDatasheet;
        if (in(s, {8, 9, 11, 12})) return S::ReferenceWithDatasheet;
        if (s == 10) return S::Short;
        break;
    case 11: return S::Short;
    case 23:
        if (in(s, {4, 5, 6})) return S::FullWithDatasheet;
        break;
    case 24:
        if (in(s, {8, 9})) return S::Short;
        break;
    case 32:
        if (s == 5) return S::Short;
        break;
    case 33: return S::ReferenceWithDatasheet;
    case 34: return s == 0 ? S::Short : S::ShortWithDatasheet;
    default: break;
    }
    return S::Full;
}

}  // namespace ohm

using ohm::SideBarShape;

QStringList GetSideBarArray::forImagesWithTool(int tool, int subtool) {
    const QString favorite = Favorites::isFavoriteForTool(tool, subtool) ? "favorites_filled_iphone" : "favorites_iphone";
    const QString presets = ohm::AppState::isGerman() ? "presets_de" : "presets_en";
    switch (ohm::sideBarShape(tool, subtool)) {
    case SideBarShape::Full: return {favorite, "folder", "notes", presets, "info"};
    case SideBarShape::FullWithDatasheet: return {favorite, "folder", "notes", presets, "info", "adobe_pdf_icon"};
    case SideBarShape::Short: return {favorite, "notes", "info"};
    case SideBarShape::ShortWithDatasheet: return {favorite, "notes", "adobe_pdf_icon"};
    case SideBarShape::ReferenceWithDatasheet: return {favorite, "notes", "info", "adobe_pdf_icon"};
    case SideBarShape::NotesOnly: return {favorite, "notes"};
    case SideBarShape::ComponentList: return {favorite, "search_item", "notes", "adobe_pdf_icon"};
    }
    return {};
}

QList<QColor> GetSideBarArray::forColorsWithTool(int tool, int subtool) {
    // Counting the pictures would ask the favorites for nothing; the shape decides the length.
    static constexpr int counts[] = {5, 6, 3, 3, 4, 2, 4};
    return QList<QColor>(counts[static_cast<int>(ohm::sideBarShape(tool, subtool))], QColor(Qt::lightGray));
}

bool SideBarCheck::showFolderForTool(int tool, int subtool) {
    SideBarShape s = ohm::sideBarShape(tool, subtool);
    return s == SideBarShape::Full || s == SideBarShape::FullWithDatasheet;
}

bool SideBarCheck::showComponentPartForTool(int tool) { return (tool >= 15 && tool <= 21) || tool == 40; }

bool SideBarCheck::hasPDFLinkForTool(int tool, int s) {
    switch (tool) {
    case 4: return s == 11;
    case 33: return true;
    case 23: return s >= 4 && s <= 6;
    case 10: return s == 4 || s == 8 || s == 9 || s == 11 || s == 12;
    case 34: return s > 0;
    default: return false;
    }
}

QString GetSideBarArray::nameOfPicture(const QString& picture) {
    if (picture.startsWith("favorites")) return ::Lang::text("Favorite", "Favorit");
    if (picture == "folder") return ::Lang::text("Saved calculations", "Gespeicherte Berechnungen");
    if (picture == "notes") return ::Lang::text("Notes", "Notizen");
    if (picture.startsWith("presets")) return ::Lang::text("Examples", "Beispiele");
    if (picture == "info") return ::Lang::text("Information", "Information");
    if (picture == "adobe_pdf_icon") return ::Lang::text("Datasheet", "Datenblatt");
    if (picture == "search_item") return ::Lang::text("Search", "Suche");
    return picture;
}
