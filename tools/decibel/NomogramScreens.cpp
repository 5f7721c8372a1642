#include "tools/decibel/NomogramScreens.h"

#include <QBackingStore>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>

#include "core/values/ResultConvert.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/NumberText.h"
#include "platform/store/Settings.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "tools/decibel/formulas/DecibelFormulas.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/BuiltAhead.h"

using namespace DecibelFormulas;

namespace {

ScreenDecl dbmDecl() {
    ScreenDecl s;
    s.prefix = "C32S3";
    s.heading = {"Decibel Nomogram", "Dezibel Nomogramm"};
    // The five unit selectors come first, as the saved layout numbers them.
    s.results = {{Quantity::Power, {"Power", "Leistung"}},
                 {Quantity::Voltage, "U (50 Ω)"},
                 {Quantity::Voltage, "U (60 Ω)"},
                 {Quantity::Voltage, "U (75 Ω)"},
                 {Quantity::Voltage, "U (240 Ω)"},
                 {Quantity::None, "dBW", false, {}},
                 {Quantity::None, "dBm", false, {}},
                 {Quantity::None, "dBµV (50 Ω)", false, {}},
                 {Quantity::None, "dBµV (60 Ω)", false, {}},
                 {Quantity::None, "dBµV (75 Ω)", false, {}},
                 {Quantity::None, "dBµV (240 Ω)", false, {}}};
    return s;
}

ScreenDecl ratioDecl() {
    ScreenDecl s;
    s.prefix = "C32S4";
    s.heading = {"Decibel Voltage and Power Nomogram", "Dezibel Spannungs- und Leistungsnomogramm"};
    s.results = {{Quantity::None, {"Decibel", "Dezibel"}, false, {}},
                 {Quantity::None, {"Power Ratio", "Leistungsverhältnis"}, false, {}},
                 {Quantity::None, {"Voltage Ratio", "Spannungsverhältnis"}, false, {}}};
    return s;
}

}  // namespace

