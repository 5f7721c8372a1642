#include "platform/ui/Alert.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/foundation/AppState.h"

namespace ohm {

Alert::Alert(const QString& title, const QString& message, QWidget* parent) : QDialog(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    // A sheet over the window it asks for, as the app's other sheets: no
    // title bar of the system's to cut its title, which stands whole inside.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(title);
    auto* l = new QVBoxLayout(this);
    auto* heading = new QLabel(title, this);
    QFont f = heading->font();
    f.setBold(true);
    heading->setFont(f);
    heading->setAlignment(Qt::AlignCenter);
    heading->setWordWrap(true);
    message_ = new QLabel(message, this);
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    message_->setVisible(!message.isEmpty());
    l->addWidget(heading);
    l->addWidget(message_);
    fieldsBox_ = new QVBoxLayout;
    l->addLayout(fieldsBox_);
    fieldNote_ = new QLabel(this);
    fieldNote_->setObjectName("AlertFieldNote");
    fieldNote_->setWordWrap(true);
    fieldNote_->hide();
    l->addWidget(fieldNote_);
    buttonsBox_ = new QHBoxLayout;
    l->addLayout(buttonsBox_);
    // Closing by the window (Escape) counts as the cancel button when there is one.
    connect(this, &QDialog::rejected, this, [this] {
        if (done_) return;
        for (int i = 0; i < buttons_.size(); ++i)
            if (buttons_[i]->property("ohmCancel").toBool()) return pressed(i);
    });
}

QLineEdit* Alert::addTextField(const QString& text, const QString& placeholder) {
    auto* e = new QLineEdit(text, this);
    e->setPlaceholderText(placeholder);
    fieldsBox_->addWidget(e);
    fields_.push_back(e);
    return e;
}

QPushButton* Alert::addButton(const QString& title, Style style, std::function<void(Alert&)> handler) {
    auto* b = new QPushButton(title, this);
    b->setAutoDefault(false);
    // Enter answers with the first default button (a destructive one is never taken by Enter).
    if (style == Style::Default && std::none_of(buttons_.begin(), buttons_.end(), [](QPushButton* o) {
            return o->isDefault();
        }))
        b->setDefault(true);
    if (style == Style::Destructive) b->setProperty("ohmDestructive", true);
    if (style == Style::Cancel) b->setProperty("ohmCancel", true);
    const int i = int(buttons_.size());
    connect(b, &QPushButton::clicked, this, [this, i] { pressed(i); });
    buttonsBox_->addWidget(b);
    buttons_.push_back(b);
    handlers_.push_back(std::move(handler));
    return b;
}

void Alert::setFieldNote(const QString& text) {
    if (text == fieldNote_->text()) return;
    fieldNote_->setText(text);
    fieldNote_->setVisible(!text.isEmpty());
    if (isVisible()) adjustSize();
}

QString Alert::fieldNote() const { return fieldNote_->text(); }

QLineEdit* Alert::textField(int i) const { return i >= 0 && i < fields_.size() ? fields_[i] : nullptr; }
QString Alert::textOfField(int i) const { return textField(i) ? textField(i)->text() : QString(); }
QPushButton* Alert::button(int i) const { return i >= 0 && i < buttons_.size() ? buttons_[i] : nullptr; }

void Alert::setDefaultButton(int i) {
    for (int k = 0; k < buttons_.size(); ++k) buttons_[k]->setDefault(k == i);
    if (isVisible()) applyLook();
}

QPushButton* Alert::defaultButton() const {
    for (QPushButton* b : buttons_)
        if (b->isDefault()) return b;
    return nullptr;
}

// Its own style sheet, so neither the desktop's palette nor a style sheet of
// the window below decides how it looks.
void Alert::applyLook() {
    const bool dark = AppState::useDarkMode();
    const auto a = AppState::accentColour;
    const QString accent = dark ? QColor::fromRgbF(a.r, a.g, a.b).name() : QStringLiteral("rgb(0, 122, 255)");
    const QString back = dark ? "rgb(44, 44, 46)" : "rgb(242, 242, 247)";
    const QString text = dark ? "white" : "black";
    const QString field = dark ? "rgb(28, 28, 30)" : "white";
    const QString line = dark ? "rgb(84, 84, 88)" : "rgb(198, 198, 200)";
    const QString button = dark ? "rgb(58, 58, 60)" : "white";
    setObjectName("OhmAlert");
    setStyleSheet(QStringLiteral(
                      "QDialog#OhmAlert { background: %1; border: 1px solid %4; border-radius: 10px; }"
                      " QLabel { color: %2; background: transparent; }"
                      " QLineEdit { background: %3; color: %2; border: 1px solid %4; border-radius: 5px; padding: 4px;"
                      " selection-background-color: %5; selection-color: white; }"
                      " QPushButton { background: %6; color: %5; border: 1px solid %4; border-radius: 6px;"
                      " padding: 5px 14px; }"
                      " QPushButton:focus { border: 2px solid %5; }"
                      " QPushButton[ohmDestructive=\"true\"] { color: rgb(255, 69, 58); }"
                      " QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }")
                      .arg(back, text, field, line, accent, button));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(dark ? QColor(44, 44, 46) : QColor(242, 242, 247)));
    p.setColor(QPalette::WindowText, dark ? Qt::white : Qt::black);
    p.setColor(QPalette::Base, dark ? QColor(28, 28, 30) : QColor(Qt::white));
    p.setColor(QPalette::Text, dark ? Qt::white : Qt::black);
    p.setColor(QPalette::PlaceholderText, Qt::gray);
    setPalette(p);
    // The default answer in bold: set as the button's font, so its width is
    // taken for the bold text (a style sheet's :default font is only drawn,
    // and cut "Speichern" to "peichern" in a row of buttons at their widths).
    for (QPushButton* b : buttons_) {
        QFont f = font();
        f.setBold(b->isDefault());
        b->setFont(f);
    }
}

