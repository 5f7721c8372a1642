#include "app/shell/GroupPages.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/hosts/Language.h"
#include "app/shell/ShellLook.h"
#include "platform/foundation/Lang.h"
#include "platform/ui/RichTextView.h"

namespace ohm {

EmptyGroupPage::EmptyGroupPage(int group, bool withExit, QWidget* parent)
    : ViewController(parent), group_(group), withExit_(withExit) {
    setObjectName("EmptyGroupPage");
}

QString EmptyGroupPage::title() const {
    const QStringList titles = Language::calcTitles();
    return titles.value(group_ - 1);
}

void EmptyGroupPage::viewDidLoad() {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    if (withExit_) {
        auto* bar = new TitleBar(this);
        bar->setTitle(title());
        TitleBar::setButton(bar->leftButton(), "exit", Lang::text("Back", "Zurück"), [this] { Presenter::dismiss(this); });
        bar->rightButton()->hide();
        ViewHandler::setNavigationBarAppearance(bar);
        l->addWidget(bar);
    }
    auto* label = new QLabel(title(), this);
    label->setObjectName("groupTitle");
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(RichTextView::fontFor("HelveticaNeue-Light", 28));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, ShellLook::textColour());
    label->setPalette(pal);
    l->addWidget(label, 1);
}

void EmptyGroupPage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    GradientBackground::paint(p, rect());
}

namespace GroupPages {
namespace {
Factory& factory() {
    static Factory f;
    return f;
}
}  // namespace

void setFactory(Factory f) { factory() = std::move(f); }

ViewController* make(int group, bool phone) {
    if (factory())
        if (ViewController* vc = factory()(group, phone)) return vc;
    return new EmptyGroupPage(group, phone);
}
}  // namespace GroupPages

}  // namespace ohm

namespace ohm {
ShellScreens& shellScreens() {
    static ShellScreens s;
    return s;
}
}  // namespace ohm
