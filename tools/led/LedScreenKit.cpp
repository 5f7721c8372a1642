#include "tools/led/LedScreenKit.h"

#include <QPaintEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <cmath>

#include "core/calculator/CalculatorScreen.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Resources.h"
#include "platform/ui/FitPicture.h"
#include "platform/ui/ImageOps.h"
#include "platform/store/Settings.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Switch.h"
#include "tools/bands/BandedComponentView.h"
#include "tools/bands/formulas/CreateResistor.h"

namespace LedKit {

QString letter() { return QString::fromStdString(ohm::voltageLetter()); }

std::string symbol(const std::string& rest) { return ohm::voltageSymbol(rest); }

QStringList voltageUnits() { return {" ", " ", "µV", "mV", "V", "kV", " ", " ", " "}; }
QStringList currentUnits() { return {" ", " ", "pA", "nA", "µA", "mA", "A", " ", " "}; }
QStringList resistanceUnits() { return {" ", " ", "mΩ", "Ω", "kΩ", "MΩ", "GΩ", " ", " "}; }

QPushButton* linkButton(const QString& title, QWidget* parent) {
    auto* b = new QPushButton(title, parent);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    const auto a = ohm::AppState::accentColour;
    const QColor c = ohm::AppState::useDarkMode() ? QColor::fromRgbF(a.r, a.g, a.b) : QColor(0, 122, 255);
    b->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; text-align: left; }").arg(c.name()));
    return b;
}

QWidget* ledPackagePicture() {
    ohm::Resources::Variant v;
    v.dark = ohm::AppState::useDarkMode();
    // Shrinks beside the resistor on a narrow page.
    auto* l = new ohm::FitPicture;
    l->setObjectName("schematicImage04");
    const QImage img = ohm::Resources::image("Calc10_sub01_pic04", v);
    // At its own size until laid out: fitted first to a new widget's size,
    // it was scaled down only to be fitted again at the layout's width.
    l->resize(ohm::ImageOps::pointSize(img).toSize());
    l->setImage(img);
    return l;
}

QString darkAwareStyle() { return ohm::AppState::useDarkMode() ? "color: white;" : QString(); }

void applyDarkTint(ohm::SegmentedControl* segment, ohm::Switch* onOff) {
    if (!ohm::AppState::useDarkMode()) return;
    const auto a = ohm::AppState::accentColour;
    const QColor accent = QColor::fromRgbF(a.r, a.g, a.b, a.a);
    if (segment) {
        auto look = segment->look();
        look.tint = accent;
        look.selectedTitle = Qt::black;
        segment->setLook(look);
    }
    if (onOff) {
        auto look = onOff->look();
        look.onTint = accent;
        onOff->setLook(look);
    }
}

}  // namespace LedKit

namespace {
constexpr int kDrawW = 700, kDrawH = 320;
}

ResistorHolder::ResistorHolder(double scale, QWidget* parent) : QWidget(parent), scale_(scale) {
    setObjectName("resistorView");
    setFixedSize(sizeHint());
}

// Sized by its own scale alone: the drawing's device scale may follow a
// start-up screen wider than the page.
QSize ResistorHolder::sizeHint() const { return {int(std::ceil(kDrawW * scale_)), int(std::ceil(kDrawH * scale_))}; }

void ResistorHolder::showResistor(double ohms) {
    // The same value draws the same resistor: keep it (its pictures load from disk).
    if (part_ && ohms == shown_) return;
    shown_ = ohms;
    BandedDrawing drawing = CreateResistor::for4BandTPTfromValue(ohms, 0.05, 0.0, 1.0);
    const double s = BandedComponentView::deviceScale();
    const QRect box(0, 0, int(std::round(kDrawW * s)), int(std::round(kDrawH * s)));
    if (part_) {
        // Another value is drawn into the part already made, not into a new
        // widget; of the same part only the bands that differ are drawn again
        // (a pixel more around them for the smooth scaling).
        const bool drawn = part_->setDrawing(std::move(drawing));
        if (part_->geometry() == box) {
            if (drawn) {
                const double f = part_->width() > 0 ? double(width()) / part_->width() : scale_;
                const QRectF changed(part_->lastChange().boundingRect());
                update(QRectF(changed.topLeft() * f, changed.size() * f).toAlignedRect().adjusted(-2, -2, 2, 2) & rect());
            }
            return;
        }
    } else {
        part_ = new BandedComponentView(std::move(drawing), this);
        part_->hide();  // painted scaled by the holder
    }
    part_->setGeometry(box);
    update();
}

int ResistorHolder::drawingCount() const { return int(findChildren<BandedComponentView*>().size()); }

void ResistorHolder::paintEvent(QPaintEvent* e) {
    if (!part_) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double f = part_->width() > 0 ? double(width()) / part_->width() : scale_;
    p.scale(f, f);
    // Straight from its kept pictures: rendering the hidden part as a widget
    // set a paint up for it on every key, as much again as the drawing. Of
    // the part, what this paint shows, in its own points and rounded out (a
    // scaled picture reaches past its edge): a new band drew all the others.
    p.setClipRect(part_->rect(), Qt::IntersectClip);
    const QRect r = e->rect();
    const QRect shown = f > 0 ? QRectF(r.x() / f, r.y() / f, r.width() / f, r.height() / f).toAlignedRect().adjusted(-2, -2, 2, 2)
                              : part_->rect();
    part_->paintCached(p, true, QRegion(shown & part_->rect()), nullptr);
}
