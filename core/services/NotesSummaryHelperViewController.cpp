#include "core/services/NotesSummaryHelperViewController.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QHBoxLayout>
#include <filesystem>

#include "core/keyboards/InvertImage.h"
#include "core/services/GradientLayers.h"
#include "core/services/Picture_Processing.h"
#include "core/services/ToolHasSubtools.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Resources.h"
#include "platform/foundation/ShownText.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "core/services/ToolGroups.h"
#include "platform/ui/Popover.h"
#include "platform/ui/TableView.h"
#include "platform/ui/KeyNavigation.h"

namespace {

bool parsePrefix(const QString& prefix, int& g, int& n) {
    static const QRegularExpression re(QStringLiteral("^C(\\d+)S(\\d+)$"));
    const auto m = re.match(prefix);
    if (!m.hasMatch()) return false;
    g = m.captured(1).toInt();
    n = m.captured(2).toInt();
    return true;
}

}  // namespace

const QList<int>& NotesReporter::groupOrder() {
    static const QList<int> order = [] {
        QList<int> l;
        for (int g : ohm::ToolGroups::mainScreenOrder()) l << g;
        return l;
    }();
    return order;
}

QList<QStringList> NotesReporter::getAllNotes() {
    QList<QStringList> notes;
    for (int g : groupOrder()) {
        for (int n = 1; n <= ToolHasSubtools::nrOfToolsForCalc(g); ++n) {
            const QString q = QStringLiteral("C%1S%2").arg(g).arg(n);
            const std::string text = ohm::ScreenSettings(q.toStdString()).get(NotesHelperViewController::kNotes);
            const bool hasText = !text.empty();
            std::error_code ec;
            const bool hasDrawing = std::filesystem::exists(NotesHelperViewController::drawingFile(q), ec);
            if (hasText && hasDrawing)
                notes.push_back({q, Lang::text("Drawing and Text", "Zeichnung und Text")});
            else if (hasText)
                notes.push_back({q, QString::fromStdString(text)});
            else if (hasDrawing)
                notes.push_back({q, Lang::text("Drawing", "Zeichnung")});
        }
    }
    return notes;
}

NotesSummaryHelperViewController::NotesSummaryHelperViewController(QWidget* parent) : ViewController(parent) {
    setPreferredContentSize(QSize(320, 460));
}

NotesSummaryHelperViewController::~NotesSummaryHelperViewController() { closeNote(); }

QImage NotesSummaryHelperViewController::iconForNote(const QString& prefix) {
    int g = 0, n = 0;
    if (!parsePrefix(prefix, g, n)) return {};
    const bool dark = ohm::AppState::useDarkMode();
    static const QList<int> groupIcons{7, 11, 13, 15, 16, 17, 18, 19, 20, 21, 26, 27, 28, 29, 30, 31, 40};
    QString name;
    if (groupIcons.contains(g)) {
        name = QStringLiteral("%1_icon_ipad").arg(g);
    } else {
        const QString plain = QStringLiteral("Calc%1Item%2").arg(g).arg(n);
        name = plain;
        if (ohm::settings().get(ohm::Key::ResistorSymbolType) == "US" && ohm::Resources::hasImage(plain + "-us"))
            name = plain + "-us";
        if (g == 1 && (n == 18 || n == 20)) name = "Calc1Item3";
        else if (g == 1 && n == 19) name = "Calc1Item18";
        else if (g == 24 && n == 11) name = "Calc24Item6";
        if (dark && ((g == 4 && n == 12) || (g == 10 && n == 14) || (g == 22 && (n == 4 || n == 7 || n == 11))))
            name = plain + "_dark";
    }
    QImage icon = Resize_Image::fitImage(ohm::Resources::image(name), QSize(60, 40), Qt::transparent);
    if (dark && ToolHasSubtools::nrOfToolsForCalc(g) == 1) {
        if (ohm::ToolGroups::iconInverts(g)) icon = InvertImage::inverseColor(icon);
    } else {
        icon = InvertImage::tileForAppearance(icon);  // every subtool tile alike
    }
    return icon;
}

