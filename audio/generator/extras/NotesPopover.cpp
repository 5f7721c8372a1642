#include "audio/generator/extras/NotesPopover.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "audio/generator/extras/ExtrasStrings.h"
#include "audio/generator/extras/formulas/GeneratorExtrasFormulas.h"
#include "core/services/GradientLayers.h"
#include "core/values/Units.h"
#include "platform/foundation/Resources.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/Settings.h"
#include "platform/ui/ButtonName.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/PageKit.h"

using ExtrasStrings::text;

namespace {
using ohm::PageKit::dark;
QString accent() { return dark() ? "rgb(71, 196, 255)" : "rgb(0, 122, 255)"; }
QString plain() { return dark() ? "white" : "black"; }
// A note's frequency in the prefix of its size, to the hundredth as its table gives it.
QString noteFrequency(double hz) { return QString::fromStdString(Quantities::label(Quantity::Frequency, hz, 2, " ", 2)); }
constexpr const char* kNames[12] = {"C0", "C#0/Db0", "D0", "D#0/Eb0", "E0", "F0",
                                    "F#0/Gb0", "G0", "G#0/Ab0", "A0", "A#0/Bb0", "B0"};

int storedNote() {
    const int64_t n = ohm::settings().get(ohm::Key::QovAppNotesSelectedNoteID);
    return (n < 0 || n >= Music_Notes::noteCount) ? -1 : int(n);
}
}  // namespace

QString WYNotesButtonPopoverViewController::noteTitle(int note) {
    if (note < 0 || note >= Music_Notes::noteCount) return {};
    QString t = QString::fromLatin1(kNames[Music_Notes::semitoneOf(note)]);
    t.replace('0', QChar('0' + Music_Notes::octaveOf(note)));
    return t;
}

WYNotesButtonPopoverViewController::WYNotesButtonPopoverViewController(QSize popoverSize, bool playState, double playingHz,
                                                                       QWidget* parent)
    : QWidget(parent), playState_(playState) {
    setObjectName("notesPopover");
    setFixedSize(popoverSize);
    if (!ohm::settings().has(ohm::Key::QovAppNotesFirstTime)) {
        ohm::settings().set(ohm::Key::QovAppNotesFirstTime, "NO");
        ohm::settings().set(ohm::Key::QovAppNotesSegmentedControlSetting, 4);
    }
    // A damaged reference opens on 440 Hz; a damaged note selects none.
    const int64_t ref = ohm::settings().get(ohm::Key::QovAppNotesSegmentedControlSetting);
    if (ref < 0 || ref >= Music_Notes::referenceCount) ohm::settings().set(ohm::Key::QovAppNotesSegmentedControlSetting, 4);

    setAttribute(Qt::WA_StyledBackground, true);
    RadialGradiantView layer;
    layer.setFrame(QRectF(QPointF(0, 0), QSizeF(popoverSize)));
    setPatternBackground(this, RadialGradiantView::imageFromLayer(layer));
    // The 108 note buttons share one sheet; the marked one differs by a
    // property (a sheet each took most of the opening time).
    setStyleSheet(QString("#notesPopover { border: 2px solid white; } QLabel { color: %1; }"
                          " QPushButton[note=\"true\"] { background: transparent; color: %1; border: 1px solid %2;"
                          " border-radius: 4px; }"
                          " QPushButton[note=\"true\"][marked=\"true\"] { background: yellow; color: black;"
                          " border: 1px solid %3; }")
                      .arg(plain(), accent(), dark() ? "lightgray" : "black"));

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(10, 3, 10, 8);
    auto* title = new QPushButton(this);
    title->setObjectName("notesTitleButton");
    title->setFlat(true);
    auto* tl = new QHBoxLayout(title);
    tl->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QLabel(text("selectMusicalNoteText"), title);
    heading->setAlignment(Qt::AlignCenter);
    tl->addWidget(heading, 1);
    tl->addWidget(new QLabel("X", title));
    title->setMinimumHeight(22);
    connect(title, &QPushButton::clicked, this, [this] {
        if (exitNotesButtonClicked) exitNotesButtonClicked(this);
    });
    v->addWidget(title);

    auto* top = new QHBoxLayout;
    playPause_ = new QPushButton(this);
    playPause_->setObjectName("notesPlayPauseButton");
    playPause_->setCheckable(true);
    playPause_->setFixedSize(50, 50);
    connect(playPause_, &QPushButton::clicked, this, [this] { playPauseButtonPressed(); });
    auto* right = new QVBoxLayout;
    tuning_ = new QLabel(this);
    tuning_->setObjectName("tuningLabel");
    tuning_->setTextFormat(Qt::RichText);
    seg_ = new ohm::SegmentedControl({"432", "434", "436", "438", "440", "442", "444", "446"}, this);
    seg_->setObjectName("referenceControl");
    seg_->setSelectedSegmentIndex(reference());
    connect(seg_, &ohm::SegmentedControl::valueChanged, this, [this](int i) { segmentedControlDidChange(i); });
    right->addWidget(tuning_);
    right->addWidget(seg_);
    top->addWidget(playPause_);
    top->addLayout(right, 1);
    v->addLayout(top);

    auto* grid = new QGridLayout;
    grid->setSpacing(4);
    // The mark follows what sounds, not the last note chosen.
    const auto sounding = playState ? Music_Notes::nearestNote(reference(), playingHz) : std::nullopt;
    const int sel = sounding.value_or(-1);
    for (int n = 0; n < Music_Notes::noteCount; ++n) {
        auto* b = new QPushButton(noteTitle(n), this);
        b->setObjectName(QString("note%1").arg(n));
        b->setCheckable(true);
        b->setMinimumHeight(14);
        b->setProperty("note", true);
        notes_[n] = b;
        styleNote(n, n == sel);
        connect(b, &QPushButton::clicked, this, [this, n] { musicalNoteSelector(n); });
        grid->addWidget(b, n / 6, n % 6);
    }
    v->addLayout(grid, 1);
    current_ = new QLabel(this);
    current_->setObjectName("currentFrequencyLabel");
    current_->setAlignment(Qt::AlignCenter);
    current_->setStyleSheet("font-weight: bold; font-size: 18px;");
    v->addWidget(current_);

    revert_ = new ohm::ScreenTimer(this, [this] { revertBackToOriginal(); });
    updateTuningLabel();
    updatePlayPauseButton();
}

