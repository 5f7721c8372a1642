#pragma once
// The keys and the page background of our keyboards, drawn in code: a key is
// a rounded face with a one-line title that shrinks to fit; a marked key sits
// on light gray; a pressed key shows its highlight picture.
#include <QAbstractButton>
#include <QImage>
#include <QRect>

class KeyboardKey : public QAbstractButton {
    Q_OBJECT
public:
    explicit KeyboardKey(QWidget* parent = nullptr);

    // "HelveticaNeue-Light" / "HelveticaNeue-Bold" at the given point size.
    void setTitleFont(bool bold, qreal size);
    bool titleBold() const { return bold_; }
    qreal titleSize() const { return size_; }

    // The selected look: a light-gray background.
    void setMarked(bool on);
    bool isMarked() const { return marked_; }

    void setCornerRadius(qreal r);
    qreal cornerRadius() const { return radius_; }

    // Colour of the face when not marked; transparent for the top line.
    void setFaceColour(const QColor& c);
    void setHighlightImage(const QImage& image);

    // A symbol drawn in place of a title (delete, hide and page keys).
    enum class Icon { None, Delete, Hide, Page };
    void setIcon(Icon icon);

    // Drawn at this opacity (dimmed keys).
    void setAlpha(qreal a);
    qreal alpha() const { return alpha_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool bold_ = false;
    qreal size_ = 18;
    bool marked_ = false;
    qreal radius_ = 0;
    qreal alpha_ = 1;
    QColor face_;
    QImage highlight_;
    Icon icon_ = Icon::None;
};

// The page background behind the keys. Named as the pictures it stands for
// ("Keyboard_Units", "Keyboard_Units_ESeries_iPhoneX", ...); the E page look
// draws a divider between the series and the decade keys.
class KeyboardBackground : public QWidget {
    Q_OBJECT
public:
    explicit KeyboardBackground(QWidget* parent = nullptr);
    void setPictureName(const QString& name);
    const QString& pictureName() const { return name_; }
    // Where the top line sits and where its decade keys begin (0: none).
    void setTopLine(const QRect& r, int decadeSplitX);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString name_;
    QRect topLine_;
    int split_ = 0;
    // Drawn once per size, appearance and top line: a gradient filled for a
    // part of the keyboard came out a level off at the part's edge.
    QImage drawn_;
    bool drawnDark_ = false;
};
