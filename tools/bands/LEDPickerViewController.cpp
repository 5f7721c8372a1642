#include "tools/bands/LEDPickerViewController.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "platform/store/Settings.h"
#include "tools/bands/BandArt.h"

namespace {

struct LedColour {
    const char* english;
    const char* german;
    const char* material;
    const char* wavelength;
    const char* forwardVoltage;
    const char* typicalVf;
    QColor button;
};

const LedColour kColours[] = {
    {"Super Red", "Super Rot", "AlInGaP", "630 < λ < 670", "1.6 < Vf < 2.1", "1.9", QColor::fromRgbF(1, 0, 0)},
    {"Red", "Rot", "AlInGaP", "610 < λ < 650", "1.6 < Vf < 2.4", "2.0", QColor::fromRgbF(1, 37 / 255., 19 / 255.)},
    {"Orange", "Orange", "AlInGaP", "590 < λ < 610", "1.8 < Vf < 2.2", "2.0", QColor::fromRgbF(1, 165 / 255., 0)},
    {"Amber", "Bernstein", "AlInGaP", "585 < λ < 605", "1.8 < Vf < 2.2", "2.0",
     QColor::fromRgbF(1, 146 / 255., 116 / 255.)},
    {"Super Yellow", "Super Gelb", "AlInGaP", "580 < λ < 600", "1.8 < Vf < 2.2", "2.0", QColor::fromRgbF(1, 1, 0)},
    // green 256/255 as the original asks; a colour channel holds at most 1
    {"Yellow", "Gelb", "AlInGaP", "570 < λ < 590", "1.8 < Vf < 2.4", "2.0", QColor::fromRgbF(1, 1, 66 / 255.)},
    {"Bright Green", "Helles Grün", "AlInGaP", "550 < λ < 570", "1.9 < Vf < 2.1", "2.0",
     QColor::fromRgbF(65 / 255., 254 / 255., 0.2)},
    {"Green", "Grün", "InGaN", "515 < λ < 525", "3.0 < Vf < 3.5", "3.2", QColor::fromRgbF(0, 1, 0)},
    {"Blue", "Blau", "InGaN", "460 < λ < 490", "3.2 < Vf < 3.8", "3.3", QColor::fromRgbF(0, 0, 1)},
    {"White", "Weiß", "InGaN", "broad spectrum", "3.0 < Vf < 3.5", "3.2", QColor::fromRgbF(1, 1, 1)},
};
constexpr int kRows = 10;

const LedColour* row(int r) { return r >= 0 && r < kRows ? &kColours[r] : nullptr; }

bool pad() { return ohm::DeviceProfile::current().isPad(); }

// 1 on a pad; 0.54 on a 320-point phone, growing with the width.
double scale() {
    if (pad()) return 1.0;
    float W = ohm::AppState::screenMetrics().width;
    if (W <= 0) W = float(ohm::DeviceProfile::current().width);
    return (W - 320) / W / 1.5 + 0.54;
}

bool dark() { return ohm::AppState::useDarkMode(); }
// Texts and lines: black on the light panel, white on the dark one.
QString ink() { return dark() ? QStringLiteral("white") : QStringLiteral("black"); }

QLabel* addLabel(QWidget* parent, const QRectF& r, const QString& text, double size) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(r.toRect());
    l->setFont(BandArt::font(size));
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(ink()));
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

// The three lines beside colour r: material, wavelength, forward voltage,
// the voltage named by the letter chosen ("Uf" or "Vf").
std::array<QString, 3> facts(int r) {
    const QString vf = QString::fromStdString(ohm::voltageLetter()) + "f";
    return {QStringLiteral("Material: %1").arg(LEDPickerViewController::getMaterialForRow(r)),
            QStringLiteral("λ [nm]: %1").arg(LEDPickerViewController::getWavelengthForRow(r)),
            QStringLiteral("%1 [V]: %2").arg(vf, LEDPickerViewController::getForwardVoltageForRow(r).replace("Vf", vf))};
}

}  // namespace

LEDPickerViewController::LEDPickerViewController(QWidget* parent) : ohm::ViewController(parent) {}

void LEDPickerViewController::setDelegate(LEDPickerViewControllerDelegate* d) {
    delegate_ = d;
    watchedDelegate_ = dynamic_cast<QObject*>(d);
    watched_ = watchedDelegate_ != nullptr;
}

QString LEDPickerViewController::getColorForRow(int r) {
    return row(r) ? Lang::text(row(r)->english, row(r)->german) : QString();
}
QString LEDPickerViewController::getMaterialForRow(int r) { return row(r) ? QString::fromUtf8(row(r)->material) : QString(); }
QString LEDPickerViewController::getWavelengthForRow(int r) {
    return row(r) ? QString::fromUtf8(row(r)->wavelength) : QString();
}
QString LEDPickerViewController::getForwardVoltageForRow(int r) {
    return row(r) ? QString::fromUtf8(row(r)->forwardVoltage) : QString();
}
QString LEDPickerViewController::getTypicalVfForRow(int r) {
    return row(r) ? QString::fromUtf8(row(r)->typicalVf) : QString();
}

