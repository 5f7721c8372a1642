#include "core/services/NotesHelperViewController.h"

#include <functional>
#include <utility>

#include <QBuffer>
#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextDocument>

#include <cmath>

#include "core/services/GradientLayers.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/Resources.h"
#include "platform/foundation/ShownText.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Animations.h"
#include "platform/ui/Slider.h"
#include "platform/ui/KeyNavigation.h"

namespace {

const QColor kPalette[6] = {QColor::fromRgbF(0, 0, 0),       QColor::fromRgbF(105 / 255.0, 105 / 255.0, 105 / 255.0),
                            QColor::fromRgbF(1, 0, 0),       QColor::fromRgbF(0, 0, 1),
                            QColor::fromRgbF(0.4, 0.8, 0),   QColor::fromRgbF(1, 1, 1)};

constexpr int kBar = 36;  // the bar below the drawing area

void setAlpha(QWidget* w, double a) {
    if (!w) return;
    auto* e = qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect());
    if (!e) {
        e = new QGraphicsOpacityEffect(w);
        w->setGraphicsEffect(e);
    }
    e->setOpacity(a);
}

void paintStroke(QPainter& p, const NotesHelperViewController::Stroke& s) {
    if (s.points.isEmpty()) return;
    p.setPen(QPen(s.colour, s.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (s.points.size() == 1)
        p.drawPoint(s.points.first());
    else
        p.drawPolyline(s.points.data(), int(s.points.size()));
}

// A text view ruled like paper; the lines scroll with the text.
class RuledTextView : public QTextEdit {
public:
    using QTextEdit::QTextEdit;
    // Drawn under the text, in the text view's coordinates: the note's drawing.
    std::function<void(QPainter&)> underlay;
    // After a paste or a drop: whether part of it was left out.
    std::function<void(bool)> pasted;

protected:
    // Plain text only, without control characters, and at most so much at a
    // time that laying it out keeps the window answering.
    void insertFromMimeData(const QMimeData* source) override {
        if (!source || !source->hasText()) return;
        const QString clean = ohm::withoutControlsButLines(source->text());
        const QString kept = ohm::cutBetweenCharacters(clean, NotesHelperViewController::kLongestPaste);
        textCursor().insertText(kept);
        ensureCursorVisible();
        if (pasted) pasted(kept.size() < clean.size());
    }
    void paintEvent(QPaintEvent* e) override {
        const double line = fontMetrics().lineSpacing();
        const double content = document()->size().height();
        const int count = int(std::trunc((content < viewport()->height() ? viewport()->height() : content) / line));
        QPainter p(viewport());
        QColor c(Qt::lightGray);
        c.setAlphaF(0.25);
        for (int i = 1; i <= count; ++i) {
            const double y = 5 + i * (line + 0.5) - verticalScrollBar()->value();
            p.fillRect(QRectF(5, y, viewport()->width() - 10, 1), c);
        }
        if (underlay) {
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            p.translate(-viewport()->geometry().topLeft());
            underlay(p);
            p.restore();
        }
        p.end();
        QTextEdit::paintEvent(e);
    }
};

}  // namespace

// Without a ground of its own: the note's text stands under the drawing, as one note.
NotesBoard::NotesBoard(NotesHelperViewController* owner, QWidget* parent) : QWidget(parent), owner_(owner) {}

void NotesBoard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The kept drawing at its own size: a board of another size (the notes
    // opened from the summary) must not stretch it.
    if (!owner_->picture_.isNull()) p.drawImage(QPointF(0, 0), owner_->picture_);
    for (const auto& s : owner_->strokes_) paintStroke(p, s);
    if (owner_->stroking_) paintStroke(p, owner_->current_);
}

void NotesBoard::mousePressEvent(QMouseEvent* e) { owner_->touchBegan(e->position()); }
void NotesBoard::mouseMoveEvent(QMouseEvent* e) { owner_->touchMoved(e->position()); }
void NotesBoard::mouseReleaseEvent(QMouseEvent*) { owner_->touchEnded(); }

NotesHelperViewController::NotesHelperViewController(QWidget* parent) : ViewController(parent) {
    setPreferredContentSize(QSize(600, 600));
}

NotesHelperViewController::~NotesHelperViewController() {
    flushText();
    writeDrawing();
}

std::filesystem::path NotesHelperViewController::drawingFile(const QString& prefix) {
    return ohm::Paths::documentsDirectory() / ohm::Paths::sanitisedFileName((prefix + "NotesDrawImg.png").toStdString());
}

void NotesHelperViewController::settleInterruptedDrawings() {
    // Whole when it ends with the PNG's closing chunk: the writer stops early only when killed.
    ohm::Paths::settleInterruptedWrites(ohm::Paths::documentsDirectory(), "NotesDrawImg.png",
                                        [](const std::filesystem::path& tmp) {
                                            static const char kStart[] = "\x89PNG\r\n\x1a\n";
                                            static const char kEnd[] = "\0\0\0\0IEND\xae\x42\x60\x82";
                                            QFile f(QString::fromStdString(tmp.string()));
                                            if (!f.open(QIODevice::ReadOnly) || f.size() < 20) return false;
                                            const QByteArray head = f.read(8);
                                            f.seek(f.size() - 12);
                                            const QByteArray tail = f.read(12);
                                            return head == QByteArray(kStart, 8) && tail == QByteArray(kEnd, 12);
                                        });
}

double NotesHelperViewController::alphaOf(const QWidget* w) {
    auto* e = w ? qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect()) : nullptr;
    return e ? e->opacity() : 1.0;
}

