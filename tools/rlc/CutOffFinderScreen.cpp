#include "tools/rlc/CutOffFinderScreen.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>
#include <functional>

#include "core/keyboards/ComponentKeyboard.h"
#include "core/keyboards/InvertImage.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Resources.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Animations.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ZoomOverlay.h"

using RlcFormulas::Component;

namespace {

// The field the user gave last: 1, or else the first (0), written back as read.
constexpr ohm::schema::ScreenInt kSelected{{"selField"}};


const char* letterOf(Component c) { return c == Component::Resistance ? "R" : c == Component::Capacitance ? "C" : "L"; }

KeyboardClass keyboardOf(Component c) {
    return c == Component::Resistance    ? KeyboardClass::Resistor
           : c == Component::Capacitance ? KeyboardClass::Capacitor
                                         : KeyboardClass::Inductor;
}

ExampleDecl exampleOf(Component c) {
    if (c == Component::Resistance)
        return {.dVal = "33", .dUnit = "Ω", .rVal = 33, .rUnit = "Ω", .eVal2 = "10-100", .dF = 10, .rF = 1,
                .sndVal = std::nullopt};
    return {.dVal = "68", .dUnit = c == Component::Capacitance ? "nF" : "nH", .rVal = 6.8e-8,
            .rUnit = c == Component::Capacitance ? "F" : "H", .eVal2 = "10-100", .dF = 10, .rF = 1e-9,
            .sndVal = std::nullopt};
}

// The component `out` that gives the pair with `in` (of value v) the cut-off f.
double componentFor(Component out, Component in, double v, double f) {
    using namespace RlcFormulas;
    if (out == Component::Resistance)
        return in == Component::Capacitance ? resistanceForRc(v, f) : resistanceForRl(v, f);
    if (out == Component::Capacitance)
        return in == Component::Resistance ? capacitanceForRc(v, f) : capacitanceForLc(v, f);
    return in == Component::Resistance ? inductanceForRl(v, f) : inductanceForLc(v, f);
}

ScreenDecl declare(const FinderDecl& d) {
    ScreenDecl s;
    s.prefix = d.prefix;
    s.heading = d.heading;
    s.fields = {RlcScreen::componentField(keyboardOf(d.first), letterOf(d.first), 1),
                RlcScreen::componentField(keyboardOf(d.second), letterOf(d.second), 3),
                FieldDecl::component(KeyboardClass::Frequency, "f<sub>C</sub>", 5)};
    s.example = {exampleOf(d.first), exampleOf(d.second),
                 {.dVal = "1", .dUnit = "MHz", .rVal = 1e6, .rUnit = "Hz", .eVal1 = "0.1", .eVal2 = "1-10",
                  .maxVal = 89, .dF = 1, .rF = 1e6, .sndVal = 0}};
    // Values below the series part and left of the shunt part; field 1's
    // labels are tags 0 (low-pass) and 3 (high-pass), field 2's 2 and 4.
    const PictureLabelDecl seriesAt{0, 0.39, 0.375}, shuntAt{0, 0.47, 0.53};
    const bool firstInSeries = d.first == Component::Resistance && d.second == Component::Capacitance;
    auto at = [](PictureLabelDecl p, int tag) { p.tag = tag; return p; };
    const QString base = QStringLiteral("Calc2_sub%1_").arg(d.sub, 2, 10, QChar('0'));
    const bool resistor = d.first == Component::Resistance;
    PictureDecl low{.name = base + "pic03", .resistors = resistor, .voltageLetter = true, .schematic = true};
    low.labels = {at(firstInSeries ? seriesAt : shuntAt, 0), at(firstInSeries ? shuntAt : seriesAt, 2), {1, 0.5, 0.88}};
    PictureDecl high{.name = base + "pic04", .resistors = resistor, .voltageLetter = true, .schematic = true};
    high.labels = {at(firstInSeries ? shuntAt : seriesAt, 3), at(firstInSeries ? seriesAt : shuntAt, 4)};
    s.pictures = {low, high, {.name = base + "pic01"}};
    return s;
}

// A label that opens its picture in the zoom as the screen's pictures do.
class ZoomLabel : public QLabel {
public:
    using QLabel::QLabel;
    QImage image;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        QLabel::mouseReleaseEvent(e);
        if (e->button() != Qt::LeftButton || image.isNull()) return;
        ohm::PageKit::zoom(this, ohm::ImageOps::fillTransparency(image, Qt::white));
    }
};