namespace {
bool phone() { return !ohm::DeviceProfile::current().isPad(); }

// The scale drawn at the size it is shown, so its texts keep their pixel size.
class ScaleView : public QWidget {
public:
    ScaleView(std::function<nomogram::Layout()> layout, QWidget* parent)
        : QWidget(parent), layout_(std::move(layout)) {
        setFixedHeight(int(nomogram::kHeight));
    }
    std::function<void()> onResize;

protected:
    // Painted whole on the same ground as the last whole paint, the scale
    // is the pixels that paint left: drawing its hundreds of ticks and texts
    // again cost most of the screen's showing again.
    void paintEvent(QPaintEvent*) override {
        const nomogram::Layout l = layout_();
        const QColor ink = ohm::AppState::useDarkMode() ? Qt::white : Qt::black;
        QPoint offset;
        QPaintDevice* device = redirected(&offset);
        const std::optional<ohm::ImageOps::WindowPixels> to = ohm::ImageOps::windowPixels(this, device, offset, sharedPainter());
        // The part of it in the window, all of it painted now.
        const QRect shown = to ? QRect(to->origin, size()) & to->picture->rect() : QRect();
        const bool whole = to && to->picture->devicePixelRatio() == 1.0 && !shown.isEmpty() &&
                           (QRegion(shown) - to->clip).isEmpty();
        if (!whole) {
            ready_[0] = ready_[1] = QImage();
            QPainter p(this);
            nomogram::draw(p, l, ink);
            return;
        }
        const QRect part = shown.translated(-to->origin);
        const auto sameGround = [&] {
            if (kept_->ground.format() != to->picture->format()) return false;
            const size_t bytes = size_t(shown.width()) * 4;
            for (int y = 0; y < shown.height(); ++y)
                if (std::memcmp(to->picture->constScanLine(shown.y() + y) + size_t(shown.x()) * 4, kept_->ground.constScanLine(y),
                                bytes) != 0)
                    return false;
            return true;
        };
        if (kept_ && kept_->kind == l.kind && kept_->width == l.width && kept_->margin == l.margin &&
            kept_->letter == l.letter && kept_->ink == ink && kept_->part == part && sameGround()) {
            ohm::ImageOps::copyOpaque(*to, part.topLeft(), kept_->drawn, kept_->drawn.rect());
            return;
        }
        // Into the pictures made ready for it where they fit.
        const auto copied = [&](QImage ready) {
            if (ready.size() != shown.size() || ready.format() != to->picture->format()) return to->picture->copy(shown);
            const size_t bytes = size_t(shown.width()) * 4;
            for (int y = 0; y < shown.height(); ++y)
                std::memcpy(ready.scanLine(y), to->picture->constScanLine(shown.y() + y) + size_t(shown.x()) * 4, bytes);
            return ready;
        };
        QImage ground = copied(std::exchange(ready_[0], QImage()));
        {
            QPainter p(this);
            nomogram::draw(p, l, ink);
        }
        setProperty("drawings", property("drawings").toInt() + 1);
        kept_ = Kept{l.kind, l.width, l.margin, l.letter, ink, part, std::move(ground), copied(std::exchange(ready_[1], QImage()))};
    }
    // Shown, laid out and hidden with its updates off, unpainted, as on a
    // screen built ahead of its showing. On a page of one colour the scale is
    // drawn now on that colour, as its first paint would keep it: that paint
    // copies it where it finds the ground so. Else the two pictures its
    // first paint keeps are made ready, their pages written, where that
    // paint's time went mostly to the system's first writes of them.
    void hideEvent(QHideEvent* e) override {
        QWidget::hideEvent(e);
        if (!ohm::hiddenAheadOfShowing(this) || kept_) return;
        QBackingStore* store = window()->backingStore();
        QPaintDevice* device = store ? store->paintDevice() : nullptr;
        if (!device || device->devType() != QInternal::Image) return;
        const QImage* picture = static_cast<const QImage*>(device);
        if (picture->depth() != 32 || picture->devicePixelRatio() != 1.0) return;
        const QPoint origin = mapTo(window(), QPoint());
        const QRect shown = QRect(origin, size()) & picture->rect();
        if (shown.isEmpty()) return;
        if (const std::optional<QColor> colour = ohm::PageKit::solidGround(this)) {
            const nomogram::Layout l = layout_();
            const QColor ink = ohm::AppState::useDarkMode() ? Qt::white : Qt::black;
            const QRect part = shown.translated(-origin);
            QImage ground(shown.size(), picture->format());
            ground.fill(*colour);
            QImage drawn = ground.copy();
            {
                QPainter p(&drawn);
                p.translate(-part.topLeft());
                nomogram::draw(p, l, ink);
            }
            setProperty("drawings", property("drawings").toInt() + 1);
            kept_ = Kept{l.kind, l.width, l.margin, l.letter, ink, part, std::move(ground), std::move(drawn)};
            return;
        }
        for (QImage& r : ready_) {
            r = QImage(shown.size(), picture->format());
            r.fill(0);
        }
    }
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (onResize) onResize();
    }

private:
    std::function<nomogram::Layout()> layout_;
    struct Kept {
        nomogram::Kind kind;
        double width, margin;
        QChar letter;
        QColor ink;
        QRect part;  // of the view
        QImage ground, drawn;
    };
    std::optional<Kept> kept_;
    QImage ready_[2];
};
}  // namespace

NomogramScreen::NomogramScreen(ScreenDecl decl, NomogramDecl nomogram, QWidget* parent)
    : CalculatorScreen(std::move(decl), parent), nomogram_(nomogram), level_(nomogram.defaultLevel) {}

nomogram::Layout NomogramScreen::scaleLayout() const {
    nomogram::Layout l;
    l.kind = nomogram_.kind;
    if (nomogram_.letterVariants && ohm::settings().get(ohm::Key::VoltageCharacterType) == "V") l.letter = 'V';
    // On a phone the scale keeps its own size under the reading line; on a
    // pad it takes the page's width, the least margin beside it.
    if (phone()) {
        l.margin = nomogram_.margin;
        l.width = 2 * nomogram_.margin + (nomogram_.max - nomogram_.min) * nomogram_.pointsPerStep;
    } else {
        l.width = scale_ ? scale_->width() : 0;
    }
    return l;
}

