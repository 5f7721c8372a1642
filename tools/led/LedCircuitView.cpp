#include "tools/led/LedCircuitView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <cmath>

#include "core/keyboards/InvertImage.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Resources.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/PlainLines.h"

namespace {
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter;
constexpr const char* kSupply = "led_part_03_ipad";
constexpr const char* kConnector = "led_part_04_ipad";

// The pictures that follow the voltage letter and the resistor symbol.
struct Parts {
    QString led, source, resistor;
};
Parts parts() {
    auto& store = ohm::SettingsStore::standard();
    const bool v = ohm::Settings(store).get(ohm::Key::VoltageCharacterType) == "V";
    const bool us = ohm::Settings(store).get(ohm::Key::ResistorSymbolType) == "US";
    return {v ? "led_part_01_ipad" : "led_part_01_ipad-u", v ? "led_part_02_ipad" : "led_part_02_ipad-u",
            us ? "led_part_05_ipad-us" : "led_part_05_ipad"};
}
}  // namespace

void LedCircuitView::decodePicturesAhead() {
    const Parts p = parts();
    for (const QString& name : {p.led, p.source, p.resistor, QString::fromLatin1(kSupply), QString::fromLatin1(kConnector)})
        ohm::Resources::decodeAhead(name, {});
}

LedCircuitView::LedCircuitView(QWidget* parent) : QWidget(parent) {
    setObjectName("ledCircuit");
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

int LedCircuitView::count(const QString& picture) const {
    return int(std::count_if(elements_.begin(), elements_.end(), [&](const Element& e) { return e.picture == picture; }));
}

void LedCircuitView::clear() {
    elements_.clear();
    content_ = {};
    setFixedSize(0, 0);
    update();
}

void LedCircuitView::setPlan(const LedFormulas::Plan& plan, const Labels& labels, double s, bool exact) {
    const std::vector<Element> before = std::move(elements_);
    const bool darkBefore = dark_;
    elements_.clear();
    if (!plan.valid()) {
        clear();
        return;
    }
    s_ = s;
    const Parts pics = parts();
    const QString& ledPic = pics.led;
    const QString& resPic = pics.resistor;
    auto at = [s](double x, double y, double w, double h) { return QRectF(x * s, y * s, w * s, h * s); };
    auto add = [this](QString pic, QRectF f, QString text = {}) { elements_.push_back({std::move(pic), f, std::move(text)}); };
    const auto [k, S, r] = plan;

    add(kSupply, at(49, 29.5, 21, 7));
    add(pics.source, at(30, 10, 28, 22));
    auto string = [&](int row, int n, const QString& e, const QString& x) {
        add(resPic, at(68 + 80 * n, 24 + 70 * row, 64, 39));
        add({}, at(68 + 80 * n, 70 * row, 100, 30), e);
        add({}, at(138 + 80 * n, 20 + 70 * row, 300, 30), x);
    };
    auto leds = [&](int row, int n) {
        for (int j = 0; j < n; ++j) add(ledPic, QRectF((70 + 80 * j) * s, 70 * row * s + 1, 80 * s, 75 * s));
    };
    for (int i = 0; i < S; ++i) {
        leds(i, k);
        if (i == 0 && r >= 1) string(S, r, labels.eLast, labels.exactLast);
    }
    leds(S, r);
    const int connectors = S - 1 + (r >= 1 ? 1 : 0);
    for (int i = 0; i < connectors; ++i) add(kConnector, at(69, 32 + 70 * i, 5, 69));
    for (int i = 0; i < S; ++i) string(i, k, labels.eFull, labels.exactFull);

    // The last, shorter string lies below the full ones: its row counts too.
    const int rows = S + (r >= 1 ? 1 : 0);
    content_ = QSize(int(std::ceil((80 * k + (exact ? 420 : 160)) * s)), int(std::ceil((80 * rows + 20) * s)));
    dark_ = ohm::AppState::useDarkMode();
    const QSize sizeBefore = size();
    setFixedSize(content_);
    // The same circuit with other values repaints the labels that changed,
    // not the whole strip of pictures.
    if (size() != sizeBefore || dark_ != darkBefore || before.size() != elements_.size()) {
        update();
        return;
    }
    // A text may run past its frame: where it is drawn counts.
    const QFontMetricsF fm(labelFont());
    const auto drawn = [&fm](const Element& e) {
        QRectF r = e.frame;
        if (e.picture.isEmpty()) r |= fm.boundingRect(e.frame, kTextFlags, e.text);
        return QRegion(r.toAlignedRect().adjusted(-1, -1, 1, 1));
    };
    QRegion changed;
    for (size_t i = 0; i < before.size(); ++i) {
        const Element &a = before[i], &b = elements_[i];
        if (a.picture == b.picture && a.frame == b.frame && a.text == b.text) continue;
        changed |= drawn(a) | drawn(b);
    }
    if (!changed.isEmpty()) update(changed);
}

QFont LedCircuitView::labelFont() const {
    QFont f = font();
    f.setPixelSize(std::max(1, int(std::lround(20 * s_))));
    return f;
}

const QImage& LedCircuitView::image(const QString& name) {
    for (auto& [n, img] : images_)
        if (n == name) return img;
    QImage img = ohm::Resources::image(name);
    if (!img.isNull() && dark_) img = InvertImage::inverseColor(img);
    images_.emplace_back(name, img);
    return images_.back().second;
}

const QImage& LedCircuitView::imageFor(const QString& name, const QSize& pixels, qreal dpr) {
    for (const Scaled& s : scaled_)
        if (s.name == name && s.pixels == pixels && s.image.devicePixelRatio() == dpr) return s.image;
    const QImage& whole = image(name);
    QImage img = whole.isNull() || whole.size() == pixels ? whole
                                                          : whole.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    img.setDevicePixelRatio(dpr);
    scaled_.push_back({name, pixels, std::move(img)});
    return scaled_.back().image;
}

void LedCircuitView::paintEvent(QPaintEvent* event) {
    if (elements_.empty()) return;
    const QRect dirty = event->rect();
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setFont(labelFont());
    p.setPen(dark_ ? Qt::white : Qt::black);
    for (const Element& e : elements_) {
        if (!e.frame.intersects(dirty)) continue;
        if (e.picture.isEmpty()) {
            ohm::drawPlainText(p, e.frame, kTextFlags, e.text);
            continue;
        }
        const qreal dpr = devicePixelRatioF();
        const QSize pixels = (e.frame.size() * dpr).toSize();
        if (pixels.isEmpty()) continue;
        const QImage& img = imageFor(e.picture, pixels, dpr);
        if (!img.isNull()) p.drawImage(e.frame, img);
    }
}
