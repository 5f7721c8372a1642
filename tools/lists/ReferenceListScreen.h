#pragma once
// The component list screen every list group shares: a wheel picker over
// list, part and package, and below it a table of the chosen part's
// figures and pictures. The group's model (ListModels.h) says what the
// columns hold and what the table shows; this class keeps the stored rows,
// the selection rules and the datasheet hand-over.
#include <QString>
#include <functional>
#include <memory>

#include "core/services/ToolScreen.h"
#include "platform/ui/ViewController.h"
#include "tools/lists/ListModels.h"

class QUrl;
class QScrollArea;

namespace ohm {
class WheelPicker;
}

namespace lists {

class ListTableView;

class ReferenceListScreen : public ohm::ViewController, public ToolScreen {
    Q_OBJECT
public:
    explicit ReferenceListScreen(int group, QWidget* parent = nullptr);
    ~ReferenceListScreen() override;
    // It reads its list and its stored rows again as it appears.
    bool showsAgainAsLeft() const override { return !runsAnything(); }

    int group() const { return model_->group; }
    ohm::WheelPicker* picker() const { return picker_; }
    const Table& table() const { return table_; }
    const Selection& stored() const { return stored_; }
    ListTableView* tableView() const { return tableView_; }
    const ListModel& model() const { return *model_; }

    // A wheel's report of a row chosen by the user.
    void didSelectRow(int row, int column);
    // The side bar's datasheet item: the program's datasheet viewer where one
    // is installed (it tests the site, opens the browser or shows the offline
    // document itself); else the stored link in the browser after a
    // reachability test, or the offline document.
    void openDatasheet() override;
    using LinkOpener = std::function<bool(const QUrl&)>;
    static void setLinkOpener(LinkOpener opener);  // empty: the desktop's opener
    using DatasheetPresenter = std::function<void(QWidget* from)>;
    static void setDatasheetPresenter(DatasheetPresenter presenter);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void readKeys();
    void storeKeys();
    void reloadColumn(int column);
    void reloadAll();
    void updateContent();
    void applyLook();
    int wheelRow(int column) const;

    std::unique_ptr<ListModel> model_;
    Selection stored_;
    Table table_;
    ohm::WheelPicker* picker_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    ListTableView* tableView_ = nullptr;
};

}  // namespace lists
