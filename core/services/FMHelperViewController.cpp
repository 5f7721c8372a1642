#include "core/services/FMHelperViewController.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

#include "core/keyboards/InvertImage.h"
#include "core/services/GradientLayers.h"
#include "core/services/RetrieveStorageString.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Resources.h"
#include "platform/foundation/ShownText.h"
#include "platform/store/ObjectStore.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Alert.h"
#include "platform/ui/ModalPopup.h"
#include "platform/ui/TableView.h"
#include "platform/ui/KeyNavigation.h"

namespace {

bool gEditFlag = false;  // shared by every popup for the life of the app

bool usSymbols() { return ohm::settings().get(ohm::Key::ResistorSymbolType) == "US"; }

// As long a name as a list shows whole.
constexpr int kLongestName = 200;

QString keptName(const QString& typed) {
    return ohm::cutBetweenCharacters(ohm::withoutControls(typed), kLongestName);
}

// The name field takes no control characters and no more than the longest
// name; a text cut short says so under the field until the next edit.
void takeNamesOnly(ohm::Alert* alert, QLineEdit* field) {
    QObject::connect(field, &QLineEdit::textEdited, alert, [alert, field](const QString& typed) {
        const QString clean = ohm::withoutControls(typed);
        const QString kept = ohm::cutBetweenCharacters(clean, kLongestName);
        if (kept != typed) {
            const int at = field->cursorPosition() - int(typed.size() - kept.size());
            field->setText(kept);
            field->setCursorPosition(std::clamp(at, 0, int(kept.size())));
        }
        alert->setFieldNote(kept.size() < clean.size()
                                ? Lang::text("A name is at most %1 characters long; the rest of your text was left out.",
                                             "Ein Name ist höchstens %1 Zeichen lang; der Rest deines Textes wurde "
                                             "weggelassen.")
                                      .arg(kLongestName)
                                : QString());
    });
}

}  // namespace

FMHelperViewController::FMHelperViewController(QWidget* parent) : ViewController(parent) {
    setPreferredContentSize(QSize(320, 460));
}

FMHelperViewController::~FMHelperViewController() = default;

bool FMHelperViewController::sharedEditFlag() { return gEditFlag; }

ohm::ObjectStore& FMHelperViewController::store() {
    if (!store_) {
        store_ = std::make_unique<ohm::ObjectStore>();
        changes_ = std::make_unique<ohm::Observation>(store_->observeChanges([this] {
            buildLists();
            reloadTable(true);
        }));
    }
    return *store_;
}

bool FMHelperViewController::keepsNothing() { return store().isReadOnly() && !store().triesAgain(); }

void FMHelperViewController::showStoreNotices() {
    if (!store_) return;
    QStringList texts;
    for (const std::string& n : store_->takeNotices()) texts << QString::fromStdString(n);
    texts.removeDuplicates();
    if (texts.isEmpty()) return;
    auto* alert = new ohm::Alert(Lang::text("Saved calculations", "Gespeicherte Berechnungen"), texts.join("\n"), this);
    alert->addButton("OK", ohm::Alert::Style::Default);
    alert->present();
}

