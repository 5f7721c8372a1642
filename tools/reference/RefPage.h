#pragma once
// The common frame of the reference pages: a heading (underlined on the
// pad), then texts, pictures, pinout tables and rich texts in a scrolling
// column, in the light family, coloured for the appearance at load. Pictures
// are inverted (or their "_dark" variant taken) in the dark appearance where
// the page asks, and open the zoom on a click: over the window on the pad,
// through "genericZoomNotification" to the tool host on the phone.
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/ui/ViewController.h"

class QLabel;
class QVBoxLayout;
class QScrollArea;
namespace ohm {
class RichTextView;
struct TextStyle;
}

namespace reference {

// Both languages of a text, chosen when the page loads.
struct Text {
    QString en, de;
    QString get() const;
};

// A picture drawn aspect-fit into the column's width (never above its own size).
class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent = nullptr);
    void setImage(const QImage& img);
    QImage image() const { return image_; }
    void setMaxWidth(int w) { maxWidth_ = w; updateGeometry(); }
    std::function<void()> onClick;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;
    QSize sizeHint() const override;
    QRect drawnRect() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QImage image_;
    QPixmap scaled_;
    int maxWidth_ = 0;
};

struct PictureOptions {
    bool usSymbol = false;   // "-us" when "ResistorSymbolType" is "US"
    bool invert = true;      // inverted in the dark appearance
    QString darkName;        // in the dark appearance this picture instead (not inverted)
    bool zoom = true;        // a click opens the zoom
    int maxWidth = 0;        // 0: the picture's own width
};

// One pinout table: a header line and rows of cells.
struct Table {
    QStringList header;
    std::vector<QStringList> rows;
};

// A pinout table drawn directly, painted as a grid. Narrower than its
// one-line width, the wide columns give way and their cells wrap.
class TableWidget : public QWidget {
    Q_OBJECT
public:
    TableWidget(const Table& t, QWidget* parent = nullptr);
    const Table& table() const { return table_; }
    QSize sizeHint() const override { return size_; }
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent* e) override;

private:
    // Column widths and row heights (header first) at `width`.
    struct Grid {
        std::vector<int> columns, rows;
    };
    Grid grid(int width) const;
    mutable std::vector<std::pair<int, Grid>> grids_;  // by width, for the current font
    Table table_;
    std::vector<int> widths_, least_;  // one line; the longest word
    int inset_ = 10;                   // a cell's text from its lines, both sides
    QSize size_;
};

// The CoreTextArray styles as the rich-text view takes them.
QList<ohm::TextStyle> richTextStyles();

class RefPage : public ohm::ViewController {
    Q_OBJECT
public:
    explicit RefPage(QWidget* parent = nullptr);
    // A page of texts and pictures: what it shows comes from the store.
    bool showsAgainAsLeft() const override { return !runsAnything(); }

    QLabel* mainHeading() const { return heading_; }
    QWidget* headingRule() const { return rule_; }
    QWidget* column() const { return column_; }
    QScrollArea* scrollArea() const { return scroll_; }
    // The pictures in the order they were added.
    const std::vector<PictureView*>& pictures() const { return pictures_; }
    PictureView* picture(const QString& objectName) const;
    // What a click on the picture shows: the picture over the appearance's fill.
    QImage zoomImage(PictureView* p) const;
    // The zoom as a click opens it; nothing for an empty picture.
    void zoom(const QImage& img);
    void showZoomableImage(PictureView* p);
    void decodePicturesAhead() const override;

protected:
    // A picture the page shows by name, with its options.
    struct PagePicture {
        QString name;
        PictureOptions options;
    };
    // The pictures it shows, decoded ahead before it opens. A test opens
    // every page after its pictures were decoded ahead, so a picture added
    // to a page and missing here shows.
    virtual std::vector<PagePicture> pagePictures() const { return {}; }
    // The frame: heading at the top, the column below it; on the pad with
    // `rule` a 3-point line under the title (the pages that underline theirs).
    void buildFrame(const Text& heading, bool rule = false);
    QLabel* addText(const Text& t, const char* objectName = "textView", double size = 17, bool bold = false);
    // A text styled as addText makes it, for a row of the caller's (addRow).
    QLabel* makeText(const Text& t, const char* objectName = "textView", double size = 17, bool bold = false);
    QLabel* addCaption(const Text& t, int tag = -1);
    PictureView* addPicture(const QString& name, const PictureOptions& o = {}, const char* objectName = nullptr);
    TableWidget* addTable(const Table& t, const char* objectName = "pinoutTable");
    ohm::RichTextView* addRichText(const QString& markup);
    // A row of widgets side by side in the column.
    QWidget* addRow(const std::vector<QWidget*>& items);
    void addSpacing(int px);
    QVBoxLayout* columnLayout() const { return layout_; }
    QString inkColour() const;
    static QImage loadPicture(const QString& name, const PictureOptions& o);

    void resizeEvent(QResizeEvent* e) override;

private:
    void placeRule();
    QLabel* heading_ = nullptr;
    QWidget* rule_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* column_ = nullptr;
    QVBoxLayout* layout_ = nullptr;
    std::vector<PictureView*> pictures_;
};

}  // namespace reference
