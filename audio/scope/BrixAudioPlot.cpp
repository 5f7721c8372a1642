#include "audio/scope/BrixAudioPlot.h"

#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/ScreenTimer.h"

namespace {
bool pad() { return ohm::DeviceProfile::current().isPad(); }
}  // namespace

BrixAudioPlot::BrixAudioPlot(QWidget* parent)
    : BrixPlot(parent), points_(kMaxPoints), history_(maximumRollingHistoryLength, 0.0f), scratch_(kMaxPoints, 0.0f) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setColor(QColor::fromHsvF(0, 1, 1, 1));
    setShouldOptimizeForRealtimePlot(true);
    redraw();
}

BrixAudioPlot::~BrixAudioPlot() = default;

void BrixAudioPlot::setColor(const QColor& c) {
    BrixPlot::setColor(c);
    update();
}

void BrixAudioPlot::setBackgroundColor(const QColor& c) {
    BrixPlot::setBackgroundColor(c);
    update();
}

void BrixAudioPlot::setBackgroundImage(const QImage& image, const QRectF& frame) {
    background_ = image;
    frameBottom_ = image.height() > 0 && frame.isValid() ? frame.bottom() / image.height() : 0;
    redraw();
}

void BrixAudioPlot::setShouldFill(bool on) {
    BrixPlot::setShouldFill(on);
    update();
}

void BrixAudioPlot::setShouldOptimizeForRealtimePlot(bool on) {
    optimize_ = on;
    if (on && !displayLink_) displayLink_ = new ohm::ScreenTimer(this, [this] { refreshTick(); });
    if (!on && displayLink_) {
        delete displayLink_;
        displayLink_ = nullptr;
    }
    syncDisplayLink();
}

void BrixAudioPlot::setRefreshActive(bool on) {
    refreshActive_ = on;
    syncDisplayLink();
}

void BrixAudioPlot::syncDisplayLink() {
    if (!displayLink_) return;
    if (refreshActive_ && !displayLink_->isActive()) displayLink_->start(1.0 / 60.0, true);
    if (!refreshActive_) displayLink_->stop();
}

void BrixAudioPlot::refreshTick() {
    if (onRefresh) onRefresh();
    redraw();
}

void BrixAudioPlot::setRollingHistoryLength(int length) {
    historyLength_ = std::clamp(length, 0, maximumRollingHistoryLength);
}

void BrixAudioPlot::resetHistoryBuffers() {
    std::fill(history_.begin(), history_.end(), 0.0f);
    historyWrite_ = 0;
}

std::vector<float> BrixAudioPlot::rollingHistory() const {
    std::vector<float> out(static_cast<size_t>(historyLength_), 0.0f);
    const int n = maximumRollingHistoryLength;
    for (int i = 0; i < historyLength_; ++i) out[size_t(i)] = history_[size_t((historyWrite_ - historyLength_ + i + n) % n)];
    return out;
}

void BrixAudioPlot::updateBuffer(const float* buffer, int size) {
    if (!buffer || size < 0) return;
    double sum = 0;
    for (int i = 0; i < size; ++i) sum += double(buffer[i]) * double(buffer[i]);
    float level = size > 0 ? float(std::sqrt(sum / size)) : NAN;
    if (!std::isfinite(level)) level = 0;
    history_[size_t(historyWrite_)] = level;
    historyWrite_ = (historyWrite_ + 1) % maximumRollingHistoryLength;
    if (plotType() == Rolling) {
        const int n = maximumRollingHistoryLength;
        for (int i = 0; i < historyLength_; ++i) scratch_[size_t(i)] = history_[size_t((historyWrite_ - historyLength_ + i + n) % n)];
        setSampleData(scratch_.data(), historyLength_);
    } else if (plotType() == Buffer) {
        setSampleData(buffer, size);
    }
    if (!optimize_) redraw();
}

