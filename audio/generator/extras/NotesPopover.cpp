#include "audio/generator/extras/NotesPopover.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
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
#include "platform/ui/SharedIcons.h"

using ExtrasStrings::text;

namespace {
using ohm::PageKit::dark;
QColor accent() { return dark() ? QColor(71, 196, 255) : QColor(0, 122, 255); }
QColor plain() { return dark() ? Qt::white : Qt::black; }

// A note paints itself: 108 buttons under a style sheet took most of the
// popover's opening in style resolution alone.
class NoteButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const bool marked = isChecked();
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const QColor pen = marked ? (dark() ? QColor(Qt::lightGray) : QColor(Qt::black)) : accent();
        // Stroked once per size and look: stroking 108 frames antialiased took
        // most of the popover's opening.
        ohm::ImageOps::drawInBands(p, QPoint(0, 0),
                                   ohm::ImageOps::roundedFrame(size(), devicePixelRatioF(), pen,
                                                               marked ? QBrush(Qt::yellow) : QBrush(Qt::NoBrush), 4));
        p.setRenderHint(QPainter::Antialiasing);
        if (isDown()) p.fillRect(r, QColor(128, 128, 128, 60));
        if (hasFocus()) {
            p.setPen(QPen(accent(), 2));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
        }
        p.setPen(marked ? QColor(Qt::black) : plain());
        p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
    }
};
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

    RadialGradiantView layer;
    layer.setFrame(QRectF(QPointF(0, 0), QSizeF(popoverSize)));
    setPatternBackground(this, RadialGradiantView::imageFromLayer(layer));
    // Its texts in the page's colour, by palette: no style sheet, so no
    // style resolution for its 120 children.
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, plain());
    pal.setColor(QPalette::ButtonText, plain());
    setPalette(pal);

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
        auto* b = new NoteButton(noteTitle(n), this);
        b->setObjectName(QString("note%1").arg(n));
        b->setCheckable(true);
        b->setMinimumHeight(14);
        notes_[n] = b;
        styleNote(n, n == sel);
        connect(b, &QPushButton::clicked, this, [this, n] { musicalNoteSelector(n); });
        grid->addWidget(b, n / 6, n % 6);
    }
    v->addLayout(grid, 1);
    current_ = new QLabel(this);
    current_->setObjectName("currentFrequencyLabel");
    current_->setAlignment(Qt::AlignCenter);
    QFont big = current_->font();
    big.setBold(true);
    big.setPixelSize(18);
    current_->setFont(big);
    v->addWidget(current_);

    revert_ = new ohm::ScreenTimer(this, [this] { revertBackToOriginal(); });
    updateTuningLabel();
    updatePlayPauseButton();
}

void WYNotesButtonPopoverViewController::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    QPainter p(this);
    p.setPen(QPen(Qt::white, 2));
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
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
    playPause_->setIcon(ohm::SharedIcons::ofPicture(face));
    playPause_->setIconSize({30, 30});
    ohm::nameButton(playPause_, text(on ? "pauseText" : "playText"));
}

void WYNotesButtonPopoverViewController::styleNote(int n, bool selected) { notes_[n]->setChecked(selected); }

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