void FMHelperViewController::viewDidLoad() {
    const auto& profile = ohm::DeviceProfile::current();
    if (profile.isPad()) ohm::NotificationCenter::defaultCenter().post("closeInfoView");
    const bool dark = ohm::AppState::useDarkMode();

    setPatternBackground(this, DruRadialGradiantPopoverView::popupBackground());
    setObjectName("FMHelperViewController");

    mainHeading = new QLabel(Lang::text("Save/Load ...", "Speichern/Laden ..."), this);
    mainHeading->setStyleSheet("color: white;");
    QFont hf = mainHeading->font();
    hf.setBold(true);
    if (profile.isPhone() && profile.width >= 320 && profile.width < 375) hf.setPixelSize(15);
    mainHeading->setFont(hf);
    mainHeading->setAlignment(Qt::AlignCenter);

    auto makeButton = [this](const QString& title) {
        auto* b = new QPushButton(title, this);
        b->setFlat(true);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    saveButton = makeButton(Lang::text("Save", "Speichern"));
    loadButton = makeButton(Lang::text("Load", "Laden"));
    editButton = makeButton(gEditFlag ? Lang::text("Done", "Fertig") : Lang::text("Edit", "Bearbeiten"));
    exitButton = makeButton(QString::fromUtf8("✕"));
    ohm::KeyNavigation::markEscapeButton(exitButton);
    for (QPushButton* b : {saveButton, loadButton}) b->setStyleSheet("color: rgb(0, 122, 255); font-weight: bold;");
    for (QPushButton* b : {editButton, exitButton}) b->setStyleSheet("color: white;");
    // The title bar's buttons take their texts' width, not a push button's
    // least width, so the heading between them is read whole on a narrow phone.
    auto fitWidth = [](QPushButton* b, const QStringList& texts) {
        int w = 0;
        for (const QString& t : texts) w = std::max(w, b->fontMetrics().horizontalAdvance(t));
        b->setFixedWidth(w + 16);
    };
    fitWidth(editButton, {Lang::text("Done", "Fertig"), Lang::text("Edit", "Bearbeiten")});
    fitWidth(exitButton, {exitButton->text()});
    connect(saveButton, &QPushButton::clicked, this, [this] { insertNewObject(); });
    connect(loadButton, &QPushButton::clicked, this, [this] { loadSetting(); });
    connect(exitButton, &QPushButton::clicked, this, [this] { closePopup(); });
    connect(editButton, &QPushButton::clicked, this, [this] { setEditing(!gEditFlag, true); });

    tableView = new ohm::TableView(this);
    ohm::TableView::Look look;
    look.background = dark ? QColor(Qt::black) : QColor(Qt::white);
    look.text = dark ? QColor(Qt::white) : QColor(Qt::black);
    look.selected = QColor::fromRgbF(0.28f, 0.77f, 1.0f, 1.0f);
    tableView->setLook(look);
    tableView->setRowActions({{Lang::text("Delete", "Löschen"), Qt::red, QKeySequence(QKeySequence::Delete)},
                              {Lang::text("Rename", "Umbenennen"), Qt::lightGray, QKeySequence(Qt::Key_F2)}});
    connect(tableView, &ohm::TableView::actionTriggered, this, [this](int a, int r) { rowAction(a, r); });
    connect(tableView->list()->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (gEditFlag) showRowButtons();
    });
    tableView->list()->viewport()->installEventFilter(this);

    auto* top = new QHBoxLayout;
    top->addWidget(editButton);
    top->addWidget(mainHeading, 1);
    top->addWidget(exitButton);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveButton);
    buttons->addWidget(loadButton);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(8, 8, 8, 8);
    l->addLayout(top);
    if (dark) {
        auto* line = new QWidget(this);
        line->setFixedHeight(1);
        line->setStyleSheet("background: rgba(255, 255, 255, 204); border-radius: 3px;");
        l->addWidget(line);
    }
    l->addWidget(tableView, 1);
    l->addLayout(buttons);

    icon_ = iconForCalc(calcName_);
    buildLists();
    reloadTable(false);
    // Nothing can be kept in a read-only store: saving and editing are off.
    // One that cannot be written only for now (a full disk) tries again at
    // each change.
    if (keepsNothing()) {
        saveButton->setEnabled(false);
        editButton->setEnabled(false);
        gEditFlag = false;
        editButton->setText(Lang::text("Edit", "Bearbeiten"));
    }
    showStoreNotices();
}

void FMHelperViewController::buildLists() {
    ids_ = store().identifiersOf(calcName_.toStdString());
    window_.clear();
    windowFirst_ = windowEnd_ = 0;
}

const ohm::CalcRecord* FMHelperViewController::recordAt(int row) const {
    if (row < 0 || size_t(row) >= ids_.size() || !store_) return nullptr;
    const size_t r = size_t(row);
    if (r < windowFirst_ || r >= windowEnd_) {
        // Mostly the rows below the asked one are drawn next.
        constexpr size_t kWindow = 64;
        windowFirst_ = r > kWindow / 4 ? r - kWindow / 4 : 0;
        windowEnd_ = std::min(ids_.size(), windowFirst_ + kWindow);
        window_ = store_->recordsWithoutDataOf(calcName_.toStdString(), ids_[windowFirst_], ids_[windowEnd_ - 1]);
    }
    const auto it = std::lower_bound(window_.begin(), window_.end(), ids_[r],
                                     [](const ohm::CalcRecord& c, int64_t id) { return c.identifier > id; });
    return it != window_.end() && it->identifier == ids_[r] ? &*it : nullptr;
}

