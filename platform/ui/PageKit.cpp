#include "platform/ui/PageKit.h"

#include <QLabel>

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

void showAsError(QLabel* label) { setSheet(label, QStringLiteral("color: #d03030;")); }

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
