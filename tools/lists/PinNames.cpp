#include "tools/lists/PinNames.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/foundation/Resources.h"

namespace lists {

namespace {

struct Written {
    QString text;
    QRectF box;  // in the drawing's pixels
    QFont font;
};

// Draws nothing: notes where the drawing writes its texts.
class TextNotes : public QPaintEngine {
public:
    TextNotes() : QPaintEngine(QPaintEngine::AllFeatures) {}
    std::vector<Written> texts;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& s) override {
        if (s.state() & DirtyTransform) transform_ = s.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        const QFontMetricsF fm(item.font());
        const QRectF box(p.x(), p.y() - fm.ascent(), item.width(), fm.ascent() + fm.descent());
        texts.push_back({item.text(), transform_.mapRect(box), item.font()});
    }
    Type type() const override { return QPaintEngine::User; }

private:
    QTransform transform_;
};

class NotingDevice : public QPaintDevice {
public:
    explicit NotingDevice(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &notes; }
    mutable TextNotes notes;

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return QPaintDevice::metric(m);
        }
    }

private:
    QSize size_;
};

std::vector<Written> writtenTexts(const QImage& drawn) {
    const QString drawing = drawn.text(ohm::Resources::kDrawingKey);
    QFile f(drawing);
    if (drawing.isEmpty() || !f.open(QIODevice::ReadOnly)) return {};
    const QByteArray data = qUncompress(f.readAll());
    QPicture pic;
    if (data.isEmpty()) return {};
    pic.setData(data.constData(), uint(data.size()));
    if (pic.isNull()) return {};
    NotingDevice device(drawn.size());
    QPainter p(&device);
    p.drawPicture(0, 0, pic);
    p.end();
    return std::move(device.notes.texts);
}

}  // namespace

QImage withPinNames(const QImage& drawn, const QStringList& names) {
    if (names.isEmpty() || drawn.isNull()) return drawn;
    // A tab's "(2)" is named by its pin's own number.
    static const QRegularExpression number(QStringLiteral("^([1-9][0-9]?)$"));
    struct Pin {
        QRectF box;
        QString name;
        bool above;
    };
    std::vector<Pin> pins;
    QFont first;
    for (const Written& w : writtenTexts(drawn)) {
        const auto m = number.match(w.text.trimmed());
        const int n = m.hasMatch() ? m.captured(1).toInt() : 0;
        if (n < 1 || n > names.size() || names[n - 1].isEmpty()) continue;
        if (pins.empty()) first = w.font;
        pins.push_back({w.box, names[n - 1], w.box.center().y() < drawn.height() * 0.25});
    }
    if (pins.empty()) return drawn;
    // Names as wide as the gap between two numbers of a row get a smaller font.
    QFont font = first;
    double gap = drawn.width();
    for (const Pin& a : pins)
        for (const Pin& b : pins)
            if (&a != &b && a.above == b.above) gap = std::min(gap, std::abs(a.box.center().x() - b.box.center().x()));
    const auto widest = [&](const QFont& f) {
        double w = 0;
        for (const Pin& pin : pins) w = std::max(w, QFontMetricsF(f).horizontalAdvance(pin.name));
        return w;
    };
    const double full = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
    for (double k = 1.0; k > 0.6 && widest(font) > gap - 4; k -= 0.05) {
        if (font.pixelSize() > 0) font.setPixelSize(std::max(1, int(full * k)));
        else font.setPointSizeF(full * k);
    }
    // Room for a line of names over and under the drawing, where needed.
    const QFontMetricsF fm(font);
    double top = 0, bottom = 0;
    for (const Pin& p : pins) {
        if (p.above) top = std::max(top, fm.height() - p.box.top() + 2);
        else bottom = std::max(bottom, p.box.bottom() + fm.height() + 2 - drawn.height());
    }
    const int up = int(std::ceil(std::max(0.0, top))), down = int(std::ceil(std::max(0.0, bottom)));
    QImage out(drawn.width(), drawn.height() + up + down, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.drawImage(0, up, drawn);
    p.setPen(Qt::black);
    p.setFont(font);
    for (const Pin& pin : pins) {
        const double w = fm.horizontalAdvance(pin.name) + 4;
        const QRectF at = pin.above ? QRectF(pin.box.center().x() - w / 2, pin.box.top() + up - fm.height() - 1, w, fm.height())
                                    : QRectF(pin.box.center().x() - w / 2, pin.box.bottom() + up + 1, w, fm.height());
        p.drawText(at, Qt::AlignCenter, pin.name);
    }
    p.end();
    return out;
}

}  // namespace lists