int FMHelperViewController::numberOfRows() const { return int(ids_.size()); }

// A name another program wrote may be of any length: shown cut as a typed
// one is (a 5-million-character name stalled the list for seconds and ran
// over its date line). Only the start is converted: a character is at most
// four bytes, and what shownLine drops may leave it a little shorter.
QString FMHelperViewController::savedNameAt(int row) const {
    const ohm::CalcRecord* r = recordAt(row);
    if (!r) return {};
    const std::string& n = r->savedName;
    const QString start = QString::fromUtf8(n.data(), qsizetype(std::min(n.size(), size_t(4 * kLongestName + 4))));
    return ohm::cutBetweenCharacters(ohm::shownLine(start), kLongestName);
}

int64_t FMHelperViewController::identifierAt(int row) const {
    return row >= 0 && size_t(row) < ids_.size() ? ids_[size_t(row)] : 0;
}

QString FMHelperViewController::savedStringAt(int row) {
    if (row < 0 || row >= numberOfRows()) return {};
    const auto saved = store().savedData(identifierAt(row));
    return saved ? QString::fromStdString(*saved) : QString();
}

void FMHelperViewController::reloadTable(bool fade) {
    if (!tableView) return;
    tableView->reloadData(
        numberOfRows(),
        [this](int i) {
            const ohm::CalcRecord* r = recordAt(i);
            if (!r) return ohm::TableView::Row{{}, {}, icon_};
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(r->timeStamp.time_since_epoch());
            return ohm::TableView::Row{savedNameAt(i), timeStampText(QDateTime::fromMSecsSinceEpoch(ms.count())), icon_};
        },
        fade);
    buttonRows_.clear();  // went with the rows
    showRowButtons();
}

// In Edit mode every row carries its Rename and Delete buttons in a band
// below its name and time; clicks beside them still reach the list and select
// the row. Only the rows in sight have them, put on as rows scroll into
// sight: a long list in Edit mode opens as fast as out of it.
void FMHelperViewController::showRowButtons() {
    constexpr int kButtonBand = 34;
    tableView->setAccessoryHeight(gEditFlag ? kButtonBand : 0);
    int first = 0, last = -1;
    if (gEditFlag) std::tie(first, last) = tableView->rowsInSight();
    for (auto it = buttonRows_.begin(); it != buttonRows_.end();) {
        if (*it >= first && *it <= last) {
            ++it;
            continue;
        }
        tableView->setRowWidget(*it, nullptr);
        it = buttonRows_.erase(it);
    }
    for (int row = first; row <= last; ++row) {
        if (buttonRows_.contains(row)) continue;
        buttonRows_.insert(row);
        auto* box = new QWidget;
        box->setObjectName("FMRowButtons");
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 6, 4);
        column->addStretch(1);
        auto* l = new QHBoxLayout;
        column->addLayout(l);
        l->addStretch(1);
        auto add = [&](const QString& title, const QString& colour, int action) {
            auto* b = new QPushButton(title, box);
            b->setCursor(Qt::PointingHandCursor);
            b->setFocusPolicy(Qt::NoFocus);
            b->setStyleSheet(QStringLiteral("QPushButton { color: white; background: %1; border: none;"
                                            " border-radius: 4px; padding: 3px 8px; }")
                                 .arg(colour));
            connect(b, &QPushButton::clicked, this, [this, action, row] { rowAction(action, row); });
            l->addWidget(b);
        };
        add(Lang::text("Rename", "Umbenennen"), "rgb(142, 142, 147)", 1);
        add(Lang::text("Delete", "Löschen"), "rgb(255, 59, 48)", 0);
        tableView->setRowWidget(row, box);
    }
}

bool FMHelperViewController::eventFilter(QObject* o, QEvent* e) {
    if (gEditFlag && tableView && o == tableView->list()->viewport() && e->type() == QEvent::Resize)
        showRowButtons();
    return ViewController::eventFilter(o, e);
}

