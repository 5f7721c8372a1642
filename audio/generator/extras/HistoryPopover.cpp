#include "audio/generator/extras/HistoryPopover.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "audio/generator/GeneratorModel.h"
#include "audio/generator/extras/ExtrasStrings.h"
#include "core/services/GradientLayers.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Resources.h"
#include "platform/store/Settings.h"
#include "platform/ui/Alert.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/TableView.h"
#include "platform/ui/PageKit.h"

using ExtrasStrings::text;

namespace {
using ohm::PageKit::dark;
QColor plainColour() { return dark() ? Qt::white : Qt::black; }
}  // namespace

WYHistoryPopoverViewController::WYHistoryPopoverViewController(QSize popoverSize, QWidget* parent) : QWidget(parent) {
    setObjectName("historyPopover");
    setFixedSize(popoverSize);
    setAttribute(Qt::WA_StyledBackground, true);
    RadialGradiantView layer;
    layer.setFrame(QRectF(QPointF(0, 0), QSizeF(popoverSize)));
    setPatternBackground(this, RadialGradiantView::imageFromLayer(layer));
    setStyleSheet(QString("#historyPopover { border: 2px solid white; } QLabel { color: %1; }")
                      .arg(plainColour().name()));

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 2, 4, 4);
    auto* heading = new QPushButton(this);
    heading->setObjectName("historyHeading");
    heading->setFlat(true);
    auto* hl = new QHBoxLayout(heading);
    hl->setContentsMargins(0, 0, 10, 0);
    auto* title = new QLabel(text("historyText"), heading);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet("font-weight: bold; font-size: 16px;");
    auto* x = new QLabel("X", heading);
    x->setStyleSheet("font-size: 18px;");
    hl->addWidget(title, 1);
    hl->addWidget(x);
    heading->setMinimumHeight(30);
    connect(heading, &QPushButton::clicked, this, [this] {
        if (exitHistoryClicked) exitHistoryClicked(this);
    });
    v->addWidget(heading);

    table_ = new ohm::TableView(this);
    table_->setObjectName("historyTable");
    ohm::TableView::Look look;
    look.background = Qt::transparent;
    look.text = plainColour();
    table_->setLook(look);
    table_->setRowActions({{text("deleteText"), ohm::PageKit::warningColour(), QKeySequence(Qt::Key_Delete)}});
    connect(table_, &ohm::TableView::didSelectRow, this, [this](int r) { replayRow(r); });
    connect(table_, &ohm::TableView::actionTriggered, this, [this](int, int r) { deleteRow(r); });
    v->addWidget(table_, 1);

    empty_ = new QWidget(this);
    auto* ev = new QVBoxLayout(empty_);
    auto* icon = new QLabel(empty_);
    icon->setObjectName("historyIcon");
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(QPixmap::fromImage(
        ohm::ImageOps::tinted(ohm::Resources::image("HistoryIcon"), plainColour()).scaled(40, 30, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    auto* none = new QLabel(text("noHistoryText"), empty_);
    none->setObjectName("noHistoryLabel");
    none->setAlignment(Qt::AlignCenter);
    none->setStyleSheet("font-size: 18px;");
    ev->addStretch(1);
    ev->addWidget(icon);
    ev->addWidget(none);
    ev->addStretch(1);
    v->addWidget(empty_, 1);

    auto* bottom = new QHBoxLayout;
    deleteButton_ = new QPushButton(text("deleteText"), this);
    deleteButton_->setObjectName("clearHistoryButton");
    deleteButton_->setFlat(true);
    deleteButton_->setStyleSheet(QString("QPushButton { %1 font-weight: bold; border: none; }").arg(ohm::PageKit::warningSheet()));
    connect(deleteButton_, &QPushButton::clicked, this, [this] { clearHistoryButtonPressed(); });
    bottom->addStretch(1);
    bottom->addWidget(deleteButton_);
    v->addLayout(bottom);
    reload();
}

int WYHistoryPopoverViewController::page() const {
    return int(ohm::settings().get(ohm::Key::FuncGenTabBarSetting));
}

void WYHistoryPopoverViewController::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    reload();
}

void WYHistoryPopoverViewController::reload() {
    data_ = GeneratorHistory::load(page());
    const QDateTime t = now();
    QList<ohm::TableView::Row> rows;
    rows.reserve(int(data_.size()));
    for (const auto& e : data_) {
        const QDateTime when = QDateTime::fromMSecsSinceEpoch(qint64(e.date() * 1000.0));
        rows.push_back({GeneratorHistory::dayLabel(when, t), GeneratorHistory::detailText(e.fields), {}});
    }
    table_->reloadData(rows);
    const bool any = !data_.empty();
    table_->setVisible(any);
    deleteButton_->setVisible(any);
    empty_->setVisible(!any);
}

bool WYHistoryPopoverViewController::showsEmptyState() const { return data_.empty() && !empty_->isHidden(); }

void WYHistoryPopoverViewController::replayRow(int row) {
    if (row < 0 || row >= int(data_.size())) return;
    table_->selectRow(-1);
    GeneratorHistory::replayIntoScratch(data_[size_t(row)].fields);
    ohm::UserInfo info{{"index", std::any(int64_t(1000))}};
    ohm::NotificationCenter::defaultCenter().post("playSequenceNotification", this, info);
    if (exitHistoryClicked) exitHistoryClicked(this);
}

void WYHistoryPopoverViewController::deleteRow(int row) {
    if (row < 0 || row >= int(data_.size())) return;
    GeneratorHistory::removeEntry(page(), data_[size_t(row)].date());
    data_.erase(data_.begin() + row);
    QList<ohm::TableView::Row> rows;
    for (int i = 0; i < table_->numberOfRows(); ++i)
        if (i != row) rows.push_back(table_->row(i));
    table_->reloadData(rows);
    if (data_.empty()) reload();
}

ohm::Alert* WYHistoryPopoverViewController::clearHistoryButtonPressed() {
    auto* alert = new ohm::Alert(text("clearHistoryText"), text("clearHistoryMessageText"), this);
    alert->setObjectName("clearHistoryAlert");
    alert->addButton(text("clearHistoryText"), ohm::Alert::Style::Destructive, [this](ohm::Alert&) {
        GeneratorHistory::clear(page());
        reload();
    });
    alert->addButton(text("cancelText"), ohm::Alert::Style::Cancel);
    alert->present();
    return alert;
}
