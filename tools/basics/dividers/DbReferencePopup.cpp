#include "tools/basics/dividers/DbReferencePopup.h"

#include <QLabel>
#include <cmath>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/values/Units.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/NumberText.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Slider.h"
#include "tools/basics/formulas/DividerFormulas.h"
#include "core/values/ResultConvert.h"
#include "tools/basics/dividers/DividerKeys.h"

namespace {

QString volts(double v) {
    if (!std::isfinite(v)) return QString::fromStdString(ohm::NumberText::format(v, {}));
    return QString::fromStdString(Quantities::label(Quantity::Voltage, v, 2, " ", 2));
}

}  // namespace

DbReferencePopup::DbReferencePopup(double vin, std::function<void(double)> adjust, std::function<void()> close,
                                   QWidget* parent)
    : QWidget(parent), vin_(vin), adjust_(std::move(adjust)) {
    setObjectName("dbReferencePopup");
    auto* v = new QVBoxLayout(this);
    auto* heading = new QLabel(Lang::text("dB Reference Setting", "dB Referenz Einstellung"), this);
    heading->setObjectName("mainHeading");
    v->addWidget(heading);
    referenceButton_ = new QPushButton(Lang::text("Set 0dB Vout reference", "Vout 0dB Referenz setzen"), this);
    referenceButton_->setObjectName("zeroRefButton");
    connect(referenceButton_, &QPushButton::clicked, this, [this] { setZeroDBReference(); });
    v->addWidget(referenceButton_);
    segments_ = new ohm::SegmentedControl({Lang::text("Change R1", "R1 Ändern"), Lang::text("Change R2", "R2 Ändern")}, this);
    segments_->setObjectName("segControl");
    segments_->setSelectedSegmentIndex(ohm::settings().get(DividerKeys::ChangeR2) != 0 ? 1 : 0);
    connect(segments_, &ohm::SegmentedControl::valueChanged, this, [this](int i) { segmentChanged(i); });
    v->addWidget(segments_);
    for (int i = 0; i < 3; ++i) {
        lines_[i] = new QLabel(this);
        lines_[i]->setObjectName(QStringLiteral("zeroRefLabel0%1").arg(i + 1));
        v->addWidget(lines_[i]);
    }
    slider_ = new ohm::Slider(this);
    slider_->setObjectName("zeroRefSlider");
    slider_->setMinimumValue(-10);
    slider_->setMaximumValue(10);
    slider_->setValue(ohm::settings().get(DividerKeys::Db));
    connect(slider_, &ohm::Slider::valueChanged, this, [this](double db) { sliderMoved(db); });
    v->addWidget(slider_);
    closeButton_ = new QPushButton(Lang::text("close", "schließen"), this);
    closeButton_->setObjectName("pickAndCloseButton");
    connect(closeButton_, &QPushButton::clicked, this, [close = std::move(close)] { close(); });
    v->addWidget(closeButton_);
    refresh();
}

void DbReferencePopup::setZeroDBReference() {
    ohm::settings().set(DividerKeys::ZeroDbRef, ohm::settings().get(DividerKeys::Vout));
    ohm::settings().set(DividerKeys::Db, 0);
    slider_->setValue(0);
    adjust_(0);
    refresh();
}

void DbReferencePopup::sliderMoved(double db) {
    ohm::settings().set(DividerKeys::Db, db);
    // The divider stores its new output and error flag; the lines read them.
    adjust_(db);
    refresh();
}

void DbReferencePopup::segmentChanged(int index) { ohm::settings().set(DividerKeys::ChangeR2, index); }

void DbReferencePopup::refresh() {
    const double v = ohm::settings().get(DividerKeys::Vout);
    const double r = ohm::settings().get(DividerKeys::ZeroDbRef);
    lines_[0]->setText(volts(r) + " = 0 dB");
    const auto level = DividerFormulas::levelAgainstReference(v, r, vin_);
    // Without a finite level (a reference, output or input of 0) the line
    // shows the output alone.
    lines_[1]->setText(level ? volts(v) + " ≙ " + QString::fromStdString(ResultConvert::numberText(*level)) + " dB" : volts(v));
    if (ohm::settings().get(DividerKeys::RefError)) {
        lines_[2]->setText(Lang::text("Error! Out of Range", "Fehler! Ungültiger Bereich"));
        lines_[2]->setStyleSheet("color: red;");
    } else {
        lines_[2]->setText(QStringLiteral("%1: %2 dB")
                               .arg(Lang::text("Adjust dB", "dB ändern"))
                               .arg(QString::fromStdString(ResultConvert::numberText(ohm::settings().get(DividerKeys::Db)))));
        lines_[2]->setStyleSheet(QString());
    }
    ohm::settings().set(DividerKeys::RefLine, lines_[0]->text().toStdString());
    ohm::settings().set(DividerKeys::RefLine2, lines_[1]->text().toStdString());
}
