#include "tools/numbers/NumberConverterScreen.h"

#include <QAbstractAnimation>
#include <QGridLayout>
#include <QLabel>
#include <QCoreApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include "core/keyboards/AnimateTextField.h"
#include "core/keyboards/CustomView.h"
#include "core/keyboards/HexOctDecBinKeyboard.h"
#include "core/calculator/ScreenDecl.h"
#include "core/services/FMHelperViewController.h"
#include "core/services/ManageStorageString.h"
#include "core/services/ScreenFactory.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/ui/GroundKeptButton.h"
#include "platform/ui/KeptFrameButton.h"
#include "platform/foundation/Resources.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/ui/InputPanel.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/TextField.h"
#include "tools/codes/DrawnPart.h"
#include "tools/numbers/formulas/NumberBases.h"

using numbers::Base;

namespace {

constexpr const char* kPrefix = "C12S1";

// Why a text cannot stand in field k, or empty when it can.
QString reasonFor(int k, const QString& text) {
    const auto check = numbers::checkEdit(Base(k), text.toStdString());
    if (check.accepted || text.isEmpty()) return {};
    if (check.overLimit)
        return LangText{"The number is beyond 32 bits (4294967295 at most).",
                        "Die Zahl geht über 32 Bit hinaus (höchstens 4294967295)."}.text();
    static const LangText kDigits[] = {
        {"Binary takes the digits 0 and 1 only.", "Binär nimmt nur die Ziffern 0 und 1."},
        {"Octal takes the digits 0 to 7 only.", "Oktal nimmt nur die Ziffern 0 bis 7."},
        {"Decimal takes the digits 0 to 9 only.", "Dezimal nimmt nur die Ziffern 0 bis 9."},
        {"Hexadecimal takes the digits 0 to 9 and the letters A to F only.",
         "Hexadezimal nimmt nur die Ziffern 0 bis 9 und die Buchstaben A bis F."}};
    return kDigits[k - 1].text();
}

// The four fields' texts as typed, under the template's field keys.
ohm::ScreenSettings keys() { return ohm::ScreenSettings(kPrefix); }
constexpr ohm::schema::TextKey kFirstTime{"C12S1TF_FirstTime-V2", ""};
Base baseOf(int k) { return Base(k); }
const char* pageOf(int k) {
    static const char* const kPages[] = {"BIN", "OCT", "DEC", "HEX"};
    return kPages[k - 1];
}


}  // namespace

class Calc12ViewControllerSub1IPAD::Bridge final : public QObject,
                                                   public HexOctDecBinKeyboardDelegate,
                                                   public FMHelperViewControllerDelegate {
public:
    explicit Bridge(Calc12ViewControllerSub1IPAD* s) : s_(s) {}
    void mainKeyboardDisplayedValue(double, const QString&, double, const QString&) override {
        for (int k = 1; k <= 4; ++k)
            if (s_->textField(k)->isEditing()) s_->editingChanged(k);
    }
    void returnFromFMHelper(FMHelperViewController*, const QString& text) override { s_->returnFromFMHelper(text); }
    void cancelButtonFMClicked(FMHelperViewController*) override { s_->cancelButtonFMClicked(); }

private:
    Calc12ViewControllerSub1IPAD* s_;
};

Calc12ViewControllerSub1IPAD::Calc12ViewControllerSub1IPAD(QWidget* parent)
    : ohm::ViewController(parent), bridge_(std::make_unique<Bridge>(this)) {}

Calc12ViewControllerSub1IPAD::~Calc12ViewControllerSub1IPAD() {
    if (auto* p = savedCalculationsPopup()) FMHelperViewController::dismiss(p, false);
}

ohm::TextField* Calc12ViewControllerSub1IPAD::textField(int k) const {
    return k >= 1 && k <= 4 ? fields_[size_t(k - 1)] : nullptr;
}
QPushButton* Calc12ViewControllerSub1IPAD::bitCell(int n) const { return n >= 0 && n < 32 ? bits_[size_t(n)] : nullptr; }
QPushButton* Calc12ViewControllerSub1IPAD::button(const char* name) const { return findChild<QPushButton*>(name); }
double Calc12ViewControllerSub1IPAD::warningAlpha() const { return codes_ui::alpha(warning_); }
FMHelperViewController* Calc12ViewControllerSub1IPAD::savedCalculationsPopup() const {
    return qobject_cast<FMHelperViewController*>(fmPopup_.data());
}

