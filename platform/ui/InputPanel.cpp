#include "platform/ui/InputPanel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/TextField.h"

namespace ohm::InputPanel {
namespace {

class Panel : public QObject {
public:
    explicit Panel(QObject* parent) : QObject(parent) {}

    QPointer<TextField> field;
    QPointer<QWidget> view;
    QPointer<QWidget> window;
    unsigned generation = 0;

    // Where a view came from, while it is docked or on its way back.
    struct Home {
        QPointer<QWidget> view;
        QPointer<QWidget> parent;
        bool hadParent = false;
        QMetaObject::Connection parentGone;
    };
    std::vector<Home> homes;

    Home* homeOf(QWidget* v) {
        std::erase_if(homes, [](const Home& h) { return h.view.isNull(); });
        for (Home& h : homes)
            if (h.view == v) return &h;
        return nullptr;
    }

    void layout() {
        if (!view || !window) return;
        int h = view->testAttribute(Qt::WA_Resized) ? view->height() : view->sizeHint().height();
        h = std::clamp(h, 0, window->height());
        view->setGeometry(0, window->height() - h, window->width(), h);
    }

    void dock(TextField* f) {
        undock();
        QWidget* v = f->inputView();
        QWidget* w = f->window();
        if (!v || !w || v == w || v->isAncestorOf(f)) return;
        field = f;
        view = v;
        window = w;
        if (!homeOf(v)) {
            Home h{v, v->parentWidget(), v->parentWidget() != nullptr, {}};
            // The parent would have taken the view with it.
            if (h.parent)
                h.parentGone = connect(h.parent, &QObject::destroyed, v, [v] { v->deleteLater(); });
            homes.push_back(std::move(h));
        }
        if (v->parentWidget() != w) v->setParent(w);
        // Keys must not take the focus from the field they type into.
        v->setFocusPolicy(Qt::NoFocus);
        for (QWidget* c : v->findChildren<QWidget*>()) c->setFocusPolicy(Qt::NoFocus);
        // A click on a key looks for a focusable parent; with the field as the
        // view's focus proxy the search stops at the field, which keeps the focus.
        v->setFocusProxy(f);
        layout();
        v->raise();
        v->show();
        w->installEventFilter(this);
        const unsigned g = ++generation;
        // Queued: the begin-editing handlers' writes come before the keyboards react.
        QTimer::singleShot(0, v, [this, g, v] {
            if (g != generation || view != v || !field || !field->isEditing()) return;
            NotificationCenter::defaultCenter().post(kKeyboardDidShowNotification, v);
        });
    }

    void undock() {
        ++generation;
        if (window) window->removeEventFilter(this);
        if (QWidget* v = view) {
            v->hide();
            if (v->focusProxy() == field) v->setFocusProxy(nullptr);
            // Editing often ends inside a focus change or a widget's
            // destruction, where reparenting is not safe: go home later.
            QTimer::singleShot(0, v, [this, v] { goHome(v); });
        }
        field = nullptr;
        view = nullptr;
        window = nullptr;
    }

    void goHome(QWidget* v) {
        if (view == v) return;  // docked again meanwhile
        Home* h = homeOf(v);
        if (!h) return;
        if (h->parent) {
            if (v->parentWidget() != h->parent) v->setParent(h->parent);
        } else if (!h->hadParent) {
            if (v->parentWidget()) v->setParent(nullptr);
        }
        disconnect(h->parentGone);
        homes.erase(homes.begin() + (h - homes.data()));
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == window && e->type() == QEvent::Resize) layout();
        return false;
    }
};

Panel* panel() {
    static QPointer<Panel> p;
    if (!p) p = new Panel(QCoreApplication::instance());
    return p;
}

}  // namespace

void fieldDidBeginEditing(TextField* field) {
    if (field) panel()->dock(field);
}

void fieldDidEndEditing(TextField* field) {
    Panel* p = panel();
    if (p->field == field || !p->field) p->undock();
}

QWidget* dockedView() { return panel()->view; }
TextField* editingField() { return panel()->field; }

}  // namespace ohm::InputPanel
