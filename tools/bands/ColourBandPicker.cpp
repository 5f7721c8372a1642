#include "tools/bands/ColourBandPicker.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadialGradient>
#include <QStyledItemDelegate>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

#include "core/keyboards/CustomView.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/Resources.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Switch.h"
#include "platform/ui/WheelPicker.h"
#include "tools/bands/BandArt.h"

namespace {

constexpr int kRowHeight = 30;
constexpr int kReportDelayMs = 250;  // an animated wheel reports once it has turned
constexpr int kNameFadeMs = 500;

bool pad() { return ohm::DeviceProfile::current().isPad(); }

double screenWidth() {
    const float w = ohm::AppState::screenMetrics().width;
    return w > 0 ? w : ohm::DeviceProfile::current().width;
}

// Wheels (1) or chart, the colour names shown, and the first-open mark.
constexpr ohm::schema::ScreenInt kMode{{"PickerMode"}};
constexpr ohm::schema::ScreenBool kNames{{"TextSwitchMode"}};
constexpr ohm::schema::ScreenText kFirstTime{{"Picker_FirstTime", ""}};

// Where the pieces go; four- and five-band pickers differ in the chart's
// columns and scale and in the wheels' height.
struct Geometry {
    bool fiveBands;
    double w, h;      // the panel
    double s, X, Y;   // chart scale and margins

    explicit Geometry(size_t bandCount) : fiveBands(bandCount == 5) {
        const double W = screenWidth();
        if (pad()) {
            w = fiveBands ? 600 : 560;
            h = 500;
        } else {
            w = W >= 414 ? W - 36 : W >= 375 ? W - 27.5 : W - 15;
            h = W >= 414 ? 326 : W >= 375 ? 306 : 296;
        }
        if (fiveBands) {
            X = 22;
            if (pad()) s = 0.95, Y = 40;
            else if (W >= 414) s = 0.62, Y = 25;
            else if (W >= 375) s = 0.56, Y = 30;
            else s = 0.49, Y = 40;
        } else if (pad()) {
            s = 1.0, X = 22, Y = 30;
        } else if (W >= 375) {
            s = W >= 414 ? 0.65 : 0.60, X = 30, Y = 20;
        } else {
            s = 0.54, X = 22, Y = 30;
        }
    }
    double titleY() const { return pad() ? 80 : 46; }
    double wheelsY() const { return pad() ? 120 : 66; }
    double wheelsHeight() const {
        if (pad()) return fiveBands ? 280 : 300;
        return screenWidth() >= 414 ? 220 : 200;
    }
    QRect pickButton() const {
        if (pad()) return QRect(10, 440, int(w - 20), 40);
        const double W = screenWidth();
        const int f = W >= 414 ? 20 : W >= 375 ? 5 : 0;
        return QRect(10, 266 + f, int(w - 20), 26);
    }
    QRectF instruction() const {
        if (pad()) return QRectF(10, h - (fiveBands ? 40 : 42), w - 20, 40);
        if (screenWidth() < 375) return QRectF(10, h - 37, w - 20, 30);
        return QRectF(10, h - (fiveBands ? 37 : 39), w - 20, 40);
    }
};

// The popup's panel: a radial gradient, white border, rounded corners.
class Panel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double radius = 20 * (pad() ? 1.0 : 0.54);
        const double border = pad() ? 2 : 1;
        const QRectF r = QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
        QRadialGradient g(r.center(), std::min(r.width(), r.height()));
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, QColor::fromRgbF(0.3, 0.3, 0.35));
        p.setBrush(g);
        p.setPen(QPen(Qt::white, border));
        p.drawRoundedRect(r, radius, radius);
    }
};

// A cell of the colour chart: its band colour (or picture), a dark-grey
// border and the title in white on dark colours.
class ChartCell : public QAbstractButton {
public:
    ChartCell(int colour, double radius, QWidget* parent) : QAbstractButton(parent), colour_(colour), radius_(radius) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath path;
        path.addRoundedRect(r, radius_, radius_);
        p.fillPath(path, colour_ < 0 ? QColor(Qt::black) : BandArt::pickerColour(colour_));
        if (const auto pic = BandArt::pictureOf(colour_); pic != BandArt::Picture::None) {
            p.setClipPath(path);
            p.drawImage(r, BandArt::picture(pic, size()));
            p.setClipping(false);
        }
        if (isDown()) p.fillPath(path, QColor(255, 255, 255, 90));
        p.setPen(QPen(Qt::darkGray, 1));
        p.drawPath(path);
        p.setPen(colour_ < 0 ? QColor(Qt::white) : BandArt::textColourOn(colour_));
        p.setFont(font());
        p.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    int colour_;  // -1: a header cell
    double radius_;
};

