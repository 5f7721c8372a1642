#include "audio/generator/extras/FineTunePanels.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "audio/generator/GeneratorModel.h"
#include "audio/generator/extras/ExtrasStrings.h"
#include "audio/generator/single/SinglePageParts.h"
#include "audio/generator/extras/formulas/GeneratorExtrasFormulas.h"
#include "audio/generator/pages/PageStrings.h"
#include "core/keyboards/MainKeyboard.h"
#include "core/services/GradientLayers.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/NumberText.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Popover.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TextField.h"
#include "platform/ui/PageKit.h"

using ExtrasStrings::text;

namespace {
using ohm::PageKit::dark;
// The dual page's frequency field of a channel (0 left, 1 right).
const ohm::schema::TextKey& dualFrequencyKey(int channel) {
    return channel ? ohm::Key::QovTFDF2DVal : ohm::Key::QovTFDF1DVal;
}
QString accent() { return dark() ? "rgb(71, 196, 255)" : "rgb(0, 122, 255)"; }
QString plain() { return dark() ? "white" : "black"; }

void paintBackground(QWidget* w, QSize size, const char* name) {
    w->setObjectName(name);
    w->setAttribute(Qt::WA_StyledBackground, true);
    RadialGradiantView layer;
    layer.setFrame(QRectF(QPointF(0, 0), QSizeF(size)));
    setPatternBackground(w, RadialGradiantView::imageFromLayer(layer));
    w->setStyleSheet(QString("#%1 { border: 2px solid white; border-radius: 20px; } QLabel { color: %2; }")
                         .arg(name, plain()));
}

QPushButton* exitMark(QWidget* parent) {
    auto* x = new QPushButton("X", parent);
    x->setObjectName("exitButton");
    x->setFlat(true);
    x->setFixedSize(20, 20);
    x->setStyleSheet(QString("QPushButton { color: %1; border: none; font-size: 20px; }").arg(plain()));
    return x;
}

void attachKeyboard(ohm::TextField* f, QWidget* owner) {
    if (ohm::AppState::macMode()) return;
    auto* kb = new MainKeyboard(owner);
    kb->hide();
    kb->setUnits(QStringList(9, " "), QString());
    kb->setTextView(f);
}
}  // namespace

namespace FineTuneTexts {
QString twoDigits(double v) {
    QString s = QString::asprintf("%.2f", v);
    while (s.endsWith('0')) s.chop(1);
    if (s.endsWith('.')) s.chop(1);
    return s == "-0" ? "0" : s;
}

QString outputLevel(double level) {
    if (!(level > 0)) return QStringLiteral("0% [-inf dB]");
    return QString("%1% [%2dB]").arg(twoDigits(level * 100.0), twoDigits(20.0 * std::log10(level)));
}

QString levelInDb(double level) {
    if (!(level > 0)) return QStringLiteral("-inf dB");
    return twoDigits(20.0 * std::log10(level)) + "dB";
}
}  // namespace FineTuneTexts

// ---- HoldRepeat -----------------------------------------------------------------

HoldRepeat::HoldRepeat(QObject* owner, float decrement, double floor, std::function<void(int)> step)
    : QObject(owner), decrement_(decrement), floor_(floor), step_(std::move(step)),
      timer_(new ohm::ScreenTimer(this, [this] { tick(); })) {
    timer_->setMinimumInterval(1);
}

void HoldRepeat::attach(QPushButton* b, int tag) {
    b->installEventFilter(this);
    connect(b, &QPushButton::pressed, this, [this, tag] {
        tag_ = tag;
        interval_ = 0.25f;
        timer_->start(interval_, false);
    });
    // Release comes before the click: the release ends the repeat, the click
    // (inside only) adds the last step.
    connect(b, &QPushButton::released, this, [this] { stop(); });
    connect(b, &QPushButton::clicked, this, [this, tag] {
        step_(tag);
    });
}

void HoldRepeat::tick() {
    step_(tag_);
    if (double(interval_) > floor_) interval_ -= decrement_;
    timer_->start(interval_, false);
}

