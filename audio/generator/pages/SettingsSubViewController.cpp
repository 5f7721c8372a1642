#include "audio/generator/pages/SettingsSubViewController.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

#include "audio/generator/GeneratorModel.h"
#include "audio/generator/extras/GeneratorRecords.h"
#include "audio/generator/extras/formulas/GeneratorExtrasFormulas.h"
#include "audio/generator/pages/PageLook.h"
#include "audio/generator/pages/PageStrings.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/NumberText.h"
#include "core/services/ScreenFactory.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Alert.h"
#include "platform/ui/GroundKeptButton.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"
#include "platform/ui/WheelPicker.h"
#include "platform/ui/PageKit.h"

using PageStrings::text;

using namespace PageLook;

namespace {
namespace Key = ohm::Key;
const ohm::schema::RealKey* const kFieldKeys[4] = {&Key::MinFrequencyUser, &Key::MaxFrequencyUser, &Key::MaxSweepTimeUser,
                                                   &Key::FrequencyStepSizeUser};
const ohm::schema::BoolKey* const kSwitchKeys[5] = {&Key::QovAppFilterSwitch, &Key::QovAppDelayedPlaybackStopSwitch,
                                                    &Key::QovAppSirenSweepEnabled, &Key::QovAppDelayedPlaybackStartSwitch,
                                                    &Key::QovAppMixWithOthersModeEnabled};
const ohm::schema::IntKey* const kPickerKeys[2][3] = {
    {&Key::TimedPlayBackHours, &Key::TimedPlayBackMinutes, &Key::TimedPlayBackSeconds},
    {&Key::DelayedPlayStartHours, &Key::DelayedPlayStartMinutes, &Key::DelayedPlayStartSeconds}};
// The vertical scroll position of the page, for the app's run.
int savedScrollOffset = 0;

// The four fields as typed, checked together (an empty one fails).
SettingsRules::Checked typedCheck(ohm::TextField* const (&fields)[4]) {
    double v[4];
    for (int n = 0; n < 4; ++n) {
        const QString t = fields[n]->text().trimmed();
        v[n] = t.isEmpty() ? std::nan("") : readNumber(t, n == 2 ? "s" : "Hz");
    }
    return SettingsRules::rangeCheck(v[0], v[1], v[2], v[3]);
}
}  // namespace

namespace QovSettingsText {
QStringList settingsNamesOhmquill() {
    static const char* const en[15] = {"Frequency Ranges and Sweep Time", "Min Slider", "Max Slider", "Max Sweep Time",
                                       "Max Amplitude", "Balance", "Frequency Slider", "Frequency Sweep",
                                       "Use LP Filter (for non-sine signals)", "Playback Stop Timer",
                                       "Sweep Repeats in Siren Mode", "Playback Start Timer",
                                       "Audio can mix with external sources",
                                       "Note: must be disabled for AirPlay 2 playback", "Step Size (ƒ Slider)"};
    static const char* const de[15] = {"Frequenzbereiche und Sweep-Zeit", "Schieberegler min", "Schieberegler max", "Max. Sweep-Zeit",
                                       "Max. Amplitude", "Balance", "Frequenz-Schieberegler", "Frequenz-Sweep",
                                       "Tiefpassfilter (für Nicht-Sinus-Signale)", "Stopp-Timer der Wiedergabe",
                                       "Sweep-Wiederholungen im Sirenen-Modus", "Start-Timer der Wiedergabe",
                                       "Audio mit externen Quellen mischen",
                                       "Beachte: muss für die Wiedergabe über AirPlay 2 aus sein", "Schrittweite (ƒ-Schieberegler)"};
    const bool german = ohm::AppState::languageCode() == "de";
    QStringList out;
    for (int k = 0; k < 15; ++k) out << QString::fromUtf8(german ? de[k] : en[k]);
    return out;
}
}  // namespace QovSettingsText

// ---- content -------------------------------------------------------------------

SettingsViewController::SettingsViewController(QWidget* parent) : QWidget(parent) {
    setObjectName("settingsViewController");
    build();
}

QLabel* SettingsViewController::titleLabel(int k) const { return k >= 0 && k < titles_.size() ? titles_[k] : nullptr; }

