#pragma once
// The frame every keyboard of ours shares: the key layout drawn in code, the
// character, delete and hide keys with their text rules, the top line of nine
// keys, the page key, and the page handshake through the settings store
// ("KeyBoardType" is the page state, read at every use, shared by all
// keyboards alive). The named keyboards are thin subclasses giving their
// lists, tables and reports.
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <memory>

namespace ohm {
class TextField;
class Observation;
}  // namespace ohm
class KeyboardKey;
class KeyboardBackground;

class KeyboardBase : public QWidget {
    Q_OBJECT
public:
    // The title of a key that is not there.
    static inline const QString kBlank = QStringLiteral(" ");
    ~KeyboardBase() override;

    // The field this keyboard edits; the keyboard becomes its input view.
    void setTextView(ohm::TextField* field);
    ohm::TextField* textView() const;

    bool enableInputClicksWhenVisible() const { return true; }
    // A 1 x 1 picture filled with the colour.
    static QImage imageFromColor(const QColor& colour);

    // "iPad", "iPadX", "iPhone" or "iPhoneX": idiom and whether the start-up
    // bottom inset is above 0.
    static QString layoutVariant();
    // Width and height of a keyboard: the start-up screen width (the window's
    // when not measured), the height following from it by idiom and inset.
    static QSize keyboardSize();

    KeyboardBackground* keyboardBackground() const { return background_; }
    const QList<KeyboardKey*>& characterKeys() const { return characterKeys_; }
    const QList<KeyboardKey*>& shiftButtons() const { return shiftButtons_; }
    KeyboardKey* deleteButton() const { return deleteButton_; }
    KeyboardKey* dismissButton() const { return dismissButton_; }
    // Null on keyboards with a single page.
    KeyboardKey* changeTopLineButton() const { return changeTopLineButton_; }

    // Key actions, connected to the keys.
    void characterPressed(KeyboardKey* key);
    void n_pressed(KeyboardKey* key);
    void deletePressed();
    void dismissPressed();
    virtual void changeTopLinePressed() {}

    void loadCharactersWithArray(const QStringList& titles);
    virtual void loadUnitsWithArray(const QStringList& titles);
    virtual void doButtonMarking() {}

    QSize sizeHint() const override;

signals:
    // Around a key's whole work: its edit of the field and every report it
    // sends, so the delegate can take them as one.
    void keyBegan();
    void keyEnded();

protected:
    struct Frame {
        int characterKeys = 12;
        bool topLine = true;      // the nine top-line keys are shown
        bool pageKey = false;     // the page key
        bool observesDidShow = false;
    };
    KeyboardBase(const Frame& frame, QWidget* parent);

    // Hooks of the members.
    virtual void keyboardDidShow() {}
    virtual void topLinePressed(int tag, const QString& title) = 0;
    virtual void runReportSequence() = 0;
    virtual void applyTextRules();   // after a character is inserted
    virtual void reportHide() = 0;
    virtual void textViewAttached() {}
    // Character-key look after titles are given (enabled keys by mode).
    virtual void characterTitlesLoaded() {}

    // Settings store: the page name, read at every call.
    static QString storedPageName();
    static void storePageName(const QString& name);
    static bool callViaButtonHasValue();
    static void storeCallViaButtonNo();

    static bool isPad();
    static bool hasBottomInset();
    // Top-line title size: 18 on iPad, `phone` on iPhone.
    static qreal topLineSize(qreal phone = 11);
    // Blank (" ") for an index outside the list.
    static QString titleAt(const QStringList& list, int64_t index);
    // The decimal number the field's text starts with, 0 when none.
    double fieldValue() const;
    void postTextDidChange();
    static void playInputClick();

    void resizeEvent(QResizeEvent* e) override;

private:
    void layoutKeys();
    KeyboardKey* makeKey(const QString& title);

    Frame frame_;
    QPointer<ohm::TextField> textView_;
    KeyboardBackground* background_ = nullptr;
    QList<KeyboardKey*> characterKeys_;
    QList<KeyboardKey*> shiftButtons_;
    KeyboardKey* deleteButton_ = nullptr;
    KeyboardKey* dismissButton_ = nullptr;
    KeyboardKey* changeTopLineButton_ = nullptr;
    std::unique_ptr<ohm::Observation> didShow_;
};