void HoldRepeat::stop() { timer_->stop(); }
bool HoldRepeat::isActive() const { return timer_->isActive(); }

bool HoldRepeat::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::TouchCancel:
    case QEvent::Hide:
    case QEvent::EnabledChange: stop(); break;
    default: break;
    }
    return QObject::eventFilter(o, e);
}

// ---- step settings -------------------------------------------------------------

FineTuneSettingsControlViewController::FineTuneSettingsControlViewController(float frameWidth, float frameHeigth,
                                                                             float sysVolume, bool fChangeEnabledFlag,
                                                                             QWidget* parent)
    : QWidget(parent), fChange_(fChangeEnabledFlag) {
    const QSize size{int(frameWidth), int(frameHeigth)};
    setFixedSize(size);
    paintBackground(this, size, "fineTuneSettings");
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(10, 5, 10, 10);
    auto* top = new QHBoxLayout;
    auto* title = new QLabel(text("fineTuneSettingsText"), this);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet("font-weight: bold;");
    auto* x = exitMark(this);
    connect(x, &QPushButton::clicked, this, [this] {
        if (exitButtonClicked) exitButtonClicked(this);
    });
    top->addWidget(title, 1);
    top->addWidget(x);
    v->addLayout(top);

    v->addWidget(new QLabel(text("changeVolumeInText") + " ...", this));
    mode_ = new ohm::SegmentedControl({"%", "dB"}, this);
    mode_->setObjectName("percentOrDbControl");
    const bool db = ohm::settings().get(ohm::Key::JupRemotePlayPercentOrdBConfig) != 0;
    mode_->setSelectedSegmentIndex(db ? 1 : 0);
    v->addWidget(mode_);

    const auto fieldRow = [&](const char* caption, const char* name, const ohm::schema::RealKey& key, const QString& unit,
                              const char* range, QLabel** unitOut) {
        v->addWidget(new QLabel(text(caption) + ":", this));
        auto* row = new QHBoxLayout;
        auto* f = new ohm::TextField(this);
        f->setObjectName(name);
        f->setFixedSize(150, 30);
        f->setClearButtonShown(true);
        f->setText(QString::fromStdString(FineTuneRules::stepText(float(ohm::settings().get(key)))));
        auto* u = new QLabel(unit, this);
        u->setFixedWidth(30);
        row->addStretch(1);
        row->addWidget(f);
        row->addSpacing(5);
        row->addWidget(u);
        row->addStretch(1);
        v->addLayout(row);
        auto* r = new QLabel(QString("(%1: %2)").arg(text("rangeText"), QString::fromUtf8(range)), this);
        r->setAlignment(Qt::AlignCenter);
        v->addWidget(r);
        attachKeyboard(f, this);
        connect(f, &ohm::TextField::editingChanged, this, [this, f] { editingChanged(f); });
        connect(f, &ohm::TextField::editingDidBegin, this, [this, f] { keepValid(f); });
        connect(f, &QLineEdit::returnPressed, this, [this, f] { settle(f, true); });
        connect(f, &ohm::TextField::editingDidEnd, this, [this, f] { settle(f, isVisible()); });
        if (unitOut) *unitOut = u;
        return f;
    };
    textField1_ = fieldRow("volumeStepSizeText", "levelStepField", ohm::Key::JupRemotePlayStepSize, db ? "dB" : "%",
                           "> 0; <= 10", &unitLabel_);
    keepValid(textField1_);
    connect(mode_, &ohm::SegmentedControl::valueChanged, this, [this](int i) {
        ohm::settings().set(ohm::Key::JupRemotePlayPercentOrdBConfig, i);
        unitLabel_->setText(i == 1 ? "dB" : "%");
    });

    note_ = new QLabel(this);
    note_->setObjectName("fineTuneNote");
    note_->setWordWrap(true);
    const double level = double(sysVolume);
    note_->setText(QString("%1: %2% [%3 dB] \n\n%4")
                       .arg(text("currentSystemVolumeText"), QString::asprintf("%2.1f", level * 100.0),
                            level > 0 ? QString::asprintf("%2.1f", 20.0 * std::log10(level)) : QStringLiteral("-inf"),
                            text("outputVolumeFineTuneNoteText")));
    v->addWidget(note_);
    if (fChange_)
        textField2_ = fieldRow("frequencyStepSizeText", "frequencyStepField", ohm::Key::JupRemotePlayFrequencyStepSize, "Hz",
                               "> 0; <= 100", nullptr);
    if (textField2_) keepValid(textField2_);
    v->addStretch(1);
}