// Wheel rows: the band colour with the row picture over it, the colour
// name, and a frame around the selected row.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QBrush>());
        p->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
        p->setFont(index.data(Qt::FontRole).value<QFont>());
        p->drawText(option.rect.adjusted(1, 5, -9, -5), Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
        if (option.state & QStyle::State_Selected) {
            const int b = pad() ? 3 : 2;
            p->setPen(QPen(Qt::darkGray, b));
            p->setBrush(Qt::NoBrush);
            p->drawRoundedRect(QRectF(option.rect).adjusted(b / 2.0, b / 2.0, -b / 2.0, -b / 2.0), 5, 5);
        }
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {40, kRowHeight}; }
};

// The row picture "calc24_sub01_pic08" lies over the colour and lets it show.
QBrush rowBrush(int colour, QSize size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(BandArt::pickerColour(colour));
    QPainter p(&img);
    if (const auto pic = BandArt::pictureOf(colour); pic != BandArt::Picture::None)
        p.drawImage(0, 0, BandArt::picture(pic, size));
    const QImage shade = ohm::Resources::image(QStringLiteral("calc24_sub01_pic08"));
    if (!shade.isNull()) {
        p.drawImage(QRect(QPoint(0, 0), size), shade);
    } else {
        QLinearGradient g(0, 0, 0, size.height());
        g.setColorAt(0, QColor(255, 255, 255, 60));
        g.setColorAt(0.5, QColor(255, 255, 255, 0));
        g.setColorAt(1, QColor(0, 0, 0, 50));
        p.fillRect(img.rect(), g);
    }
    return QBrush(img);
}

QLabel* makeLabel(QWidget* parent, const QRectF& r, const QString& text, const QFont& font,
                  Qt::Alignment align = Qt::AlignCenter) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(r.toRect());
    l->setFont(font);
    l->setAlignment(align);
    l->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

}  // namespace

ColourBandPicker::ColourBandPicker(const char* prefix, const ohm::schema::CodeRings& rings, std::vector<Band> bands,
                                   const char* componentEnglish, const char* componentGerman, QWidget* parent)
    : ohm::ViewController(parent), prefix_(prefix), rings_(rings), bands_(std::move(bands)),
      componentEnglish_(componentEnglish), componentGerman_(componentGerman) {}

ohm::ScreenSettings ColourBandPicker::keys() const { return ohm::ScreenSettings(prefix_); }

QString ColourBandPicker::getColorNameForRow(int colourIndex) {
    QString name = QString::fromStdString(ColourBands::colourName(colourIndex, Lang::isGerman()));
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return name;
}

void ColourBandPicker::watchDelegate(QObject* delegateObject) {
    watched_ = delegateObject != nullptr;
    watchedDelegate_ = delegateObject;
}

int ColourBandPicker::mode() const { return int(keys().get(kMode)); }

void ColourBandPicker::viewDidLoad() {
    // a new user starts on the wheels, with the colour names shown
    if (!keys().has(kFirstTime)) {
        keys().set(kFirstTime, "NO");
        keys().set(kNames, true);
        keys().set(kMode, 1);
        ohm::SettingsStore::standard().synchronize();
    }
    const Geometry g(bands_.size());
    resize(int(g.w), int(g.h));
    setPreferredContentSize(size());
    panel_ = new Panel(this);
    panel_->setGeometry(0, 0, int(g.w), int(g.h));

    segments_ = new ohm::SegmentedControl(
        {QStringLiteral("Picker"), Lang::text("Manual Configurator", "Manuelle Konfiguration")}, this);
    segments_->setGeometry(pad() ? QRect(10, 20, int(g.w - 20), 30) : QRect(10, 6, int(g.w - 20), 24));
    segments_->setSelectedSegmentIndex(mode());
    CustomControls::setSegmentControlLook(segments_, false, ohm::AppState::useDarkMode(), 14);
    connect(segments_, &ohm::SegmentedControl::valueChanged, this,
            [this](int i) { segmentedControlValueDidChange(i); });

    // the close control of the popup's layout
    auto* close = new QPushButton(QStringLiteral("X"), this);
    close->setFlat(true);
    close->setFont(BandArt::font(pad() ? 18 : 14));
    close->setStyleSheet(QStringLiteral("color: black; background: transparent; border: none;"));
    close->setGeometry(int(g.w) - (pad() ? 30 : 22), 0, pad() ? 26 : 20, pad() ? 20 : 14);
    connect(close, &QPushButton::clicked, this, [this] { closePopup(); });
    closeButton_ = close;
    // built after the root may already be on display
    for (QWidget* w : {panel_, static_cast<QWidget*>(segments_), static_cast<QWidget*>(close)}) w->show();
}