void BrixAudioPlot::setSampleData(const float* data, int length) {
    const int n = std::clamp(length, 0, kMaxPoints);
    const float g = gain();
    for (int i = 0; i < n; ++i) {
        const float v = data ? data[i] * g : 0.0f;
        points_[size_t(i)] = QPointF(i, std::isfinite(v) ? v : 0.0f);
    }
    if (n > 0) {
        points_[0].setY(0);
        points_[size_t(n - 1)].setY(0);
    }
    pointCount_ = n;
}

void BrixAudioPlot::redraw() {
    path_ = createPathWithPoints(points_.data(), pointCount_, QRectF(QPointF(0, 0), QSizeF(size())));
    update();
}

void BrixAudioPlot::clear() {
    if (pointCount_ <= 0) return;
    resetHistoryBuffers();
    std::fill(scratch_.begin(), scratch_.begin() + pointCount_, 0.0f);
    setSampleData(scratch_.data(), pointCount_);
    redraw();
}

QString BrixAudioPlot::frequencyLabel(float hz) {
    if (hz >= 1000.0f) return QString::asprintf("%.2f kHz", double(hz) / 1000.0);
    return QString::asprintf("%.f Hz", double(hz));
}

QPainterPath BrixAudioPlot::createPathWithPoints(const QPointF* points, int count, const QRectF& rect) {
    QPainterPath path;
    labelText_.clear();
    labelFrame_ = QRectF();
    if (!points || count <= 0) return path;
    const double w = rect.width(), h = rect.height();
    const double half = std::floor(h / 2);
    const double ty = centerY_ ? rect.y() + half : h;
    const double sy = -(centerY_ ? half : 2 * half);  // flipped: positive values rise
    double sx = w / count;
    if (captureType() != 2) sx += xScale() / 5.0;
    auto at = [&](const QPointF& p, double sign) { return QPointF(rect.x() + p.x() * sx, ty + sign * p.y() * sy); };

    path.moveTo(at(points[0], 1));
    for (int i = 1; i < count; ++i) path.lineTo(at(points[i], 1));
    if (shouldMirror()) {
        path.moveTo(at(points[0], -1));
        for (int i = 1; i < count; ++i) path.lineTo(at(points[i], -1));
    }
    if (shouldFill()) path.closeSubpath();

    // The first highest point carries the label.
    double top = 0, peakX = 0;
    for (int i = 0; i < count; ++i)
        if (points[i].y() > top) {
            top = points[i].y();
            peakX = points[i].x();
        }
    const double s = labelSize() * (pad() ? 2.0 : 1.0);
    const double lw = s * 100.0 / 18.0, lh = s * 25.0 / 18.0;
    double lx = peakX * w / count - lw / 2;
    lx = std::max(0.0, std::min(lx, w - lw));
    double ly = std::max(0.0, path.boundingRect().top() - lh);
    // A label low in the plot (no signal) that would be written over the
    // graticule's bottom frame line stays just above the line instead.
    const double line = rect.y() + frameBottom_ * h;
    if (frameBottom_ > 0 && ly < line + 1 && ly + lh > line - 1) ly = std::max(0.0, line - 1 - lh);
    labelFrame_ = QRectF(lx, ly, lw, lh);
    if (captureType() == 2) labelText_ = frequencyLabel(maxFrequency());
    return path;
}

void BrixAudioPlot::resizeEvent(QResizeEvent* e) {
    BrixPlot::resizeEvent(e);
    redraw();
}

