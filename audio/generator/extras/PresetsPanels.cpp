#include "audio/generator/extras/PresetsPanels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "audio/generator/GeneratorModel.h"
#include "audio/generator/extras/ExtrasStrings.h"
#include "audio/generator/extras/GeneratorRecords.h"
#include "audio/generator/extras/formulas/GeneratorExtrasFormulas.h"
#include "core/keyboards/CustomView.h"
#include "core/keyboards/MainKeyboard.h"
#include "core/services/GradientLayers.h"
#include "audio/generator/single/SinglePageParts.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/store/Settings.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TextField.h"
#include "platform/ui/PageKit.h"

using ExtrasStrings::text;

namespace {
using ohm::PageKit::dark;
QString accent() { return dark() ? "rgb(71, 196, 255)" : "rgb(0, 122, 255)"; }
}  // namespace

PresetRowsBase::PresetRowsBase(const ohm::schema::IntKey& pageKey, QWidget* parent) : QWidget(parent), pageKey_(pageKey) {}

int PresetRowsBase::currentPage() const {
    const int64_t p = ohm::settings().get(pageKey_);
    return (p < 0 || p > 2) ? 0 : int(p);
}

void PresetRowsBase::buildRows(QWidget* host) {
    auto* h = new QHBoxLayout(host);
    h->setContentsMargins(0, 0, 0, 0);
    const QString arrowLook = QString("QPushButton { color: %1; border: none; font-size: 22px; }").arg(accent());
    left_ = new QPushButton(QString::fromUtf8("‹"), host);
    right_ = new QPushButton(QString::fromUtf8("›"), host);
    left_->setObjectName("presetsLeftArrow");
    right_->setObjectName("presetsRightArrow");
    for (QPushButton* b : {left_, right_}) {
        b->setFlat(true);
        b->setFixedSize(24, 40);
        b->setStyleSheet(arrowLook);
    }
    pages_ = new QStackedWidget(host);
    for (int p = 0; p < 3; ++p) {
        auto* page = new QWidget(pages_);
        auto* v = new QVBoxLayout(page);
        v->setContentsMargins(0, 3, 0, 0);
        v->setSpacing(7);
        for (int r = 2 * p; r < 2 * p + 2; ++r) {
            // Made with its titles: setting them again would make its eight buttons again.
            auto* c = new ohm::SegmentedControl(titlesOf(r), page);
            c->setObjectName(QString("presetsRow%1").arg(r));
            c->setMomentary(true);
            c->setFixedHeight(29);
            rows_[r] = c;
            connect(c, &ohm::SegmentedControl::valueChanged, this, [this, r](int i) { segmentPressed(r, i); });
            v->addWidget(c);
        }
        pages_->addWidget(page);
    }
    h->addWidget(left_);
    h->addWidget(pages_, 1);
    h->addWidget(right_);
    connect(left_, &QPushButton::clicked, this, [this] { leftButtonPressed(); });
    connect(right_, &QPushButton::clicked, this, [this] { rightButtonPressed(); });
    showPage(currentPage());
    for (int r = 0; r < 6; ++r) fitRow(r);
}

void PresetRowsBase::showPage(int p) {
    pages_->setCurrentIndex(p);
    // Arrows only where there is a set to go to.
    left_->setVisible(p > 0);
    right_->setVisible(p < 2);
    pageChanged();
}

void PresetRowsBase::leftButtonPressed() {
    const int p = currentPage();
    if (p > 0) ohm::settings().set(pageKey_, p - 1);
    showPage(currentPage());
}

void PresetRowsBase::rightButtonPressed() {
    const int p = currentPage();
    if (p <= 1) ohm::settings().set(pageKey_, p + 1);
    showPage(currentPage());
}

void PresetRowsBase::wheelEvent(QWheelEvent* e) {
    const int dx = e->angleDelta().x();
    if (dx > 0) leftButtonPressed();
    else if (dx < 0) rightButtonPressed();
    else QWidget::wheelEvent(e);
}

QStringList PresetRowsBase::titlesOf(int r) {
    QStringList titles;
    for (int i = 0; i < 8; ++i) titles << PresetHelperQov::getSegmentStringForRow(r, i);
    return titles;
}

void PresetRowsBase::fitRow(int r) {
    rows_[r]->setMomentary(true);
    // Eight presets in a phone's row: a smaller type keeps each one whole.
    if (ohm::DeviceProfile::current().isPhone()) SinglePage::compactSegments(rows_[r], 11);
}

void PresetRowsBase::updateContent() {
    for (int r = 0; r < 6; ++r) {
        rows_[r]->setTitles(titlesOf(r));
        fitRow(r);
    }
}

// ---- the strip -------------------------------------------------------------------

PresetsView::PresetsView(QWidget* parent) : PresetRowsBase(ohm::Key::PresetsViewCurrentPage, parent) {
    setObjectName("presetsView");
    if (!PresetHelperQov::isInitialized()) PresetHelperQov::changePresetsToDefault();
    buildRows(this);
}

