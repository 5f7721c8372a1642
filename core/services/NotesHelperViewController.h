#pragma once
// The note of one subtool: a ruled text pane, stored at every change, and a
// drawing pane (six colours, the sixth an eraser; brush width; undo, redo,
// delete) kept as the PNG "<prefix>NotesDrawImg.png" in the documents folder,
// written a second after the last change and when the popup goes away. The
// popup never closes itself.
#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>
#include <filesystem>

#include "platform/store/Settings.h"
#include "platform/ui/ViewController.h"

class QLabel;
class QPushButton;
class QTextEdit;
namespace ohm {
class ScreenTimer;
class Slider;
}
class NotesHelperViewController;
class NotesBoard;

class NotesHelperViewControllerDelegate {
public:
    virtual ~NotesHelperViewControllerDelegate() = default;
    virtual void cancelButtonNotesClicked(NotesHelperViewController* /*popup*/) {}
    // Part of the interface; the popup never sends it.
    virtual void returnFromNotesHelper(NotesHelperViewController* /*popup*/, const QString& /*withString*/) {}
};

class NotesHelperViewController : public ohm::ViewController {
    Q_OBJECT
public:
    explicit NotesHelperViewController(QWidget* parent = nullptr);
    ~NotesHelperViewController() override;

    void setCalcName(const QString& prefix) { calcName_ = prefix; }
    QString calcName() const { return calcName_; }
    void setDelegate(NotesHelperViewControllerDelegate* d) { delegate_ = d; }

    // "<prefix>NotesDrawImg.png" in the documents folder.
    static std::filesystem::path drawingFile(const QString& prefix);
    // At the start: a drawing's temporary file that a killed program left is
    // taken when it is whole and newer than the drawing, else removed.
    static void settleInterruptedDrawings();
    // One paste (or drop) adds at most this many UTF-16 units: laying out a
    // megabyte of mixed scripts froze the window for seconds.
    static constexpr int kLongestPaste = 50000;
    // A drawing is written this long after its last change.
    static constexpr double kDrawingPauseSeconds = 1.0;
    // A screen's note and whether its drawing is shown, under the screen's prefix.
    static constexpr ohm::schema::ScreenText kNotes{{"Notes", ""}};
    static constexpr ohm::schema::ScreenBool kDrawingShown{{"NotesSwitch"}};

    // Actions.
    void closePopup();
    void drawButtonPressed();
    void colorButtonPressed(int tag);
    void setColor(int index);  // above 5 leaves the pen as it is
    void brushSliderValueChanged(double value);
    void undoLastLine();
    void redoLastLine();
    void clearScreen();   // asks first
    void deleteDrawing(); // what the confirmed delete does

    // Strokes, in the board's coordinates. Only the visible board draws.
    void touchBegan(QPointF p);
    void touchMoved(QPointF p);
    void touchEnded();

    QColor penColour() const { return pen_; }
    double brush() const { return brush_; }
    int strokeCount() const { return int(strokes_.size()); }
    int redoCount() const { return int(redo_.size()); }
    bool drawingPaneShown() const;
    // What would be saved: the earlier drawing and the strokes over transparency.
    QImage renderDrawing() const;
    static double alphaOf(const QWidget* w);

    // Outlets.
    QLabel* mainHeading = nullptr;
    QTextEdit* textView = nullptr;
    QLabel* pasteNote = nullptr;  // says that a paste was cut short
    QPushButton* exitButton = nullptr;
    QPushButton* topDrawButton = nullptr;
    NotesBoard* mainDrawView = nullptr;
    ohm::Slider* brushSlider = nullptr;
    QPushButton* undoButton = nullptr;
    QPushButton* redoButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QList<QPushButton*> colorButtons;
    QList<QWidget*> colorSelectorViews;

    struct Stroke {
        QList<QPointF> points;
        QColor colour;
        double width = 1;
    };
    const QList<Stroke>& strokes() const { return strokes_; }
    QImage picture() const { return picture_; }
    QSizeF drawingSize() const;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void buildBoard();
    void layoutBoard();
    void textChanged();
    void writeText();
    void flushText();  // a write still waiting for a pause, now
    void drawingChanged();
    void writeDrawing();  // a change not written yet, now
    void updateBrushPreview();

    QString calcName_;
    ohm::ScreenTimer* pendingWrite_ = nullptr;
    ohm::ScreenTimer* pendingDrawing_ = nullptr;
    bool drawingUnwritten_ = false;
    bool drawingWritten_ = false;  // this visit wrote the file
    NotesHelperViewControllerDelegate* delegate_ = nullptr;
    QColor pen_{Qt::black};
    double brush_ = 2;
    QPointF last_;
    bool moved_ = false;
    bool stroking_ = false;
    Stroke current_;
    QImage picture_;  // the drawing loaded from the file
    QList<Stroke> strokes_;
    QList<Stroke> redo_;
    QWidget* brushBackView_ = nullptr;
    QWidget* brushView_ = nullptr;
    QList<QWidget*> barViews_;
    friend class NotesBoard;
};

// The white board: paints the picture and the strokes, passes touches on.
class NotesBoard : public QWidget {
    Q_OBJECT
public:
    explicit NotesBoard(NotesHelperViewController* owner, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    NotesHelperViewController* owner_;
};
