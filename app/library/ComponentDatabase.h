#pragma once
// The user's own component list under "PDFTableData": title, project, link
// and notes per entry; add, edit, delete, filter by project. Web links open
// like datasheets, local ones only from the documents folder. Stored
// elements this screen cannot read stay as they are.
#include <QList>
#include <QString>
#include <vector>

#include "platform/foundation/Value.h"
#include "platform/ui/ViewController.h"

class QLabel;
namespace ohm {
class TableView;
class TitleBar;
}  // namespace ohm

class CustomDatabaseViewController : public ohm::ViewController {
    Q_OBJECT
public:
    struct Entry {
        QString title, project, pdfLink, notes;
    };
    explicit CustomDatabaseViewController(QWidget* parent = nullptr);
    ~CustomDatabaseViewController() override;

    void loadTableData();
    void saveTableData();
    void addData();                 // the add alert
    void renameDataAtIndex(int row);  // the edit alert for a shown row
    void deleteRow(int row);
    // The Delete key or menu entry: asks first, since nothing brings an entry back.
    void askToDeleteRow(int row);
    void showFilterMenu();
    void applyFilterForProject(const QString& project);
    void resetFilter();
    void openPDFAtIndex(int row);
    void exitView();

    // Without alerts, as the alerts' buttons do.
    void addEntry(const Entry& e);
    void updateEntry(int row, const Entry& e);

    int numberOfRows() const { return int(shown_.size()); }
    Entry entryAtRow(int row) const;
    QString detailText(int row) const;
    QStringList projects() const;  // distinct, in list order
    bool isFiltered() const { return isFiltered_; }
    QString statusText() const;
    ohm::TableView* tableView() const { return table_; }
    ohm::TitleBar* navigationBar() const { return bar_; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent*) override;

private:
    static bool readable(const ohm::Value& v);
    static Entry entryOf(const ohm::Value& v);
    static ohm::Value valueOf(const Entry& e, const ohm::Value& old);
    void reload();
    void setStatus(const QString& t);

    ohm::Array stored_;            // every stored element, readable or not
    std::vector<int> shown_;       // rows -> stored_ positions
    bool isFiltered_ = false;
    QString filterProject_;
    std::vector<int> filtered_;    // kept as the filter made it
    ohm::TableView* table_ = nullptr;
    ohm::TitleBar* bar_ = nullptr;
    QLabel* status_ = nullptr;
    bool seedShown_ = false;         // the first opening's example row, not the user's, stands in the list
    QLabel* sampleNote_ = nullptr;   // says so
};
