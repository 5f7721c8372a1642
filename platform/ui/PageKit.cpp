#include "platform/ui/PageKit.h"

#include <QEvent>
#include <QLabel>
#include <QStyle>

#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/ui/ZoomOverlay.h"

namespace ohm::PageKit {

bool dark() { return AppState::useDarkMode(); }

QColor zoomGround() { return dark() ? Qt::black : Qt::white; }

void zoom(QWidget* from, const QImage& image) {
    if (image.isNull() || !from) return;
    if (DeviceProfile::current().isPad())
        (new ZoomOverlay(image))->showInView(from->window());
    else
        NotificationCenter::defaultCenter().post("genericZoomNotification", from, {{"image", image}});
}

namespace {
const char kErrorSheet[] = "color: #d03030;";

// Under a page's sheet the palette gives way to the page's colours: there
// the label takes the sheet after all, as its style becomes the sheet's.
class ErrorColour : public QObject {
public:
    explicit ErrorColour(QLabel* l) : QObject(l) { setObjectName(QStringLiteral("ohmErrorColour")); }

private:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Polish || e->type() == QEvent::StyleChange) {
            auto* l = static_cast<QLabel*>(o);
            if (l->styleSheet().isEmpty() && l->style()->inherits("QStyleSheetStyle"))
                l->setStyleSheet(QLatin1String(kErrorSheet));
        }
        return false;
    }
};
}  // namespace

// By the palette, in the roles a "color" sheet sets: a sheet of its own put
// the label under the style-sheet style, and every calculator page has a few.
void showAsError(QLabel* label) {
    const QColor red(0xd0, 0x30, 0x30);
    QColor placeholder = red;
    placeholder.setAlpha((red.alpha() + 1) / 2);
    QPalette p = label->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (QPalette::ColorRole r : {QPalette::ButtonText, label->foregroundRole(), QPalette::WindowText, QPalette::Text})
            p.setColor(g, r, red);
        p.setColor(g, QPalette::PlaceholderText, placeholder);
    }
    label->setPalette(p);
    if (!label->findChild<ErrorColour*>(QStringLiteral("ohmErrorColour"), Qt::FindDirectChildrenOnly))
        label->installEventFilter(new ErrorColour(label));
    if (label->style()->inherits("QStyleSheetStyle")) label->setStyleSheet(QLatin1String(kErrorSheet));
}

void setSheet(QWidget* w, const QString& sheet) {
    w->ensurePolished();
    w->setStyleSheet(sheet);
}

QLabel* heading(const QString& text, QWidget* parent) {
    auto* l = new MeasuredLabel(text, parent);
    l->setObjectName("mainHeading");
    QFont f = l->font();
    f.setPointSizeF(f.pointSizeF() * 1.5);
    l->setFont(f);
    return l;
}

QLabel* sectionHeading(const QString& text, QWidget* parent) {
    auto* l = new MeasuredLabel(text, parent);
    l->setObjectName("sectionHeading");
    l->setWordWrap(true);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace ohm::PageKit
