#include "audio/scope/PitchDetectorScreen.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

#include "audio/scope/MicrophoneInput.h"
#include "core/keyboards/CustomView.h"
#include "core/services/Picture_Processing.h"
#include "core/services/ScreenFactory.h"
#include "core/values/ResultConvert.h"
#include "core/values/Units.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/Resources.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/Settings.h"
#include "platform/ui/FitPicture.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/Popover.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

namespace {

// The template's unit keys under this screen's prefix.
ohm::ScreenSettings keys() { return ohm::ScreenSettings("C6S5"); }
bool pad() { return ohm::DeviceProfile::current().isPad(); }

const char* const kPictures[4] = {"Calc6_sub05_pic01", "Calc6_sub05_pic02", "Calc6_sub05_pic03", "Calc6_sub05_pic04"};

const QStringList& unitsFor(int tag) {
    return tag == 0 ? Calc6ViewControllerSub5IPAD::timeUnits() : Calc6ViewControllerSub5IPAD::lengthUnits();
}

// A stored unit outside the result's list reads as "Auto".
int storedUnit(int tag) {
    const int64_t u = keys().get(ohm::TemplateKey::US, tag);
    return u >= 0 && u < unitsFor(tag).size() ? int(u) : 0;
}

QLabel* makeLabel(QWidget* parent, const QString& name, double pointSize) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    QFont f("Nimbus Sans");
    f.setWeight(QFont::Light);
    f.setPointSizeF(pointSize);
    l->setFont(f);
    l->setWordWrap(true);
    return l;
}

// The popup's content: one entry per unit.
class UnitChoices : public ohm::ViewController {
public:
    UnitChoices(const QStringList& units, int current, std::function<void(int)> chosen) {
        const QColor highlight = ohm::AppState::useDarkMode() ? QColor::fromRgbF(0.28, 0.77, 1.0) : QColor(0, 122, 255);
        for (int i = 0; i < units.size(); ++i) {
            auto* b = new QPushButton(units[i], this);
            b->setObjectName(QStringLiteral("unitEntry%1").arg(i));
            b->setProperty("tag", i);
            b->setGeometry(10, 10 + 35 * i, 80, 30);
            CustomView::forButtonPickerPopoverView(b);
            if (i == current) b->setStyleSheet(b->styleSheet() + QStringLiteral("color: %1;").arg(highlight.name()));
            connect(b, &QPushButton::clicked, this, [chosen, i] { chosen(i); });
        }
        setPreferredContentSize(QSize(100, int(std::ceil(35 * units.size() + 12.5))));
    }
};

}  // namespace

const QStringList& Calc6ViewControllerSub5IPAD::timeUnits() {
    static const QStringList u{"Auto", "ps", "ns", "µs", "ms", "s", "min", "hours"};
    return u;
}

const QStringList& Calc6ViewControllerSub5IPAD::lengthUnits() {
    static const QStringList u{"Auto", "µm", "mm", "cm", "m", "km", "mil", "inch", "foot"};
    return u;
}

Calc6ViewControllerSub5IPAD::Calc6ViewControllerSub5IPAD(QWidget* parent) : ohm::ViewController(parent) {}

void Calc6ViewControllerSub5IPAD::decodePicturesAhead() const {
    for (const char* name : kPictures) ohm::Resources::decodeAhead(QString::fromLatin1(name), {});
}

Calc6ViewControllerSub5IPAD::~Calc6ViewControllerSub5IPAD() = default;

QLabel* Calc6ViewControllerSub5IPAD::tLabel(int position) const {
    return position >= 0 && position < 5 ? tLabels_[size_t(position)] : nullptr;
}

ohm::FitPicture* Calc6ViewControllerSub5IPAD::imgView(int n) const { return n >= 1 && n <= 4 ? images_[size_t(n - 1)] : nullptr; }