void Alert::present() {
    // More than three answers stand in a scrolling column: in a row they
    // would outgrow any window.
    if (buttons_.size() > 3 && buttonsBox_->count() > 0) {
        auto* column = new QWidget;
        auto* v = new QVBoxLayout(column);
        v->setContentsMargins(0, 0, 0, 0);
        for (QPushButton* b : buttons_) {
            buttonsBox_->removeWidget(b);
            v->addWidget(b);
        }
        auto* scroll = new QScrollArea(this);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidgetResizable(true);
        scroll->setWidget(column);
        const int room = parentWidget() ? parentWidget()->window()->height() * 3 / 5 : 400;
        scroll->setMinimumHeight(std::min(column->sizeHint().height(), std::max(room, 120)));
        if (auto* l = qobject_cast<QVBoxLayout*>(layout())) l->addWidget(scroll);
    }
    // One answer alone is what Enter gives.
    if (!defaultButton() && buttons_.size() == 1) buttons_.first()->setDefault(true);
    applyLook();
    setWindowModality(parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    setMinimumWidth(std::max(minimumWidth(), 300));
    adjustSize();
    // Centred over the window it belongs to, inside it where it fits.
    if (QWidget* over = parentWidget() ? parentWidget()->window() : nullptr) {
        const QRect w = over->frameGeometry();
        QPoint at = w.center() - QPoint(width() / 2, height() / 2);
        at.setX(std::max(w.left(), std::min(at.x(), w.right() - width())));
        at.setY(std::max(w.top(), std::min(at.y(), w.bottom() - height())));
        move(at);
    }
    show();
    if (!fields_.isEmpty()) {
        fields_.first()->setFocus();
        fields_.first()->selectAll();
    } else if (QPushButton* d = defaultButton()) {
        d->setFocus();
    }
}

void Alert::pressed(int i) {
    if (done_) return;  // one answer per alert
    done_ = true;
    if (handlers_[i]) handlers_[i](*this);
    if (completion) completion(i);
    close();
}

}  // namespace ohm
