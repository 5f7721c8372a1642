#include "audio/generator/extras/PhasePopover.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "audio/generator/GeneratorModel.h"
#include "audio/generator/extras/ExtrasStrings.h"
#include "audio/generator/extras/formulas/GeneratorExtrasFormulas.h"
#include "core/services/GradientLayers.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/Settings.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Slider.h"
#include "platform/ui/PageKit.h"

using ExtrasStrings::text;

namespace {
using ohm::PageKit::dark;
QString accent() { return dark() ? "rgb(71, 196, 255)" : "rgb(0, 122, 255)"; }
QString plain() { return dark() ? "white" : "black"; }
constexpr double kPi = 3.14159265358979323846;
constexpr int kPresets[5] = {-180, -90, 0, 90, 180};
const auto& kKeys = ohm::Key::PhaseSliderValues;
QString degreeText(int d) { return QString::number(d) + QChar(0x00B0); }
// Each channel's own colour, in its trace, its caption and the legend.
QColor channelColour(int side) {
    if (side == 0) return dark() ? QColor(71, 196, 255) : QColor(0, 122, 255);
    return dark() ? QColor(255, 159, 10) : QColor(230, 120, 0);
}
}  // namespace

// ---- preview trace ----------------------------------------------------------------

PVSineWaveView::PVSineWaveView(QWidget* parent)
    : QWidget(parent), frames_(new ohm::ScreenTimer(this, [this] { frame(); })) {
    setAttribute(Qt::WA_TranslucentBackground);
    colour = dark() ? QColor::fromRgbF(0.85f, 0.85f, 0.85f) : QColor(Qt::darkGray);
}

int PVSineWaveView::waveform() const { return int(std::lround(shown_[3])); }
bool PVSineWaveView::isAnimating() const { return frames_->isActive(); }

void PVSineWaveView::glide(int property, double to) {
    if (!std::isfinite(to)) to = 0;
    if (to == to_[property] && started_[property]) return;
    started_[property] = true;
    // Every property starts its glide again from what is shown now.
    for (int i = 0; i < 4; ++i) from_[i] = shown_[i];
    to_[property] = to;
    elapsedMs_ = 0;
    // Nobody sees a glide of a trace not on the screen.
    if (!isVisible()) return finishGlide();
    if (!frames_->isActive()) frames_->start(1.0 / 60.0, true);
}

void PVSineWaveView::finishGlide() {
    frames_->stop();
    for (int i = 0; i < 4; ++i) shown_[i] = to_[i];
    update();
}

void PVSineWaveView::hideEvent(QHideEvent* e) {
    if (frames_->isActive()) finishGlide();
    QWidget::hideEvent(e);
}

void PVSineWaveView::frame() {
    elapsedMs_ += frames_->intervalMs();
    const double t = std::min(1.0, double(elapsedMs_) / (glideSeconds * 1000.0));
    for (int i = 0; i < 4; ++i) shown_[i] = from_[i] + (to_[i] - from_[i]) * t;
    if (t >= 1.0) frames_->stop();
    update();
}

