#pragma once
// The single-board computer group: per maker a list of boards read from the
// maker's property list, then the topics of the chosen board, then the
// topic's page (the board overview, a text topic or an online document) on
// the list's own stack; back steps through that stack.
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

#include "tools/reference/RefPage.h"

class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
namespace ohm {
class RichTextView;
}
namespace reference {
class DocumentPage;
}

namespace boards {

// One maker's list as read: damaged parts give empty values, never an index past an array.
struct Board {
    QString name;
    QString pictures[3];  // [0], [1] pictures, [2] the licence text
    std::vector<std::pair<QString, QString>> values;  // key -> value, strings only
    QString value(const QString& key) const;
};
struct MakerList {
    QStringList toc;
    std::vector<Board> boards;
};
MakerList loadMakerList(const QString& plistName);

// The overview or a text topic.
class BoardTextPage : public reference::RefPage {
    Q_OBJECT
public:
    explicit BoardTextPage(QWidget* parent = nullptr);
    int type = 0;  // 0 overview, 1 text topic, 2 link topic
    QString heading, picture1, picture2, pictureLicense, text, weblink;

    ohm::RichTextView* coreTextView() const { return rich_; }
    QLabel* licenseView() const { return license_; }
    // The topic's text resource, empty when missing or not UTF-8.
    static QString textForView(const QString& name);
    // Link addresses without a scheme made https.
    static QString withSecureLinks(const QString& markup);
    // A tapped link: only http and https addresses are opened.
    std::function<void(const QString&)> openWebpage;

protected:
    void viewDidLoad() override;

private:
    ohm::RichTextView* rich_ = nullptr;
    QLabel* license_ = nullptr;
};

// The first maker (0-based subtool) whose list holds boards; 0 when none does.
int firstMakerWithBoards();

class BoardList : public ohm::ViewController {
    Q_OBJECT
public:
    BoardList(int maker, QWidget* parent = nullptr);
    // Leaving takes it back to its boards from the top, as a new one opens:
    // the board opened is not stored.
    bool showsAgainAsLeft() const override { return !runsAnything(); }
    int maker() const { return maker_; }
    bool isRoot() const { return isRoot_; }
    bool viewPushed() const { return pushed_ != nullptr; }
    int selectedRootRow() const { return selectedRootRow_; }
    const MakerList& data() const { return data_; }
    QListWidget* tableView() const { return table_; }
    QLabel* titleLabel() const { return title_; }
    QPushButton* backItem() const { return back_; }
    ohm::ViewController* pushedPage() const { return pushed_; }
    QString boardLevelTitle() const;
    // The line a maker without boards shows in place of its list; null otherwise.
    QLabel* emptyNotice() const { return empty_; }

    int rowCount() const;
    QString rowText(int row) const;
    QString rowIcon(int row) const;  // the picture name of a row
    void selectRow(int row);
    void backButtonPressed();
    // Pushes the online document of a link (from a topic or a text's link).
    void openWebpage(const QString& link);
    // The faces of its boards' rows made on other threads, before it opens.
    void makeFacesAhead() const;

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

private:
    void reload();
    void push(ohm::ViewController* page, const QString& title);
    int maker_;
    MakerList data_;
    bool isRoot_ = true;
    int selectedRootRow_ = 0;
    int yContentOffset_ = 0;
    QLabel* title_ = nullptr;
    QPushButton* back_ = nullptr;
    QListWidget* table_ = nullptr;
    QLabel* empty_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    ohm::ViewController* pushed_ = nullptr;
};

}  // namespace boards

#define OHM_BOARD_LIST(n)                                                                              \
    class Calc22ViewControllerSub##n##IPHONE : public boards::BoardList {                              \
    public:                                                                                             \
        explicit Calc22ViewControllerSub##n##IPHONE(QWidget* parent = nullptr) : BoardList(n, parent) {} \
    };
OHM_BOARD_LIST(1)
OHM_BOARD_LIST(2)
OHM_BOARD_LIST(3)
OHM_BOARD_LIST(4)
OHM_BOARD_LIST(5)
OHM_BOARD_LIST(6)
OHM_BOARD_LIST(7)
OHM_BOARD_LIST(8)
OHM_BOARD_LIST(9)
OHM_BOARD_LIST(10)
OHM_BOARD_LIST(11)
#undef OHM_BOARD_LIST