void NotesHelperViewController::viewDidLoad() {
    const auto& profile = ohm::DeviceProfile::current();
    if (profile.isPad()) ohm::NotificationCenter::defaultCenter().post("closeInfoView");
    setObjectName("NotesHelperViewController");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    mainHeading = new QLabel(Lang::text("Notes for this tool", "Notizen zu diesem Tool"), this);
    mainHeading->setStyleSheet("color: white;");
    mainHeading->setAlignment(Qt::AlignCenter);
    QFont hf = mainHeading->font();
    hf.setBold(true);
    if (profile.isPhone() && profile.width >= 320 && profile.width < 375) hf.setPixelSize(15);
    mainHeading->setFont(hf);

    exitButton = new QPushButton(QString::fromUtf8("✕"), this);
    ohm::KeyNavigation::markEscapeButton(exitButton);
    exitButton->setFlat(true);
    exitButton->setStyleSheet("color: white;");
    connect(exitButton, &QPushButton::clicked, this, [this] { closePopup(); });

    auto* ruled = new RuledTextView(this);
    textView = ruled;
    // With the pen put away the drawing stays in sight under the text.
    ruled->underlay = [this](QPainter& p) {
        if (mainDrawView && mainDrawView->isVisible()) return;  // the board draws it then
        if (!picture_.isNull()) p.drawImage(QPointF(0, 0), picture_);
        for (const auto& s : strokes_) paintStroke(p, s);
    };
    textView->setAcceptRichText(false);
    // Black ink on the light paper in both appearances. Through the palette
    // only: a style sheet re-polished the pane with the dark page's base colour.
    NotesRadialGradiantView paper;
    paper.setFrame(QRectF(QPointF(0, 0), QSizeF(mainScreenSize())));
    QPalette tp = textView->palette();
    tp.setBrush(QPalette::Base, QBrush(NotesRadialGradiantView::imageFromLayer(paper)));
    tp.setColor(QPalette::Text, Qt::black);
    tp.setColor(QPalette::Highlight, QColor(71, 196, 255));
    tp.setColor(QPalette::HighlightedText, Qt::black);
    textView->setPalette(tp);
    textView->viewport()->setPalette(tp);
    textView->setPlainText(ohm::withoutControlsButLines(
        QString::fromStdString(ohm::ScreenSettings(calcName_.toStdString()).get(kNotes))));
    connect(textView, &QTextEdit::textChanged, this, [this] { textChanged(); });
    // A paste cut short says so above the text until the next edit.
    pasteNote = new QLabel(this);
    pasteNote->setObjectName("notesPasteNote");
    pasteNote->setWordWrap(true);
    pasteNote->setMargin(4);
    pasteNote->setStyleSheet("QLabel { background: #b00020; color: white; }");
    pasteNote->hide();
    ruled->pasted = [this](bool cut) {
        if (!cut) return;
        pasteNote->setText(Lang::text("One paste adds at most %1 characters to a note; the rest of the pasted text "
                                      "was left out.",
                                      "Ein Einfügen fügt einer Notiz höchstens %1 Zeichen hinzu; der Rest des "
                                      "eingefügten Textes wurde weggelassen.")
                               .arg(kLongestPaste));
        pasteNote->show();
        layoutBoard();
    };

    topDrawButton = new QPushButton(this);
    topDrawButton->setCheckable(true);
    topDrawButton->setFlat(true);
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(ohm::Resources::image("NotesDrawingIcon")), QIcon::Normal, QIcon::Off);
    icon.addPixmap(QPixmap::fromImage(ohm::Resources::image("NotesTextIcon")), QIcon::Normal, QIcon::On);
    topDrawButton->setIcon(icon);
    topDrawButton->setText(icon.isNull() ? QString::fromUtf8("✎") : QString());
    topDrawButton->setStyleSheet("color: rgb(71, 196, 255); background: transparent;");
    topDrawButton->setChecked(ohm::ScreenSettings(calcName_.toStdString()).get(kDrawingShown));
    connect(topDrawButton, &QPushButton::clicked, this, [this] {
        // The click toggled the button already; the action flips it itself.
        topDrawButton->setChecked(!topDrawButton->isChecked());
        drawButtonPressed();
    });

    mainDrawView = new NotesBoard(this, this);
    mainDrawView->hide();
    buildBoard();
    layoutBoard();
    // Typing right after opening goes into the note, after its last word;
    // with the drawing shown the keys stay on the board, not on the page below.
    textView->moveCursor(QTextCursor::End);
    setFocusProxy(topDrawButton->isChecked() ? static_cast<QWidget*>(mainDrawView) : textView);
}