QString Calc12ViewControllerSub1IPAD::storedText(int k) const {
    return QString::fromStdString(keys().get(ohm::FieldKey::dVal, k));
}

void Calc12ViewControllerSub1IPAD::store(int k, const QString& text) { keys().set(ohm::FieldKey::dVal, k, text.toStdString()); }

void Calc12ViewControllerSub1IPAD::viewDidLoad() {
    const bool dark = ohm::AppState::useDarkMode();
    const bool phone = ohm::DeviceProfile::current().isPhone();
    // The page scrolls, so that the field being typed can stand above our keyboard.
    const ohm::PageKit::ScrollingPage page = ohm::PageKit::scrollingPage(this, true);
    scroll_ = page.scroll;
    QVBoxLayout* v = page.rows;
    auto* heading = codes_ui::heading(LangText{"Number Converter", "Zahlenkonverter"}.text(), this);
    v->addWidget(heading);

    auto* pic = codes_ui::zoomablePicture("Calc12_sub01_pic01", this);
    pic->setObjectName("imgView01");
    v->addWidget(pic);
    // The picture shows one worked number, not the one typed: it says so.
    auto* example = new ohm::MeasuredLabel(LangText{"Example: how the binary number 11001 reads as 25",
                                        "Beispiel: So wird die Binärzahl 11001 zu 25"}.text(), this);
    example->setObjectName("pictureIsAnExample");
    example->setAlignment(Qt::AlignCenter);
    example->setWordWrap(true);
    v->addWidget(example);

    auto* grid = new QGridLayout;
    const LangText captions[] = {{"Binary", "Binär"}, {"Octal", "Oktal"}, {"Decimal", "Dezimal"}, {"Hexadecimal", "Hexadezimal"}};
    const bool mac = ohm::AppState::macMode();
    for (int k = 1; k <= 4; ++k) {
        auto* caption = new ohm::MeasuredLabel(captions[k - 1].text(), this);
        auto* f = new ohm::TextField(this);
        f->setObjectName(QStringLiteral("textField%1").arg(k));
        f->setClearButtonShown(true);
        fields_[size_t(k - 1)] = f;
        f->setChangeFilter([this, k, mac](int start, int length, const QString& replacement) {
            if (replacement.isEmpty()) return true;  // deletions stay possible
            // A typed key always stands on the system keyboard (the line below
            // says why it is not converted); a paste is taken whole or not at all.
            if (mac && replacement.size() == 1) return true;
            QString resulting = accepted_[size_t(k - 1)];
            resulting.replace(std::clamp(start, 0, int(resulting.size())), length, replacement);
            if (mac) {
                const bool takes = reasonFor(k, resulting).isEmpty();
                if (!takes) showReason(reasonFor(k, resulting));
                return takes;
            }
            return acceptsChange(k, resulting);
        });
        connect(f, &ohm::TextField::editingDidBegin, this, [this, k] { textFieldDidBeginEditing(k); });
        connect(f, &ohm::TextField::editingChanged, this, [this, k] { editingChanged(k); });
        connect(f, &QLineEdit::returnPressed, f, [f] { f->resignFirstResponder(); });
        if (!mac) {
            auto* kb = new HexOctDecBinKeyboard(this);
            kb->hide();
            kb->setDelegate(bridge_.get());
            kb->setTextView(f);
            keyboards_[size_t(k - 1)] = kb;
        }
        grid->addWidget(caption, k - 1, 0);
        grid->addWidget(f, k - 1, 1);
    }
    v->addLayout(grid);

    auto* hint = new ohm::MeasuredLabel(LangText{"Tap on the Bits to set or clear them:",
                                     "Die Bits können hier einzeln gesetzt oder gelöscht werden:"}.text(), this);
    hint->setObjectName("Calc36TextLabel01");
    hint->setWordWrap(true);  // the German line is wider than a small phone
    v->addWidget(hint);
    auto* bar = new QGridLayout;
    bar->setSpacing(2);
    // Sixteen bits in a row across the narrowest phones: narrower cells, closer.
    const bool narrow = phone && ohm::DeviceProfile::current().pageWidth() < 340;
    if (narrow) bar->setHorizontalSpacing(1);
    for (int n = 31; n >= 0; --n) {
        const int column = (31 - n) % 16 + (31 - n) % 16 / 4;  // a gap after every four bits
        const int rowPair = (31 - n) / 16;
        // Its text laid out once: a key that moves the bits paints all 32 again.
        auto* number = new ohm::MeasuredLabel(QString::number(n), this);
        number->setAlignment(Qt::AlignCenter);
        QFont nf = number->font();
        nf.setPointSizeF(nf.pointSizeF() * 0.75);
        number->setFont(nf);
        // Its frame and size kept: a key sets many bits' titles.
        auto* cell = new ohm::KeptFrameButton(QStringLiteral("0"), this);
        cell->setObjectName(QStringLiteral("Bit%1").arg(n));
        cell->setFixedWidth(narrow ? 16 : phone ? 18 : 30);
        cell->setFocusPolicy(Qt::NoFocus);
        if (dark && phone && (n / 4) % 2 == 0) cell->setStyleSheet("color: orange;");
        connect(cell, &QPushButton::clicked, this, [this, n] { changeBit(n); });
        bits_[size_t(n)] = cell;
        bar->addWidget(number, 2 * rowPair, column);
        bar->addWidget(cell, 2 * rowPair + 1, column);
    }
    for (int gap : {4, 9, 14}) bar->setColumnMinimumWidth(gap, phone ? 4 : 10);
    auto* barRow = new QHBoxLayout;
    barRow->addLayout(bar);
    barRow->addStretch(1);
    v->addLayout(barRow);

    // Four in a row on the pad, two by two on a phone.
    auto* ops = new QGridLayout;
    const int perRow = ohm::DeviceProfile::current().isPhone() ? 2 : 4;
    int op = 0;
    const struct {
        const char* name;
        LangText title;
        void (Calc12ViewControllerSub1IPAD::*action)();
    } buttons[] = {{"ButtonShiftLeft", {"<< Shift left", "<< Schieben links"}, &Calc12ViewControllerSub1IPAD::shiftLeftBIN},
                   {"ButtonShiftRight", {"Shift right >>", "Schieben rechts >>"}, &Calc12ViewControllerSub1IPAD::shiftRightBIN},
                   {"ButtonInvert", {"Invert", "Invertieren"}, &Calc12ViewControllerSub1IPAD::invertBIN},
                   {"ButtonRevert", {"Reverse", "Umkehren"}, &Calc12ViewControllerSub1IPAD::reverseBIN}};
    // Each keeps its pixels: the converter chosen again copies them.
    for (const auto& b : buttons) {
        auto* btn = new ohm::GroundKeptButton(b.title.text(), this);
        btn->setObjectName(b.name);
        btn->setFocusPolicy(Qt::NoFocus);
        connect(btn, &QPushButton::clicked, this, [this, a = b.action] { (this->*a)(); });
        ops->addWidget(btn, op / perRow, op % perRow);
        ++op;
    }
    ops->setColumnStretch(perRow, 1);
    v->addLayout(ops);

    // Its lines laid out once: each frame of its fade paints it again.
    warning_ = new ohm::WrapLabel(LangText{"Limit reached !!!! (values higher 32Bit are not supported)",
                                           "Limit erreicht !!!! (Werte über 32Bit werden nicht unterstützt)"}.text(), this);
    warning_->setObjectName("Calc36TextView01");
    warning_->setStyleSheet(dark ? "color: red;" : "color: rgb(180,0,0);");
    codes_ui::setAlpha(warning_, 0);
    v->addWidget(warning_);
    reason_ = new QLabel(this);
    reason_->setObjectName("reasonLine");
    reason_->setWordWrap(true);
    reason_->setTextFormat(Qt::PlainText);
    ohm::PageKit::showAsError(reason_);
    reason_->hide();
    v->insertWidget(v->indexOf(grid) + 1, reason_);
    v->addStretch(1);
    warningFade_ = new ohm::ScreenTimer(this, [this] { codes_ui::fadeOut(warning_, 1.0); });
    warningEnd_ = new ohm::ScreenTimer(this, [this] {
        // The fade may lag behind on a busy machine: it ends here, not later.
        for (auto* a : warning_->findChildren<QAbstractAnimation*>()) a->stop();
        codes_ui::setAlpha(warning_, 0);
    });

    for (QLabel* l : {heading, static_cast<QLabel*>(hint)}) l->setStyleSheet(dark ? "color: white;" : "color: black;");
    for (auto* f : fields_) CustomView::setInputFieldMode(f);
    unreadable_ = {};

    // The first visit's example at once, not over what is typed in a second.
    initCalc();
    doCalculation();  // the source is none yet: the bar follows the stored binary text
    if (!ohm::settings().has(kFirstTime)) {
        ohm::settings().set(kFirstTime, "NO");
        exampleButtonPressed();
    }
}

