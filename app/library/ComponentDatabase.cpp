#include "app/library/ComponentDatabase.h"

#include <QAbstractItemView>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QUrl>

#include <algorithm>

#include "app/hosts/PhonePageLook.h"
#include "app/library/DatasheetViewer.h"
#include "app/library/ExportSlot.h"
#include "app/library/LibraryHooks.h"
#include "app/shell/ShellLook.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Lang.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Alert.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/TableView.h"

using namespace ohm;

namespace {

std::string s(const QString& t) { return t.toStdString(); }

QString text(const Dictionary& d, const char* key) {
    auto it = d.find(key);
    return it == d.end() ? QString() : QString::fromStdString(it->second.toText().value_or(""));
}

// Shown texts are cut: a stored text of megabytes would be laid out on
// every paint; the stored entry keeps all of it.
QString shown(const QString& t) {
    constexpr int kShown = 300;
    return t.size() > kShown ? t.left(kShown) + QChar(0x2026) : t;
}

// A local link: a PDF of the documents folder, by plain name, path or file URL.
QString localDocument(const QString& link) {
    QString path = link.trimmed();
    const QUrl u(path);
    if (u.isLocalFile()) path = u.toLocalFile();
    if (!path.contains('/')) path = library::ExportSlot::pathInDocuments(path);
    if (path.isEmpty() || QFileInfo(path).suffix().compare("pdf", Qt::CaseInsensitive) != 0) return {};
    return library::ExportSlot::isDocumentFile(path) ? path : QString();
}
}  // namespace

CustomDatabaseViewController::CustomDatabaseViewController(QWidget* parent) : ViewController(parent) {
    setObjectName("CustomDatabaseViewController");
}

CustomDatabaseViewController::~CustomDatabaseViewController() = default;

bool CustomDatabaseViewController::readable(const Value& v) { return v.dictionary() != nullptr; }

CustomDatabaseViewController::Entry CustomDatabaseViewController::entryOf(const Value& v) {
    const Dictionary* d = v.dictionary();
    if (!d) return {};
    return {text(*d, "title"), text(*d, "project"), text(*d, "pdfLink"), text(*d, "notes")};
}

Value CustomDatabaseViewController::valueOf(const Entry& e, const Value& old) {
    // Keys of others in the entry are kept.
    Dictionary d = old.dictionary() ? *old.dictionary() : Dictionary{};
    d["title"] = s(e.title);
    d["project"] = s(e.project);
    d["pdfLink"] = s(e.pdfLink);
    d["notes"] = s(e.notes);
    return Value(std::move(d));
}

void CustomDatabaseViewController::loadTableData() {
    const Value v = settings().get(Key::PDFTableData);
    if (const Array* a = v.array()) {
        stored_ = *a;
    } else {
        // Shown, not stored, until the first change.
        stored_ = {valueOf({"NE555", "LED Timer", "https://www.ti.com/lit/ds/symlink/ne555.pdf", "My Notes"}, {})};
        seedShown_ = true;
    }
    isFiltered_ = false;
    filtered_.clear();
}

void CustomDatabaseViewController::saveTableData() {
    seedShown_ = false;
    settings().set(Key::PDFTableData, Value(stored_));
    SettingsStore::standard().synchronize();
}

void CustomDatabaseViewController::viewDidLoad() {
    const bool dark = AppState::useDarkMode();
    PhonePageLook::applyBackground(this);
    loadTableData();
    bar_ = new TitleBar(this);
    bar_->setBackground(dark ? QColor(Qt::black) : QColor(85, 85, 85));
    bar_->setDivider(dark);
    bar_->setTitle(::Lang::text("Component Database", "Bauteile Datenbank"));
    bar_->titleLabel()->setStyleSheet("color: white;");
    bar_->titleLabel()->setFont(RichTextView::fontFor("HelveticaNeue-Light", 18));
    TitleBar::setButton(bar_->leftButton(), "", ::Lang::text("Exit", "Schließen"), [this] { exitView(); });
    TitleBar::setButton(bar_->rightButton(), "", "+", [this] { addData(); });
    PhonePageLook::styleBarButton(bar_->leftButton(), 16);
    PhonePageLook::styleBarButton(bar_->rightButton(), 22);
    auto* filter = new QPushButton("Filter", bar_);
    filter->setObjectName("filterButton");
    filter->setFlat(true);
    PhonePageLook::styleBarButton(filter, 16);
    connect(filter, &QPushButton::clicked, this, [this] { showFilterMenu(); });

    table_ = new TableView(this);
    TableView::Look look;
    look.background = Qt::transparent;
    look.text = dark ? Qt::white : Qt::black;
    table_->setLook(look);
    table_->setRowActions({{::Lang::text("Delete", "Löschen"), QColor(220, 40, 40), QKeySequence::Delete},
                           {::Lang::text("Edit", "Bearbeiten"), QColor(0, 122, 255), QKeySequence(Qt::Key_F2)}});
    if (AppState::macMode()) {
        // On the desktop a click selects (for Delete and F2), a double click or Enter opens.
        connect(table_->list(), &QAbstractItemView::activated, this, [this](const QModelIndex& i) {
            openPDFAtIndex(i.row());
        });
    } else {
        connect(table_, &TableView::didSelectRow, this, [this](int row) { openPDFAtIndex(row); });
    }
    connect(table_, &TableView::actionTriggered, this, [this](int action, int row) {
        if (action == 0) askToDeleteRow(row);
        else renameDataAtIndex(row);
    });
    status_ = new QLabel(this);
    status_->setWordWrap(true);
    status_->setAlignment(Qt::AlignCenter);
    status_->setFont(RichTextView::fontFor("HelveticaNeue-Medium", 16));
    status_->setStyleSheet("color: rgb(220,40,40);");
    status_->hide();
    // The first opening's row is ours: the user is told it is an example.
    sampleNote_ = new QLabel(::Lang::text("NE555 is an example entry: delete it, or add your own with +.",
                                          "NE555 ist ein Beispieleintrag: Lösche ihn oder lege mit + deine eigenen an."),
                             this);
    sampleNote_->setObjectName("sampleNote");
    sampleNote_->setWordWrap(true);
    sampleNote_->setAlignment(Qt::AlignCenter);
    sampleNote_->setStyleSheet(dark ? "color: rgb(200,200,200);" : "color: rgb(90,90,90);");
    reload();
}