void ColourBandPicker::viewWillAppear(bool) { drawViewAnimated(true); }

void ColourBandPicker::viewWillDisappear(bool) {
    // Only a choice is passed on: closing an untouched picker changes nothing.
    if (chosen_ && delegateReachable()) reportDismissed(reading_);
}

void ColourBandPicker::paintEvent(QPaintEvent*) {}

void ColourBandPicker::segmentedControlValueDidChange(int index) {
    keys().set(kMode, index);
    drawViewAnimated(true);
}

void ColourBandPicker::flipTextSwitch(bool on) {
    keys().set(kNames, on);
    doTextAnimationForState(on);
}

void ColourBandPicker::doTextAnimationForState(bool) { drawViewAnimated(true); }

void ColourBandPicker::drawViewAnimated(bool animated) {
    loadViewIfNeeded();
    // the switch that asked for this redraw lives in the old view: let it return first
    if (modeView_) {
        modeView_->hide();
        modeView_->deleteLater();
    }
    picker_ = nullptr;
    const Geometry g(bands_.size());
    modeView_ = new QWidget(this);
    modeView_->setGeometry(0, 0, int(g.w), int(g.h));
    segments_->raise();
    closeButton_->raise();
    message_.clear();
    if (mode() == 0) drawChart();
    else drawWheels(animated);
    modeView_->show();
}

QString ColourBandPicker::chartTitle(int band, int colour) const {
    const Band& b = bands_[band];
    if (std::find(b.colours.begin(), b.colours.end(), colour) == b.colours.end()) return {};
    switch (b.kind) {
    case BandKind::Digit: return QString::number(colour);
    case BandKind::Multiplier:
        if (colour == ColourBands::kSilver) return QStringLiteral("0.01");
        if (colour == ColourBands::kGold) return QStringLiteral("0.1");
        return QString::asprintf("x %.f", std::pow(10.0, colour));
    case BandKind::Tolerance: {
        static const char* const names[] = {"± 20%",  "± 1%",    "± 2%",  "", "", "± 0.5%",
                                            "± 0.25%", "± 0.10%", "± 0.05%", "", "± 10%", "± 5%"};
        return QString::fromUtf8(names[colour]);
    }
    case BandKind::Voltage: {
        static const char* const names[] = {"", "100V", "250V", "", "400V", "", "630V"};
        return colour <= 6 ? QString::fromUtf8(names[colour]) : QString();
    }
    }
    return {};
}