void Calc12ViewControllerSub1IPAD::initCalc() {
    if (reason_ && reason_->isVisible()) {
        showReason(QString());
        for (auto* f : fields_) CustomView::setInputFieldMode(f);
        unreadable_ = {};
    }
    for (int k = 1; k <= 4; ++k) {
        fields_[size_t(k - 1)]->setText(storedText(k));
        accepted_[size_t(k - 1)] = fields_[size_t(k - 1)]->text();
    }
}

void Calc12ViewControllerSub1IPAD::exampleButtonPressed() {
    store(1, "11001");
    applyManualLoadChanges();
}

void Calc12ViewControllerSub1IPAD::applyManualLoadChanges() {
    keyboardHelper_ = 1;
    initCalc();
    doCalculation();
    QList<QLineEdit*> all;
    for (auto* f : fields_) all << f;
    AnimateTextField::forTextFieldArray(all);
}

void Calc12ViewControllerSub1IPAD::textFieldDidBeginEditing(int k) {
    keyboardHelper_ = k;
    ohm::settings().set(ohm::Key::KeyBoardType, pageOf(k));
    auto* f = fields_[size_t(k - 1)];
    f->setText(storedText(k));
    accepted_[size_t(k - 1)] = f->text();
    if (auto* kb = qobject_cast<KeyboardBase*>(keyboards_[size_t(k - 1)])) kb->setTextView(f);
    setColours(k);
}