void CustomDatabaseViewController::resizeEvent(QResizeEvent*) {
    if (!bar_) return;
    bar_->setGeometry(0, 0, width(), 44);
    if (auto* f = bar_->findChild<QPushButton*>("filterButton")) f->setGeometry(width() - 120, 0, 70, 44);
    const bool note = sampleNote_ && !sampleNote_->isHidden() && status_->isHidden();
    table_->setGeometry(0, 44, width() - 20, height() - 44 - (!status_->isHidden() || note ? 60 : 0));
    status_->setGeometry(10, height() - 58, width() - 20, 56);
    if (sampleNote_) {
        sampleNote_->setGeometry(10, height() - 58, width() - 20, 56);
        if (!status_->isHidden()) sampleNote_->hide();
    }
}

void CustomDatabaseViewController::reload() {
    shown_.clear();
    if (isFiltered_) {
        shown_ = filtered_;
    } else {
        for (int i = 0; i < int(stored_.size()); ++i)
            if (readable(stored_[size_t(i)])) shown_.push_back(i);
    }
    QList<TableView::Row> rows;
    for (int r = 0; r < numberOfRows(); ++r) rows.append({shown(entryAtRow(r).title), shown(detailText(r)), {}});
    if (table_) table_->reloadData(rows);
    if (sampleNote_ && sampleNote_->isVisibleTo(this) != seedShown_) {
        sampleNote_->setVisible(seedShown_);
        resizeEvent(nullptr);
    }
}

CustomDatabaseViewController::Entry CustomDatabaseViewController::entryAtRow(int row) const {
    if (row < 0 || row >= numberOfRows()) return {};
    return entryOf(stored_[size_t(shown_[size_t(row)])]);
}

QString CustomDatabaseViewController::detailText(int row) const {
    const Entry e = entryAtRow(row);
    if (e.notes.isEmpty()) return ::Lang::text("Project: %1", "Projekt: %1").arg(e.project);
    return ::Lang::text("Project: %1 | Notes: %2", "Projekt: %1 | Notizen: %2").arg(e.project, e.notes);
}

QStringList CustomDatabaseViewController::projects() const {
    QStringList out;
    QSet<QString> seen;  // a list of thousands stays quick
    for (const Value& v : stored_)
        if (readable(v)) {
            const QString p = entryOf(v).project;
            if (!seen.contains(p)) {
                seen.insert(p);
                out << p;
            }
        }
    return out;
}

void CustomDatabaseViewController::addEntry(const Entry& e) {
    stored_.push_back(valueOf(e, {}));
    saveTableData();
    reload();
}

void CustomDatabaseViewController::updateEntry(int row, const Entry& e) {
    if (row < 0 || row >= numberOfRows()) return;
    Value& v = stored_[size_t(shown_[size_t(row)])];
    v = valueOf(e, v);
    saveTableData();
    reload();
}

void CustomDatabaseViewController::deleteRow(int row) {
    if (row < 0 || row >= numberOfRows()) return;
    // Exactly the entry of that row, however many equal ones there are.
    const int pos = shown_[size_t(row)];
    stored_.erase(stored_.begin() + pos);
    auto shift = [pos](std::vector<int>& v) {
        std::erase(v, pos);
        for (int& i : v)
            if (i > pos) --i;
    };
    shift(filtered_);
    saveTableData();
    reload();
}

