#include "tools/opamp/OpAmpScreen.h"

#include <QEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <cmath>

#include "core/keyboards/InvertImage.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Resources.h"
#include "platform/store/Settings.h"
#include "platform/ui/BuiltAhead.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/Popover.h"
#include "platform/ui/TextField.h"

namespace OpAmpTexts {

std::string letter() { return ohm::voltageLetter(); }

std::string symbol(const std::string& rest) { return rest.empty() ? letter() : ohm::voltageSymbol(rest); }

LangText minCaption(const std::string& s) { return {"Min. " + s + " including tolerances", "Min. " + s + " inklusive Toleranzen"}; }
LangText maxCaption(const std::string& s) { return {"Max. " + s + " including tolerances", "Max. " + s + " inklusive Toleranzen"}; }

QStringList voltageUnits() { return {" ", " ", "µV", "mV", "V", "kV", " ", " ", " "}; }

}  // namespace OpAmpTexts

// ---- PictureOverlay ----------------------------------------------------------

PictureOverlay::PictureOverlay(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void PictureOverlay::attach(QWidget* label) {
    if (label_) label_->removeEventFilter(this);
    label_ = label;
    setParent(label);
    if (label_) label_->installEventFilter(this);
    fit();
    show();
}

void PictureOverlay::setLayer(const QImage& image) {
    layer_ = image.isNull() || !ohm::AppState::useDarkMode() ? image : InvertImage::inverseColor(image);
    update();
}

double PictureOverlay::scale() const {
    auto* l = qobject_cast<QLabel*>(label_);
    if (!l || l->pixmap().isNull() || natural_.isEmpty()) return 1;
    return double(width()) / natural_.width();
}

bool PictureOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == label_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) fit();
    return QWidget::eventFilter(watched, event);
}

void PictureOverlay::fit() {
    auto* l = qobject_cast<QLabel*>(label_);
    if (!l) return;
    const QPixmap pm = l->pixmap();
    const QImage img = l->property("image").value<QImage>();
    natural_ = img.isNull() ? pm.size() : img.size();
    if (pm.isNull()) {
        setGeometry(0, 0, 0, 0);
        return;
    }
    // The label centres its pixmap.
    const QSize s = pm.deviceIndependentSize().toSize();
    setGeometry((l->width() - s.width()) / 2, (l->height() - s.height()) / 2, s.width(), s.height());
    raise();
}

void PictureOverlay::paintEvent(QPaintEvent* e) {
    if (layer_.isNull()) return;
    QPainter p(this);
    if (!ohm::ImageOps::shiftsByWholePixels(p.deviceTransform())) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(rect(), layer_);
        return;
    }
    // The layer at the size it shows, scaled once: a new value under it
    // repaints the overlay there, and each such paint filtered the picture
    // down again.
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    const QImage& from = scaledTo(pixels, dpr);
    ohm::ImageOps::paintByRects(p, e->region(), [&](const QRect& r) { ohm::ImageOps::drawInBands(p, QPoint(), from, r); }, rect());
}

const QImage& PictureOverlay::scaledTo(const QSize& pixels, qreal dpr) {
    if (layer_.size() == pixels && layer_.devicePixelRatio() == dpr) {
        shown_ = QImage();
        return layer_;
    }
    if (shown_.size() != pixels || shown_.devicePixelRatio() != dpr || shownFrom_ != layer_.cacheKey()) {
        shown_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        shown_.fill(Qt::transparent);
        QPainter q(&shown_);
        q.setRenderHint(QPainter::SmoothPixmapTransform);
        q.drawImage(shown_.rect(), layer_);
        q.end();
        shown_.setDevicePixelRatio(dpr);
        shownFrom_ = layer_.cacheKey();
    }
    return shown_;
}

// On a screen built ahead, the layer is scaled as the screen hides
// unpainted: scaled at the first paint, into a picture new to the system,
// it was most of that paint.
void PictureOverlay::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (ohm::hiddenAheadOfShowing(this) && !layer_.isNull() && !size().isEmpty())
        scaledTo((QSizeF(size()) * devicePixelRatioF()).toSize(), devicePixelRatioF());
}

// ---- OpAmpScreen ---------------------------------------------------------------

PictureOverlay* OpAmpScreen::overlay(int index) {
    for (auto& [i, o] : overlays_)
        if (i == index) return o;
    if (index < 0 || index >= int(declaration().pictures.size())) return nullptr;
    auto* o = new PictureOverlay;
    addOverPicture(index, o, 0.5, 0.5);
    if (!o->parentWidget()) {
        delete o;
        return nullptr;
    }
    o->attach(o->parentWidget());
    overlays_.push_back({index, o});
    return o;
}

void OpAmpScreen::viewDidLoad() {
    CalculatorScreen::viewDidLoad();
    // The template has opened the list by then; this moves it to its side.
    for (int t = 0; t < int(declaration().results.size()); ++t)
        if (QPushButton* b = resultUnitButton(t))
            connect(b, &QPushButton::clicked, this, [this, b] { placeUnitList(b); });
}

bool OpAmpScreen::landscape() const {
    const QWidget* w = window();
    return w && w->width() > w->height();
}

bool OpAmpScreen::unitListOpensLeft(int) const { return !ohm::DeviceProfile::current().isPad(); }

void OpAmpScreen::placeUnitList(QWidget* button) {
    ohm::Popover* pop = unitPopoverController();
    if (!pop || !button) return;
    const bool left = unitListOpensLeft(button->property("tag").toInt());
    const QRect br(button->mapTo(this, QPoint(0, 0)), button->size());
    const int h = pop->preferredContentSize().height();
    const int y = int(std::lround(br.y() + br.height() / 2.0 - h / 2.0));
    pop->presentFromRect(QRect(left ? br.left() : br.right() - 100, y, 100, h), this,
                         left ? ohm::Popover::Arrow::Right : ohm::Popover::Arrow::Left, false);
}

void OpAmpScreen::show(int t, const Checked& value) {
    setResult(t, value);
    if (value.hasValue() && std::isnan(value.value)) setResultText(t, QString());
}

namespace {
ohm::Resources::Variant letterVariant() {
    ohm::Resources::Variant v;
    v.voltageLetter = OpAmpTexts::letter() == "V" ? 'v' : 'u';
    return v;
}
}  // namespace

void OpAmpScreen::layVoltagePicture(int index, const QString& name) {
    PictureOverlay* o = overlay(index);
    if (!o) return;
    o->setLayer(ohm::Resources::image(name, letterVariant()));
}

void OpAmpScreen::decodePicturesAhead() const {
    CalculatorScreen::decodePicturesAhead();
    for (const QString& name : voltagePictures()) ohm::Resources::decodeAhead(name, letterVariant());
}