void PVSineWaveView::paintEvent(QPaintEvent*) {
    const auto& d = ohm::DeviceProfile::current();
    double a = shown_[0];
    // A short iPad in landscape has no room for the full swing.
    if (d.isPad() && d.landscape() && d.height < 800) a /= 2;
    const std::vector<float> y = PhaseRules::trace(double(float(a)), double(float(shown_[1])), double(float(shown_[2])),
                                                   waveform(), width(), double(d.width));
    if (y.empty()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(0, height() / 2.0);
    // A 2 px trace as four 1 px lines half a pixel apart: thin lines take
    // the painter's fast path, a wide pen its general stroker (most of the
    // glide's time, sixty frames a second).
    std::vector<QPointF> pts(y.size());
    QPen pen(colour, 1);
    pen.setCosmetic(true);
    p.setPen(pen);
    for (const QPointF off : {QPointF(-0.5, -0.5), QPointF(0.5, -0.5), QPointF(-0.5, 0.5), QPointF(0.5, 0.5)}) {
        for (size_t x = 0; x < y.size(); ++x) pts[x] = QPointF(double(x) + off.x(), double(y[x]) + off.y());
        p.drawPolyline(pts.data(), int(pts.size()));
    }
}

// ---- popover ------------------------------------------------------------------------

void WYPhaseButtonPopoverViewController::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    QPainter p(this);
    p.setPen(QPen(Qt::white, 2));
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

bool& WYPhaseButtonPopoverViewController::phasePopoverIsOpen() {
    static bool open = false;
    return open;
}

WYPhaseButtonPopoverViewController::WYPhaseButtonPopoverViewController(QSize popoverSize, QWidget* parent)
    : QWidget(parent) {
    setObjectName("phasePopover");
    setFixedSize(popoverSize);
    const double s = ohm::DeviceProfile::current().isPad() ? 1.5 : 1.0;
    RadialGradiantView layer;
    layer.setFrame(QRectF(QPointF(0, 0), QSizeF(popoverSize)));
    setPatternBackground(this, RadialGradiantView::imageFromLayer(layer));
    // Texts by palette and the frame painted: under a sheet of its own every
    // frame of the preview's glide repainted the background through it.
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor(plain()));
    setPalette(pal);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(10, 3, 10, 6);
    v->setSpacing(4);
    auto* title = new QPushButton(this);
    title->setObjectName("phaseTitleButton");
    title->setFlat(true);
    title->setMinimumHeight(int(20 * s));
    auto* tl = new QHBoxLayout(title);
    tl->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QLabel(text("phaseSettingText"), title);
    heading->setAlignment(Qt::AlignCenter);
    heading->setStyleSheet(QString("font-size: %1px;").arg(int(16 * s)));
    tl->addWidget(heading, 1);
    auto* x = new QLabel("X", title);
    x->setStyleSheet(QString("font-size: %1px;").arg(int(20 * s)));
    tl->addWidget(x);
    title->setMinimumHeight(std::max(int(20 * s), x->sizeHint().height()));
    connect(title, &QPushButton::clicked, this, [this] {
        if (exitPhaseButtonClicked) exitPhaseButtonClicked(this);
    });
    v->addWidget(title);

    const QString bold = QString("font-weight: bold; font-size: %1px;").arg(int(12 * s));
    // The captions and read-outs as wide as the widest of them needs ("Rechts", "-180.0°").
    QFont boldFont = font();
    boldFont.setBold(true);
    boldFont.setPixelSize(int(12 * s));
    const QFontMetrics boldMetrics(boldFont);
    int labelW = int(42 * s);
    for (const QString& t : {text("leftText"), text("rightText"), QString::fromUtf8("-180.0°")})
        labelW = std::max(labelW, boldMetrics.horizontalAdvance(t) + 4);
    for (int side = 0; side < 2; ++side) {
        auto* row = new QHBoxLayout;
        auto* caption = new QLabel(text(side == 0 ? "leftText" : "rightText"), this);
        caption->setFixedWidth(labelW);
        caption->setStyleSheet(bold + QString(" color: %1;").arg(channelColour(side).name()));
        auto* sl = new ohm::Slider(this);
        sl->setObjectName(side == 0 ? "leftPhaseSlider" : "rightPhaseSlider");
        sl->setMinimumValue(double(float(-kPi)));
        sl->setMaximumValue(double(float(kPi)));
        const double stored = PhaseRules::usable(ohm::settings().get(kKeys[side]));
        sl->setValue(stored);
        auto* out = new QLabel(QString::fromStdString(PhaseRules::degreeText(stored)), this);
        out->setObjectName(side == 0 ? "phaseSettingLeft" : "phaseSettingRight");
        out->setFixedWidth(labelW);
        out->setStyleSheet(bold);
        sliders_[side] = sl;
        readOuts_[side] = out;
        row->addWidget(caption);
        row->addWidget(sl, 1);
        row->addWidget(out);
        v->addLayout(row);
        connect(sl, &ohm::Slider::valueChanged, this, [this, side](double r) { sliderValueChanged(side, r); });

        auto* presets = new QHBoxLayout;
        // In line with the slider where there is room; a narrow phone takes the margins first.
        presets->addSpacerItem(new QSpacerItem(labelW, 0, QSizePolicy::Preferred, QSizePolicy::Minimum));
        for (int i = 0; i < 5; ++i) {
            auto* b = new QPushButton(degreeText(kPresets[i]), this);
            b->setObjectName(QString("phasePreset%1_%2").arg(side).arg(kPresets[i]));
            b->setFlat(true);
            // As wide as "-180°" needs in its bold type: cut at the edges before.
            QFont f = b->font();
            f.setBold(true);
            f.setPixelSize(int(12 * s));
            const QFontMetrics fm(f);
            b->setFixedSize(std::max(48, fm.horizontalAdvance(degreeText(-180)) + 8), std::max(20, fm.height() + 1));
            b->setStyleSheet(QString("QPushButton { color: %1; border: none; %2 }").arg(accent(), bold));
            presets_[side][i] = b;
            if (i) presets->addStretch(1);
            presets->addWidget(b);
            const int deg = kPresets[i];
            connect(b, &QPushButton::clicked, this, [this, side, deg] { buttonSetPhase(side, deg); });
        }
        presets->addSpacerItem(new QSpacerItem(labelW, 0, QSizePolicy::Preferred, QSizePolicy::Minimum));
        v->addLayout(presets);

        auto* st = new ohm::SegmentedControl({"-", "+"}, this);
        st->setObjectName(side == 0 ? "leftPhaseStepper" : "rightPhaseStepper");
        st->setMomentary(true);
        st->setFixedHeight(20);
        steppers_[side] = st;
        auto* sr = new QHBoxLayout;
        sr->addSpacing(labelW + 50);
        sr->addWidget(st, 1);
        sr->addSpacing(labelW + 50);
        v->addLayout(sr);
        connect(st, &ohm::SegmentedControl::valueChanged, this,
                [this, side](int i) { phaseTuneSegmentControlAction(side, i == 1); });
    }

    // Both traces in one place, the left one below the right one.
    auto* host = new QWidget(this);
    host->setFixedHeight(84);
    auto* g = new QGridLayout(host);
    g->setContentsMargins(0, 0, 0, 0);
    for (int side = 0; side < 2; ++side) {
        previews_[side] = new PVSineWaveView(host);
        previews_[side]->setObjectName(side == 0 ? "sineWaveLayerView1" : "sineWaveLayerView2");
        g->addWidget(previews_[side], 0, 0);
    }
    previews_[1]->raise();
    for (int side = 0; side < 2; ++side) previews_[side]->colour = channelColour(side);
    v->addWidget(host, 1);
    // Which trace is which.
    auto* legend = new QHBoxLayout;
    legend->addStretch(1);
    for (int side = 0; side < 2; ++side) {
        auto* l = new QLabel(QString::fromUtf8("━━ ") + text(side == 0 ? "leftText" : "rightText"), this);
        l->setObjectName(side == 0 ? "phaseLegendLeft" : "phaseLegendRight");
        l->setStyleSheet(bold + QString(" color: %1;").arg(channelColour(side).name()));
        legend->addWidget(l);
        legend->addSpacing(16);
    }
    legend->addStretch(1);
    v->addLayout(legend);

    reset_ = new QPushButton("Reset", this);
    reset_->setObjectName("phaseResetButton");
    reset_->setFixedSize(int(100 * s), int(20 * s));
    reset_->setStyleSheet(QString("QPushButton { color: %1; background: transparent; border: 1px solid gray;"
                                  " border-radius: 5px; %2 }").arg(accent(), bold));
    connect(reset_, &QPushButton::clicked, this, [this] { resetButtonPressed(); });
    v->addWidget(reset_, 0, Qt::AlignHCenter);
    updateWaveformDrawing();
}

