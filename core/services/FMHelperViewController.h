#pragma once
// The saved-calculations popup of one calculator: its snapshots in the object
// store, newest first, with name, time and icon. Save asks for a name and
// stores the calculator's inputs; Load hands the selected snapshot to the
// delegate; Delete (after a confirmation) and Rename act on a row: its buttons
// in Edit mode, its context menu, the Delete and F2 keys. What the store has
// to tell (file set aside, read-only, failed write) is shown as an alert.
// The popup never closes itself: the delegate dismisses it.
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/ViewController.h"

class QLabel;
class QPushButton;
namespace ohm {
struct CalcRecord;
class ObjectStore;
class Observation;
class TableView;
}  // namespace ohm
class FMHelperViewController;

class FMHelperViewControllerDelegate {
public:
    virtual ~FMHelperViewControllerDelegate() = default;
    // The user loads a record: its saved-calculation string.
    virtual void returnFromFMHelper(FMHelperViewController* /*popup*/, const QString& /*withString*/) {}
    virtual void cancelButtonFMClicked(FMHelperViewController* /*popup*/) {}
};

class FMHelperViewController : public ohm::ViewController {
    Q_OBJECT
public:
    explicit FMHelperViewController(QWidget* parent = nullptr);
    ~FMHelperViewController() override;

    // The storage prefix whose records are listed and saved; set before the view loads.
    void setCalcName(const QString& prefix) { calcName_ = prefix; }
    QString calcName() const { return calcName_; }
    void setDelegate(FMHelperViewControllerDelegate* d) { delegate_ = d; }

    // Button actions.
    void insertNewObject();  // Save: asks for a name
    void loadSetting();
    void closePopup();
    void setEditing(bool editing, bool animated);
    static bool sharedEditFlag();

    // "Example k" (German "Beispiel k") with k = rows + 1, "-k" appended once
    // when a row has that name already.
    QString defaultName() const;

    // The rows, newest first.
    int numberOfRows() const;
    QString savedNameAt(int row) const;  // as shown
    QString savedStringAt(int row);      // read from the store
    int64_t identifierAt(int row) const;

    // The subtitle of a record saved at `time`: month before day in both forms.
    static QString timeStampText(const QDateTime& time);
    // The icon of the calculator with storage prefix "C%dS%d".
    static QImage iconForCalc(const QString& prefix);

    // Layout outlets.
    QLabel* mainHeading = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* loadButton = nullptr;
    QPushButton* editButton = nullptr;
    QPushButton* exitButton = nullptr;
    ohm::TableView* tableView = nullptr;

    // Presents the popup for `prefix` over `over` as a modal popup.
    static FMHelperViewController* presentOver(QWidget* over, const QString& prefix,
                                               FMHelperViewControllerDelegate* delegate, bool animated = true);
    // Dismisses the modal popup that shows `popup`; nothing when it is not shown.
    static void dismiss(FMHelperViewController* popup, bool animated = true);

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    ohm::ObjectStore& store();
    bool keepsNothing();
    void buildLists();
    void reloadTable(bool fade);
    void rowAction(int action, int row);
    void renameRow(int row);
    void deleteRow(int row);
    void dropIfGone(int64_t id);
    void showRowButtons();
    void showStoreNotices();

    QString calcName_;
    FMHelperViewControllerDelegate* delegate_ = nullptr;
    std::unique_ptr<ohm::ObjectStore> store_;
    std::unique_ptr<ohm::Observation> changes_;
    QImage icon_;
    // The identifier of each row: this calculator's records, newest first.
    // Names and times are read for the rows shown, some rows around them at
    // a time (the records of rows windowFirst_ to windowEnd_): reading and
    // converting those of every row made a long list slow to open.
    std::vector<int64_t> ids_;
    mutable std::vector<ohm::CalcRecord> window_;
    mutable size_t windowFirst_ = 0, windowEnd_ = 0;
    // Null when another program removed the record since the list was read.
    const ohm::CalcRecord* recordAt(int row) const;
    QSet<int> buttonRows_;  // the rows that carry their buttons
};