void Calc6ViewControllerSub5IPAD::viewDidLoad() {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(20, 20, 20, 20);
    v->setSpacing(10);
    mainHeading_ = makeLabel(this, "mainHeading", 24);
    mainHeading_->setAlignment(Qt::AlignCenter);
    mainHeading_->setText(Lang::text("Frequency / Pitch Detector", "Frequenzdetektor"));
    v->addWidget(mainHeading_);
    if (pad()) {
        line01_ = new QWidget(this);
        line01_->setObjectName("line01");
        line01_->setFixedHeight(3);
        v->addWidget(line01_);
    }
    hz_ = makeLabel(this, "HZValueLabel", 40);
    khz_ = makeLabel(this, "HZValueLabel2", 24);
    for (QLabel* l : {hz_, khz_}) {
        l->setAlignment(Qt::AlignCenter);
        v->addWidget(l);
    }
    hz_->setText(QStringLiteral("– Hz"));
    khz_->setText(QStringLiteral("– kHz"));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(6);
    v->addLayout(grid);
    for (int i = 0; i < 5; ++i) tLabels_[size_t(i)] = makeLabel(this, QStringLiteral("tLabel%1").arg(i), 15);
    tLabels_[0]->setText(Lang::text("Sound Wave Example", "Beispiel Schallwelle"));
    tLabels_[2]->setText(Lang::text("T (period)", "T (periode)"));
    tLabels_[4]->setText("λ (lambda )");
    for (int i = 0; i < 4; ++i) {
        // A narrow or short page shrinks the drawings rather than cutting them off.
        auto* img = new ohm::FitPicture(this);
        img->setObjectName(QStringLiteral("imgView0%1").arg(i + 1));
        img->setCursor(Qt::PointingHandCursor);
        img->installEventFilter(this);  // the zoom, once for the screen's life
        images_[size_t(i)] = img;
    }
    for (int tag = 0; tag < 2; ++tag) {
        auto* f = new ohm::TextField(this);
        f->setObjectName(QStringLiteral("resultTextField%1").arg(tag));
        f->setResultField(true);
        f->setFocusPolicy(Qt::NoFocus);
        f->setAlignment(Qt::AlignCenter);
        if (pad()) {
            f->setFixedSize(180, 34);
        } else {
            // Beside its unit button in a phone's narrow column the field gives
            // up width, down to what a value needs.
            f->setFixedHeight(34);
            f->setMaximumWidth(110);
            f->setMinimumWidth(QFontMetrics(f->font()).horizontalAdvance(QStringLiteral("000.000")) + 16);
        }
        fields_[size_t(tag)] = f;
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("resultUnitButton%1").arg(tag));
        b->setProperty("tag", tag);
        b->setFixedSize(80, 34);
        CustomView::forButtonPickerView(b);
        connect(b, &QPushButton::clicked, this, [this, tag] { showUnitSelectorPopover(tag); });
        units_[size_t(tag)] = b;
    }
    // Left: the example wave; right: period and wavelength with their results.
    grid->addWidget(tLabels_[0], 0, 0);
    grid->addWidget(images_[0], 1, 0);
    grid->addWidget(tLabels_[1], 2, 0);
    grid->addWidget(tLabels_[2], 0, 1);
    grid->addWidget(images_[1], 1, 1);
    grid->addWidget(tLabels_[3], 2, 1);
    auto* periodRow = new QHBoxLayout;
    periodRow->addWidget(fields_[0]);
    periodRow->addWidget(units_[0]);
    periodRow->addStretch(1);
    grid->addLayout(periodRow, 3, 1);
    grid->addWidget(tLabels_[4], 4, 1);
    grid->addWidget(images_[2], 5, 1);
    auto* lengthRow = new QHBoxLayout;
    lengthRow->addWidget(fields_[1]);
    lengthRow->addWidget(units_[1]);
    lengthRow->addStretch(1);
    grid->addLayout(lengthRow, 6, 1);
    grid->addWidget(images_[3], 4, 0, 3, 1);

    notice_ = makeLabel(this, "noticeLabel", 14);
    notice_->setStyleSheet("color: rgb(255, 149, 0);");
    notice_->hide();
    v->addWidget(notice_);
    // Measured as the page is built, where its appearance without a
    // microphone shows it: a long wrapped text measured at the tap was a
    // third of opening the page.
    notice_->setText(noMicrophoneText());
    (void)notice_->sizeHint();
    (void)notice_->minimumSizeHint();
    v->addStretch(1);

    refreshTimer_ = new ohm::ScreenTimer(this, [this] { updateFrequencyLabel(); });
    setUIMode();
    for (int tag = 0; tag < 2; ++tag) titleUnitButton(tag);
}