void ColourBandPicker::drawChart() {
    const Geometry g(bands_.size());
    const double s = g.s;
    const double unit = g.fiveBands ? 90 : 100;
    const QFont cellFont = BandArt::font(16 * s);
    double x = g.X;
    for (int k = 0; k <= int(bands_.size()); ++k) {
        const bool multiplier = k > 0 && bands_[k - 1].kind == BandKind::Multiplier;
        const double width = multiplier ? 120 : unit;
        auto* head = new ChartCell(-1, 4 * s, modeView_);
        head->setText(k == 0 ? Lang::text("Color", "Farbe")
                             : Lang::text(bands_[k - 1].english, bands_[k - 1].german));
        head->setFont(cellFont);
        head->setEnabled(false);
        head->setGeometry(QRectF(s * x, 30 * s + g.Y, s * width, 30 * s).toRect());
        for (int j = 0; j < 12; ++j) {
            auto* cell = new ChartCell(j, 4 * s, modeView_);
            const int tag = j - 12 + 12 * k;
            cell->setProperty("tag", tag);
            cell->setObjectName(QStringLiteral("cell%1").arg(tag));
            cell->setFont(cellFont);
            cell->setText(k == 0 ? getColorNameForRow(j) : chartTitle(k - 1, j));
            cell->setEnabled(k > 0 && !cell->text().isEmpty());
            cell->setGeometry(QRectF(s * x, 30 * s * j + 60 * s + g.Y, s * width, 30 * s).toRect());
            connect(cell, &QAbstractButton::clicked, this, [this, tag] { doCalculation(tag); });
        }
        x += width;
    }
    if (!bandsOf(reading_)) message_ = Lang::text("This value cannot be shown as color bands.",
                                                   "Dieser Wert kann nicht als Farbringe dargestellt werden.");
    const QString instruction =
        Lang::text(QStringLiteral("Tap on the respective band, multiplier or tolerance directly. The %1 will get "
                                  "updated accordingly.")
                       .arg(QString::fromUtf8(componentEnglish_)),
                   QStringLiteral("Drücke direkt auf das jeweilige Band, den Multiplikator oder die Toleranz. %1 "
                                  "wird anschließend aktualisiert.")
                       .arg(QString::fromUtf8(componentGerman_)));
    auto* label = makeLabel(modeView_, g.instruction(), message_.isEmpty() ? instruction : message_,
                            BandArt::font(pad() ? 14 : 12));
    label->setWordWrap(true);
}

void ColourBandPicker::drawWheels(bool animated) {
    const Geometry g(bands_.size());
    const double s = g.s;
    const int n = int(bands_.size());
    const double c = (g.w - 20) / n;
    const double T = g.titleY();
    chosen_ = false;  // the wheels go back to the opening bands

    QFont titleFont = BandArt::font(20 * s);
    titleFont.setUnderline(true);
    for (int i = 0; i < n; ++i)
        makeLabel(modeView_, QRectF(10 + c * i, T, c, 30), Lang::text(bands_[i].english, bands_[i].german), titleFont);

    const double labelY = pad() ? T - 26 : T - 17;
    valueLabel_ = makeLabel(modeView_, QRectF(10, labelY, g.w - 20, 28), {}, BandArt::font(pad() ? 24 : 16, true));
    valueLabel_->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    valueLabel_->setWordWrap(true);

    // the text switch, scaled about its centre, with "Text" beside it
    const double k = pad() ? 0.75 : 0.65;
    const QRectF full(pad() ? g.w - 52 - 8 : g.w - 52, labelY, 50, 30);
    const QRectF scaled(full.center().x() - 25 * k, full.center().y() - 15 * k, 50 * k, 30 * k);
    textSwitch_ = new ohm::Switch(modeView_);
    textSwitch_->setGeometry(scaled.toRect());
    textSwitch_->setOn(keys().get(kNames));
    CustomControls::setSwitchLookAfteriOS12(textSwitch_, ohm::AppState::useDarkMode());
    connect(textSwitch_.data(), &ohm::Switch::valueChanged, this, [this](bool on) { flipTextSwitch(on); });
    makeLabel(modeView_, scaled.translated(pad() ? -53 : -38, 0), QStringLiteral("Text"),
              BandArt::font(pad() ? 16 : 12), Qt::AlignRight | Qt::AlignVCenter);

    picker_ = new ohm::WheelPicker(modeView_);
    picker_->setGeometry(QRectF(10, g.wheelsY(), g.w - 20, g.wheelsHeight()).toRect());
    QList<QStringList> rows;
    for (const Band& b : bands_) {
        QStringList names;
        for (int colour : b.colours) names << getColorNameForRow(colour).toLower();
        rows << names;
    }
    picker_->setWheels(rows);
    // rows a quarter of the wheels wide on every picker, as the original's row views
    const QSize rowSize(int((g.w - 20) / 4), kRowHeight);
    const QFont nameFont = BandArt::font(pad() ? 18 : 12);
    for (int w = 0; w < n; ++w) {
        QListWidget* list = picker_->wheel(w);
        list->setItemDelegate(new RowDelegate(list));
        list->setFrameShape(QFrame::NoFrame);
        list->setStyleSheet(QStringLiteral("QListWidget { background: transparent; }"));
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setFocusPolicy(Qt::NoFocus);
        for (int r = 0; r < list->count(); ++r) {
            QListWidgetItem* item = list->item(r);
            const int colour = bands_[w].colours[r];
            item->setBackground(rowBrush(colour, rowSize));
            item->setFont(nameFont);
            item->setSizeHint(QSize(rowSize.width(), kRowHeight));
        }
    }
    applyNameAlpha(0);
    if (keys().get(kNames)) {
        auto* fade = new QVariantAnimation(picker_);
        fade->setStartValue(0.0);
        fade->setEndValue(1.0);
        fade->setDuration(kNameFadeMs);
        fade->setEasingCurve(QEasingCurve::OutCubic);
        connect(fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { applyNameAlpha(v.toDouble()); });
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    }
    connect(picker_.data(), &ohm::WheelPicker::didSelectRow, this, [this](int, int) { wheelSelectionChanged(true); });

    auto* pick = new QPushButton(Lang::text("pick and close", "auswählen und schließen"), modeView_);
    pick->setGeometry(g.pickButton());
    pick->setFont(BandArt::font(pad() ? 14 : (screenWidth() < 375 ? 12 : 14), true));
    pick->setStyleSheet(QStringLiteral("QPushButton { color: rgb(0,122,255); background: transparent; border: %1px "
                                       "solid darkgray; border-radius: 5px; } QPushButton:pressed { background: "
                                       "rgba(255,255,255,90); }")
                            .arg(pad() ? 2 : 1));
    connect(pick, &QPushButton::clicked, this, [this] { returnFromPicker(); });
    pickButton_ = pick;

    const Preselection pre = preselectFromRingKeys();
    for (int w = 0; w < n; ++w)
        if (pre.rows[w] >= 0) picker_->selectRow(pre.rows[w], w, animated, false);
    message_ = pre.message;
    if (!message_.isEmpty()) {
        valueLabel_->setText(message_);  // nothing is reported: the wheels do not show the value
        valueLabel_->setFont(BandArt::font(pad() ? 16 : 12, true));
    } else if (animated) {
        // reported once the wheels have turned; the timer goes with this wheel set
        ohm::ScreenTimer::once(picker_, kReportDelayMs / 1000.0, [this, wheels = picker_.data()] {
            if (picker_ == wheels) wheelSelectionChanged(false);
        });
    } else {
        wheelSelectionChanged(false);
    }
}