// Keeps a note over the right end of its field.
class NoteFollower : public QObject {
public:
    NoteFollower(QWidget* field, QLabel* note) : QObject(note), note_(note) { field->installEventFilter(this); place(field); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Show) place(static_cast<QWidget*>(o));
        return false;
    }

private:
    void place(QWidget* field) {
        const QRect r = field->rect().adjusted(4, 0, -28, 0);  // clear of the clear button
        note_->setGeometry(r);
    }
    QLabel* note_;
};

// Shows a mark by a 0.5-s fade, hides it at once; a mark that already is
// as asked stays as it is. Its state is kept beside it (`shown`) and on it
// as "ohmShown": looking a property up by name searches all of a widget's.
void setShown(QWidget* w, bool& shown, bool on) {
    if (!w || shown == on) return;
    shown = on;
    w->setProperty("ohmShown", on);
    ohm::Animations::fade(w, 0, on ? 1 : 0, on ? 0.5 : 0);
}

// A range note lies over its field's text: hidden, not merely clear, while
// it is gone, or every new text of the field paints it (and the field under
// all of it) again.
void setNoteShown(QWidget* note, bool& shown, bool on) {
    if (!note || shown == on) return;
    if (on) note->show();
    setShown(note, shown, on);
    if (!on) note->hide();
}

}  // namespace

CutOffFinderScreen::CutOffFinderScreen(const FinderDecl& decl, QWidget* parent)
    : RlcScreen(declare(decl),
                {{1, decl.first == Component::Resistance ? 3.3 : 6.8}, {2, 6.8}}, parent),
      finder_(decl) {}

// The formula shown while field k (1 or 2) is computed.
QString CutOffFinderScreen::formulaPicture(int k) const {
    return QStringLiteral("Calc2_sub%1_pic%2").arg(finder_.sub, 2, 10, QChar('0')).arg(k == 1 ? "02" : "05");
}

void CutOffFinderScreen::decodePicturesAhead() const {
    RlcScreen::decodePicturesAhead();
    for (int k = 1; k <= 2; ++k) ohm::Resources::decodeAhead(formulaPicture(k), {});
}

void CutOffFinderScreen::buildOwnWidgets() {
    auto* marks = new QWidget;
    auto* grid = new QGridLayout(marks);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int k = 1; k <= 2; ++k) {
        // While field k is computed: its formula and "X is calculated", in one place.
        const Component c = k == 1 ? finder_.first : finder_.second;
        auto* mark = new QWidget(marks);
        auto* row = new QHBoxLayout(mark);
        row->setContentsMargins(0, 0, 0, 0);
        auto* formula = new ZoomLabel(mark);
        formula->setObjectName(QStringLiteral("formula%1").arg(k));
        formula->image = ohm::Resources::image(formulaPicture(k));
        if (ohm::AppState::useDarkMode() && !formula->image.isNull())
            formula->image = InvertImage::inverseColor(formula->image);
        formula->setPixmap(QPixmap::fromImage(formula->image));
        formula->setCursor(Qt::PointingHandCursor);
        auto* status = new QLabel(Lang::text(QStringLiteral("%1 is calculated"), QStringLiteral("%1 wird berechnet"))
                                      .arg(letterOf(c)), mark);
        status->setObjectName(QStringLiteral("status%1").arg(k));
        status->setWordWrap(true);
        row->addWidget(formula);
        row->addWidget(status);
        row->addStretch();
        grid->addWidget(mark, 0, 0);
        mark->setProperty("ohmShown", true);
        markShown_[k] = true;
        setShown(mark, markShown_[k], false);
        (k == 1 ? mark1_ : mark2_) = mark;

        auto* field = textField(k);
        auto* note = new QLabel(Lang::text("out of range!", "Bereichsüberschreitung!"), field);
        note->setObjectName(QStringLiteral("rangeNote%1").arg(k));
        note->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        note->setAttribute(Qt::WA_TransparentForMouseEvents);
        note->setStyleSheet(ohm::AppState::useDarkMode() ? "color: rgb(255, 120, 100);" : "color: rgb(200, 0, 0);");
        new NoteFollower(field, note);
        note->setProperty("ohmShown", true);
        noteShown_[k] = true;
        setNoteShown(note, noteShown_[k], false);
        (k == 1 ? note1_ : note2_) = note;
    }
    extraArea()->addWidget(marks);
    // Captions of the two filters, over their pictures.
    addOverPicture(0, new QLabel(Lang::text("Low-Pass Filter", "Tiefpass Filter")), 0.78, 0.05);
    addOverPicture(1, new QLabel(Lang::text("High-Pass Filter", "Hochpass Filter")), 0.78, 0.05);
}