void Calc6ViewControllerSub5IPAD::setUIMode() {
    const bool dark = ohm::AppState::useDarkMode();
    for (ohm::TextField* f : fields_) CustomView::setOutputFieldMode(f);
    const QString ink = dark ? "white" : "black";
    for (QLabel* l : {mainHeading_, hz_, khz_}) l->setStyleSheet("color: " + ink + ";");
    for (QLabel* l : tLabels_) l->setStyleSheet("color: " + ink + ";");
    if (line01_) line01_->setStyleSheet(QStringLiteral("background: %1; border-radius: 3px;").arg(dark ? "rgba(255,255,255,204)" : "rgba(0,0,0,204)"));
    for (int i = 0; i < 4; ++i) {
        QImage img = ohm::Resources::image(kPictures[i]);
        if (dark && !img.isNull()) img = ohm::ImageOps::invertedImage(img);
        images_[size_t(i)]->setProperty("image", img);
        // Shown at most this wide, scaled from all of its pixels.
        const int w = std::min(pad() ? 300 : 160, img.width());
        if (!img.isNull()) img.setDevicePixelRatio(double(img.width()) / w);
        // Until laid out it stands at its own size: fitted first to a new widget's
        // size, it was scaled down only to be fitted again at the layout's width.
        if (!images_[size_t(i)]->testAttribute(Qt::WA_Resized) && !img.isNull()) images_[size_t(i)]->resize(ohm::ImageOps::pointSize(img).toSize());
        images_[size_t(i)]->setImage(img);
    }
}

void Calc6ViewControllerSub5IPAD::viewDidAppear(bool) {
    initAndStartFFT();
    // Permission counts as granted on the desktop: the answer is immediate.
    if (microphone_->available() && microphone_->start()) refreshTimer_->start(0.25, true);
}

void Calc6ViewControllerSub5IPAD::viewWillDisappear(bool) {
    refreshTimer_->stop();
    microphone_.reset();
    closeUnitPopover();
    // Shown again it reads as a new one until its first refresh.
    lastFrequency_ = 0;
    hz_->setText(QStringLiteral("– Hz"));
    khz_->setText(QStringLiteral("– kHz"));
    for (int t : {1, 3}) tLabels_[size_t(t)]->clear();
    for (auto* field : fields_) field->setText(QString());
    for (int tag = 0; tag < 2; ++tag) titleUnitButton(tag);
}

void Calc6ViewControllerSub5IPAD::closeUnitPopover() {
    if (!unitPopover_) return;
    ohm::Popover* p = unitPopover_;
    unitPopover_ = nullptr;
    p->dismiss(false);
    p->deleteLater();
}

QString Calc6ViewControllerSub5IPAD::noMicrophoneText() {
    return Lang::text("No microphone: there is no audio input device, so no frequency is detected.",
                      "Kein Mikrofon: Es ist kein Audio-Eingabegerät vorhanden, daher wird keine Frequenz erkannt.");
}

void Calc6ViewControllerSub5IPAD::initAndStartFFT() {
    QPointer<Calc6ViewControllerSub5IPAD> self(this);
    microphone_ = std::make_unique<ohm::audio::MicrophoneInput>([self] {
        if (self) self->deviceLost();
    });
    if (microphone_->available()) {
        notice_->hide();
        notice_->clear();  // a page with a microphone holds no notice
        return;
    }
    showNotice(noMicrophoneText());
}

void Calc6ViewControllerSub5IPAD::deviceLost() {
    refreshTimer_->stop();
    microphone_.reset();
    showNotice(Lang::text("The microphone was disconnected: no frequency is detected. Open the detector again to use another input device.",
                          "Das Mikrofon wurde getrennt: Es wird keine Frequenz erkannt. Öffne den Detektor erneut, um ein anderes Eingabegerät zu nutzen."));
}

void Calc6ViewControllerSub5IPAD::showNotice(const QString& text) {
    if (notice_->text() != text) notice_->setText(text);  // the same keeps its measure
    notice_->show();
}

void Calc6ViewControllerSub5IPAD::updateFrequencyLabel() {
    if (!microphone_) return;
    microphone_->updateSpectrum();
    showFrequency(microphone_->fft().pitchFrequency());
}

