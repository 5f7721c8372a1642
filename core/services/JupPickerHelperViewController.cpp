#include "core/services/JupPickerHelperViewController.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/services/GradientLayers.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/Resources.h"
#include "platform/ui/ModalPopup.h"
#include "platform/ui/WheelPicker.h"
#include "platform/ui/KeyNavigation.h"

JupPickerHelperViewController::JupPickerHelperViewController(QWidget* parent) : ViewController(parent) {
    setPreferredContentSize(QSize(320, 300));
}

QString JupPickerHelperViewController::titleForRow(int row) const {
    auto it = data_.find(std::to_string(row));
    if (it == data_.end() || !it->second.dictionary()) return {};
    const ohm::Dictionary& entry = *it->second.dictionary();
    auto label = entry.find(Lang::isGerman() ? "de" : "en");
    if (label == entry.end()) return {};
    return QString::fromStdString(label->second.toText().value_or(""));
}

void JupPickerHelperViewController::viewDidLoad() {
    setPatternBackground(this, DruRadialGradiantPopoverView::popupBackground());
    setObjectName("JupPickerHelperViewController");
    data_ = ohm::Resources::propertyList(plistName_);

    mainHeading = new QLabel(headingString_, this);
    mainHeading->setStyleSheet("color: white;");
    mainHeading->setAlignment(Qt::AlignCenter);
    closeButton = new QPushButton(QString::fromUtf8("✕"), this);
    ohm::KeyNavigation::markEscapeButton(closeButton);
    closeButton->setFlat(true);
    closeButton->setStyleSheet("color: white;");
    connect(closeButton, &QPushButton::clicked, this, [this] { closePopup(); });
    pickAndCloseButton = new QPushButton(Lang::text("pick and close", "auswählen und schließen"), this);
    pickAndCloseButton->setFlat(true);
    pickAndCloseButton->setStyleSheet("color: white;");
    connect(pickAndCloseButton, &QPushButton::clicked, this, [this] { returnFromJupPicker(); });

    pickerView = new ohm::WheelPicker(this);
    QStringList titles;
    for (int r = 0; r < int(data_.size()); ++r) titles << titleForRow(r);
    pickerView->setWheels({titles});
    if (QListWidget* wheel = pickerView->wheel(0)) {
        wheel->setStyleSheet("QListWidget { background: transparent; color: white; }");
        for (int r = 0; r < wheel->count(); ++r) {
            QFont f = wheel->item(r)->font();
            f.setPixelSize(18);
            f.setWeight(QFont::Light);
            wheel->item(r)->setFont(f);
            wheel->item(r)->setTextAlignment(Qt::AlignCenter);
        }
    }
    connect(pickerView, &ohm::WheelPicker::didSelectRow, this, [this](int row, int) { rowSelected(row); });

    auto* top = new QHBoxLayout;
    top->addWidget(closeButton);
    top->addWidget(mainHeading, 1);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(8, 8, 8, 8);
    l->addLayout(top);
    l->addWidget(pickerView, 1);
    l->addWidget(pickAndCloseButton);
    // A row the list does not have is not shown as chosen; the value stays for confirming.
    if (value_ >= 0 && value_ < int64_t(data_.size())) {
        pickerView->selectRow(int(value_), 0, true);
        if (QListWidget* wheel = pickerView->wheel(0)) {
            QFont f = wheel->item(int(value_))->font();
            f.setBold(true);
            wheel->item(int(value_))->setFont(f);
        }
    }
}

void JupPickerHelperViewController::viewDidAppear(bool) {
    if (pickAndCloseButton) pickAndCloseButton->setStyleSheet("color: rgb(71, 196, 255);");
}

void JupPickerHelperViewController::rowSelected(int row) {
    value_ = row;
    QListWidget* wheel = pickerView->wheel(0);
    if (!wheel) return;
    for (int r = 0; r < wheel->count(); ++r) {
        QFont f = wheel->item(r)->font();
        f.setBold(r == row);
        f.setWeight(r == row ? QFont::Bold : QFont::Light);
        wheel->item(r)->setFont(f);
    }
}

void JupPickerHelperViewController::returnFromJupPicker() {
    if (delegate_) delegate_->returnFromJupPickerHelper(this, value_);
}

void JupPickerHelperViewController::closePopup() {
    if (delegate_) delegate_->cancelButtonJupClicked(this);
}

JupPickerHelperViewController* JupPickerHelperViewController::presentOver(QWidget* over, const QString& plistName,
                                                                          const QString& heading, int64_t value,
                                                                          JupPickerHelperViewControllerDelegate* delegate,
                                                                          bool animated) {
    if (!over) return nullptr;
    auto* picker = new JupPickerHelperViewController;
    picker->setPlistName(plistName);
    picker->setHeadingString(heading);
    picker->setValue(value);
    picker->setDelegate(delegate);
    ohm::ModalPopup::present(picker, over, animated);
    return picker;
}

void JupPickerHelperViewController::dismiss(JupPickerHelperViewController* picker, bool animated) {
    if (!picker) return;
    if (auto* modal = qobject_cast<ohm::ModalPopup*>(picker->parentWidget())) modal->dismiss(animated);
}