bool Calc12ViewControllerSub1IPAD::acceptsChange(int k, const QString& resulting) {
    const auto check = numbers::checkEdit(baseOf(k), resulting.toStdString());
    if (check.overLimit) limitReached();
    return check.accepted;
}

void Calc12ViewControllerSub1IPAD::showReason(const QString& text) {
    ohm::PageKit::setTextInPlace(reason_, text);
    reason_->setVisible(!text.isEmpty());
}

void Calc12ViewControllerSub1IPAD::editingChanged(int k) {
    // The key's writes (the field and the three it converts to) in one go.
    const ohm::BatchWrite batch;
    keyboardHelper_ = k;
    accepted_[size_t(k - 1)] = fields_[size_t(k - 1)]->text();
    if (ohm::AppState::macMode()) {
        const QString why = reasonFor(k, fields_[size_t(k - 1)]->text());
        showReason(why);
        // Styled again only when that changes: a field's style sheet set
        // again is polished again, on every key.
        if (unreadable_[size_t(k - 1)] != !why.isEmpty()) {
            unreadable_[size_t(k - 1)] = !why.isEmpty();
            CustomView::setUnreadableFieldMode(fields_[size_t(k - 1)], !why.isEmpty());
        }
        setColours(k);
        if (!why.isEmpty()) {
            // Nothing converted from a text that cannot be read, never a part of it.
            for (int j = 1; j <= 4; ++j)
                if (j != k) {
                    fields_[size_t(j - 1)]->setText(QString());
                    accepted_[size_t(j - 1)].clear();
                }
            for (auto* bit : bits_) bit->setText("0");
            return;
        }
    }
    accepted_[size_t(k - 1)] = fields_[size_t(k - 1)]->text();
    store(k, fields_[size_t(k - 1)]->text());
    doCalculation();
}