void ColourBandPicker::applyNameAlpha(double alpha) {
    if (!picker_) return;
    for (int w = 0; w < picker_->numberOfWheels(); ++w) {
        QListWidget* list = picker_->wheel(w);
        for (int r = 0; r < list->count(); ++r) {
            QColor c = BandArt::textColourOn(bands_[w].colours[r]);
            c.setAlphaF(alpha);
            list->item(r)->setForeground(c);
        }
    }
}

std::vector<int> ColourBandPicker::startBands() const {
    std::vector<int> b;
    for (const Band& band : bands_) b.push_back(band.colours.front());
    return b;
}

ColourBandPicker::Preselection ColourBandPicker::preselectFromRingKeys() const {
    Preselection pre;
    const int n = int(bands_.size());
    pre.rows.assign(n, -1);
    const auto s = ohm::settings();
    const auto rowOf = [this](int band, int colour) {
        const auto& c = bands_[band].colours;
        const auto it = std::find(c.begin(), c.end(), colour);
        return it == c.end() ? -1 : int(it - c.begin());
    };

    // digits and multiplier
    int digitCount = 0;
    while (digitCount < n && bands_[digitCount].kind == BandKind::Digit) ++digitCount;
    bool shown = true;
    std::vector<int> digits;
    for (int i = 0; i <= digitCount && shown; ++i) shown = s.has(rings_.band, i + 1);
    int exponent = 0;
    if (shown) {
        for (int i = 0; i < digitCount; ++i) digits.push_back(int(s.get(rings_.band, i + 1)) - 1);
        exponent = int(s.get(rings_.band, digitCount + 1)) - 1;
        shown = std::all_of(digits.begin(), digits.end(), [](int d) { return d >= 0 && d <= 9; });
    }
    if (shown) {
        // a leading black cannot be set on the first wheel: the same value one
        // multiplier step lower can (05 × 0.1 is 50 × 0.01)
        for (int i = 1; i < digitCount && digits[0] == 0; ++i) {
            digits.erase(digits.begin());
            digits.push_back(0);
            --exponent;
        }
        const int multiplier = exponent >= 0  ? exponent
                               : exponent == -1 ? ColourBands::kGold
                               : exponent == -2 ? ColourBands::kSilver
                                                : -1;
        std::vector<int> rows;
        for (int i = 0; i < digitCount; ++i) rows.push_back(rowOf(i, digits[i]));
        rows.push_back(rowOf(digitCount, multiplier));
        shown = std::none_of(rows.begin(), rows.end(), [](int r) { return r < 0; });
        if (shown) std::copy(rows.begin(), rows.end(), pre.rows.begin());
    }
    if (!shown)
        pre.message = Lang::text("This value cannot be shown as color bands.",
                                 "Dieser Wert kann nicht als Farbringe dargestellt werden.");

    // tolerance and voltage: the row whose band reads back as the stored number
    for (int i = digitCount + 1; i < n; ++i) {
        const bool tolerance = bands_[i].kind == BandKind::Tolerance;
        if (s.has(rings_.mark(), i + 1)) {
            const double stored = s.get(rings_.mark(), i + 1);
            std::vector<int> probe = startBands();
            for (size_t r = 0; r < bands_[i].colours.size() && pre.rows[i] < 0; ++r) {
                probe[i] = bands_[i].colours[r];
                const Reading got = read(probe);
                if ((tolerance ? got.tolerance : got.voltage) == stored) pre.rows[i] = int(r);
            }
        }
        if (pre.rows[i] < 0 && pre.message.isEmpty())
            pre.message = tolerance ? Lang::text("This tolerance cannot be shown as a color band.",
                                                 "Diese Toleranz kann nicht als Farbring dargestellt werden.")
                                    : Lang::text("This voltage cannot be shown as a color band.",
                                                 "Diese Spannung kann nicht als Farbring dargestellt werden.");
    }
    return pre;
}