void CutOffFinderScreen::viewDidLoad() {
    RlcScreen::viewDidLoad();
    applyColours();  // the input look has just been laid over them
}

void CutOffFinderScreen::loadScreenKeys() {
    RlcScreen::loadScreenKeys();
    const bool first = !mark1_;
    if (first) buildOwnWidgets();
    selField_ = keys().get(kSelected) == 1 ? 1 : 0;
    if (macField_ == 1 || macField_ == 2) selField_ = macField_ - 1;  // a unit chosen on the Mac
    macField_ = 0;
    fromStore_ = true;
    preset_[1].clear();  // the template sets the keyboards up again from the keys
    preset_[2].clear();
}

void CutOffFinderScreen::presentMacUnitPopover(QPushButton* button, int field) {
    macField_ = field;
    RlcScreen::presentMacUnitPopover(button, field);
}

void CutOffFinderScreen::exampleButtonPressed() {
    macField_ = 0;
    RlcScreen::exampleButtonPressed();
}

void CutOffFinderScreen::showFMHelperView() {
    macField_ = 0;
    RlcScreen::showFMHelperView();
}

std::array<QString, 3> CutOffFinderScreen::snapshot(int k) const {
    auto* u = unitButton(k);
    auto* e = EButton(k);
    return {textField(k)->text(), u ? u->text() : QString(), e ? e->text() : QString()};
}

int CutOffFinderScreen::changedComponent() const {
    // The component whose text, unit or decade differs from what the last
    // computation left is the one the user changed; f changes nothing.
    int changed = 0, count = 0;
    for (int k = 1; k <= 2; ++k)
        if (snapshot(k) != seen_[k]) {
            changed = k;
            ++count;
        }
    if (count == 2) {
        changed = 0;
        for (int k = 1; k <= 2; ++k)
            if (textField(k)->isEditing()) changed = k;
    }
    return changed;
}

void CutOffFinderScreen::doCalculation() {
    if (!mark1_) return;
    ohm::BatchWrite batch;  // the write-back's keys in one commit
    if (fromStore_) fromStore_ = false;
    else if (const int k = changedComponent()) {
        selField_ = k - 1;
        preset_[k].clear();  // its keyboard has moved on from the last preset
    }
    if (ohm::ScreenSettings own = keys(); !own.has(kSelected) || own.get(kSelected) != selField_)
        own.set(kSelected, selField_);

    const int out = computedField(), in = 3 - out;
    const Component outC = out == 1 ? finder_.first : finder_.second;
    const Component inC = in == 1 ? finder_.first : finder_.second;
    // The input as stored: a value written back earlier, or the user's; none
    // while its text cannot be read (the store keeps the last value read).
    const double given = isUnreadable(in) ? std::numeric_limits<double>::quiet_NaN() : keys().get(ohm::FieldKey::rVal, in);
    writeBack(out, componentFor(outC, inC, given, value(3)));
    applyColours();
    setShown(computedMark(in), markShown_[in], false);
    setShown(computedMark(out), markShown_[out], true);

    for (int k = 1; k <= 2; ++k) {
        const QString text = textField(k)->text().isEmpty() ? QString() : repeatText(k);
        setRLabel(k == 1 ? 0 : 2, text);
        setRLabel(k == 1 ? 3 : 4, text);
    }
    setRLabel(1, "fc = " + repeatText(3));
    for (int k = 1; k <= 2; ++k) seen_[k] = snapshot(k);
}