void WYNotesButtonPopoverViewController::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    revert_->stop();
}

int WYNotesButtonPopoverViewController::reference() const {
    const int64_t r = ohm::settings().get(ohm::Key::QovAppNotesSegmentedControlSetting);
    return (r < 0 || r >= Music_Notes::referenceCount) ? -1 : int(r);
}

std::optional<double> WYNotesButtonPopoverViewController::getNoteForButtonID(int note) const {
    return Music_Notes::frequency(reference(), note);
}

void WYNotesButtonPopoverViewController::setPlayState(bool on) { playState_ = on; }

void WYNotesButtonPopoverViewController::updatePlayPauseButton() {
    playPause_->setChecked(playState_);
    const bool on = playPause_->isChecked();
    QImage face = ohm::Resources::image(on ? "PauseImage" : "PlayImage");
    if (dark()) face = ohm::ImageOps::invertedImage(face);
    playPause_->setIcon(QIcon(QPixmap::fromImage(face)));
    playPause_->setIconSize({30, 30});
    ohm::nameButton(playPause_, text(on ? "pauseText" : "playText"));
}

void WYNotesButtonPopoverViewController::styleNote(int n, bool selected) {
    QPushButton* b = notes_[n];
    b->setChecked(selected);
    if (b->property("marked").toBool() == selected) return;
    b->setProperty("marked", selected);
    // A polished button takes its new look at once.
    if (b->testAttribute(Qt::WA_WState_Polished)) {
        b->style()->unpolish(b);
        b->style()->polish(b);
    }
}

void WYNotesButtonPopoverViewController::updateTuningLabel() {
    const int r = reference();
    tuning_->setText(QString("%1: A<sub>4</sub> = %2 Hz")
                         .arg(text("tuningSelectionText").toHtmlEscaped())
                         .arg(r < 0 ? QString() : seg_->titleForSegment(r)));
}

void WYNotesButtonPopoverViewController::showFrequency(double hz, int note) {
    current_->setText(noteFrequency(hz) + " (" + noteTitle(note) + ")");
}

void WYNotesButtonPopoverViewController::musicalNoteSelector(int note) {
    if (note < 0 || note >= Music_Notes::noteCount) return;
    for (int n = 0; n < Music_Notes::noteCount; ++n) styleNote(n, n == note);
    ohm::settings().set(ohm::Key::QovAppNotesSelectedNoteID, note);
    playNote();
}

void WYNotesButtonPopoverViewController::playNote() {
    const int note = storedNote();
    const auto f = getNoteForButtonID(note);
    if (!f) return;  // never 0 Hz to the engine
    showFrequency(*f, note);
    ohm::settings().set(ohm::Key::CalcFrequencySliderValue, *f);
    playState_ = true;
    updatePlayPauseButton();
    if (playNoteButtonClicked) playNoteButtonClicked(this, *f);
}

void WYNotesButtonPopoverViewController::playPauseButtonPressed() {
    // The click toggled the button already.
    playState_ = playPause_->isChecked();
    updatePlayPauseButton();
    const int note = storedNote();
    if (const auto f = getNoteForButtonID(note)) showFrequency(*f, note);
    if (playPauseButtonFromNotesClicked) playPauseButtonFromNotesClicked(this, !playState_);
}

void WYNotesButtonPopoverViewController::segmentedControlDidChange(int index) {
    if (index < 0 || index >= Music_Notes::referenceCount) return;
    ohm::settings().set(ohm::Key::QovAppNotesSegmentedControlSetting, index);
    updateTuningLabel();
    revert_->stop();
    for (int n = 0; n < Music_Notes::noteCount; ++n) {
        styleNote(n, false);
        const double f = getNoteForButtonID(n).value_or(0.0);
        notes_[n]->setText(noteFrequency(f));
    }
    revert_->start(3.0, false);
    if (playPause_->isChecked()) {
        const int note = storedNote();
        if (const auto f = getNoteForButtonID(note)) {
            showFrequency(*f, note);
            ohm::settings().set(ohm::Key::CalcFrequencySliderValue, *f);
            if (playNoteButtonClicked) playNoteButtonClicked(this, *f);
        }
    }
}

bool WYNotesButtonPopoverViewController::overlayShown() const { return revert_->isActive(); }

void WYNotesButtonPopoverViewController::revertBackToOriginal() {
    for (int n = 0; n < Music_Notes::noteCount; ++n) notes_[n]->setText(noteTitle(n));
}