void NotesSummaryHelperViewController::viewDidLoad() {
    const auto& profile = ohm::DeviceProfile::current();
    if (profile.isPad()) ohm::NotificationCenter::defaultCenter().post("closeInfoView");
    const bool dark = ohm::AppState::useDarkMode();
    setPatternBackground(this, DruRadialGradiantPopoverView::popupBackground());
    setObjectName("NotesSummaryHelperViewController");

    mainHeading = new QLabel(Lang::text("All saved notes", "Alle gespeicherten Notizen"), this);
    mainHeading->setStyleSheet("color: white;");
    mainHeading->setAlignment(Qt::AlignCenter);
    QFont hf = mainHeading->font();
    hf.setBold(true);
    if (profile.isPhone() && profile.width >= 320 && profile.width < 375) hf.setPixelSize(15);
    mainHeading->setFont(hf);
    exitButton = new QPushButton(QString::fromUtf8("✕"), this);
    ohm::KeyNavigation::markEscapeButton(exitButton);
    exitButton->setFlat(true);
    exitButton->setStyleSheet("color: white;");
    connect(exitButton, &QPushButton::clicked, this, [this] { closePopup(); });

    tableView = new ohm::TableView(this);
    ohm::TableView::Look look;
    look.background = dark ? QColor(Qt::black) : QColor(Qt::white);
    look.text = dark ? QColor(Qt::white) : QColor(Qt::black);
    tableView->setLook(look);
    tableView->setRowActions({{Lang::text("Delete", "Löschen"), Qt::red, QKeySequence(QKeySequence::Delete)}});
    connect(tableView, &ohm::TableView::actionTriggered, this, [this](int a, int r) {
        if (a == 0) deleteNote(r);
    });
    connect(tableView, &ohm::TableView::didSelectRow, this, [this](int r) { showNotesHelperView(r); });

    auto* top = new QHBoxLayout;
    top->addWidget(exitButton);
    top->addWidget(mainHeading, 1);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(8, 8, 8, 8);
    l->addLayout(top);
    l->addWidget(tableView, 1);
    reload();
}

namespace {
std::function<QString(int, int)>& toolTitles() {
    static std::function<QString(int, int)> titles;
    return titles;
}
}  // namespace

void NotesSummaryHelperViewController::setToolTitles(std::function<QString(int, int)> titles) {
    toolTitles() = std::move(titles);
}

void NotesSummaryHelperViewController::reload() {
    rows_ = NotesReporter::getAllNotes();
    QList<ohm::TableView::Row> rows;
    for (const QStringList& e : rows_) {
        // The tool's title says whose note it is; the note (or "Drawing") stands below.
        int g = 0, n = 0;
        const QString title = toolTitles() && parsePrefix(e.value(0), g, n) ? toolTitles()(g, n) : QString();
        // Its lines without control characters, which a list shows as boxes.
        QStringList lines = ohm::shownName(e.value(1)).split(QLatin1Char('\n'));
        for (QString& line : lines) line = ohm::withoutControls(line);
        if (title.isEmpty()) rows.push_back({lines.join(QLatin1Char('\n')), QString(), iconForNote(e.value(0))});
        else rows.push_back({title, lines.first(), iconForNote(e.value(0))});
    }
    tableView->reloadData(rows);
}

NotesHelperViewController* NotesSummaryHelperViewController::openNote() const {
    return notePopover_ ? qobject_cast<NotesHelperViewController*>(notePopover_->content()) : nullptr;
}

void NotesSummaryHelperViewController::showNotesHelperView(int row) {
    if (row < 0 || row >= rows_.size()) return;
    closeNote();
    auto* note = new NotesHelperViewController;
    note->setCalcName(rows_[row].value(0));
    note->setDelegate(this);
    const auto& profile = ohm::DeviceProfile::current();
    const QSize screen = mainScreenSize();
    const QSize size = profile.isPad() ? QSize(700, 700) : QSize(screen.width() - 10, screen.height() - 80);
    note->setPreferredContentSize(size);
    auto* popover = new ohm::Popover(note);
    popover->setPreferredContentSize(size);
    popover->didDismiss = [this] { closeNote(); };
    notePopover_ = popover;
    popover->presentFromRect(tableView->geometry(), this, ohm::Popover::Arrow::None, true);
    tableView->selectRow(-1);
}

void NotesSummaryHelperViewController::closeNote() {
    if (!notePopover_) return;
    ohm::Popover* p = notePopover_;
    notePopover_ = nullptr;
    p->dismiss(false);  // runs the note's disappearance, which saves its drawing
    p->deleteLater();
}

void NotesSummaryHelperViewController::cancelButtonNotesClicked(NotesHelperViewController*) { closeNote(); }
void NotesSummaryHelperViewController::returnFromNotesHelper(NotesHelperViewController*, const QString&) { closeNote(); }

void NotesSummaryHelperViewController::deleteNote(int row) {
    if (row < 0 || row >= rows_.size()) return;
    const QString q = rows_[row].value(0);
    ohm::ScreenSettings keys(q.toStdString());
    keys.set(NotesHelperViewController::kNotes, "");
    ohm::SettingsStore::standard().synchronize();
    ohm::SettingsStore::standard().removeFile(NotesHelperViewController::drawingFile(q));  // also a drawing not yet written
    keys.set(NotesHelperViewController::kDrawingShown, false);
    reload();
}

void NotesSummaryHelperViewController::closePopup() {
    if (delegate_) delegate_->cancelButtonNotesSummaryHelperClicked(this);
}