void NomogramScreen::viewDidLoad() {
    const char* lineColour = ohm::AppState::useDarkMode() ? "background: white;" : "background: black;";
    if (phone()) {
        // The scale at its own size between two pads of half the view less the
        // drawn margin, so the offset is the level's distance from the scale's start.
        scrollView_ = new QScrollArea(this);
        scrollView_->setObjectName("scrollView");
        scrollView_->setFixedHeight(340);
        scrollView_->setFrameShape(QFrame::NoFrame);
        scrollView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrollView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrollView_->setProperty("scrollsSideways", true);  // the scale is read under the line
        auto* content = new QWidget;
        auto* row = new QHBoxLayout(content);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        padLeft_ = new QWidget(content);
        padRight_ = new QWidget(content);
        scale_ = new ScaleView([this] { return scaleLayout(); }, content);
        scale_->setFixedWidth(int(std::ceil(scaleLayout().width)));
        row->addWidget(padLeft_);
        row->addWidget(scale_);
        row->addWidget(padRight_);
        scrollView_->setWidget(content);
        ohm::PageKit::stepByLines(scrollView_);
        readingLine_ = new QFrame(scrollView_);
        readingLine_->setObjectName("readingLine");
        readingLine_->setStyleSheet(lineColour);
        readingLine_->setAttribute(Qt::WA_TransparentForMouseEvents);
        scrollView_->installEventFilter(this);
        connect(scrollView_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int x) {
            if (!scrolling_) scrollViewDidScroll(x);
        });
    } else {
        slider_ = new ohm::Slider(this);
        slider_->setObjectName("slider1");
        slider_->setMinimumValue(nomogram_.min);
        slider_->setMaximumValue(nomogram_.max);
        connect(slider_, &ohm::Slider::valueChanged, this, [this](double v) { sliderValueChanged(v); });
        auto* view = new ScaleView([this] { return scaleLayout(); }, this);
        view->setObjectName("nomogramScale");
        view->onResize = [this] { drawMarkerLine(); };
        scale_ = view;
        // Room for the titles and a label every 20 dB (or a slanted one per step).
        const nomogram::Kind kind = nomogram_.kind;
        view->setMinimumWidth(int(2 * nomogram::titleMargin(kind) +
                                  nomogram::steps(kind) * (kind == nomogram::Kind::Levels ? 2.0 : 17.0)));
        marker_ = new QFrame(view);
        marker_->setObjectName("markerLine");
        marker_->setFixedSize(2, int(nomogram::kHeight));
        marker_->setStyleSheet(lineColour);
        marker_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    CalculatorScreen::viewDidLoad();
    // The slider right under the scale it moves over, its thumb's travel the
    // scale's length.
    if (slider_) {
        auto* row = new QHBoxLayout;
        const int thumb = slider_->track()->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, slider_->track());
        const int inset = std::max(0, int(std::lround(nomogram::titleMargin(nomogram_.kind))) - thumb / 2);
        row->setContentsMargins(inset, 0, inset, 0);
        row->addWidget(slider_);
        extraArea()->insertLayout(0, row);
        extraArea()->insertWidget(0, scale_);
    }
    if (scrollView_) extraArea()->insertWidget(0, scrollView_);
    loadScreenKeys();
    doCalculation();
    drawMarkerLine();
}

void NomogramScreen::loadScreenKeys() {
    // A damaged or missing level stays on the scale.
    const ohm::ScreenSettings own = keys();
    level_ = !own.has(ohm::SliderKey::SndVal, 1)
                 ? nomogram_.defaultLevel
                 : levelFromSlider(own.get(ohm::schema::SliderNumber{SL::SndVal}, 1), nomogram_.min, nomogram_.max,
                                   nomogram_.defaultLevel);
    if (slider_) {
        QSignalBlocker block(slider_);
        slider_->setValue(level_);
    }
    if (scrollView_) {
        scrolling_ = true;
        scrollView_->horizontalScrollBar()->setValue(
            int(std::lround(offsetForLevel(level_, nomogram_.pointsPerStep, nomogram_.min))));
        scrolling_ = false;
    }
    drawMarkerLine();
}