void SettingsViewController::build() {
    const QStringList names = QovSettingsText::settingsNamesOhmquill();
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(10, 6, 10, 20);
    v->setSpacing(8);
    for (int k = 0; k < 15; ++k) {
        auto* l = new QLabel(names[k], this);
        l->setObjectName(QStringLiteral("textLabel%1").arg(k));
        l->setWordWrap(true);
        titles_ << l;
    }
    const auto box = [&](const char* name) {
        auto* f = new QFrame(this);
        f->setObjectName(name);
        f->setFrameShape(QFrame::StyledPanel);
        v->addWidget(f);
        return f;
    };

    // The four limit fields.
    QFrame* limits = box("uiView1");
    auto* g = new QGridLayout(limits);
    g->addWidget(titles_[0], 0, 0, 1, 3);
    const int titleOf[4] = {1, 2, 3, 14};
    const char* units[4] = {"Hz", "Hz", "s", "Hz"};
    for (int n = 0; n < 4; ++n) {
        auto* f = new ohm::TextField(limits);
        f->setObjectName(QStringLiteral("textField%1").arg(n + 1));
        f->setClearButtonShown(true);
        SinglePage::takeTypedNumbers(f, n == 2 ? "s" : "Hz");
        f->setMaximumWidth(160);
        fields_[n] = f;
        if (!ohm::AppState::macMode()) {
            auto* kb = new MainKeyboard(this);
            kb->hide();
            kb->setUnits(QStringList(9, " "), QString());
            kb->setDelegate(this);
            kb->setTextView(f);
        }
        connect(f, &ohm::TextField::editingChanged, this, [this] { editingChanged(); });
        // The system keyboard has no hide key: its return key closes the entry.
        connect(f, &QLineEdit::returnPressed, this, [this, f] {
            f->resignFirstResponder();
            rangeCheck();
        });
        rangeLabels_[n] = new QLabel(limits);
        rangeLabels_[n]->setObjectName(QStringLiteral("rangeLabel%1").arg(n));
        g->addWidget(titles_[titleOf[n]], n + 1, 0);
        auto* row = new QHBoxLayout;
        row->addWidget(f);
        row->addWidget(new QLabel(units[n], limits));
        g->addLayout(row, n + 1, 1);
        g->addWidget(rangeLabels_[n], n + 1, 2);
    }
    rangeLabels_[0]->setText(QString::asprintf("[%.1f ... %.0f]", 1.0, 21000.0));
    rangeLabels_[1]->setText(QString::asprintf("[%.1f ... %.0f]", 1.0, 21000.0));
    rangeLabels_[2]->setText(QString::asprintf("[%.1f ... %.0f]", 0.1, 600.0));
    rangeLabels_[3]->setText(QString::asprintf("[%.2f ... %.0f]", 0.01, 100.0));
    stepSizeNote_ = new QLabel(text("onlyAvailableForLinearSliderText"), limits);
    stepSizeNote_->setObjectName("StepSizeNotAvailableLabel");
    stepSizeNote_->setStyleSheet(ohm::PageKit::warningSheet());
    g->addWidget(stepSizeNote_, 5, 0, 1, 3);

    // Amplitude and balance.
    QFrame* levels = box("uiView2");
    auto* lv = new QGridLayout(levels);
    amplitudeSlider_ = new ohm::Slider(levels);
    amplitudeSlider_->setObjectName("AmplitudeSlider");
    amplitudeSlider_->setMinimumValue(0.1);
    amplitudeSlider_->setMaximumValue(1.0);
    amplitudeLabel_ = new QLabel(levels);
    amplitudeLabel_->setObjectName("AmplitudeLabel");
    lv->addWidget(titles_[4], 0, 0);
    lv->addWidget(amplitudeLabel_, 0, 1, 1, 2);
    lv->addWidget(amplitudeSlider_, 1, 0, 1, 3);
    balanceSlider_ = new ohm::Slider(levels);
    balanceSlider_->setObjectName("balanceSlider");
    balanceSlider_->setMinimumValue(-1);
    balanceSlider_->setMaximumValue(1);
    balanceValue_ = new QLabel(levels);
    balanceValue_->setObjectName("balanceLabel1");
    balanceValue_->setAlignment(Qt::AlignCenter);
    lv->addWidget(titles_[5], 2, 0, 1, 3);
    lv->addWidget(new QLabel(text("leftText"), levels), 3, 0);
    lv->addWidget(balanceValue_, 3, 1);
    auto* right = new QLabel(text("rightText"), levels);
    right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lv->addWidget(right, 3, 2);
    lv->addWidget(balanceSlider_, 4, 0, 1, 3);

    // Scales and switches.
    QFrame* scales = box("uiView3");
    auto* sv = new QGridLayout(scales);
    sliderScale_ = new ohm::SegmentedControl({text("linearText"), text("logarithmicText")}, scales);
    sliderScale_->setObjectName("SliderSegmentedControl");
    sweepScale_ = new ohm::SegmentedControl({text("linearText"), text("logarithmicText")}, scales);
    sweepScale_->setObjectName("FrequencySweepSegmentedControl");
    sv->addWidget(titles_[6], 0, 0);
    sv->addWidget(sliderScale_, 0, 1);
    sv->addWidget(titles_[7], 1, 0);
    sv->addWidget(sweepScale_, 1, 1);
    const int switchTitle[5] = {8, 9, 10, 11, 12};
    const char* switchNames[5] = {"filterSwitch", "timedPlaybackSwitch", "sirenSweepSwitch", "delayedPlaybackStartSwitch",
                                  "mixWithOthersSwitch"};
    int row = 2;
    for (int i = 0; i < 5; ++i) {
        auto* s = new ohm::Switch(scales);
        s->setObjectName(switchNames[i]);
        s->setLook({QColor(accent()), Qt::transparent, 0});
        switches_[i] = s;
        sv->addWidget(titles_[switchTitle[i]], row, 0);
        sv->addWidget(s, row, 1, Qt::AlignRight);
        ++row;
        if (i == 1 || i == 3) {
            const int p = i == 1 ? 0 : 1;
            auto* pk = new ohm::WheelPicker(scales);
            pk->setObjectName(p == 0 ? "picker" : "picker2");
            QStringList hours, sixty;
            for (int h = 0; h < 24; ++h) hours << QString::number(h);
            for (int m = 0; m < 60; ++m) sixty << QString::number(m);
            pk->setWheels({hours, sixty, sixty});
            pk->setMinimumHeight(90);
            pickers_[p] = pk;
            auto* units = new QHBoxLayout;
            for (const char* u : {"hrsText", "minText", "secText"}) {
                auto* ul = new QLabel(text(u), scales);
                ul->setAlignment(Qt::AlignCenter);
                units->addWidget(ul);
            }
            sv->addLayout(units, row++, 0, 1, 2);
            sv->addWidget(pk, row++, 0, 1, 2);
            connect(pk, &ohm::WheelPicker::didSelectRow, this, [this, p](int r, int c) { pickerSelected(p, r, c); });
        }
    }
    titles_[13]->setStyleSheet(dark() ? "color: lightgray;" : "color: darkgray;");
    sv->addWidget(titles_[13], row++, 0, 1, 2);

    restoreButton_ = new ohm::GroundKeptButton(text("setBackToDefaultsText"), this);
    restoreButton_->setObjectName("SetBackToDefaultsButton");
    restoreButton_->setFlat(true);
    restoreButton_->setStyleSheet(QString("QPushButton { color: %1; font-size: 18px; }").arg(accent()));
    v->addWidget(restoreButton_);
    v->addStretch(1);

    fromStore();

    connect(amplitudeSlider_, &ohm::Slider::valueChanged, this, [this](double x) {
        ohm::settings().set(ohm::Key::AmplitudeSlider, x);
        amplitudeLabel_->setText(Lang::text("Max Amplitude", "Max. Amplitude") + QString::asprintf(": %.0f", x * 100));
        Generator::state().amplitude = (x < 0 || x > 1) ? 1.0 : x;
    });
    connect(balanceSlider_, &ohm::Slider::valueChanged, this, [this](double x) {
        const float b = BalanceRules::snapped(BalanceRules::usable(float(x)));
        if (double(b) != x) balanceSlider_->setValue(b);
        balanceValue_->setText(QString::asprintf("%.1f", double(b)));
        ohm::settings().set(ohm::Key::QovAppBalanceValue, b);
    });
    connect(sliderScale_, &ohm::SegmentedControl::valueChanged, this, [this](int i) {
        ohm::settings().set(ohm::Key::LinOrLogFrequencySliderSegmentedControlIndex, i);
        checkFrequStepSizeAvailability();
    });
    connect(sweepScale_, &ohm::SegmentedControl::valueChanged, this, [](int i) {
        ohm::settings().set(ohm::Key::LinOrLogFrequencySweepSegmentedControlIndex, i);
        ohm::settings().set(ohm::Key::FixOrVariableSweepSegmentedControlIndex, 0);
    });
    for (int i = 0; i < 5; ++i)
        connect(switches_[i], &ohm::Switch::valueChanged, this, [i](bool on) {
            ohm::settings().set(*kSwitchKeys[i], on);
            if (i == 2) {
                ohm::settings().set(ohm::Key::QovRepeatButtonStateID, on ? 2 : 1);
                ohm::SettingsStore::standard().synchronize();
            }
        });
    connect(restoreButton_, &QPushButton::clicked, this, [this] { setBackToDefaultsButtonClicked(); });
}