void NotesHelperViewController::resizeEvent(QResizeEvent* e) {
    ViewController::resizeEvent(e);
    layoutBoard();
}

void NotesHelperViewController::buildBoard() {
    auto addBox = [this](const QColor& c, int radius) {
        auto* v = new QWidget(mainDrawView);
        v->setAttribute(Qt::WA_StyledBackground);
        v->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px;").arg(c.name()).arg(radius));
        barViews_ << v;
        return v;
    };
    addBox(Qt::white, 5);
    addBox(Qt::lightGray, 5);
    for (int i = 0; i < 6; ++i) {
        auto* ring = new QWidget(mainDrawView);
        ring->setAttribute(Qt::WA_StyledBackground);
        ring->setStyleSheet("background: white; border: 1px solid orange; border-radius: 12px;");
        ring->setProperty("tag", i);
        setAlpha(ring, i == 0 ? 1 : 0);
        colorSelectorViews << ring;
    }
    for (int i = 0; i < 6; ++i) {
        auto* b = new QPushButton(mainDrawView);
        b->setProperty("tag", i);
        if (i == 5) {
            b->setIcon(QPixmap::fromImage(ohm::Resources::image("NotesEraser")));
            b->setStyleSheet("background: transparent; border: 1px solid lightgray; border-radius: 10px;");
        } else {
            b->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px;").arg(kPalette[i].name()));
        }
        connect(b, &QPushButton::clicked, this, [this, i] { colorButtonPressed(i); });
        colorButtons << b;
    }
    brushSlider = new ohm::Slider(mainDrawView);
    brushSlider->setMinimumValue(1);
    brushSlider->setMaximumValue(10);
    brushSlider->setValue(ohm::settings().get(ohm::Key::NotesBrushSliderValue));  // held at 1 at least
    brush_ = brushSlider->value();
    connect(brushSlider, &ohm::Slider::valueChanged, this, [this](double v) { brushSliderValueChanged(v); });
    brushBackView_ = new QWidget(mainDrawView);
    brushBackView_->setAttribute(Qt::WA_StyledBackground);
    brushBackView_->setStyleSheet("background: white; border: 1px solid darkgray; border-radius: 5px;");
    setAlpha(brushBackView_, 0.75);
    brushView_ = new QWidget(brushBackView_);
    brushView_->setAttribute(Qt::WA_StyledBackground);

    addBox(Qt::lightGray, 5)->setObjectName("deleteBox");
    deleteButton = new QPushButton(mainDrawView);
    deleteButton->setIcon(QPixmap::fromImage(ohm::Resources::image("trash_red")));
    if (deleteButton->icon().isNull()) deleteButton->setText(QString::fromUtf8("🗑"));
    connect(deleteButton, &QPushButton::clicked, this, [this] { clearScreen(); });
    addBox(Qt::lightGray, 5)->setObjectName("undoBox");
    undoButton = new QPushButton(mainDrawView);
    redoButton = new QPushButton(mainDrawView);
    undoButton->setIcon(QPixmap::fromImage(ohm::Resources::image("NotesUndo")));
    redoButton->setIcon(QPixmap::fromImage(ohm::Resources::image("NotesRedo")));
    if (undoButton->icon().isNull()) undoButton->setText(QString::fromUtf8("↶"));
    if (redoButton->icon().isNull()) redoButton->setText(QString::fromUtf8("↷"));
    for (QPushButton* b : {deleteButton, undoButton, redoButton}) b->setIconSize(QSize(20, 20));
    setAlpha(undoButton, 0.5);
    setAlpha(redoButton, 0.5);
    connect(undoButton, &QPushButton::clicked, this, [this] { undoLastLine(); });
    connect(redoButton, &QPushButton::clicked, this, [this] { redoLastLine(); });
    updateBrushPreview();
}