QString FineTuneSettingsControlViewController::noteText() const { return note_->text(); }

namespace {
const ohm::schema::RealKey& stepKey(bool level) {
    return level ? ohm::Key::JupRemotePlayStepSize : ohm::Key::JupRemotePlayFrequencyStepSize;
}
}  // namespace

// The typed step, none while the text is blank; NaN when it cannot be used.
std::optional<float> FineTuneSettingsControlViewController::typedValue(ohm::TextField* f) const {
    if (f->text().trimmed().isEmpty()) return std::nullopt;
    const bool level = f == textField1_;
    std::string typed = f->text().toStdString();
    if (ohm::AppState::macMode()) {
        // Read whole on the system keyboard.
        const double n = SinglePage::readNumber(f->text(), level ? "" : "Hz");
        if (!std::isfinite(n)) return std::nanf("");
        typed = QString::number(n, 'g', 12).toStdString();
    }
    const auto x = FineTuneRules::typedStep(typed, level ? FineTuneRules::maxLevelStep : FineTuneRules::maxFrequencyStep);
    return x && *x > 0.0f ? *x : std::nanf("");
}

void FineTuneSettingsControlViewController::editingChanged(ohm::TextField* f) {
    // A refused text is marked and kept while typing (a 0 may become 0.5);
    // Return or closing decides.
    const auto x = typedValue(f);
    const bool refused = x && std::isnan(*x);
    f->setStyleSheet(refused ? QString::fromLatin1(ohm::PageKit::warningSheet()) : QString());
    if (x && !refused) ohm::settings().set(stepKey(f == textField1_), *x);
}

void FineTuneSettingsControlViewController::keepValid(ohm::TextField* f) {
    lastValid_[f == textField1_ ? 0 : 1] = float(ohm::settings().get(stepKey(f == textField1_)));
}

void FineTuneSettingsControlViewController::settle(ohm::TextField* f, bool tell) {
    const auto x = typedValue(f);
    if (!x || !std::isnan(*x)) {
        if (x) keepValid(f);
        return;
    }
    const bool level = f == textField1_;
    const float last = lastValid_[level ? 0 : 1];
    f->setText(QString::fromStdString(FineTuneRules::stepText(last)));
    f->setStyleSheet(QString());
    ohm::settings().set(stepKey(level), last);
    if (!tell) return;
    auto* a = new ohm::Alert(text("outOfRangeText"),
                             QString("%1: %2").arg(text("rangeText"), level ? "> 0; <= 10" : "> 0; <= 100"), this);
    a->addButton("OK");
    a->present();
}

void FineTuneSettingsControlViewController::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    settle(textField1_, false);
    if (textField2_) settle(textField2_, false);
    if (FineTuneRules::stepOnClose(textField1_->text().toStdString()))
        ohm::settings().set(ohm::Key::JupRemotePlayStepSize, 1.0f);
    if (textField2_ && FineTuneRules::stepOnClose(textField2_->text().toStdString()))
        ohm::settings().set(ohm::Key::JupRemotePlayFrequencyStepSize, 1.0f);
    if (didDisappear) didDisappear(this);
}

// ---- fine-tune board -------------------------------------------------------------

bool& FinetuneControlViewController::volumePopoverEnabled() {
    static bool enabled = true;
    return enabled;
}

FinetuneControlViewController::FinetuneControlViewController(QWidget* parent) : FinetuneControlViewController(-1, parent) {}