bool NomogramScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scrollView_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        const int pad = std::max(0, int(scrollView_->width() / 2 - nomogram_.margin));
        padLeft_->setFixedWidth(pad);
        padRight_->setFixedWidth(pad);
        readingLine_->setGeometry(scrollView_->width() / 2, 0, 1, scrollView_->height());
        readingLine_->raise();
        loadScreenKeys();  // the offset of the level, now that the scale has its room
    }
    return CalculatorScreen::eventFilter(watched, event);
}

void NomogramScreen::scrollViewDidScroll(int offset) {
    // The nearest step: an offset made from a level reads back as that level.
    level_ = levelFromOffset(offset, nomogram_.pointsPerStep, nomogram_.min, nomogram_.max, level_);
    keys().set(ohm::SliderKey::SndVal, 1, level_);
    doCalculation();
}

void NomogramScreen::exampleButtonPressed() {
    keys().set(ohm::SliderKey::SndVal, 1, nomogram_.defaultLevel);
    for (size_t t = 0; t < declaration().results.size(); ++t) keys().set(ohm::TemplateKey::US, int(t), 0);
    initCalc();
    loadScreenKeys();
    doCalculation();
}

void NomogramScreen::sliderValueChanged(double v) {
    level_ = levelFromSlider(v, nomogram_.min, nomogram_.max, level_);
    keys().set(ohm::SliderKey::SndVal, 1, level_);
    doCalculation();
    drawMarkerLine();
}

double NomogramScreen::markerFraction() const {
    const nomogram::Layout l = scaleLayout();
    return l.width > 0 ? nomogram::xOfStep(l, level_ - nomogram_.min) / l.width : 0;
}

void NomogramScreen::drawMarkerLine() {
    if (!marker_ || !scale_) return;
    marker_->move(int(std::lround(markerFraction() * scale_->width())) - marker_->width() / 2, 0);
    marker_->show();
}


// The fraction digits of the setting, as the fields with a unit beside them;
// a ratio below 0.1 keeps its digits with a power of ten.
void NomogramScreen::setNumber(int t, double v, bool ratio) {
    setResultText(t, QString::fromStdString(ResultConvert::numberText(v, false, 1e15, -1, ratio ? 2 : 0)));
}

Calc32ViewControllerSub3IPAD::Calc32ViewControllerSub3IPAD(QWidget* parent)
    : NomogramScreen(dbmDecl(), {kNomogramMinLevel, kNomogramMaxLevel, kNomogramDefaultLevel, kNomogramPointsPerDb,
                                 160, nomogram::Kind::Levels, false}, parent) {}

void Calc32ViewControllerSub3IPAD::doCalculation() {
    const NomogramRow r = nomogramRow(level());
    setResult(0, r.power);
    for (int i = 0; i < 4; ++i) {
        setResult(1 + i, r.volts[i]);
        setNumber(7 + i, r.dbuv[i]);
    }
    setNumber(5, r.dbw);
    setNumber(6, r.dbm);
}

Calc32ViewControllerSub4IPAD::Calc32ViewControllerSub4IPAD(QWidget* parent)
    : NomogramScreen(ratioDecl(), {kRatioMinStep, kRatioMaxStep, 0, kRatioPointsPerStep, 160, nomogram::Kind::Ratios,
                                   true}, parent) {}

void Calc32ViewControllerSub4IPAD::doCalculation() {
    const double db = ratioStepDb(level());
    setNumber(0, db);
    setNumber(1, powerRatioOfGain(db), true);
    setNumber(2, voltageRatioOfGain(db), true);
}

OHM_SCREEN(Calc32ViewControllerSub3IPAD, 32, 3);
OHM_SCREEN(Calc32ViewControllerSub4IPAD, 32, 4);