QSizeF NotesHelperViewController::drawingSize() const {
    if (!textView) return {};
    return QSizeF(textView->width(), std::max(0, textView->height() - kBar));
}

void NotesHelperViewController::layoutBoard() {
    if (!mainHeading || !pasteNote) return;
    const int w = width(), h = height();
    mainHeading->setGeometry(50, 8, w - 100, 30);
    exitButton->setGeometry(8, 8, 30, 30);
    topDrawButton->setGeometry(w - 44, 6, 36, 34);
    topDrawButton->raise();
    int top = 46;
    if (!pasteNote->isHidden()) {
        const int noteHeight = pasteNote->heightForWidth(w);
        pasteNote->setGeometry(0, top, w, noteHeight);
        top += noteHeight;
    }
    textView->setGeometry(0, top, w, h - top);
    const int tw = textView->width(), th = textView->height();
    mainDrawView->setGeometry(0, textView->y(), tw, th);
    barViews_[0]->setGeometry(0, th - kBar, tw, 30);
    barViews_[1]->setGeometry(5, th - kBar, tw - 10, 30);
    for (int i = 0; i < 6; ++i) {
        colorSelectorViews[i]->setGeometry(8 + 25 * i, th - 33, 24, 24);
        colorButtons[i]->setGeometry(10 + 25 * i, th - 31, 20, 20);
    }
    const auto& profile = ohm::DeviceProfile::current();
    const QRect ring = colorSelectorViews.last()->geometry();
    const int sx = ring.right() + 1 + 10, sy = ring.y() + ring.height() / 4;
    brushSlider->setGeometry(sx, sy - 6, profile.isPad() ? 160 : 80, 24);
    brushBackView_->setGeometry(sx + brushSlider->width() + 5, sy - 2, 17, 17);
    updateBrushPreview();
    barViews_[2]->setGeometry(5, th - 71, 30, 30);
    deleteButton->setGeometry(7, th - 69, 26, 26);
    const bool narrowPhone = profile.isPhone() && profile.width >= 320 && profile.width < 375;
    barViews_[3]->setVisible(narrowPhone);
    if (narrowPhone) {
        barViews_[3]->setGeometry(tw - 65, th - 71, 60, 30);
        undoButton->setGeometry(tw - 63, th - 69, 26, 26);
        redoButton->setGeometry(tw - 33, th - 69, 26, 26);
    } else {
        undoButton->setGeometry(tw - 65, th - 34, 26, 26);
        redoButton->setGeometry(tw - 33, th - 34, 26, 26);
    }
}

void NotesHelperViewController::updateBrushPreview() {
    if (!brushView_) return;
    const int d = int(std::lround(brush_ + 2));
    const QSize box = brushBackView_->size();
    brushView_->setGeometry((box.width() - d) / 2, (box.height() - d) / 2, d, d);
    brushView_->setStyleSheet(QStringLiteral("background: black; border-radius: %1px;").arg(d / 2.0));
}