FinetuneControlViewController::FinetuneControlViewController(int dualChannel, QWidget* parent)
    : QWidget(parent), channel_(dualChannel) {
    const QSize size(300, 330);
    setFixedSize(size);
    paintBackground(this, size, "fineTunePanel");
    volumePopoverEnabled() = false;
    sysVolume_ = Generator::state().outputVolume;
    fChangeEnabled_ = channel_ >= 0 || Generator::state().page != 2;
    const char* channelName = channel_ == 1 ? "rightChannelText" : "leftChannelText";

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(8, 5, 8, 8);
    auto* top = new QHBoxLayout;
    auto* gear = new QPushButton(QString::fromUtf8("⚙"), this);
    gear->setObjectName("fineTuneSettingsButton");
    gear->setFlat(true);
    gear->setFixedSize(20, 20);
    gear->setStyleSheet(QString("QPushButton { color: %1; border: none; font-size: 18px; }").arg(plain()));
    connect(gear, &QPushButton::clicked, this, [this] { settingsButtonTouchUpInside(); });
    auto* title = new QLabel(channel_ < 0 ? text("fineTuneText") : text("fineTuneText") + " " + PageStrings::text(channelName), this);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet("font-weight: bold; font-size: 16px;");
    auto* x = exitMark(this);
    connect(x, &QPushButton::clicked, this, [this] {
        if (finetuneViewExitButtonClicked) finetuneViewExitButtonClicked(this);
    });
    top->addWidget(gear);
    top->addWidget(title, 1);
    top->addWidget(x);
    v->addLayout(top);

    const QString look = QString("QPushButton { color: %1; border: 1px solid %1; border-radius: 2px; font-size: 27px; }"
                                 "QPushButton:disabled { color: gray; border-color: gray; }")
                             .arg(accent());
    repeats_[0] = new HoldRepeat(this, 0.01f, 0.05, [this](int t) { amplitudeStep(t); });
    repeats_[1] = new HoldRepeat(this, 0.01f, 0.05, [this](int t) { volumeStep(t); });
    repeats_[2] = new HoldRepeat(this, 0.005f, 0.01, [this](int t) { frequencyStep(t); });
    const auto row = [&](int r, const QString& caption, QLabel** value, const char* name) {
        auto* box = new QFrame(this);
        box->setObjectName(QString("fineTuneRow%1").arg(r));
        auto* bv = new QVBoxLayout(box);
        bv->setContentsMargins(4, 2, 4, 2);
        auto* cap = new QLabel(caption, box);
        cap->setAlignment(Qt::AlignCenter);
        bv->addWidget(cap);
        auto* h = new QHBoxLayout;
        *value = new QLabel(box);
        (*value)->setObjectName(name);
        (*value)->setAlignment(Qt::AlignCenter);
        (*value)->setStyleSheet("font-weight: bold; font-size: 20px;");
        for (int tag = 0; tag < 2; ++tag) {
            auto* b = new QPushButton(tag == 0 ? QString::fromUtf8("–") : QStringLiteral("+"), box);
            b->setObjectName(QString("%1%2").arg(QChar("avf"[r])).arg(tag == 0 ? "Minus" : "Plus"));
            b->setFixedSize(70, 40);
            b->setStyleSheet(look);
            buttons_[r][tag] = b;
            repeats_[r]->attach(b, tag);
        }
        h->addWidget(buttons_[r][0]);
        h->addWidget(*value, 1);
        h->addWidget(buttons_[r][1]);
        bv->addLayout(h);
        v->addWidget(box);
        return box;
    };
    row(0, channel_ < 0 ? text("signalAmplitudeText") : PageStrings::text(channelName), &amplitudeLabel_, "amplitudeLabel");
    row(1, text("ipadSystemVolumeText"), &volumeLabel_, "volumeLabel");
    outputVolumeLabel_ = new QLabel(this);
    outputVolumeLabel_->setObjectName("outputVolumeLabel");
    outputVolumeLabel_->setAlignment(Qt::AlignCenter);
    v->addWidget(outputVolumeLabel_);
    QFrame* fbox = row(2, text("frequencyText"), &frequencyLabel_, "frequencyLabel");

    const float f = QovRangeCheck::checkAndCorrectToMinForInputValue(storedFrequency());
    if (channel_ < 0) ohm::settings().set(ohm::Key::CalcFrequencySliderValue, double(f));
    else ohm::settings().set(dualFrequencyKey(channel_), MyConvert::getTextFieldValueForFrequency(f).toStdString());
    updateFrequencyTextWithValue(f);
    if (!fChangeEnabled_) {
        fbox->hide();
        buttons_[2][0]->setEnabled(false);
        buttons_[2][1]->setEnabled(false);
    }
    v->addStretch(1);
    updateAmplitudeTextWithValue();
}

