#include "app/shell/NoticeLine.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "app/shell/EdgeLine.h"
#include "platform/foundation/Lang.h"

namespace ohm {

NoticeLine::NoticeLine(QWidget* window) : QWidget(window) {
    setObjectName("noticeLine");
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("#noticeLine { background: #303030; } QLabel { color: white; }");
    setFocusPolicy(Qt::NoFocus);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    label_ = new QLabel(this);
    label_->setWordWrap(true);
    label_->setTextInteractionFlags(Qt::NoTextInteraction);
    ok_ = new QPushButton(Lang::text("OK", "OK"), this);
    ok_->setFocusPolicy(Qt::NoFocus);
    row->addWidget(label_, 1);
    row->addWidget(ok_, 0, Qt::AlignTop);
    connect(ok_, &QPushButton::clicked, this, [this] {
        label_->clear();
        hide();
    });
    window->installEventFilter(this);
}

NoticeLine* NoticeLine::tell(QWidget* window, const QString& text) {
    if (!window) return nullptr;
    auto* line = window->findChild<NoticeLine*>(QString(), Qt::FindDirectChildrenOnly);
    if (!line) line = new NoticeLine(window);
    line->label_->setText(line->label_->text().isEmpty() ? text : line->label_->text() + "\n" + text);
    line->place();
    line->show();
    line->raise();
    return line;
}

QString NoticeLine::text() const { return label_->text(); }

void NoticeLine::place() {
    QWidget* w = parentWidget();
    if (!w) return;
    setGeometry(0, 0, w->width(), heightForWidth(w->width()));
}

bool NoticeLine::eventFilter(QObject* o, QEvent* e) {
    followWindow(this, o, e, [this] { place(); });
    return QWidget::eventFilter(o, e);
}

}  // namespace ohm