void SettingsViewController::fromStore() {
    for (int i = 0; i < 5; ++i) switches_[i]->setOn(ohm::settings().get(*kSwitchKeys[i]));
    const bool logSlider = ohm::settings().get(ohm::Key::LinOrLogFrequencySliderSegmentedControlIndex) == 1;
    sliderScale_->setSelectedSegmentIndex(logSlider ? 1 : 0);
    sweepScale_->setSelectedSegmentIndex(ohm::settings().get(ohm::Key::LinOrLogFrequencySweepSegmentedControlIndex) == 1 ? 1 : 0);
    initCalc();
    // A field the check left as typed, or marked, shows the stored value unmarked.
    for (int n = 0; n < 3; ++n)
        if (!fields_[n]->styleSheet().isEmpty()) fields_[n]->setStyleSheet(QString());
    const double amp = ohm::settings().get(ohm::Key::AmplitudeSlider);
    amplitudeSlider_->setValue(amp);
    amplitudeLabel_->setText(Lang::text("Max Amplitude", "Max. Amplitude") + QString::asprintf(": %.0f", amp * 100));
    const float bal = BalanceRules::usable(float(ohm::settings().get(ohm::Key::QovAppBalanceValue)));
    balanceSlider_->setValue(bal);
    balanceValue_->setText(QString::asprintf("%.1f", double(bal)));
    // A wheel scrolled to its row before it had its size stands elsewhere than
    // one scrolled there at its size: a wheel on the row it was built with is
    // put where it stood then.
    for (int p = 0; p < 2; ++p)
        for (int c = 0; c < 3; ++c) {
            QScrollBar* bar = pickers_[p]->wheel(c)->verticalScrollBar();
            if (builtWheels_[p][c].row >= 0) {
                bar->setValue(builtWheels_[p][c].scroll);
                continue;
            }
            pickers_[p]->selectRow(int(ohm::settings().get(*kPickerKeys[p][c])), c, false);
            builtWheels_[p][c] = {pickers_[p]->selectedRow(c), bar->value()};
        }
    checkFrequStepSizeAvailability();
}

