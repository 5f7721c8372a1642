#include "tools/lists/ReferenceListScreen.h"

#include <QDesktopServices>
#include <QListWidget>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Resources.h"
#include "platform/net/Reachability.h"
#include "platform/store/Settings.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/WheelPicker.h"
#include "tools/lists/ListTableView.h"

namespace lists {

namespace {
constexpr int kTimeoutMs = 3000;
ReferenceListScreen::LinkOpener& opener() {
    static ReferenceListScreen::LinkOpener o;
    return o;
}
bool openLink(const QUrl& u) { return opener() ? opener()(u) : QDesktopServices::openUrl(u); }
}  // namespace

void ReferenceListScreen::setLinkOpener(LinkOpener o) { opener() = std::move(o); }

namespace {
// The row picked in a list's column, under the list's key for it.
ohm::schema::NamedKey<ohm::schema::IntKey> rowKey(const QString& name) {
    return {name.toStdString(), {"", 0, INT32_MIN, INT32_MAX, true}};
}
ReferenceListScreen::DatasheetPresenter& presenter() {
    static ReferenceListScreen::DatasheetPresenter p;
    return p;
}
}  // namespace

void ReferenceListScreen::setDatasheetPresenter(DatasheetPresenter p) { presenter() = std::move(p); }

ReferenceListScreen::ReferenceListScreen(int group, QWidget* parent) : ViewController(parent), model_(makeModel(group)) {
    if (!model_) model_ = makeModel(18);  // never without a model
    stored_.assign(size_t(model_->columns), 0);
    model_->readAhead();
}

ReferenceListScreen::~ReferenceListScreen() = default;

void ReferenceListScreen::viewDidLoad() {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    picker_ = new ohm::WheelPicker(this);
    picker_->setWheels(QList<QStringList>(model_->columns));
    const bool pad = ohm::DeviceProfile::current().isPad();
    // Five whole rows a wheel: no row stands cut at the lower edge.
    const int rowHeight = pad ? 36 : 30;
    picker_->setFixedHeight(5 * rowHeight);
    picker_->layout()->setSpacing(2);
    QFont f(QStringLiteral("Nimbus Sans"));
    f.setPixelSize(pad ? 22 : 18);
    f.setWeight(QFont::Light);
    // A wheel marks its chosen row alone: the row under the mouse (where the
    // search's pick was clicked) gets no band that reads as the choice. A
    // wheel with more rows than it shows carries a slim bar that says so.
    const QString style = QStringLiteral(
                              "QListWidget { background: black; color: rgb(71, 196, 255); border: none; }"
                              "QListWidget::item { height: %1px; }"
                              "QListWidget::item:hover:!selected { background: black; }"
                              "QListWidget::item:selected { background: rgb(45, 45, 45); color: rgb(71, 196, 255); }"
                              "QScrollBar:vertical { background: black; width: 4px; margin: 0; }"
                              "QScrollBar::handle:vertical { background: rgba(71, 196, 255, 140); min-height: 12px;"
                              " border-radius: 2px; }"
                              "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                              "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
                              .arg(rowHeight);
    // One sheet for all wheels: each wheel's own was parsed and applied apart.
    picker_->setStyleSheet(style);
    for (int c = 0; c < model_->columns; ++c) {
        QListWidget* w = picker_->wheel(c);
        w->setFont(f);
        w->setFrameShape(QFrame::NoFrame);
        w->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        w->viewport()->installEventFilter(this);
    }
    connect(picker_, &ohm::WheelPicker::didSelectRow, this, [this](int row, int wheel) { didSelectRow(row, wheel); });
    l->addWidget(picker_);
    scroll_ = ohm::PageKit::pageScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView_ = new ListTableView;
    scroll_->setWidget(tableView_);
    ohm::PageKit::stepByLines(scroll_);
    l->addWidget(scroll_, 1);
    connect(tableView_, &ListTableView::pictureTapped, this, [this](const QImage& img) { ohm::PageKit::zoom(this, img); });
}

bool ReferenceListScreen::eventFilter(QObject* o, QEvent* e) {
    // The scroll wheel turns a wheel by one row per notch.
    if (e->type() == QEvent::Wheel && picker_) {
        for (int c = 0; c < model_->columns; ++c) {
            QListWidget* w = picker_->wheel(c);
            if (!w || o != w->viewport()) continue;
            const int dy = static_cast<QWheelEvent*>(e)->angleDelta().y();
            if (dy == 0 || w->count() == 0) return true;
            const int row = std::clamp(w->currentRow() + (dy < 0 ? 1 : -1), 0, w->count() - 1);
            if (row != w->currentRow()) w->setCurrentRow(row);
            return true;
        }
    }
    return ViewController::eventFilter(o, e);
}

void ReferenceListScreen::viewWillAppear(bool) {
    model_->load();
    readKeys();
    // The table first: its pictures in view are made on other threads while
    // the wheels take their rows.
    updateContent();
    reloadAll();
    applyLook();
}

void ReferenceListScreen::viewWillDisappear(bool) {
    if (!model_->keepsListsWhenHidden()) model_->release();
}

void ReferenceListScreen::readKeys() {
    stored_.assign(size_t(model_->columns), 0);
    for (int c : model_->keyed) stored_[size_t(c)] = int(ohm::settings().get(rowKey(model_->key(c))));
    // Rows from an older or damaged store are held to the lists as they are now.
    const Selection read = stored_;
    for (int c : model_->keyed) {
        const int n = int(model_->rows(c, stored_).size());
        stored_[size_t(c)] = n == 0 ? 0 : std::clamp(stored_[size_t(c)], 0, n - 1);
    }
    if (read != stored_) storeKeys();
}

void ReferenceListScreen::storeKeys() {
    for (int c : model_->keyed) ohm::settings().set(rowKey(model_->key(c)), stored_[size_t(c)]);
}

void ReferenceListScreen::reloadColumn(int c) {
    if (!picker_) return;
    const QStringList rows = model_->rows(c, stored_);
    picker_->setRows(c, rows, stored_[size_t(c)]);
    // A column without a key of its own and nothing to show (the lists of two
    // keyed columns) takes no room: the others share the width, no empty box stands.
    const bool keyed = std::find(model_->keyed.begin(), model_->keyed.end(), c) != model_->keyed.end();
    const bool shows = std::any_of(rows.begin(), rows.end(), [](const QString& r) { return !r.trimmed().isEmpty(); });
    if (QWidget* w = picker_->wheel(c)) w->setVisible(keyed || shows);
}

void ReferenceListScreen::reloadAll() {
    for (int c = 0; c < model_->columns; ++c) reloadColumn(c);
}

int ReferenceListScreen::wheelRow(int c) const { return picker_ ? picker_->selectedRow(c) : -1; }

void ReferenceListScreen::didSelectRow(int row, int column) {
    // Hidden, the lists are let go: a late report must not store rows read from nothing.
    if (!isOnDisplay()) return;
    const auto& keyed = model_->keyed;
    const auto pos = std::find(keyed.begin(), keyed.end(), column);
    if (pos != keyed.end() && row >= 0) {
        // What every wheel shows as the call arrives, before anything moves.
        std::vector<int> shown(size_t(model_->columns));
        for (int c = 0; c < model_->columns; ++c) shown[size_t(c)] = wheelRow(c);
        auto resetBelow = [&](std::vector<int>::const_iterator from) {
            for (auto it = from + 1; it != keyed.end(); ++it) {
                stored_[size_t(*it)] = 0;
                reloadColumn(*it);
            }
        };
        stored_[size_t(column)] = std::min(row, std::max(0, int(model_->rows(column, stored_).size()) - 1));
        resetBelow(pos);
        const bool last = pos + 1 == keyed.end();
        if (!last || model_->resyncFromLastColumn) {
            // A wheel above that turned without its report yet wins: the
            // part just picked is dropped for that wheel's own first rows.
            for (auto up = pos; up != keyed.begin();) {
                --up;
                const int w = shown[size_t(*up)];
                if (w < 0 || w == stored_[size_t(*up)]) continue;
                stored_[size_t(*up)] = w;
                reloadColumn(*up);
                resetBelow(up);
                storeKeys();
            }
        }
    }
    storeKeys();
    updateContent();
}

void ReferenceListScreen::updateContent() {
    table_ = model_->table(stored_, ohm::AppState::languageCode() == "de");
    if (table_.link && !table_.link->isEmpty()) ohm::settings().set(ohm::Key::RefToolsWebLink, table_.link->toStdString());
    else ohm::settings().remove(ohm::Key::RefToolsWebLink);
    ohm::settings().set(ohm::Key::RefToolsComponentName, table_.componentName.toStdString());
    if (tableView_) tableView_->setRows(table_.headers, table_.values, table_.borderlessPictures);
}

void ReferenceListScreen::applyLook() {
    const bool dark = ohm::AppState::useDarkMode();
    if (picker_) {
        picker_->setAutoFillBackground(dark);
        QPalette pal = picker_->palette();
        pal.setColor(QPalette::Window, dark ? QColor(Qt::darkGray) : QColor(Qt::transparent));
        picker_->setPalette(pal);
    }
    if (scroll_) {
        // The page shows through without a sheet of its own: one made a
        // style for the area at every opening, and Qt drew its bar anew.
        scroll_->viewport()->setAutoFillBackground(false);
        tableView_->setAutoFillBackground(false);
    }
}

void ReferenceListScreen::openDatasheet() {
    if (presenter()) {
        presenter()(this);
        return;
    }
    const QString link = QString::fromStdString(ohm::settings().get(ohm::Key::RefToolsWebLink));
    const QUrl url(link, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    auto offline = [] {
        const QString pdf = ohm::Resources::pdfPath("internet_not_available");
        if (!pdf.isEmpty()) openLink(QUrl::fromLocalFile(pdf));
    };
    // Only web links go to the browser; anything else is no datasheet address.
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https")) {
        offline();
        return;
    }
    const int port = url.port(scheme == "https" ? 443 : 80);
    ohm::Reachability::check(url.host(), port, kTimeoutMs, this, [url, offline](bool ok) {
        if (ok && openLink(url)) return;
        offline();
    });
}

}  // namespace lists
