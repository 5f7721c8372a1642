#pragma once
// The pad host of a tool group with several subtools: a strip of subtool
// picture buttons over a container that shows one subtool screen. A tap, a
// swipe over the page (drag, horizontal trackpad scroll, left/right arrow
// keys) or a Mac arrow beside the strip changes the subtool; the group's
// "Calc%dPreviousTool" remembers it. The main screen's side-bar commands for
// saved calculations, example values and the datasheet are passed on to the
// screen shown.
//
// Every group is one row of a table (padHostRow); the named host classes in
// PadGroupHosts.h only pick their row.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/services/ToolScreen.h"
#include "platform/ui/ViewController.h"

class QPushButton;
class QLabel;

namespace ohm {

class PageScroller;

// What sets one group's host apart from the others.
struct PadHostRow {
    enum class Arrows { Portrait, Always, Never };  // Mac arrow buttons beside the strip
    enum class Titles { None, Short, ShortFading, TwoLine };  // texts on the strip buttons
    enum class Screens { Pad, BoardLists };  // board lists: the phone's screens, placed below the strip

    int group = 0;
    const char* hostClass = "";
    Arrows arrows = Arrows::Portrait;
    bool swipe = true;
    uint32_t forwarded = 0;     // bit i: the side-bar commands reach subtool i
    Titles titles = Titles::None;
    uint32_t darkPictures = 0;  // bit i: "Calc%dItem%d_dark" on button i in the dark appearance
    int removedTags[2] = {0, 0};  // views of the host carrying these tags go at each change
    const char* datasheetPortrait = nullptr;  // layout of the datasheet page; none without one
    const char* datasheetLandscape = nullptr;
    uint32_t elevenInch = 0;    // bit i: "_11Inch" layout on devices with a bottom inset, and on a Mac
    Screens screens = Screens::Pad;
    int delegateSubtool = -1;   // the screen that gets the host as its "delegate" property

    bool hasDatasheet() const { return datasheetPortrait != nullptr; }
};

// The row of a group with several subtools; null for any other group.
const PadHostRow* padHostRow(int group);
const std::vector<PadHostRow>& padHostRows();

// The strip's scroll geometry, kept apart so it can be checked without widgets.
// Without `large`, for the start-up profile; a host passes the layout of its own size.
namespace PadStrip {
float height();  // 120, or 71 in landscape when no side reaches 1366
float height(bool large);
// Offset that shows subtool `index` of n, clamped to the content for a strip of `visibleWidth`:
// a strip shorter than the view stays centred (negative offset).
double offsetFor(int index, int n, double visibleWidth);
double offsetFor(int index, int n, double visibleWidth, bool large);
double clamp(double offset, int n, double visibleWidth);
double clamp(double offset, int n, double visibleWidth, bool large);
}  // namespace PadStrip

// A horizontally scrolled band: its content widget moves left by the offset.
class SubtoolStrip : public QWidget {
    Q_OBJECT
public:
    explicit SubtoolStrip(QWidget* parent = nullptr);
    QWidget* content() const { return content_; }
    void setSubtoolCount(int n) { n_ = n; }
    // Large or small tiles: the content it clamps to.
    void setLarge(bool large) { large_ = large; }
    double contentOffset() const { return offset_; }
    // Clamped to the content.
    void setContentOffset(double x);

signals:
    void didScroll(double offset);

protected:
    void wheelEvent(QWheelEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QWidget* content_;
    double offset_ = 0;
    int n_ = 0;
    bool large_ = true;
};

namespace Resources {
class KeepDecoded;
}

class PadGroupHost : public ViewController, public ToolScreen {
    Q_OBJECT
public:
    explicit PadGroupHost(int group, QWidget* parent = nullptr);
    ~PadGroupHost() override;

    int group() const { return row_.group; }
    const PadHostRow& row() const { return row_; }
    int subtoolCount() const { return n_; }

    // Builds the strip, the arrows and shows the remembered subtool; runs once.
    void createScrollView();
    // Tap on a strip button.
    void CalcViewLoading(QPushButton* sender);
    // Shows subtool `index`; with swipeUsed the strip scrolls to its button.
    void doViewLoading(int index, bool swipeUsed);
    // To the next subtool, resp. the previous one; nothing at either end.
    void handleSwipeFromLeft();
    void handleSwipeFromRight();
    // A swipe starting on the strip scrolls the strip and never changes the subtool.
    bool shouldReceiveTouch(const QPoint& globalPosition) const;
    void scrollViewDidScroll(double contentOffset) { offset = float(contentOffset); }
    // Mac arrows: tag 0 previous, 1 next.
    void backForwardButtonClicked(QPushButton* sender);