ohm::Alert* SettingsViewController::lastAlert() const { return lastAlert_; }

bool SettingsViewController::leavesQuietly() const {
    if (lastAlert_ && lastAlert_->isVisible()) return false;
    for (int p = 0; p < 2; ++p)
        for (int c = 0; c < 3; ++c)
            if (pickers_[p]->selectedRow(c) != builtWheels_[p][c].row) return false;
    return typedCheck(fields_).lastFailedRule == 0;
}

void SettingsViewController::initCalc() {
    // Shown as stored; a stored value outside its range is replaced in the store by its default.
    const double lo[4] = {1.0, 1.0, 0.1, 0.01}, hi[4] = {21000, 21000, 600, 100};
    const double def[4] = {1.0, 21000, 10.0, Generator::state().frequencyStepSize};
    for (int n = 0; n < 4; ++n) {
        const double x = ohm::settings().get(*kFieldKeys[n]);
        fields_[n]->setText(MyConvert::getTextFieldValueForFrequency(x));
        const double shown = readNumber(fields_[n]->text(), n == 2 ? "s" : "Hz");
        if (!(shown >= lo[n] && shown <= hi[n])) ohm::settings().set(*kFieldKeys[n], def[n]);
    }
}

void SettingsViewController::editingChanged() { checkFields(false); }

void SettingsViewController::mainKeyboardDisplayedValue(double, const QString&, double, const QString&, double) {
    // The key's character is in the field already: the same check as typing.
    checkFields(false);
}