void LEDPickerViewController::viewDidLoad() {
    const double s = scale();
    resize(int(viewWidth_), int(viewHeight_));
    setPreferredContentSize(size());

    auto* heading = addLabel(this, QRectF(0, pad() ? 5 * s : 0, viewWidth_, std::max(24.0, 26 * s)),
                             Lang::text("Pick the typical forward voltage for the color ...",
                                        "Wähle die typische Flussspannung für die Farbe ..."),
                             18 * s);
    heading->setAlignment(Qt::AlignCenter);

    // Closing hands nothing back: the field keeps its text and its value.
    auto* close = new QPushButton(QStringLiteral("X"), this);
    close->setFont(BandArt::font(30 * s));
    close->setStyleSheet(QStringLiteral("color: %1; background: transparent; border: none; text-align: right;").arg(ink()));
    close->setGeometry(QRectF(0, pad() ? 8 * s : 2 * s, viewWidth_ - 10, 20 + 10 * s).toRect());
    close->setGeometry(close->geometry().adjusted(int(viewWidth_ - 60), 0, 0, 0));
    connect(close, &QPushButton::clicked, this, [this] { closePopup(); });
    closeButton_ = close;

    // The facts beside a colour stay inside its frame: one size for all of
    // them, smaller where the widest ("broad spectrum") needs it.
    const double textRoom = (250 - 110 - 5) * s;
    double factsPx = 14 * s, widest = 0;
    const QFontMetricsF fm(BandArt::font(factsPx));
    for (int i = 0; i < kRows; ++i)
        for (const QString& text : facts(i)) widest = std::max(widest, fm.horizontalAdvance(text));
    const double fitRoom = std::floor(textRoom) - 1;  // the label's whole pixels
    if (widest > fitRoom) factsPx = std::floor(std::lround(factsPx) * fitRoom / widest);

    for (int i = 0; i < kRows; ++i) {
        const int c = i < 5 ? 0 : 1;
        const int r = i - 5 * c;
        const double x = 30 * s + 270 * s * c;
        const double y = 40 * s + 80 * s * r;
        auto* frame = new QWidget(this);
        frame->setGeometry(QRectF(x, y, 250 * s, 60 * s).toRect());
        frame->setStyleSheet(QStringLiteral("border: 1px solid %1; border-radius: %2px; background: transparent;")
                                 .arg(ink())
                                 .arg(4 * s));
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);

        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("led%1").arg(i));
        button->setProperty("tag", i);
        button->setGeometry(QRectF(x, y, 100 * s, 60 * s).toRect());
        button->setText(QStringLiteral("%1\ntyp %3f: %2V")
                            .arg(getColorForRow(i), getTypicalVfForRow(i), QString::fromStdString(ohm::voltageLetter())));
        button->setFont(BandArt::font(16 * s));
        button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid black; "
                                             "border-radius: %3px; } QPushButton:pressed { border: 2px solid gray; }")
                                  .arg(kColours[i].button.name(), i == 8 ? "white" : "black")
                                  .arg(4 * s));
        connect(button, &QPushButton::clicked, this, [this, i] { doCalculation(i); });

        const double lx = x + 110 * s;
        for (int line = 0; line < 3; ++line)
            addLabel(this, QRectF(lx, y + 20 * s * line, textRoom, 20 * s), facts(i)[line], factsPx);
    }
    // built after the root may already be on display
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) w->show();
}

void LEDPickerViewController::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double radius = 20 * scale();
    QLinearGradient g(0, 0, 0, height());
    // The light panel's grays, turned over in the dark appearance.
    auto gray = [](double v) { return dark() ? QColor::fromRgbF(1 - v, 1 - v, 1 - v) : QColor::fromRgbF(v, v, v); };
    g.setColorAt(0, gray(0.92));
    g.setColorAt(1 / 3.0, gray(0.98));
    g.setColorAt(2 / 3.0, gray(0.98));
    g.setColorAt(1, gray(0.92));
    p.setBrush(g);
    p.setPen(QPen(Qt::gray, 1));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

void LEDPickerViewController::doCalculation(int tag) {
    if (!row(tag)) return;
    value_ = getTypicalVfForRow(tag).toDouble();
    returnFromPicker();
}

void LEDPickerViewController::returnFromPicker() {
    if (delegate_ && (!watched_ || watchedDelegate_)) delegate_->returnFromLEDPicker(this, value_);
}

void LEDPickerViewController::closePopup() {
    if (delegate_ && (!watched_ || watchedDelegate_)) delegate_->cancelButtonClicked(this);
}

QAbstractButton* LEDPickerViewController::colourButton(int r) const {
    return findChild<QAbstractButton*>(QStringLiteral("led%1").arg(r));
}