    // Side-bar commands, on the screen of the remembered subtool where the row forwards them.
    void pushFMHelperView();
    void pushExampleHelper();
    bool reachesScreen(int index) const;
    // The group's datasheet page in the container, until the next change of subtool.
    void openDatasheet() override;
    // The answer to a screen that has the host as its delegate (the USB page of group 14).
    Q_INVOKABLE void openDatasheetButtonClicked(QObject* sender);

    // The host as a side-bar target of the main screen.
    void showFMHelperView() override { pushFMHelperView(); }
    void exampleButtonPressed() override { pushExampleHelper(); }

    // The subtool to show: "Calc%dPreviousTool", the first one when absent or out of range.
    int rememberedSubtool() const;
    QString layoutNameFor(int index) const;
    QString settingsKey() const;

    SubtoolStrip* scrollViewButtons() const { return strip_; }
    QWidget* uiView() const { return container_; }
    QList<QPushButton*> stripButtons() const { return buttons_; }
    // The arrow beside the strip, while it shows.
    QPushButton* arrowButton(int tag) const;
    ViewController* screenInSlot(int index) const;
    ViewController* datasheetPage() const { return datasheet_; }
    // The screen or page now in the container; null when it is empty.
    ViewController* shownScreen() const { return shown_; }
    // The tile size of the strip, from the host's own size: it follows the window.
    bool largeTiles() const { return large_; }
    // Whether screens of the group are still to be built while the person looks
    // at the one shown.
    bool buildsAhead() const;

    float offset = 0;  // the strip's offset as it last reported it

protected:
    // The screen of a subtool (an empty page titled with the subtool when none is built)
    // and the datasheet page; overridable so a host can be checked with stand-ins.
    virtual ViewController* makeScreen(int index);
    virtual ViewController* makeDatasheetPage();

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The group's pictures stay decoded while its host is open.
    std::unique_ptr<Resources::KeepDecoded> keepPictures_;
    void layoutPage();
    QRect containerFrame() const;
    void emptyContainer();
    void place(ViewController* screen);
    void addStripTitle(QPushButton* button, int index, const QStringList& titles);
    // Tiles and their titles at the size of `large_`.
    void placeTiles();
    void placeTitle(QPushButton* button, QLabel* title);
    void addArrowButtons();
    bool wantsArrows() const;
    void updateArrows();
    bool inside(const QObject* o) const;
    bool gesture(QObject* watched, QEvent* e);
    void storeSubtool(int index);
    void openRemembered();
    void decodePicturesAhead();
    int nextAhead() const;
    void buildAheadSoon(double seconds);
    void buildOneAhead();

    PadHostRow row_;
    int n_ = 0;
    bool built_ = false;
    SubtoolStrip* strip_ = nullptr;
    PageScroller* scroller_ = nullptr;
    QWidget* stripBackground_ = nullptr;
    QWidget* container_ = nullptr;
    std::unique_ptr<QWidget> left_;  // never shown: holds what left the container, but the slots' screens
    std::vector<std::unique_ptr<QWidget>> holders_;  // never shown: one for each slot's screen
    QWidget* holder(int index);
    QWidget* holderOf(const QWidget* w);
    QList<QPushButton*> buttons_;
    QList<QLabel*> titles_;  // beside buttons_; null where a tile has none
    bool large_ = true;
    bool tilesLarge_ = true;  // the size the tiles were last placed at
    bool tilesStyled_ = false, tilesDark_ = false;  // the tiles' states set, and for which appearance
    QPointer<QPushButton> previous_, next_;
    std::vector<QPointer<ViewController>> slots_;
    // Beside each slot: the layout its screen was built from, and whether it
    // said as it left that it may be shown again as it was left.
    std::vector<QString> slotLayouts_;
    std::vector<char> resumable_;
    ScreenTimer* ahead_ = nullptr;
    QPointer<ViewController> datasheet_;
    QPointer<ViewController> shown_;
    bool filtering_ = false;
    // Desktop swipes: a drag with the left button, or a horizontal scroll.
    bool pressed_ = false;
    QPoint pressAt_;
    double wheelSum_ = 0;
    bool wheelFired_ = false;
    qint64 lastWheelMs_ = -1;
    ulong lastWheelStamp_ = 0;
};

// A page that shows only a title: the subtools whose screens are not built yet.
class EmptySubtoolPage : public ViewController {
    Q_OBJECT
public:
    explicit EmptySubtoolPage(const QString& title, QWidget* parent = nullptr);
    QString title() const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QLabel* label_;
};

}  // namespace ohm
