#include "tools/logic/LogicKit.h"

#include <QFrame>
#include <algorithm>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/keyboards/InvertImage.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Resources.h"
#include "platform/store/Settings.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/ZoomOverlay.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/StraightAlpha.h"

namespace LogicKit {

bool phone() { return ohm::DeviceProfile::current().isPhone(); }
QColor accent() { return dark() ? QColor::fromRgbF(0.28f, 0.77f, 1.0f) : QColor(0, 0, 255); }
QString text(const char* en, const char* de) {
    return Lang::pointing(QString::fromUtf8(ohm::AppState::languageCode() == "de" ? de : en));
}

PictureLabel::PictureLabel(QWidget* parent) : QLabel(parent) { setAlignment(Qt::AlignCenter); }

void PictureLabel::setImage(const QImage& img) {
    image_ = img;
    if (img.isNull())
        clear();
    else
        setPixmap(QPixmap::fromImage(img));
}

void PictureLabel::mouseReleaseEvent(QMouseEvent* e) {
    if (onClick && e->button() == Qt::LeftButton && rect().contains(e->pos())) onClick();
    QLabel::mouseReleaseEvent(e);
}

QVBoxLayout* pageColumn(QWidget* page) {
    if (phone()) return new QVBoxLayout(page);
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = ohm::PageKit::pageScrollArea(page);
    scroll->setObjectName("pageScrollArea");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* column = new QWidget;
    column->setObjectName("pageColumn");
    scroll->setWidget(column);
    ohm::PageKit::stepByLines(scroll);
    // The page's ground shows through, as without the area.
    scroll->setStyleSheet("QScrollArea, QScrollArea > QWidget > QWidget#pageColumn { background: transparent; }");
    scroll->viewport()->setAutoFillBackground(false);
    outer->addWidget(scroll);
    return new QVBoxLayout(column);
}

QLabel* addTitle(QVBoxLayout* layout, QWidget* parent, const QString& title) {
    auto* l = new QLabel(title, parent);
    l->setObjectName("titleTextLabel");
    l->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Nimbus Sans"));
    f.setWeight(QFont::Light);
    f.setPixelSize(phone() ? 20 : 26);
    l->setFont(f);
    l->setStyleSheet(dark() ? "color: white;" : "color: black;");
    layout->addWidget(l);
    if (!phone()) {
        auto* rule = new QFrame(parent);
        rule->setObjectName("titleRule");
        rule->setFixedHeight(3);
        rule->setStyleSheet(QString("background: %1; border-radius: 1px;").arg(dark() ? "rgba(255,255,255,204)" : "rgba(0,0,0,204)"));
        layout->addWidget(rule);
    }
    return l;
}

static ohm::Resources::Variant variant(bool usVariant, bool vVariant) {
    ohm::Resources::Variant v;
    v.usSymbol = usVariant && ohm::settings().get(ohm::Key::ResistorSymbolType) == "US";
    if (vVariant && ohm::settings().get(ohm::Key::VoltageCharacterType) == "V") v.voltageLetter = 'v';
    return v;
}

QImage picture(const QString& name, bool usVariant, bool vVariant) {
    return ohm::Resources::image(name, variant(usVariant, vVariant));
}

void pictureAhead(const QString& name, bool usVariant, bool vVariant) {
    ohm::Resources::decodeAhead(name, variant(usVariant, vVariant));
}

QImage look(const QImage& img) { return dark() && !img.isNull() ? InvertImage::inverseColor(img) : img; }

static const char* const kLedPicture = "Calc4_LEDon";

const QImage& ledImage(bool lit) {
    // Images, not pixmaps: a static pixmap would outlive the application.
    static const QImage on = ohm::Resources::image(kLedPicture);
    static const QImage off = on.isNull() ? QImage() : ohm::ImageOps::grayScale(on);
    return lit ? on : off;
}

void ledImageAhead() { ohm::Resources::decodeAhead(QString::fromLatin1(kLedPicture), {}); }

QImage templateImage(const QImage& img, const QColor& tint) {
    if (img.isNull()) return {};
    QImage out = ohm::straightAlpha(img);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = line[x];
            // Ink is what is dark or coloured; white parts (the knob) stay open.
            const double light = qGray(c) / 255.0;
            const int a = int(qAlpha(c) * std::clamp(1.4 - light * 1.4, 0.0, 1.0));
            line[x] = qRgba(tint.red(), tint.green(), tint.blue(), a);
        }
    }
    return out;
}

bool shortLandscapePad() {
    const auto& d = ohm::DeviceProfile::current();
    return d.isPad() && d.landscape() && ohm::AppState::screenMetrics().height < 768;
}

void fitPicture(QLabel* label, const QImage& img, QSize size) {
    label->setScaledContents(false);
    label->setFixedSize(size);
    if (img.isNull())
        label->clear();
    else
        label->setPixmap(QPixmap::fromImage(img.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

QImage capture(QWidget* w, const QRect& area) { return ohm::ImageOps::grabForZoom(w, area, dark() ? Qt::black : Qt::white); }

QImage filled(const QImage& img) {
    return img.isNull() ? img : ohm::ImageOps::fillTransparency(img, ohm::PageKit::zoomGround());
}


}  // namespace LogicKit