// The stroker of a wide antialiased pen turns a long, self-crossing line
// into one huge polygon (close to a second for 8192 noisy points), so the
// paint works per pixel column: sparse points as separate segments, dense
// ones as each column's span of the line; fills as columns down to the
// zero line. The result matches the path at the pixel level.
void BrixAudioPlot::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setClipRect(rect());
    if (backgroundColor().isValid() && backgroundColor().alpha() > 0) p.fillRect(rect(), backgroundColor());
    if (!background_.isNull()) p.drawImage(QRectF(rect()), background_);
    const int n = pointCount_;
    const int w = width();
    if (n > 0 && w > 0) {
        const double h = height();
        const double half = std::floor(h / 2);
        const double zero = centerY_ ? half : h;
        const double sy = -(centerY_ ? half : 2 * half);
        double sx = double(w) / n;
        if (captureType() != 2) sx += xScale() / 5.0;
        const double limit = 4 * h + 10;  // far outside: clamped, the clip does the rest
        auto yAt = [&](int i) { return std::clamp(zero + points_[size_t(i)].y() * sy, -limit, limit); };
        colLo_.assign(size_t(w), std::numeric_limits<float>::max());
        colHi_.assign(size_t(w), std::numeric_limits<float>::lowest());
        auto cover = [&](double x, double y) {
            const int c = int(std::floor(x));
            if (c < 0 || c >= w) return;
            colLo_[size_t(c)] = std::min(colLo_[size_t(c)], float(y));
            colHi_[size_t(c)] = std::max(colHi_[size_t(c)], float(y));
        };
        lines_.clear();
        const bool sparse = n * 1.0 <= 2.0 * w;
        double x0 = points_[0].x() * sx, y0 = yAt(0);
        cover(x0, y0);
        for (int i = 1; i < n && x0 < w; ++i) {
            const double x1 = points_[size_t(i)].x() * sx, y1 = yAt(i);
            // The segment's value at each column edge it crosses belongs to both columns.
            for (double edge = std::floor(x0) + 1; edge <= x1 && edge <= w; edge += 1) {
                const double y = x1 > x0 ? y0 + (y1 - y0) * (edge - x0) / (x1 - x0) : y1;
                cover(edge - 0.5, y);
                cover(edge + 0.5, y);
            }
            cover(x1, y1);
            if (sparse) lines_.emplace_back(QPointF(x0, y0), QPointF(x1, y1));
            x0 = x1;
            y0 = y1;
        }
        const QColor c = color();
        if (shouldFill()) {
            for (int col = 0; col < w; ++col) {
                if (colLo_[size_t(col)] > colHi_[size_t(col)]) continue;
                double top = std::min<double>(zero, colLo_[size_t(col)]), bottom = std::max<double>(zero, colHi_[size_t(col)]);
                p.fillRect(QRectF(col, top, 1, bottom - top), c);
                if (shouldMirror()) p.fillRect(QRectF(col, 2 * zero - bottom, 1, bottom - top), c);
            }
        }
        const double pw = pad() ? 2.0 : 1.5;
        if (!sparse) {  // each column's span as a bar as wide as the pen
            for (int col = 0; col < w; ++col) {
                if (colLo_[size_t(col)] > colHi_[size_t(col)]) continue;
                const double lo = colLo_[size_t(col)], hi = colHi_[size_t(col)];
                p.fillRect(QRectF(col + 0.5 - pw / 2, lo - pw / 2, pw, hi - lo + pw), c);
                if (shouldMirror()) p.fillRect(QRectF(col + 0.5 - pw / 2, 2 * zero - hi - pw / 2, pw, hi - lo + pw), c);
            }
        }
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(c, pw, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const size_t strokes = lines_.size();
        if (shouldMirror())
            for (size_t i = 0; i < strokes; ++i)
                lines_.emplace_back(QPointF(lines_[i].x1(), 2 * zero - lines_[i].y1()), QPointF(lines_[i].x2(), 2 * zero - lines_[i].y2()));
        if (!lines_.empty()) p.drawLines(lines_.data(), int(lines_.size()));
    }
    if (labelText_.isEmpty()) return;
    QFont f("Nimbus Sans");
    f.setBold(true);
    f.setPixelSize(std::max(1, int(std::lround(labelFrame_.height() * 18.0 / 25.0))));
    QPainterPath text;
    const QFontMetricsF fm(f);
    const double tw = fm.horizontalAdvance(labelText_);
    text.addText(QPointF(labelFrame_.center().x() - tw / 2, labelFrame_.bottom() - fm.descent()), f, labelText_);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawPath(text);
}