void SettingsViewController::checkFields(bool correct) {
    const auto c = typedCheck(fields_);
    const double out[4] = {c.minFrequency, c.maxFrequency, c.maxSweepTime, c.stepSize};
    // Which rules belong to which field.
    const unsigned rules[4] = {(1u << 1) | (1u << 2) | (1u << 6), 1u << 3, 1u << 4, 1u << 5};
    // A key press changes one field: only what changed is stored and restyled.
    const auto look = [](ohm::TextField* f, const QString& sheet) {
        if (f->styleSheet() != sheet) f->setStyleSheet(sheet);
    };
    for (int n = 0; n < 4; ++n) {
        if (!ohm::settings().has(*kFieldKeys[n]) || ohm::settings().get(*kFieldKeys[n]) != out[n])
            ohm::settings().set(*kFieldKeys[n], out[n]);
        const bool failed = c.failed & rules[n];
        if (failed && correct) {
            fields_[n]->setText(MyConvert::getTextFieldValueForFrequency(out[n]));
            look(fields_[n], QString());
        } else if (n != 3 || fields_[3]->isEnabled()) {
            look(fields_[n], failed ? QString(ohm::PageKit::warningSheet()) : QString());
        }
    }
    Generator::state().minFrequency = c.minFrequency;
    Generator::state().maxFrequency = c.maxFrequency;
    Generator::state().maxSweepTime = c.maxSweepTime;
    Generator::state().frequencyStepSize = c.stepSize;
    if (!correct || !c.lastFailedRule) return;
    QString message;
    switch (c.lastFailedRule) {
    case 1: message = QString("%1: %2 Hz!").arg(text("minFrequencyGreaterAsInfoText"), QString::asprintf("%.0f", 1.0)); break;
    case 3: message = QString("%1: %2 Hz!").arg(text("maxFrequencySmallerAsInfoText"), QString::asprintf("%.0f", 21000.0)); break;
    case 4:
        message = QString("%1: %2 ... %3!").arg(text("sweepSliderMinMaxRangeText"), QString::asprintf("%.1f", 0.1),
                                                  QString::asprintf("%.0f", 600.0));
        break;
    case 5:
        message = QString("%1: %2 ... %3!").arg(text("fSliderStepSizeRangeText"), QString::asprintf("%.2f", 0.01),
                                                  QString::asprintf("%.0f", 100.0));
        break;
    default: message = text("minFrequencyNotGreaterAsInfoText"); break;
    }
    alert(text("outOfRangeText"), message)->addButton("OK");
    lastAlert_->present();
}

void SettingsViewController::rangeCheck() { checkFields(true); }

void SettingsViewController::checkFrequStepSizeAvailability() {
    const bool log = ohm::settings().get(ohm::Key::LinOrLogFrequencySliderSegmentedControlIndex) == 1;
    fields_[3]->setEnabled(!log);
    fields_[3]->setStyleSheet(log ? "color: rgba(128, 128, 128, 0.4);" : QString());
    stepSizeNote_->setVisible(log);
}

void SettingsViewController::pickerSelected(int p, int r, int c) {
    if (c < 0 || c > 2) return;
    ohm::settings().set(*kPickerKeys[p][c], r);
}

ohm::Alert* SettingsViewController::alert(const QString& title, const QString& message) {
    lastAlert_ = new ohm::Alert(title, message, this);
    return lastAlert_;
}

ohm::Alert* SettingsViewController::setBackToDefaultsButtonClicked() {
    ohm::Alert* a = alert(text("sureToRestoreDefaultSettingsText"), QString());
    a->setObjectName("restoreAlert");
    a->addButton(text("cancelText"));
    a->addButton(text("restoreText"), ohm::Alert::Style::Default, [this](ohm::Alert&) { restoreDefaults(); });
    a->present();
    return a;
}