void PresetsView::segmentPressed(int r, int index) {
    if (index < 0) return;
    if (presetsButtonPressed) presetsButtonPressed(this, PresetHelperQov::getSegmentValueForRow(r, index));
}

void PresetsView::pageChanged() {
    if (viewGotUpdated) viewGotUpdated(this);
}

// ---- the editor -------------------------------------------------------------------

WYPresetButtonPopoverViewController::WYPresetButtonPopoverViewController(QSize popoverSize, QWidget* parent)
    : PresetRowsBase(ohm::Key::PresetsViewCurrentPageSettings, parent) {
    setObjectName("presetsEditor");
    setFixedSize(popoverSize);
    setAttribute(Qt::WA_StyledBackground, true);
    RadialGradiantView layer;
    layer.setFrame(QRectF(QPointF(0, 0), QSizeF(popoverSize)));
    setPatternBackground(this, RadialGradiantView::imageFromLayer(layer));
    setStyleSheet(QString("#presetsEditor { border: 1px solid white; } QLabel { color: %1; }")
                      .arg(dark() ? "white" : "black"));
    if (!PresetHelperQov::isInitialized()) PresetHelperQov::changePresetsToDefault();

    auto* v = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    heading_ = new QLabel(this);
    heading_->setObjectName("presetsEditorHeading");
    heading_->setAlignment(Qt::AlignCenter);
    auto* x = new QPushButton("X", this);
    x->setObjectName("exitButton");
    x->setFlat(true);
    x->setFixedSize(24, 24);
    connect(x, &QPushButton::clicked, this, [this] {
        if (exitPresetButtonClicked) exitPresetButtonClicked(this);
    });
    top->addWidget(heading_, 1);
    top->addWidget(x);
    v->addLayout(top);
    auto* rowsHost = new QWidget(this);
    v->addWidget(rowsHost);
    v->addWidget(new QLabel(text("enterCustomFrequencyText"), this));
    auto* fr = new QHBoxLayout;
    field_ = new ohm::TextField(this);
    field_->setObjectName("presetsEditorField");
    field_->setClearButtonShown(true);
    CustomView::setInputFieldMode(field_, true);
    field_->setText(MyConvert::getTextFieldValueForFrequency(ohm::settings().get(ohm::Key::QovPresetsLastValue)));
    fr->addWidget(field_, 1);
    fr->addWidget(new QLabel("Hz", this));
    v->addLayout(fr);
    v->addWidget(new QLabel(QString("%1: %2Hz ... %3kHz").arg(text("rangeText")).arg(1).arg(21), this));
    if (!ohm::AppState::macMode()) {
        auto* kb = new MainKeyboard(this);
        kb->hide();
        kb->setUnits(QStringList(9, " "), QString());
        kb->setTextView(field_);
    }
    connect(field_, &ohm::TextField::editingChanged, this, [this] {
        const float f = float(BpmRules::doubleOfText(field_->text().toStdString()));
        SinglePage::markWarning(field_, !QovRangeCheck::isFrequencyWithinRange(f));
        ohm::settings().set(ohm::Key::QovPresetsLastValue, f);
    });
    auto* reset = new QPushButton(text("setBackToDefaultsText"), this);
    reset->setObjectName("presetsDefaultsButton");
    reset->setStyleSheet(QString("QPushButton { color: %1; font-weight: bold; border: 1px solid %2; border-radius: 5px; padding: 4px; }")
                             .arg(accent(), dark() ? "lightgray" : "darkgray"));
    connect(reset, &QPushButton::clicked, this, [this] { changePresetsToDefault(); });
    v->addWidget(reset);
    buildRows(rowsHost);
}

void WYPresetButtonPopoverViewController::updateHeading() {
    static const char* circled[] = {"①", "②", "③"};
    heading_->setText(QString("%1 %2").arg(text("changePresetsForSetText"), QString::fromUtf8(circled[currentPage()])));
}

void WYPresetButtonPopoverViewController::pageChanged() {
    if (heading_) updateHeading();
}

void WYPresetButtonPopoverViewController::segmentPressed(int r, int index) {
    if (index < 0) return;
    SinglePage::markWarning(field_, false);
    double v = BpmRules::doubleOfText(field_->text().toStdString());
    // Outside 1..21000 Hz the minimum goes in instead, and shows in the field.
    if (!(v >= QovRangeCheck::minFrequency && v <= QovRangeCheck::maxFrequency)) {
        v = QovRangeCheck::minFrequency;
        field_->setText(QString::asprintf("%.0f", v));
    }
    PresetHelperQov::setPresetText(r, index, field_->text().toStdString());
    updateContent();
    if (updatePresetsOnMainView) updatePresetsOnMainView(this, r, index);
}

void WYPresetButtonPopoverViewController::changePresetsToDefault() {
    SinglePage::markWarning(field_, false);
    PresetHelperQov::changePresetsToDefault();
    updateContent();
    if (changePresetsToDefaultButtonClicked) changePresetsToDefaultButtonClicked(this);
}