void Calc12ViewControllerSub1IPAD::setColours(int source) {
    const bool dark = ohm::AppState::useDarkMode();
    for (int k = 1; k <= 4; ++k) {
        const QColor c = k == source || source == 0 ? (dark ? Qt::white : Qt::black) : (dark ? Qt::yellow : QColor::fromRgbF(0.498, 0, 0));
        // A palette set again, even the same, goes down to the field's children: on every key.
        auto* f = fields_[size_t(k - 1)];
        if (f->palette().color(QPalette::Text) == c && f->palette().isBrushSet(QPalette::Active, QPalette::Text)) continue;
        QPalette p = f->palette();
        p.setColor(QPalette::Text, c);
        f->setPalette(p);
    }
}

void Calc12ViewControllerSub1IPAD::doCalculation() {
    const int source = keyboardHelper_;
    if (source >= 1 && source <= 4) {
        setColours(source);
        const uint64_t v = numbers::readText(baseOf(source), storedText(source).toStdString());
        for (int k = 1; k <= 4; ++k) {
            if (k == source) continue;
            // The field shows the text just stored, not one read back from the keys.
            const QString text = QString::fromStdString(numbers::textOf(baseOf(k), v));
            store(k, text);
            fields_[size_t(k - 1)]->setText(text);
            accepted_[size_t(k - 1)] = fields_[size_t(k - 1)]->text();
        }
    }
    fillUpBinaryBar();
}

void Calc12ViewControllerSub1IPAD::fillUpBinaryBar() {
    // The two texts made once, not one for each of the 32 cells on every key.
    static const QString one = QStringLiteral("1"), zero = QStringLiteral("0");
    const std::string binary = fields_[0]->text().toStdString();
    for (int j = 0; j < 32; ++j) ohm::PageKit::setTextInPlace(bits_[size_t(j)], numbers::barBit(binary, j) ? one : zero);
}

void Calc12ViewControllerSub1IPAD::setDecimal(uint64_t value) {
    keyboardHelper_ = 3;
    store(3, QString::number(value));
    fields_[2]->setText(storedText(3));
    accepted_[2] = fields_[2]->text();
    doCalculation();
}

void Calc12ViewControllerSub1IPAD::changeBit(int n) {
    const uint64_t v = numbers::readText(Base::Decimal, storedText(3).toStdString());
    setDecimal(numbers::toggleBit(v, n));
    // the binary field ends as the source
    keyboardHelper_ = 1;
    fields_[0]->setText(storedText(1));
    accepted_[0] = fields_[0]->text();
    doCalculation();
}

void Calc12ViewControllerSub1IPAD::shiftLeftBIN() {
    uint64_t shifted = 0;
    if (!numbers::shiftLeft(numbers::readText(Base::Decimal, storedText(3).toStdString()), shifted)) {
        limitReached();
        return;
    }
    setDecimal(shifted);
}

void Calc12ViewControllerSub1IPAD::shiftRightBIN() {
    setDecimal(numbers::readText(Base::Decimal, storedText(3).toStdString()) / 2);
}

void Calc12ViewControllerSub1IPAD::invertBIN() {
    // the 32 toggles at once
    setDecimal(numbers::invert32(numbers::readText(Base::Decimal, storedText(3).toStdString())));
    keyboardHelper_ = 1;
    doCalculation();
}

void Calc12ViewControllerSub1IPAD::reverseBIN() {
    const uint64_t v = numbers::readText(Base::Decimal, storedText(3).toStdString());
    const uint32_t r = numbers::reverse32(v);
    if (r != uint32_t(v)) {
        setDecimal(r);
        keyboardHelper_ = 1;
    }
    fields_[0]->resignFirstResponder();
    doCalculation();
}

