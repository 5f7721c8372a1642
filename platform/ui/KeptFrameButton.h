#pragma once
// A push button whose frame a style sheet (a rounded border) or the plain
// style draws: the frame is drawn once per size, state and look and kept, on
// a known ground composed over it, the title drawn over it on every paint
// (from lines laid out once per title). A unit button repaints whenever its unit changes (most keys
// that cross a prefix), and the sheet style strokes its rounded border anew
// each time, three times what its title costs. Its size answers are kept per
// title too: the sheet style shapes the title for each, and a unit button
// shows a few titles, its units, over and over.
#include <QColor>
#include <QPixmap>
#include <QPushButton>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QStyleOptionButton;

namespace ohm {

struct PlainLines;

class KeptFrameButton : public QPushButton {
public:
    explicit KeptFrameButton(QWidget* parent = nullptr);
    explicit KeptFrameButton(const QString& text, QWidget* parent = nullptr);
    ~KeptFrameButton() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Both, from one look at the sizes kept: a new title asks them before and after.
    std::pair<QSize, QSize> sizeHints() const;
    // Where its title paints: the columns its line may ink, a glyph's
    // overhang included, at the button's full height. Empty where its own
    // paint would not draw it (the style does), or the frame it lies on is
    // not the kept one.
    QRect titleSpan();
    // The rows and columns its title inks where its own paint draws it on
    // the kept frame, and those `next` would ink in its place: the glyphs'
    // bounds and a pixel round them for their edges, within the button.
    // Nothing for no title; none known where the style draws either.
    std::optional<QRect> titleInk(const QString& next);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    // What the frame was drawn for.
    struct Drawn {
        QSize size;
        qreal dpr = 0;
        int state = 0, features = 0;
        qint64 palette = 0;
        bool operator==(const Drawn&) const = default;
    } drawn_;
    QPixmap frame_;
    size_t frameKey_ = 0;  // of the frame's pixels
    void keepFrame(const QStyleOptionButton& opt, qreal dpr);
    QRect titleRect(const QStyleOptionButton& opt);
    const QImage* withTitle(const QStyleOptionButton& label);
    // It composed over the ground it last stood on.
    const QPixmap& frameOnGround(const QPainter& p);
    const QPixmap& frameOnGround(const std::optional<QColor>& ground);
    QPixmap grounded_;
    QRgb groundedOn_ = 0;
    qint64 groundedFrom_ = 0;
    // Copied whole over its ground it stands opaque; a paint that is not
    // puts back first what Qt left out under it.
    void groundUnder(QPainter& p);
    void standsOpaque(bool on);
    bool paintingUnder_ = false;  // its own paint within the window's picture of it
    // The title's lines, kept per title and font: the sheet style shapes it
    // anew on every paint. A unit button goes back and forth between a few
    // titles (kΩ, Ω): the last few are kept, the latest first.
    bool drawTitle(QPainter& p, const QStyleOptionButton& label);
    bool titleOwn(const QStyleOptionButton& label);  // one drawTitle draws
    bool paintsKept(const QStyleOptionButton& opt) const;
    bool plainSheet();
    const PlainLines& titleLines(const QString& title);
    // The contents rect its last own paint drew the title in, and what for.
    struct Contents {
        QSize size;
        const QStyle* style = nullptr;
        bool flat = false, isDefault = false, autoDefault = false;
        bool operator==(const Contents&) const = default;
    } contentsFor_;
    QRect contents_;
    std::vector<std::unique_ptr<PlainLines>> titles_;
    QString sheetLooked_;
    bool sheetPlain_ = true;  // as for the sheet looked at first: none
    // The size answers found per title (and what else of the button's own the
    // style sizes it by), until its font, style or sheet change.
    struct Sizes;
    struct Kept;
    const Kept& kept() const;
    mutable std::unique_ptr<Sizes> sizes_;
    // The style's option for the button as of its last paint, while nothing
    // that may change it has come since (see option()).
    struct Option;
    const QStyleOptionButton& option();
    std::unique_ptr<Option> option_;
};

}  // namespace ohm
