#include "core/keyboards/KeyboardBase.h"

#include <QResizeEvent>
#include <cmath>

#include "core/keyboards/KeyboardKey.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/NumberText.h"
#include "platform/store/Settings.h"
#include "platform/ui/InputClick.h"
#include "platform/ui/TextField.h"

namespace {
// Tells the key's beginning and end around its work.
class OneKey {
public:
    explicit OneKey(KeyboardBase* k) : k_(k) { emit k->keyBegan(); }
    ~OneKey() {
        if (k_) emit k_->keyEnded();
    }

private:
    QPointer<KeyboardBase> k_;
};
}  // namespace

KeyboardBase::KeyboardBase(const Frame& frame, QWidget* parent) : QWidget(parent), frame_(frame) {
    const QSize size = keyboardSize();
    setGeometry(0, 0, size.width(), size.height());
    setFixedHeight(size.height());
    setFocusPolicy(Qt::NoFocus);

    background_ = new KeyboardBackground(this);

    const qreal radius = isPad() ? 10 : 8;
    const QImage highlight = imageFromColor(QColor::fromRgbF(0.7f, 0.7f, 0.7f, 0.5f));
    auto styled = [&](KeyboardKey* key, const QColor& face) {
        key->setHighlightImage(highlight);
        key->setCornerRadius(radius);
        key->setFaceColour(face);
        return key;
    };
    // The dark look follows the system keyboard's dark keys.
    const bool dark = ohm::AppState::useDarkMode();
    const QColor keyFace = dark ? QColor(0x6b, 0x6b, 0x70) : QColor(Qt::white);
    const QColor sideFace = dark ? QColor(0x46, 0x46, 0x4b) : QColor(0xab, 0xb0, 0xba);

    for (int i = 0; i < frame_.characterKeys; ++i) {
        KeyboardKey* key = styled(makeKey(kBlank), keyFace);
        connect(key, &QAbstractButton::clicked, this, [this, key] { characterPressed(key); });
        characterKeys_.append(key);
    }
    for (int i = 0; i < 9; ++i) {
        KeyboardKey* key = styled(makeKey(kBlank), Qt::transparent);
        key->setVisible(frame_.topLine);
        connect(key, &QAbstractButton::clicked, this, [this, key] { n_pressed(key); });
        shiftButtons_.append(key);
    }
    deleteButton_ = styled(makeKey(QString()), sideFace);
    deleteButton_->setIcon(KeyboardKey::Icon::Delete);
    deleteButton_->setAutoRepeat(true);
    connect(deleteButton_, &QAbstractButton::clicked, this, [this] { deletePressed(); });
    dismissButton_ = styled(makeKey(QString()), sideFace);
    dismissButton_->setIcon(KeyboardKey::Icon::Hide);
    connect(dismissButton_, &QAbstractButton::clicked, this, [this] { dismissPressed(); });
    if (frame_.pageKey) {
        changeTopLineButton_ = makeKey(QString());
        changeTopLineButton_->setCornerRadius(radius);
        changeTopLineButton_->setFaceColour(sideFace);
        changeTopLineButton_->setIcon(KeyboardKey::Icon::Page);
        connect(changeTopLineButton_, &QAbstractButton::clicked, this, [this] { changeTopLinePressed(); });
    }

    loadCharactersWithArray({"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", ".", " "});

    if (frame_.observesDidShow) {
        // Every keyboard alive follows the stored page on every appearance.
        didShow_ = std::make_unique<ohm::Observation>(ohm::NotificationCenter::defaultCenter().observe(
            "UIKeyboardDidShowNotification", [this](const ohm::Notification&) { keyboardDidShow(); }));
    }
    layoutKeys();
}

KeyboardBase::~KeyboardBase() = default;

KeyboardKey* KeyboardBase::makeKey(const QString& title) {
    auto* key = new KeyboardKey(this);
    key->setText(title);
    return key;
}

void KeyboardBase::setTextView(ohm::TextField* field) {
    if (field) field->setInputView(this);
    textView_ = field;
    textViewAttached();
}

ohm::TextField* KeyboardBase::textView() const { return textView_.data(); }

