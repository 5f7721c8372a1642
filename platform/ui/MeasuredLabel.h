#pragma once
// A label that remembers its sizes: a layout asks a label the same
// questions several times while it settles, a page opened again asks them
// all over, and a rich text (a table, a subscript) lays itself out anew for
// every answer. The answers are kept per text, look and width.
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QRegion>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/ui/ImageOps.h"

class QTextDocument;

namespace ohm {

struct PlainLines;
struct LightLines;

class MeasuredLabel : public QLabel {
public:
    explicit MeasuredLabel(const QString& text = {}, QWidget* parent = nullptr);
    explicit MeasuredLabel(QWidget* parent) : MeasuredLabel(QString(), parent) {}
    ~MeasuredLabel() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

    // What a label's sizes depend on, and the question (-1 size hint, -2
    // minimum, else the width).
    struct Asked {
        QFont font;
        int format = -1, align = 0, margin = 0, indent = 0, question = 0;
        QMargins contents;
        bool wrap = false;
        QString sheet, text;
        bool operator==(const Asked& o) const;
    };

    // Where its plain text paints: the columns its lines may ink, a glyph's
    // overhang included, at the label's full height. Empty where that is not
    // known (no text, a rich one, one wrapped onto several lines, or one
    // QLabel paints).
    QRect textSpan();
    // Where its text, newly set after `before` (whose span was known), starts
    // to differ from it: the column left of which both paint alike, for a
    // line alone at the left whose start the two share. 0 where that is not
    // known.
    int sameLeftOf(const QString& before);
    // A wrapped text's lines as painted: each line's box and characters. A
    // new text set in place then repaints the lines that differ, from where
    // they differ. None where the paint's lines are not known.
    struct PaintedLines {
        QString text;
        std::vector<QRectF> boxes;
        std::vector<int> starts, lengths;
    };
    std::optional<PaintedLines> paintedLines();
    // Where its text, newly set after the one painted as `before`, paints
    // otherwise: none where that is not known (another number of lines, or
    // lines placed otherwise).
    std::optional<QRegion> changedSince(const PaintedLines& before);
    // Shown where it stands but drawn as nothing, text and all: faded out
    // without an opacity effect, so that on a page of one colour it stands
    // opaque on it and the page is not painted under it (a label faded in and
    // out as values come and go).
    void setFaded(bool faded);
    bool faded() const { return faded_; }

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    // The last two hints, compared in place: a label set on every key (a
    // value over a drawing) asks again for the same text on most keys.
    mutable Asked hinted_, minimum_;
    mutable QSize hint_, least_;
    // A rich text as painted: laid out once per text, look and width.
    bool paintRich(QPaintEvent* e);
    // Its rich text laid out for its look and width where paintRich paints
    // it, and the rect it lays it out in; none where it does not.
    std::optional<QRect> richLaidOut();
    // A plain text: its lines laid out once per text and font, for the
    // size answers and the paint alike (once per width, wrapped).
    // The lines that show in `exposed`, into the window's pixels `to` where the ground went there.
    bool paintPlain(const QRect& exposed, const ImageOps::WindowPixels* to = nullptr);
    bool paintsPlain();  // whether paintPlain draws it, not QLabel
    bool drawsNothing() const;  // whether QLabel's paint of it would draw nothing
    void plainMasksAhead();  // the glyph masks paintPlain's blend takes
    std::optional<bool> lookPlain_;  // its style, sheet and font let it
    bool inPlainLines() const;  // whether its text is laid out as plain lines
    void askText(const QString& t) const;  // what its characters say, once per text
    // Whether the text last asked about might be rich, and runs left to right.
    mutable QString plainAsked_;
    mutable bool mightBeRich_ = false, leftToRight_ = false;
    const PlainLines& plainLines(int wrapWidth, bool unwrapped = false) const;  // -1: unwrapped
    const PlainLines* spannedLines(const QRect& contents) const;
    // Where a line's glyphs may ink around its columns `cols`, in the label.
    QRect inkAround(const QRectF& cols) const;
    QSize plainSizeAt(int width) const;
    // A rich text's sizes as QLabel's text control finds them, from a
    // document of its own laid out once per width (-1: the hint's). QLabel
    // lays its document out for every question, once more to restore its
    // width, and four times for its hint. The document goes at the paint.
    bool sizedAsRich() const;
    QSize richSizeAt(int width) const;
    // A document of its rich text as QLabel's control holds it, not yet laid out.
    std::unique_ptr<QTextDocument> richDocument() const;
    mutable std::unique_ptr<QTextDocument> sized_;
    mutable std::vector<std::pair<int, QSize>> sizedAt_;  // by the document's width (-2: fitted)
    mutable Asked sizedFor_;
    mutable std::unique_ptr<PlainLines> whole_, lines_, spare_;  // spare_: the unwrapped text before
    // The page's colour it drew its sheet's ground over, all it paints.
    std::optional<QColor> paintSheetGround(QPaintEvent* e);
    // Opaque on a page of one known colour: the window's pixels it filled it in, if any.
    std::optional<ImageOps::WindowPixels> standOnGround(QPaintEvent* e);
    QImage sheetGround_;  // its sheet's background over the page's colour
    // The widget whose palette gives that colour: its sheet's own palette
    // hears of no change of it.
    QPointer<QWidget> groundOf_;
    void watchGround();
    QRgb sheetGroundOn_ = 0;
    int sheetGroundState_ = 0;
    qint64 sheetGroundPalette_ = 0;
    QString sheetGroundSheet_;
    bool ownGround_ = false;  // it draws its sheet's background, not Qt
    bool plainTextSheet();
    QString sheetLooked_;
    bool sheetPlainText_ = false;
    std::unique_ptr<QTextDocument> painted_;
    std::unique_ptr<LightLines> light_;  // or, a simple one, its lines alone
    // Its lines at `width`, taking over from `was` the lines that stay.
    std::unique_ptr<LightLines> lightLayout(int width, std::unique_ptr<LightLines> was);
    Asked paintedFor_;
    bool faded_ = false;
};

// The same, word-wrapped.
class WrapLabel : public MeasuredLabel {
public:
    explicit WrapLabel(const QString& text = {}, QWidget* parent = nullptr) : MeasuredLabel(text, parent) { setWordWrap(true); }
    explicit WrapLabel(QWidget* parent) : WrapLabel(QString(), parent) {}
};

}  // namespace ohm