void ColourBandPicker::wheelSelectionChanged(bool byUser) {
    if (!picker_) return;
    std::vector<int> b;
    for (int w = 0; w < int(bands_.size()); ++w) {
        const auto& colours = bands_[w].colours;
        const int row = std::clamp(picker_->selectedRow(w), 0, int(colours.size()) - 1);
        b.push_back(colours[row]);
    }
    reading_ = read(b);
    if (byUser) chosen_ = true;
    message_.clear();
    valueLabel_->setFont(BandArt::font(pad() ? 24 : 16, true));
    valueLabel_->setText(labelFor(reading_));
}

QString ColourBandPicker::labelFor(const Reading&) const { return {}; }

void ColourBandPicker::doCalculation(int tag) {
    if (tag < 0) return;
    const int band = tag / 12;
    const int colour = tag % 12;
    if (band >= int(bands_.size()) || chartTitle(band, colour).isEmpty()) return;
    Reading next = reading_;
    switch (bands_[band].kind) {
    case BandKind::Digit:
    case BandKind::Multiplier: {
        // the value is coded again and one band replaced; the tolerance stays
        // as it was, also one that has no band
        auto b = bandsOf(reading_);
        if (!b) return;
        (*b)[band] = colour;
        next.value = read(*b).value;
        break;
    }
    case BandKind::Tolerance:
    case BandKind::Voltage: {
        // the value stays as it was, also digits beyond what the bands hold
        std::vector<int> probe = startBands();
        probe[band] = colour;
        const Reading got = read(probe);
        if (bands_[band].kind == BandKind::Tolerance) next.tolerance = got.tolerance;
        else next.voltage = got.voltage;
        break;
    }
    }
    reading_ = next;
    returnFromPicker();
}

void ColourBandPicker::returnFromPicker() {
    chosen_ = true;
    if (delegateReachable()) reportPick(reading_);
}

void ColourBandPicker::closePopup() {
    if (delegateReachable()) reportCancel();
}

QAbstractButton* ColourBandPicker::chartCell(int tag) const {
    return modeView_ ? modeView_->findChild<QAbstractButton*>(QStringLiteral("cell%1").arg(tag)) : nullptr;
}

ohm::WheelPicker* ColourBandPicker::picker() const { return picker_; }
QLabel* ColourBandPicker::valueLabel() const { return valueLabel_; }
QAbstractButton* ColourBandPicker::pickAndCloseButton() const { return pickButton_; }
QAbstractButton* ColourBandPicker::closeButton() const { return closeButton_; }
ohm::Switch* ColourBandPicker::textSwitch() const { return textSwitch_; }