void NotesHelperViewController::viewDidAppear(bool) {
    // The drawing of an earlier visit, stretched over the drawing area.
    const auto file = drawingFile(calcName_);
    std::error_code ec;
    if (const auto kept = ohm::SettingsStore::standard().keptFile(file))
        picture_ = QImage::fromData(QByteArray::fromStdString(*kept), "PNG");
    else
        picture_ = std::filesystem::exists(file, ec) ? QImage(QString::fromStdString(file.string())) : QImage();
    mainDrawView->update();
    textView->viewport()->update();
    setFocus(Qt::OtherFocusReason);
    if (topDrawButton->isChecked()) {
        ohm::ScreenTimer::once(this, 0.25, [this] {
            if (!topDrawButton->isChecked()) return;
            mainDrawView->show();
            mainDrawView->raise();
            topDrawButton->raise();
            ohm::Animations::fade(mainDrawView, 0, 1, 0.25, [b = QPointer<QWidget>(mainDrawView)] {
                if (b) b->setGraphicsEffect(nullptr);
            });
        });
    }
}

void NotesHelperViewController::viewWillDisappear(bool) {
    flushText();
    writeDrawing();
}

// Written a moment after the last stroke, so a crash loses at most that moment.
void NotesHelperViewController::drawingChanged() {
    drawingUnwritten_ = true;
    if (!pendingDrawing_) pendingDrawing_ = new ohm::ScreenTimer(this, [this] { writeDrawing(); });
    pendingDrawing_->start(kDrawingPauseSeconds, false);
}