FinetuneControlViewController::~FinetuneControlViewController() {
    // A board closed earlier already gave the flag back; a newer one may hold it now.
    if (isVisible()) volumePopoverEnabled() = true;
    // The step settings go with the board: their closing must not call back
    // into a board that is being destroyed.
    if (auto* s = settingsPanel()) {
        s->didDisappear = nullptr;
        s->exitButtonClicked = nullptr;
    }
    delete settingsPopover_.data();
}

QPushButton* FinetuneControlViewController::button(char row, int tag) const {
    const int r = row == 'a' ? 0 : row == 'v' ? 1 : 2;
    return buttons_[r][tag ? 1 : 0];
}

HoldRepeat* FinetuneControlViewController::repeat(char row) const { return repeats_[row == 'a' ? 0 : row == 'v' ? 1 : 2]; }

FineTuneSettingsControlViewController* FinetuneControlViewController::settingsPanel() const {
    return settingsPopover_ ? dynamic_cast<FineTuneSettingsControlViewController*>(settingsPopover_->content()) : nullptr;
}

void FinetuneControlViewController::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    volumePopoverEnabled() = false;
    updateAmplitudeTextWithValue();
}

void FinetuneControlViewController::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    volumePopoverEnabled() = true;
    if (settingsPopover_) settingsPopover_->dismiss(false);
    for (HoldRepeat* r : repeats_) r->stop();
}

void FinetuneControlViewController::updateMasterVolumeWithValue(float v) {
    sysVolume_ = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
    updateAmplitudeTextWithValue();
}

const ohm::schema::RealKey& FinetuneControlViewController::amplitudeKey() const {
    if (channel_ < 0) return ohm::Key::AmplitudeSlider;
    return channel_ ? ohm::Key::AmplitudeDualFGenRightChannel : ohm::Key::AmplitudeDualFGenLeftChannel;
}

float FinetuneControlViewController::storedFrequency() const {
    if (channel_ < 0) return float(ohm::settings().get(ohm::Key::CalcFrequencySliderValue));
    const auto s = ohm::settings();
    const auto& k = dualFrequencyKey(channel_);
    return s.has(k) ? float(ohm::NumberText::leadingDouble(s.get(k))) : 0.0f;
}

void FinetuneControlViewController::updateAmplitudeTextWithValue() {
    const double a = double(float(ohm::settings().get(amplitudeKey())));
    const double vol = double(sysVolume_);
    const bool db = ohm::settings().get(ohm::Key::JupRemotePlayPercentOrdBConfig) == 1;
    amplitudeLabel_->setText(db ? FineTuneTexts::levelInDb(a) : QString::asprintf("%.f%%", a * 100.0));
    volumeLabel_->setText(db ? FineTuneTexts::levelInDb(vol) : QString::asprintf("%.f%%", vol * 100.0));
    outputVolumeLabel_->setText(text("outputVolumeText") + "\n" + FineTuneTexts::outputLevel(vol * a));
}

void FinetuneControlViewController::updateFrequencyTextWithValue(float hz) {
    frequencyLabel_->setText(FineTuneTexts::twoDigits(double(hz)) + " Hz");
}

