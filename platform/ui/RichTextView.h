#pragma once
// Styled text with pictures and links from a small tag mark-up:
//   <title>Heading</title> plain text <bold>strong</bold>
//   <_link>example.org|the text shown</_link>  <_image>picture-name</_image>
// Text outside any tag takes the "_default" style. A tag whose name is not
// a style of the view falls back to "_default" too. Pictures are looked up
// among the resources with the symbol variants of the settings, drawn
// inverted in the dark appearance, and posted enlarged in
// "genericZoomNotification" {"image": QImage} when clicked.
#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <QWidget>
#include <functional>

#include "platform/ui/KeptPaint.h"

class QTextDocument;

namespace ohm {

struct TextStyle {
    QString name;
    QString font;          // the original's family name, e.g. "HelveticaNeue-Light"; empty: the view's default
    double size = 0;       // points; 0: default
    QColor colour;         // invalid: default
    Qt::Alignment alignment = Qt::AlignLeft;
    double insetTop = 0, insetBottom = 0;
    bool underline = false;
    QString bullet;        // bullet character, for "_bullet"
    QString bulletFont;
    double bulletSize = 0;
    QColor bulletColour;
};

struct RichTextRun {
    QString style;  // "_default" for untagged text
    QString text;   // what is shown (a link's text; empty for a picture)
    QString url;    // "_link": the address, with a scheme
    QString image;  // "_image": a picture name or "base64:..."
    bool operator==(const RichTextRun&) const = default;
};

class RichTextView : public QWidget {
    Q_OBJECT
public:
    explicit RichTextView(QWidget* parent = nullptr);
    ~RichTextView() override;

    static QList<RichTextRun> parse(const QString& markup);
    // An address without "http://" or "https://" gets "http://" in front.
    static QString linkAddress(const QString& address);
    // The Qt font for one of the original's family names.
    static QFont fontFor(const QString& family, double size);

    void setText(const QString& markup);
    QString text() const { return markup_; }
    void setStyles(const QList<TextStyle>& styles);
    // Steers the dark-appearance inversion of the pictures (0, 0: none told).
    void setTool(int group, int subtool);
    // Height fitted to the text at the current width.
    void sizeToFit();
    int heightForWidth(int w) const override;
    bool hasHeightForWidth() const override { return true; }
    QSize sizeHint() const override;

    // The picture name that exists for the settings' variants, empty when none.
    static QString resolvedImageName(const QString& name);
    // The pictures a text shows decoded ahead, for a page not yet opened.
    static void decodePicturesAhead(const QString& markup);
    // Whether a picture of the text is drawn inverted (dark appearance only).
    bool invertsPicture(const QString& name) const;
    const QList<RichTextRun>& runs() const { return runs_; }
    QTextDocument* document() const { return doc_; }

    // The delegate's touch report: {"url": address} for a link. While it is
    // unset a picture click posts nothing.
    std::function<void(const QVariantMap&)> didTouchItem;

    // Simulated click at a point of the view (tests, keyboard access).
    void activateAt(const QPoint& pos);

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void rebuild();
    void layOutAt(int w) const;
    const TextStyle& style(const QString& name) const;
    bool groupInverts() const;
    QString markup_;
    QList<RichTextRun> runs_;
    QList<TextStyle> styles_;
    QTextDocument* doc_;
    int group_ = 0, subtool_ = 0;
    QStringList imageNames_;  // by resource index
    int builtWidth_ = -1;     // the width the pictures were sized for
    mutable QHash<int, int> heights_;  // the document's height by width
    int builds_ = 0;          // the document built anew so many times
    KeptPaint kept_;
};

}  // namespace ohm