QPushButton* WYPhaseButtonPopoverViewController::presetButton(int side, int degrees) const {
    for (int i = 0; i < 5; ++i)
        if (kPresets[i] == degrees) return presets_[side][i];
    return nullptr;
}

void WYPhaseButtonPopoverViewController::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    phasePopoverIsOpen() = true;
    // The opening phases reach the screen before any touch.
    if (!reported_) {
        reported_ = true;
        sendSelector(0);
        sendSelector(1);
    }
}

void WYPhaseButtonPopoverViewController::sendSelector(int side) {
    const auto& cb = side == 0 ? sliderLeftPhaseChanged : sliderRightPhaseChanged;
    if (!cb) return;
    (side == 0 ? leftPhaseValue : rightPhaseValue) = sliders_[side]->value();
    cb(this);
}

void WYPhaseButtonPopoverViewController::setSide(int side, double radians, const QString& out) {
    sliders_[side]->blockSignals(true);
    sliders_[side]->setValue(radians);
    sliders_[side]->blockSignals(false);
    readOuts_[side]->setText(out);
    ohm::settings().set(kKeys[side], sliders_[side]->value());
    sendSelector(side);
    updateWaveformDrawing();
}

void WYPhaseButtonPopoverViewController::sliderValueChanged(int side, double r) {
    setSide(side, r, QString::fromStdString(PhaseRules::degreeText(r)));
}

void WYPhaseButtonPopoverViewController::buttonSetPhase(int side, int degrees) {
    // Held in single precision, as the slider keeps it.
    setSide(side, double(float(degrees * kPi / 180.0)), degreeText(degrees));
}

void WYPhaseButtonPopoverViewController::phaseTuneSegmentControlAction(int side, bool plus) {
    QString shown = readOuts_[side]->text();
    shown.chop(1);
    const double r = PhaseRules::stepped(shown.toInt(), sliders_[side]->value(), plus);
    setSide(side, r, degreeText(int(std::lround(r * 180.0 / kPi))));
}

void WYPhaseButtonPopoverViewController::resetButtonPressed() {
    for (int side = 0; side < 2; ++side) {
        ohm::settings().set(kKeys[side], 0.0);
        sliders_[side]->blockSignals(true);
        sliders_[side]->setValue(ohm::settings().get(kKeys[side]));
        sliders_[side]->blockSignals(false);
        readOuts_[side]->setText(degreeText(0));
    }
    sendSelector(0);
    sendSelector(1);
    updateWaveformDrawing();
}

void WYPhaseButtonPopoverViewController::updateWaveformDrawing() {
    const bool dual = Generator::state().page == 3;
    const int64_t single = ohm::settings().get(ohm::Key::QovAppSelectedWaveformIndex);
    const int64_t w[2] = {dual ? ohm::settings().get(ohm::Key::DFSelectedLeftWaveform) : single,
                          dual ? ohm::settings().get(ohm::Key::DFSelectedRightWaveform) : single};
    const double a = ohm::DeviceProfile::current().isPad() ? 40 : 25;
    for (int side = 0; side < 2; ++side) {
        PVSineWaveView* p = previews_[side];
        p->setFrequency(400);
        p->setWaveform(int(std::clamp<int64_t>(w[side], -1, 5)));
        p->setPhase(PhaseRules::usable(ohm::settings().get(kKeys[side])));
        p->setAmplitude(a);
        p->update();
    }
}
