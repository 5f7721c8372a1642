#include "app/library/LibraryScreens.h"

#include "app/hosts/ToolHost.h"
#include "app/library/ComponentDatabase.h"
#include "app/library/ComponentSearch.h"
#include "app/library/DatasheetViewer.h"
#include "app/library/Documents.h"
#include "app/library/FavoritesGrid.h"
#include "app/library/FormulaSearch.h"
#include "app/shell/GroupPages.h"
#include "tools/lists/ReferenceListScreen.h"

namespace ohm::library {

void installScreens() {
    ShellScreens& s = shellScreens();
    s.favorites = [] { return static_cast<ViewController*>(new FavoritesSequenceViewController); };
    s.formulaSearch = [] { return static_cast<ViewController*>(new FormulaSequenceViewController); };
    s.componentSearch = [] { return static_cast<ViewController*>(new ComponentSequenceViewController); };
    s.documents = [] { return static_cast<ViewController*>(new DropboxViewControllerIPAD); };
    s.customDatabase = [] { return static_cast<ViewController*>(new CustomDatabaseViewController); };
    // The hosts' datasheet action: the browser once the site answers, else the offline document.
    ToolHostHooks::current().presentDatasheet = [](QWidget* from) { presentDatasheetViewer(from); };
    // The pad's list screens open theirs in the same viewer.
    lists::ReferenceListScreen::setDatasheetPresenter([](QWidget* from) { presentDatasheetViewer(from); });
}

}  // namespace ohm::library