void NotesHelperViewController::writeDrawing() {
    if (pendingDrawing_) pendingDrawing_->stop();
    if (!std::exchange(drawingUnwritten_, false)) return;
    auto& store = ohm::SettingsStore::standard();
    if (strokes_.isEmpty() && picture_.isNull()) {
        // Every stroke undone: what this visit wrote goes, anything else stays.
        if (std::exchange(drawingWritten_, false)) store.removeFile(drawingFile(calcName_));
        return;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    renderDrawing().save(&buffer, "PNG");
    // A failed write (a full disk) is kept by the store, shown in the red
    // line and written with its retries.
    store.writeFile(drawingFile(calcName_), bytes.toStdString());
    drawingWritten_ = true;
}

QImage NotesHelperViewController::renderDrawing() const {
    const QSize size = drawingSize().toSize();
    if (size.isEmpty()) return {};
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (!picture_.isNull()) p.drawImage(QPointF(0, 0), picture_);
    for (const Stroke& s : strokes_) paintStroke(p, s);
    return img;
}

namespace {
// Up to this size a note is written at every change, which costs little; a
// longer one is written once typing pauses, so a key in a 1 MB note does not
// rewrite a megabyte.
constexpr qsizetype kWriteAtOnceChars = 16 * 1024;
constexpr double kPauseSeconds = 0.5;
}  // namespace

void NotesHelperViewController::textChanged() {
    if (!pasteNote->isHidden()) {
        pasteNote->hide();
        layoutBoard();
    }
    if (textView->document()->characterCount() <= kWriteAtOnceChars) {
        if (pendingWrite_) pendingWrite_->stop();
        writeText();
        return;
    }
    if (!pendingWrite_) pendingWrite_ = new ohm::ScreenTimer(this, [this] { writeText(); });
    pendingWrite_->start(kPauseSeconds, false);
}

void NotesHelperViewController::writeText() {
    if (!textView) return;
    ohm::ScreenSettings(calcName_.toStdString()).set(kNotes, textView->toPlainText().toStdString());
}

void NotesHelperViewController::flushText() {
    if (!pendingWrite_ || !pendingWrite_->isActive()) return;
    pendingWrite_->stop();
    writeText();
}

bool NotesHelperViewController::drawingPaneShown() const { return topDrawButton && topDrawButton->isChecked(); }

void NotesHelperViewController::drawButtonPressed() {
    const bool on = !topDrawButton->isChecked();
    topDrawButton->setChecked(on);
    mainDrawView->setVisible(on);
    textView->viewport()->update();  // the drawing under the text, or the board's own
    if (on) {
        mainDrawView->setGraphicsEffect(nullptr);
        mainDrawView->raise();
        topDrawButton->raise();
        setFocusProxy(mainDrawView);
        mainDrawView->setFocus(Qt::OtherFocusReason);  // the text's keyboard goes away
    } else {
        stroking_ = false;  // a stroke cut off by the switch is dropped
        // Back on the text the pen has started its editing: the keys go into the note.
        setFocusProxy(textView);
        textView->setFocus(Qt::OtherFocusReason);
    }
    ohm::ScreenSettings(calcName_.toStdString()).set(kDrawingShown, on);
}

void NotesHelperViewController::setColor(int index) {
    if (index >= 0 && index <= 5) pen_ = kPalette[index];
}

void NotesHelperViewController::colorButtonPressed(int tag) {
    setColor(tag);
    for (QWidget* ring : colorSelectorViews) setAlpha(ring, ring->property("tag").toInt() == tag ? 1 : 0);
}

void NotesHelperViewController::brushSliderValueChanged(double value) {
    brush_ = value;
    updateBrushPreview();
    ohm::settings().set(ohm::Key::NotesBrushSliderValue, static_cast<float>(value));
}

void NotesHelperViewController::touchBegan(QPointF p) {
    // While the text pane shows, the board is hidden: a stroke there would be
    // saved without ever having been seen.
    if (!drawingPaneShown()) return;
    const QSizeF area = drawingSize();
    if (p.x() < 0 || p.y() < 0 || p.x() > area.width() || p.y() > area.height()) return;
    moved_ = false;
    stroking_ = true;
    last_ = p;
    current_ = Stroke{{p}, pen_, brush_};
}

void NotesHelperViewController::touchMoved(QPointF p) {
    if (!stroking_) return;
    moved_ = true;
    current_.points << p;
    last_ = p;
    mainDrawView->update();
}

void NotesHelperViewController::touchEnded() {
    if (!stroking_) return;
    stroking_ = false;
    strokes_ << current_;  // one point alone is drawn as a dot
    current_ = {};
    setAlpha(undoButton, 1);
    mainDrawView->update();
    drawingChanged();
}

void NotesHelperViewController::undoLastLine() {
    if (!strokes_.isEmpty()) redo_ << strokes_.takeLast();
    if (strokes_.isEmpty()) setAlpha(undoButton, 0.5);
    if (!redo_.isEmpty()) setAlpha(redoButton, 1);
    mainDrawView->update();
    drawingChanged();
}

void NotesHelperViewController::redoLastLine() {
    if (!redo_.isEmpty()) strokes_ << redo_.takeLast();
    if (redo_.isEmpty()) setAlpha(redoButton, 0.5);
    if (!strokes_.isEmpty()) setAlpha(undoButton, 1);
    mainDrawView->update();
    drawingChanged();
}

void NotesHelperViewController::clearScreen() {
    auto* alert = new ohm::Alert(Lang::text("Are you sure you want to delete this drawing?",
                                            "Diese Zeichnung wirklich löschen?"),
                                 QString(), this);
    alert->addButton(Lang::text("Cancel", "Abbrechen"), ohm::Alert::Style::Cancel);
    alert->addButton(Lang::text("Delete", "Löschen"), ohm::Alert::Style::Destructive,
                     [self = QPointer<NotesHelperViewController>(this)](ohm::Alert&) {
                         if (self) self->deleteDrawing();
                     });
    alert->present();
}

void NotesHelperViewController::deleteDrawing() {
    picture_ = QImage();
    strokes_.clear();
    redo_.clear();
    setAlpha(undoButton, 0.5);
    setAlpha(redoButton, 0.5);
    if (pendingDrawing_) pendingDrawing_->stop();
    drawingUnwritten_ = drawingWritten_ = false;
    ohm::SettingsStore::standard().removeFile(drawingFile(calcName_));  // also one not yet written; a missing file is no error
    mainDrawView->update();
}

void NotesHelperViewController::closePopup() {
    if (delegate_) delegate_->cancelButtonNotesClicked(this);
}