QString FMHelperViewController::timeStampText(const QDateTime& time) {
    // The US form keeps the month before the day, on a 12-hour clock.
    return QLocale().toString(time, usSymbols() ? QStringLiteral("yyyy-MM-dd hh:mm:ss AP")
                                                : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QImage FMHelperViewController::iconForCalc(const QString& prefix) {
    static const QRegularExpression re(QStringLiteral("^C(\\d+)S(\\d+)$"));
    const auto m = re.match(prefix);
    if (!m.hasMatch()) return {};
    const int g = m.captured(1).toInt(), n = m.captured(2).toInt();
    QImage icon;
    switch (g) {
    case 7: case 13: case 26: case 27: case 28: case 29: case 30: case 31:
        icon = ohm::Resources::image(QStringLiteral("%1_icon_ipad").arg(g));
        break;
    default: {
        QString name = QStringLiteral("Calc%1Item%2").arg(g).arg(n);
        if (g == 1 && (n == 18 || n == 20)) name = "Calc1Item3";
        else if (g == 1 && (n == 21 || n == 22)) name = "Calc1Item7";
        else if (g == 1 && n == 19) name = "Calc1Item18";
        else if (g == 24 && n == 11) name = "Calc24Item6";
        ohm::Resources::Variant v;
        v.usSymbol = usSymbols() && name == QStringLiteral("Calc%1Item%2").arg(g).arg(n);
        icon = ohm::Resources::image(name, v);
    }
    }
    switch (g) {
    case 7: case 13: case 26: case 27: case 28: case 29: case 30: case 31:
        // A group's own icon, inverted as before.
        return InvertImage::checkIfToolInverts(g, n - 1) ? InvertImage::inverseColor(icon) : icon;
    default: return InvertImage::tileForAppearance(icon);  // a subtool tile
    }
}

QString FMHelperViewController::defaultName() const {
    const int k = numberOfRows() + 1;
    QString name = QStringLiteral("%1 %2").arg(Lang::text("Example", "Beispiel")).arg(k);
    if (store_)
        for (const std::string& n : store_->namesHolding(calcName_.toStdString(), name.toStdString()))
            if (ohm::shownLine(QString::fromStdString(n)) == name) return name + QStringLiteral("-%1").arg(k);
    return name;
}

void FMHelperViewController::insertNewObject() {
    auto* alert = new ohm::Alert(Lang::text("Saving ...", "Speichern ..."),
                                 Lang::text("Save your calculation", "Speichere deine Berechnung"), this);
    takeNamesOnly(alert, alert->addTextField(QString(), defaultName()));
    alert->addButton(Lang::text("Cancel", "Abbrechen"), ohm::Alert::Style::Cancel);
    alert->addButton(Lang::text("Save", "Speichern"), ohm::Alert::Style::Default,
                     [self = QPointer<FMHelperViewController>(this)](ohm::Alert& a) {
                         if (!self) return;
                         QString name = keptName(a.textOfField(0));
                         if (name.isEmpty()) name = self->defaultName();
                         std::string saved;
                         if (auto tokens = RetrieveStorageString::getArrayForCalc(self->calcName_.toStdString())) {
                             for (size_t i = 0; i < tokens->size(); ++i) saved += (i ? ";" : "") + (*tokens)[i];
                         } else {
                             // No inputs to keep: the record still belongs to this calculator.
                             saved = self->calcName_.toStdString() + ";";
                         }
                         if (!self->store().insert(name.toStdString(), saved)) self->showStoreNotices();
                     });
    alert->present();
}

void FMHelperViewController::loadSetting() {
    if (!delegate_) return;
    const int row = tableView ? tableView->selectedRow() : -1;
    if (row >= 0 && row < numberOfRows()) {
        // Read when loaded: the list holds no saved strings. One deleted
        // meanwhile by another instance of the app is gone from the list.
        if (const auto saved = store().savedData(identifierAt(row))) {
            delegate_->returnFromFMHelper(this, QString::fromStdString(*saved));
        } else {
            buildLists();
            reloadTable(true);
        }
        return;
    }
    auto* alert = new ohm::Alert(
        Lang::text("Select saved configuration!", "Gespeicherte Konfiguration auswählen!"),
        Lang::text("Please select a previously saved configuration first. Then tap on the 'Load' button.",
                   "Bitte wähle zuerst eine zuvor gespeicherte Konfiguration aus. Drücke danach auf 'Laden'"),
        this);
    alert->addButton("OK", ohm::Alert::Style::Cancel);
    alert->present();
}

void FMHelperViewController::closePopup() {
    if (delegate_) delegate_->cancelButtonFMClicked(this);
}

void FMHelperViewController::setEditing(bool editing, bool) {
    gEditFlag = editing;
    if (editButton) editButton->setText(gEditFlag ? Lang::text("Done", "Fertig") : Lang::text("Edit", "Bearbeiten"));
    if (tableView) showRowButtons();
}

void FMHelperViewController::rowAction(int action, int row) {
    if (row < 0 || row >= numberOfRows()) return;
    if (keepsNothing()) {
        // Refused at once, with the store's reason, instead of asking first.
        store().remove(identifierAt(row));
        showStoreNotices();
        return;
    }
    if (action == 0) {
        deleteRow(row);
    } else if (action == 1) {
        renameRow(row);
    }
}

// A deleted calculation cannot come back: the user confirms first.
void FMHelperViewController::deleteRow(int row) {
    const int64_t id = identifierAt(row);
    auto* alert = new ohm::Alert(
        Lang::text("Delete ...", "Löschen ..."),
        Lang::text("Delete the saved calculation \"%1\"? This cannot be undone.",
                   "Die gespeicherte Berechnung \"%1\" löschen? Das lässt sich nicht rückgängig machen.")
            .arg(savedNameAt(row)),
        this);
    alert->addButton(Lang::text("Cancel", "Abbrechen"), ohm::Alert::Style::Cancel);
    alert->addButton(Lang::text("Delete", "Löschen"), ohm::Alert::Style::Destructive,
                     [self = QPointer<FMHelperViewController>(this), id](ohm::Alert&) {
                         if (!self) return;
                         if (self->store().remove(id)) self->dropIfGone(id);
                         else self->showStoreNotices();
                     });
    // Asked for by the Delete key or button already: Enter confirms.
    alert->setDefaultButton(1);
    alert->present();
}

// A record another program removed changes nothing in the store, so no
// change is announced: the list is read again all the same.
void FMHelperViewController::dropIfGone(int64_t id) {
    if (std::find(ids_.begin(), ids_.end(), id) == ids_.end() || store().savedData(id)) return;
    buildLists();
    reloadTable(true);
}

void FMHelperViewController::renameRow(int row) {
    const int64_t id = identifierAt(row);
    auto* alert = new ohm::Alert(Lang::text("Rename ...", "Umbenennen ..."),
                                 Lang::text("Rename saved calculation", "Umbenennen deiner Berechnung"), this);
    takeNamesOnly(alert, alert->addTextField(savedNameAt(row)));
    alert->addButton(Lang::text("Cancel", "Abbrechen"), ohm::Alert::Style::Cancel);
    alert->addButton(Lang::text("Save", "Speichern"), ohm::Alert::Style::Default,
                     [self = QPointer<FMHelperViewController>(this), id](ohm::Alert& a) {
                         // An empty name stays empty.
                         if (!self) return;
                         if (self->store().rename(id, keptName(a.textOfField(0)).toStdString()))
                             self->dropIfGone(id);
                         else self->showStoreNotices();
                     });
    alert->present();
}

FMHelperViewController* FMHelperViewController::presentOver(QWidget* over, const QString& prefix,
                                                            FMHelperViewControllerDelegate* delegate, bool animated) {
    if (!over) return nullptr;
    auto* popup = new FMHelperViewController;
    popup->setCalcName(prefix);
    popup->setDelegate(delegate);
    ohm::ModalPopup::present(popup, over, animated);
    return popup;
}

void FMHelperViewController::dismiss(FMHelperViewController* popup, bool animated) {
    if (!popup) return;
    if (auto* modal = qobject_cast<ohm::ModalPopup*>(popup->parentWidget())) modal->dismiss(animated);
}