// No pitch (silence, no input): no frequency, period or wavelength, never a
// large "0.0 Hz" and a period of infinite days.
void Calc6ViewControllerSub5IPAD::showFrequency(double f) {
    if (!std::isfinite(f) || f < 0) f = 0;
    lastFrequency_ = f;
    if (f <= 0) {
        hz_->setText(QStringLiteral("– Hz"));
        khz_->setText(QStringLiteral("– kHz"));
        for (int t : {1, 3}) tLabels_[size_t(t)]->setText(QStringLiteral("(ƒ = –)"));
        for (auto* field : fields_) field->setText(QString());
        titleUnitButton(0);
        titleUnitButton(1);
        return;
    }
    hz_->setText(QString::asprintf("%3.1f Hz", f));
    khz_->setText(QString::asprintf("%2.3f kHz", f / 1000.0));
    tLabels_[1]->setText(QString::asprintf("(ƒ = %3.1f Hz)", f));
    tLabels_[3]->setText(QString::asprintf("(ƒ = %3.1f Hz)", f));
    const double period = 1.0 / f;
    const double wavelength = kSpeedOfSound / f;
    fields_[0]->setText(QString::fromStdString(ResultConvert::forValue(Quantity::Time, period, storedUnit(0)).value_or("")));
    fields_[1]->setText(QString::fromStdString(ResultConvert::forValue(Quantity::Length, wavelength, storedUnit(1)).value_or("")));
    titleUnitButton(0);
    titleUnitButton(1);
}

void Calc6ViewControllerSub5IPAD::titleUnitButton(int tag) {
    const int u = storedUnit(tag);
    QString title = unitsFor(tag)[u];
    if (u == 0) {
        // Without a value the base unit, not the days of an infinite period.
        const double f = lastFrequency_;
        if (tag == 0) title = f > 0 ? QString::fromStdString(Quantities::autoUnit(Quantity::Time, 1.0 / f)) : QStringLiteral("s");
        else title = f > 0 ? QString::fromStdString(Quantities::autoUnit(Quantity::Length, kSpeedOfSound / f)) : QStringLiteral("m");
    }
    units_[size_t(tag)]->setText(title);
}

void Calc6ViewControllerSub5IPAD::showUnitSelectorPopover(int tag) {
    if (tag != 0 && tag != 1) return;
    closeUnitPopover();
    keys().set(ohm::TemplateKey::USMB, tag);
    auto* content = new UnitChoices(unitsFor(tag), storedUnit(tag), [this](int i) { updateUnitAfterExitFromSelector(i); });
    auto* pop = new ohm::Popover(content, this);
    pop->setPreferredContentSize(content->preferredContentSize());
    pop->setBackgroundColour(ohm::AppState::useDarkMode() ? Qt::black : Qt::white);
    QPointer<ohm::Popover> guard(pop);
    pop->didDismiss = [guard] {  // a click outside
        if (guard) guard->deleteLater();
    };
    unitPopover_ = pop;
    QPushButton* b = units_[size_t(tag)];
    const int h = content->preferredContentSize().height();
    const QRect br(b->mapTo(this, QPoint(0, 0)), b->size());
    const QRect from = pad() ? QRect(br.right() - 100, br.center().y() - h / 2, 100, h)
                             : QRect(br.left(), br.center().y() - h / 2, 100, h);
    pop->presentFromRect(from, this, pad() ? ohm::Popover::Arrow::Left : ohm::Popover::Arrow::Right, true);
}

void Calc6ViewControllerSub5IPAD::updateUnitAfterExitFromSelector(int index) {
    const int tag = int(std::clamp<int64_t>(keys().get(ohm::TemplateKey::USMB), 0, 1));
    if (index < 0 || index >= unitsFor(tag).size()) return;
    keys().set(ohm::TemplateKey::US, tag, index);
    units_[size_t(tag)]->setText(unitsFor(tag)[index]);
    closeUnitPopover();
}

bool Calc6ViewControllerSub5IPAD::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease)
        for (int i = 0; i < 4; ++i)
            if (o == images_[size_t(i)]) {
                showZoomableImage(i + 1);
                return true;
            }
    return ohm::ViewController::eventFilter(o, e);
}

void Calc6ViewControllerSub5IPAD::showZoomableImage(int n) {
    ohm::FitPicture* l = imgView(n);
    if (!l) return;
    const QImage img = Picture_Processing::changeTransparentToFill(l->property("image").value<QImage>());
    ohm::PageKit::zoom(this, img);
}

OHM_SCREEN(Calc6ViewControllerSub5IPAD, 6, 5);