void CustomDatabaseViewController::askToDeleteRow(int row) {
    if (row < 0 || row >= numberOfRows()) return;
    const int pos = shown_[size_t(row)];
    auto* a = new Alert(::Lang::text("Delete \"%1\"?", "\"%1\" löschen?").arg(entryAtRow(row).title),
                        ::Lang::text("The entry cannot be restored.", "Der Eintrag lässt sich nicht wiederherstellen."), this);
    QPointer<CustomDatabaseViewController> self(this);
    // The row is found again by its stored place: the list may have changed meanwhile.
    a->addButton(::Lang::text("Delete", "Löschen"), Alert::Style::Destructive, [self, pos](Alert&) {
        if (!self) return;
        const auto it = std::find(self->shown_.begin(), self->shown_.end(), pos);
        if (it != self->shown_.end()) self->deleteRow(int(it - self->shown_.begin()));
    });
    a->addButton(::Lang::text("Cancel", "Abbrechen"), Alert::Style::Cancel);
    a->present();
}

void CustomDatabaseViewController::addData() {
    auto* a = new Alert(::Lang::text("Add Component", ""), ::Lang::text("Enter details", "Details hinzufügen"), this);
    a->addTextField({}, ::Lang::text("Title", "Titel"));
    a->addTextField({}, ::Lang::text("Project", "Projekt"));
    a->addTextField({}, "PDF Link");
    a->addTextField({}, ::Lang::text("Notes", "Notizen"));
    QPointer<CustomDatabaseViewController> self(this);
    a->addButton(::Lang::text("Add", "Hinzufügen"), Alert::Style::Default, [self](Alert& al) {
        if (self) self->addEntry({al.textOfField(0), al.textOfField(1), al.textOfField(2), al.textOfField(3)});
    });
    a->addButton(::Lang::text("Cancel", "Abbrechen"), Alert::Style::Cancel);
    a->present();
}

void CustomDatabaseViewController::renameDataAtIndex(int row) {
    if (row < 0 || row >= numberOfRows()) return;
    const Entry e = entryAtRow(row);
    auto* a = new Alert(::Lang::text("Edit Component", "Bauteil Bearbeiten"), ::Lang::text("Update details", "Details aktualisieren"), this);
    a->addTextField(e.title, ::Lang::text("Title", "Titel"));
    a->addTextField(e.project, ::Lang::text("Project", "Projekt"));
    a->addTextField(e.pdfLink, "PDF Link");
    a->addTextField(e.notes, ::Lang::text("Notes", "Notizen"));
    QPointer<CustomDatabaseViewController> self(this);
    a->addButton(::Lang::text("Save", "Speichern"), Alert::Style::Default, [self, row](Alert& al) {
        if (self) self->updateEntry(row, {al.textOfField(0), al.textOfField(1), al.textOfField(2), al.textOfField(3)});
    });
    a->addButton(::Lang::text("Cancel", "Abbrechen"), Alert::Style::Cancel);
    a->present();
}

void CustomDatabaseViewController::showFilterMenu() {
    auto* a = new Alert(::Lang::text("Filter by Project", "Filtern nach Projekt"),
                        ::Lang::text("Select a project to filter", "Wähle ein Projekt um zu filtern"), this);
    QPointer<CustomDatabaseViewController> self(this);
    for (const QString& p : projects())
        a->addButton(shown(p).left(60), Alert::Style::Default, [self, p](Alert&) {
            if (self) self->applyFilterForProject(p);
        });
    a->addButton(::Lang::text("Show All", "Alle zeigen"), Alert::Style::Default, [self](Alert&) {
        if (self) self->resetFilter();
    });
    a->present();
}

void CustomDatabaseViewController::applyFilterForProject(const QString& project) {
    isFiltered_ = true;
    filterProject_ = project;
    filtered_.clear();
    for (int i = 0; i < int(stored_.size()); ++i)
        if (readable(stored_[size_t(i)]) && entryOf(stored_[size_t(i)]).project == project) filtered_.push_back(i);
    reload();
}

void CustomDatabaseViewController::resetFilter() {
    isFiltered_ = false;
    filtered_.clear();
    reload();
}

void CustomDatabaseViewController::setStatus(const QString& t) {
    status_->setText(t);
    status_->setVisible(!t.isEmpty());
    resizeEvent(nullptr);
}

QString CustomDatabaseViewController::statusText() const { return status_ ? status_->text() : QString(); }

void CustomDatabaseViewController::openPDFAtIndex(int row) {
    if (row < 0 || row >= numberOfRows()) return;
    const Entry e = entryAtRow(row);
    setStatus({});
    if (e.pdfLink.trimmed().isEmpty()) return;
    if (const QUrl url = library::webLink(e.pdfLink); url.isValid()) {
        library::presentDatasheetViewer(this, url.toString(), url.fileName());
        return;
    }
    if (const QString local = localDocument(e.pdfLink); !local.isEmpty()) {
        library::presentDocumentViewer(this, local);
        return;
    }
    setStatus(::Lang::text("PDF download failed. Please check your internet connection or the PDF link.",
                           "PDF Download fehlgeschlagen. Bitte die Internetverbindung oder den PDF-Link überprüfen."));
}

void CustomDatabaseViewController::exitView() { Presenter::dismiss(this); }