void Calc12ViewControllerSub1IPAD::limitReached() {
    for (auto* a : warning_->findChildren<QAbstractAnimation*>()) a->stop();
    codes_ui::setAlpha(warning_, 1);
    warningFade_->start(1.0, false);
    warningEnd_->start(2.0, false);
}

void Calc12ViewControllerSub1IPAD::showFMHelperView() {
    for (auto* f : fields_) f->resignFirstResponder();
    if (fmPopup_) return;
    fmPopup_ = FMHelperViewController::presentOver(this, kPrefix, bridge_.get(), true);
}

void Calc12ViewControllerSub1IPAD::returnFromFMHelper(const QString& savedString) {
    if (auto* p = savedCalculationsPopup()) FMHelperViewController::dismiss(p, true);
    ManageStorageString::setStringForCalc(kPrefix, savedString.toStdString(), 1);
    applyManualLoadChanges();
}

void Calc12ViewControllerSub1IPAD::cancelButtonFMClicked() {
    if (auto* p = savedCalculationsPopup()) FMHelperViewController::dismiss(p, true);
}

void Calc12ViewControllerSub1IPAD::viewDidAppear(bool) {
    hideObservation_ = std::make_unique<ohm::Observation>(ohm::NotificationCenter::defaultCenter().observe(
        "hidePopupNotification", [this](const ohm::Notification&) {
            if (auto* p = savedCalculationsPopup()) FMHelperViewController::dismiss(p, false);
        }));
    keyboardObservation_ = std::make_unique<ohm::Observation>(ohm::NotificationCenter::defaultCenter().observe(
        ohm::kKeyboardDidShowNotification, [this](const ohm::Notification& n) {
            for (int k = 1; k <= 4; ++k)
                if (keyboards_[size_t(k - 1)] == n.sender) keepAboveKeyboard(k);
        }));
}

void Calc12ViewControllerSub1IPAD::keepAboveKeyboard(int k) {
    QWidget* kb = keyboards_[size_t(k - 1)];
    if (!scroll_ || !kb || !kb->isVisible()) return;
    // Room below the page as high as the keys cover it, then the field above them.
    const int cover = std::max(0, scroll_->mapTo(window(), QPoint(0, scroll_->height())).y() - kb->mapTo(window(), QPoint(0, 0)).y());
    QLayout* l = scroll_->widget()->layout();
    QMargins m = l->contentsMargins();
    m.setBottom(12 + cover);
    l->setContentsMargins(m);
    l->activate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    ohm::TextField* f = textField(k);
    const int bottom = f->mapTo(scroll_->widget(), QPoint(0, f->height())).y() + 16;
    QScrollBar* bar = scroll_->verticalScrollBar();
    const int visible = scroll_->viewport()->height() - cover;
    if (bottom > bar->value() + visible) bar->setValue(std::min(bar->maximum(), bottom - visible));
}

bool Calc12ViewControllerSub1IPAD::showsAgainAsLeft() const { return !runsAnything({warningFade_, warningEnd_}); }

void Calc12ViewControllerSub1IPAD::viewWillDisappear(bool) {
    hideObservation_.reset();
    keyboardObservation_.reset();
    warningFade_->stop();
    warningEnd_->stop();
    codes_ui::setAlpha(warning_, 0);
    if (auto* p = savedCalculationsPopup()) FMHelperViewController::dismiss(p, false);
    // As a new one stands: no field the source, the stored texts (a text the
    // Mac keyboard typed that does not read is not stored), the page at its
    // top without the room made for a keyboard.
    keyboardHelper_ = 0;
    initCalc();
    setColours(0);
    fillUpBinaryBar();
    if (scroll_) {
        QLayout* l = scroll_->widget()->layout();
        QMargins m = l->contentsMargins();
        if (m.bottom() != 12) {
            m.setBottom(12);
            l->setContentsMargins(m);
        }
        scroll_->verticalScrollBar()->setValue(0);
    }
}

OHM_SCREEN(Calc12ViewControllerSub1IPAD, 12, 1);