QImage KeyboardBase::imageFromColor(const QColor& colour) {
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

bool KeyboardBase::isPad() { return ohm::DeviceProfile::current().isPad(); }

bool KeyboardBase::hasBottomInset() { return ohm::AppState::screenMetrics().bottomInset > 0; }

QString KeyboardBase::layoutVariant() {
    QString v = isPad() ? QStringLiteral("iPad") : QStringLiteral("iPhone");
    if (hasBottomInset()) v += QLatin1Char('X');
    return v;
}

QSize KeyboardBase::keyboardSize() {
    double w = ohm::AppState::screenMetrics().width;
    if (w <= 0) w = ohm::DeviceProfile::current().width;
    const bool inset = hasBottomInset();
    const double h = isPad() ? w / 1024.0 * (inset ? 286 : 230) : w / 320.0 * (inset ? 143 : 115);
    return {int(std::lround(w)), int(std::lround(h))};
}

QSize KeyboardBase::sizeHint() const { return keyboardSize(); }

qreal KeyboardBase::topLineSize(qreal phone) { return isPad() ? 18 : phone; }

QString KeyboardBase::titleAt(const QStringList& list, int64_t index) {
    // The lists a screen hands over may be shorter than the nine keys.
    return index >= 0 && index < list.size() ? list.at(int(index)) : kBlank;
}

QString KeyboardBase::storedPageName() {
    return QString::fromStdString(ohm::settings().get(ohm::Key::KeyBoardType));
}

void KeyboardBase::storePageName(const QString& name) {
    ohm::settings().set(ohm::Key::KeyBoardType, name.toStdString());
}

bool KeyboardBase::callViaButtonHasValue() {
    return ohm::settings().has(ohm::Key::KeyBoardCallViaButton);
}

void KeyboardBase::storeCallViaButtonNo() { ohm::settings().set(ohm::Key::KeyBoardCallViaButton, "NO"); }

double KeyboardBase::fieldValue() const {
    if (!textView_) return 0;
    return ohm::NumberText::leadingDouble(textView_->text().toStdString());
}

void KeyboardBase::postTextDidChange() {
    if (!textView_) return;
    ohm::NotificationCenter::defaultCenter().post("UITextFieldTextDidChangeNotification",
                                                  static_cast<const void*>(textView_.data()));
}

void KeyboardBase::playInputClick() { ohm::InputClick::play(); }

void KeyboardBase::loadCharactersWithArray(const QStringList& titles) {
    const qreal size = isPad() ? (hasBottomInset() ? 30 : 25) : 22;
    for (int i = 0; i < characterKeys_.size(); ++i) {
        KeyboardKey* key = characterKeys_[i];
        const QString title = titleAt(titles, i);
        key->setText(title);
        key->setTitleFont(false, size);
        key->setVisible(title != kBlank);
        key->setEnabled(true);
        key->setAlpha(1);
    }
    characterTitlesLoaded();
}

void KeyboardBase::loadUnitsWithArray(const QStringList& titles) {
    for (int i = 0; i < shiftButtons_.size(); ++i) {
        KeyboardKey* key = shiftButtons_[i];
        const QString title = titleAt(titles, i);
        key->setText(title);
        key->setTitleFont(false, topLineSize());
        key->setCornerRadius(4);
        key->setVisible(frame_.topLine && title != kBlank);
    }
}

void KeyboardBase::characterPressed(KeyboardKey* key) {
    const OneKey one(this);
    playInputClick();
    if (textView_) {
        const QString before = textView_->text();
        const int cursor = textView_->cursorPosition();
        textView_->insertText(key->text());
        // A second "." is refused whole: the digits typed so far stay.
        if (textView_->text().count(QLatin1Char('.')) >= 2) {
            textView_->setText(before);
            textView_->setCursorPosition(cursor);
            return;
        }
    }
    applyTextRules();
    postTextDidChange();
    runReportSequence();
}

void KeyboardBase::applyTextRules() {}

void KeyboardBase::n_pressed(KeyboardKey* key) {
    const OneKey one(this);
    playInputClick();
    topLinePressed(int(shiftButtons_.indexOf(key)), key->text());
}

void KeyboardBase::deletePressed() {
    const OneKey one(this);
    playInputClick();
    if (textView_) textView_->deleteBackward();
    postTextDidChange();
    runReportSequence();
}

void KeyboardBase::dismissPressed() {
    playInputClick();
    if (textView_) textView_->resignFirstResponder();
    reportHide();
}

void KeyboardBase::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    layoutKeys();
}

void KeyboardBase::layoutKeys() {
    const double W = width(), H = height();
    const double bottom = hasBottomInset() ? H * 0.18 : 0;  // room for the home indicator
    const double m = std::max(3.0, H * 0.03);
    const int charRows = (int(characterKeys_.size()) + 5) / 6;
    const int rows = charRows + (frame_.topLine ? 1 : 0);
    const double rowH = (H - bottom - m * (rows + 1)) / std::max(1, rows);
    const double unit = (W - m * 8) / 7.5;  // six key columns and a wider side column
    const double sideX = m + 6 * (unit + m);
    const double sideW = W - m - sideX;
    auto place = [](QWidget* w, double x, double y, double cw, double ch) {
        w->setGeometry(int(std::lround(x)), int(std::lround(y)), int(std::lround(cw)), int(std::lround(ch)));
    };

    background_->setGeometry(rect());
    int row = 0;
    if (frame_.topLine) {
        const double span = sideX - 2 * m;
        const double gap = m * 0.5;
        const double kw = (span - 8 * gap) / 9;
        for (int i = 0; i < shiftButtons_.size(); ++i) place(shiftButtons_[i], m + i * (kw + gap), m, kw, rowH);
        const int split = int(std::lround(m + 6 * (kw + gap) - gap / 2));
        background_->setTopLine(QRect(int(m / 2), int(m / 2), int(span + m), int(rowH + m)), split);
        if (changeTopLineButton_) place(changeTopLineButton_, sideX, m, sideW, rowH);
        row = 1;
    } else {
        for (KeyboardKey* key : shiftButtons_) key->setGeometry(0, 0, 0, 0);
    }
    for (int i = 0; i < characterKeys_.size(); ++i) {
        const int r = row + i / 6, c = i % 6;
        place(characterKeys_[i], m + c * (unit + m), m + r * (rowH + m), unit, rowH);
    }
    place(deleteButton_, sideX, m + row * (rowH + m), sideW, rowH);
    place(dismissButton_, sideX, m + (rows - 1) * (rowH + m), sideW, rowH);
}