void CutOffFinderScreen::writeBack(int k, double v) {
    const Component c = k == 1 ? finder_.first : finder_.second;
    const auto w = RlcFormulas::writeBack(c, v);
    ohm::ScreenSettings own = keys();
    if (w) {
        // The store writes none of these that it holds already.
        own.set(ohm::FieldKey::dUnit, k, w->unit);
        own.set(ohm::FieldKey::rUnit, k, w->baseUnit);
        own.set(ohm::SliderKey::rF, k, w->unitFactor);
        own.set(ohm::FieldKey::EVal2, k, w->decade);
        own.set(ohm::SliderKey::dF, k, w->decadeFactor);
    }
    // Text, unit, decade and the value the template reads: what the keys
    // just written hold, so what the field shows is what a restart brings
    // back. The field's other keys stay as they were.
    writeField(k, {.text = w ? QString::fromStdString(w->text) : QString(), .value = v});
    if (w) {
        if (auto* u = unitButton(k)) ohm::PageKit::setTextInPlace(u, QString::fromStdString(w->unit));
        if (auto* e = EButton(k))
            ohm::PageKit::setTextInPlace(e, fieldText(ohm::FieldKey::EVal1, k) + QStringLiteral(": ") + QString::fromStdString(w->decade));
    }
    // Its keyboard opens on the new unit and decade. Only when they change:
    // a preset in the middle of that keyboard's own reports would undo the
    // key being reported. Presetting stores its page name, which must stay
    // that of the field being edited. A keyboard not made yet (the system
    // keyboard's) is preset from these keys when it is.
    auto* kb = qobject_cast<ComponentKeyboard*>(madeKeyboard(k));
    const QString preset = kb ? fieldText(ohm::FieldKey::dUnit, k) + '\n' + fieldText(ohm::FieldKey::EVal2, k) : QString();
    if (kb && preset != preset_[k]) {
        preset_[k] = preset;
        const bool hadPage = ohm::settings().has(ohm::Key::KeyBoardType);
        const std::string page = ohm::settings().get(ohm::Key::KeyBoardType);
        kb->setKeyboardWithUnit(fieldText(ohm::FieldKey::dUnit, k), fieldText(ohm::FieldKey::EVal1, k),
                                fieldText(ohm::FieldKey::EVal2, k), fieldText(ohm::FieldKey::TVal, k));
        if (hadPage) ohm::settings().set(ohm::Key::KeyBoardType, page);
    }
    // Only the computed field can be out of range; an input's note goes.
    setNoteShown(rangeNote(k), noteShown_[k], !w);
    setNoteShown(rangeNote(3 - k), noteShown_[3 - k], false);
}

void CutOffFinderScreen::applyColours() {
    // In the palette, as the template's looks keep a field's colours: a rule
    // of the field's own sheet would put its frame back under the sheet
    // style, which draws it anew on every key. The template's look, laid
    // over them on loading or when a text becomes readable again, is
    // followed by a computation, which colours them again.
    const bool dark = ohm::AppState::useDarkMode();
    for (int k = 1; k <= 2; ++k) {
        auto* f = textField(k);
        const QColor colour = k == computedField() ? (dark ? QColor(Qt::yellow) : QColor(127, 0, 0))
                                                   : (dark ? QColor(Qt::white) : QColor(Qt::black));
        if (f->palette().color(QPalette::Text) == colour) continue;
        QPalette p = f->palette();
        p.setColor(QPalette::Text, colour);
        f->setPalette(p);
    }
}