void SettingsViewController::restoreDefaults() {
    {
        ohm::BatchWrite batch;
        Generator::state().minFrequency = 1.0;
        Generator::state().maxFrequency = 21000;
        Generator::state().maxSweepTime = 10;
        Generator::state().amplitude = 1.0;
        Generator::state().frequencyStepSize = Generator::defaultFrequencyStepSize;
        ohm::settings().set(ohm::Key::MinFrequencyUser, 1.0);
        ohm::settings().set(ohm::Key::MaxFrequencyUser, 21000);
        ohm::settings().set(ohm::Key::MaxSweepTimeUser, 10);
        ohm::settings().set(ohm::Key::CalcStartSweepFrequency, 440.0);
        ohm::settings().set(ohm::Key::CalcStopSweepFrequency, 1000.0);
        ohm::settings().set(ohm::Key::LinOrLogFrequencySweepSegmentedControlIndex, 0);
        ohm::settings().set(ohm::Key::QovAppBalanceValue, 0.0f);
        ohm::settings().set(ohm::Key::LinOrLogFrequencySliderSegmentedControlIndex, 0);
        ohm::settings().set(ohm::Key::AmplitudeSlider, 1.0);
        ohm::settings().set(ohm::Key::QovAppBPMSwitch, false);
        ohm::settings().set(ohm::Key::QovAppBMPIntegerValue, 60);
        ohm::settings().set(ohm::Key::QovAppFilterSwitch, true);
        ohm::settings().set(ohm::Key::QovAppSplashSwitchState, true);
        ohm::settings().set(ohm::Key::QovAppSirenSweepEnabled, false);
        ohm::settings().set(ohm::Key::QovRepeatButtonStateID, 0);
        ohm::settings().set(ohm::Key::QovAppBackgroundModeEnabled, true);
        ohm::settings().set(ohm::Key::QovAppMixWithOthersModeEnabled, true);
        ohm::settings().set(ohm::Key::QovAppDelayedPlaybackStopSwitch, false);
        ohm::settings().set(ohm::Key::QovAppDelayedPlaybackStartSwitch, false);
        ohm::settings().set(ohm::Key::CalcSweepTimeValue, 5.0);
        ohm::settings().set(ohm::Key::FrequencyStepSizeUser, 0.1);
        ohm::settings().set(ohm::Key::LeftPhaseSliderValue, 0.0);
        ohm::settings().set(ohm::Key::RightPhaseSliderValue, 0.0);
        PresetHelperQov::changePresetsToDefault();
    }
    sweepScale_->setSelectedSegmentIndex(0);
    sliderScale_->setSelectedSegmentIndex(0);
    balanceSlider_->blockSignals(true);
    balanceSlider_->setValue(0);
    balanceSlider_->blockSignals(false);
    balanceValue_->setText("0.0");
    amplitudeSlider_->blockSignals(true);
    amplitudeSlider_->setValue(1.0);
    amplitudeSlider_->blockSignals(false);
    amplitudeLabel_->setText(Lang::text("Max Amplitude", "Max. Amplitude") + QString::asprintf(": %d", 100));
    const double texts[4] = {1.0, 21000, 10, 0.1};
    for (int n = 0; n < 4; ++n) {
        fields_[n]->setText(MyConvert::getTextFieldValueForFrequency(texts[n]));
        fields_[n]->setStyleSheet(QString());
    }
    checkFrequStepSizeAvailability();
    for (int i = 0; i < 5; ++i) switches_[i]->setOn(ohm::settings().get(*kSwitchKeys[i]));
    ohm::NotificationCenter::defaultCenter().post("redrawViewsNotification", this);
    alert(text("defaultSettingsRestoredText"), QString())->addButton("OK");
    lastAlert_->present();
}

// ---- page ------------------------------------------------------------------------

SettingsSubViewController::SettingsSubViewController(QWidget* parent) : ohm::ViewController(parent) {}

void SettingsSubViewController::viewDidLoad() {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    // The tool's title above names the page; the page repeats it nowhere.
    scroll_ = ohm::PageKit::pageScrollArea(this);
    scroll_->setObjectName("scrollView");
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    content_ = new SettingsViewController;
    scroll_->setWidget(content_);
    ohm::PageKit::stepByLines(scroll_);
    v->addWidget(scroll_, 1);
    // The light look's labels are black by the palette: no page-wide sheet there.
    if (dark()) setStyleSheet("QLabel { color: white; }");
    scroll_->verticalScrollBar()->setValue(savedScrollOffset);
}

void SettingsSubViewController::viewWillDisappear(bool) {
    content_->rangeCheck();
    savedScrollOffset = scroll_->verticalScrollBar()->value();
    content_->fromStore();
}

bool SettingsSubViewController::showsAgainAsLeft() const { return content_ && content_->leavesQuietly() && !runsAnything(); }

// The container builds it for page 4; also reachable by its layout name.
OHM_SCREEN_LAYOUT(SettingsSubViewController, "Calc6ViewPortraitSub4_4_ipad");
