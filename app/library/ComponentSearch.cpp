#include "app/library/ComponentSearch.h"

#include <QLineEdit>

#include "app/hosts/PhonePageLook.h"
#include "app/library/ComponentCatalog.h"
#include "app/library/SearchListView.h"
#include "app/shell/ShellLook.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/RichTextView.h"

using namespace ohm;

ComponentSequenceViewController::ComponentSequenceViewController(QWidget* parent) : ViewController(parent) {
    setObjectName("ComponentSequenceViewController");
}

ComponentSequenceViewController::~ComponentSequenceViewController() = default;

void ComponentSequenceViewController::viewDidLoad() {
    auto keys = ohm::settings();
    group_ = int(keys.get(ohm::Key::SelectedCalculator));
    index_ = library::SearchIndex(library::ComponentCatalog::entries(group_));
    const bool dark = AppState::useDarkMode();
    const bool pad = DeviceProfile::current().isPad();

    PhonePageLook::applyBackground(this);
    bar_ = new TitleBar(this);
    bar_->setBackground(dark ? QColor(Qt::black) : QColor(211, 211, 211));
    bar_->setTitle(::Lang::text("Component Search", "Bauteil Suche"));
    bar_->titleLabel()->setStyleSheet(QStringLiteral("color: %1;").arg(dark ? "white" : "black"));
    bar_->titleLabel()->setFont(RichTextView::fontFor("HelveticaNeue-Light", pad ? 18 : 16));
    TitleBar::setButton(bar_->rightButton(), "", ::Lang::text("Done", "Fertig"), [this] { viewDone(); });
    bar_->rightButton()->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; background: transparent; }")
                                           .arg(dark ? "white" : "black"));
    bar_->leftButton()->hide();

    search_ = new library::SearchListView(this);
    search_->setPlaceholder(::Lang::text("Search", "Suche"));
    search_->setLook(dark, pad ? 16 : 14);
    search_->setIndex(&index_);
    search_->textChanged = [](const QString& t) {
        // Kept per group, the group read again as the search stores it.
        const int now = int(ohm::settings().get(ohm::Key::SelectedCalculator));
        ohm::settings().set(ohm::Key::ComponentSearchString, now, t.toStdString());
    };
    search_->picked = [this](int e) { pickEntry(e); };

    if (!keys.has(ohm::Key::ComponentSearchString, group_)) keys.set(ohm::Key::ComponentSearchString, group_, "");
    const QString last = QString::fromStdString(keys.get(ohm::Key::ComponentSearchString, group_));
    if (!last.isEmpty()) {
        search_->setText(last);
        ScreenTimer::once(this, 0.2, [this] { search_->field()->setFocus(); });
    }
    resizeEvent(nullptr);
}

void ComponentSequenceViewController::resizeEvent(QResizeEvent*) {
    if (!bar_) return;
    bar_->setGeometry(0, 0, width(), 44);
    search_->setGeometry(8, 50, width() - 16, height() - 58);
}

void ComponentSequenceViewController::viewDone() { NotificationCenter::defaultCenter().post("closeComponentSearchView", this); }

void ComponentSequenceViewController::pickEntry(int i) {
    if (i >= 0 && i < index_.size() && library::ComponentCatalog::hasLists(group_))
        library::ComponentCatalog::writePick(group_, index_.entry(i));
    SettingsStore::standard().synchronize();
    NotificationCenter::defaultCenter().post("closeComponentSearchViewAndLoadView", this);
}