void FinetuneControlViewController::amplitudeStep(int tag) {
    const float s = FineTuneRules::usableStep(float(ohm::settings().get(ohm::Key::JupRemotePlayStepSize)));
    const float a = float(ohm::settings().get(amplitudeKey()));
    const int mode = int(ohm::settings().get(ohm::Key::JupRemotePlayPercentOrdBConfig));
    const float n = tag == 1 ? FineTuneHelper::calculateNewGainIncreaseWithStepSize(s, a, mode)
                             : FineTuneHelper::calculateNewGainDecreaseWithStepSize(s, a, mode);
    ohm::settings().set(amplitudeKey(), double(n));
    if (channel_ >= 0) {
        ohm::SettingsStore::standard().synchronize();
        if (finetuneViewUpdateAmplitudeButtonClicked) finetuneViewUpdateAmplitudeButtonClicked(this, n);
        return updateAmplitudeTextWithValue();
    }
    Generator::state().amplitude = double(n);
    if (finetuneViewUpdateAmplitudeButtonClicked) finetuneViewUpdateAmplitudeButtonClicked(this, n * 100.0f);
    updateAmplitudeTextWithValue();
}

void FinetuneControlViewController::volumeStep(int tag) {
    const float s = FineTuneRules::usableStep(float(ohm::settings().get(ohm::Key::JupRemotePlayStepSize)));
    const int mode = int(ohm::settings().get(ohm::Key::JupRemotePlayPercentOrdBConfig));
    sysVolume_ = tag == 1 ? FineTuneHelper::calculateNewVolumeIncreaseWithStepSize(s, sysVolume_, mode)
                          : FineTuneHelper::calculateNewVolumeDecreaseWithStepSize(s, sysVolume_, mode);
    // The output gain stands in for the system volume here.
    ohm::settings().set(ohm::Key::GeneratorOutputGain, sysVolume_);
    Generator::state().outputVolume = sysVolume_;
    if (outputGainChanged) outputGainChanged(this, sysVolume_);
    updateAmplitudeTextWithValue();
}

void FinetuneControlViewController::frequencyStep(int tag) {
    if (!fChangeEnabled_) return;
    const float s = FineTuneRules::usableStep(float(ohm::settings().get(ohm::Key::JupRemotePlayFrequencyStepSize)));
    const float f = storedFrequency();
    const float n = tag == 1 ? f + s : f - s;
    if (!QovRangeCheck::isFrequencyWithinRange(n)) {
        frequencyLabel_->setStyleSheet(QString("font-weight: bold; font-size: 20px; ") + ohm::PageKit::warningSheet());
        return;
    }
    if (channel_ < 0) {
        ohm::settings().set(ohm::Key::CalcFrequencySliderValue, double(n));
    } else {
        ohm::settings().set(dualFrequencyKey(channel_), MyConvert::getTextFieldValueForFrequency(n).toStdString());
        ohm::SettingsStore::standard().synchronize();
    }
    frequencyLabel_->setStyleSheet(QString("font-weight: bold; font-size: 20px; color: %1;").arg(plain()));
    updateFrequencyTextWithValue(n);
    if (finetuneViewUpdateFrequencyButtonClicked) finetuneViewUpdateFrequencyButtonClicked(this, n);
}

void FinetuneControlViewController::settingsButtonTouchUpInside() {
    if (settingsPopover_) settingsPopover_->dismiss(false);
    auto* panel = new FineTuneSettingsControlViewController(300, 380, sysVolume_, fChangeEnabled_);
    panel->exitButtonClicked = [this](FineTuneSettingsControlViewController*) {
        if (settingsPopover_) settingsPopover_->dismiss(true);
    };
    panel->didDisappear = [this](FineTuneSettingsControlViewController*) { updateAmplitudeTextWithValue(); };
    settingsPopover_ = new ohm::Popover(panel, window());
    settingsPopover_->setObjectName("fineTuneSettingsPopover");
    settingsPopover_->setPreferredContentSize(QSize(300, 380));
    settingsPopover_->presentFromRect(QRect(width() / 2, height() / 2, 0, 0), this, ohm::Popover::Arrow::None, false);
}
