#pragma once
// The formula search over our formula database: every formula a calculator
// computes, found by the beginnings of the words of its name, its tool's and
// group's names and its keywords, in the app language. A pick shows its circuit and
// formula pictures in the variants the symbol settings choose; "OPEN TOOL"
// opens the subtool that computes it.
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "app/library/SearchIndex.h"
#include "platform/foundation/Value.h"
#include "platform/ui/ViewController.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace ohm {
class TitleBar;
namespace library {
class SearchListView;
}
}  // namespace ohm

namespace ohm::library {

struct FormulaRecord {
    QString english, german;
    int group = 0, number = 0;  // "calc": group and 1-based subtool, 0 for the whole group
    QStringList diagrams, formulas;
    QStringList keywordsEnglish, keywordsGerman;  // from the keyword table
    QString name() const;  // in the app language
    // What else the search finds it by: its tool's and group's names and its keywords, in the app language.
    QString searchWords() const;
};

// A row of the keyword table "formula_keywords": the formulas of one "calc"
// ([g, 0]: every formula of group g) and their keywords in both languages.
struct FormulaKeywords {
    int group = 0, number = 0;
    QStringList english, german;
};
std::vector<FormulaKeywords> parseFormulaKeywords(const QString& table);
void addKeywords(std::vector<FormulaRecord>& records, const std::vector<FormulaKeywords>& table);

// The records of "formula_database" in record order, with their keywords; read once.
const std::vector<FormulaRecord>& formulaDatabase();
void clearFormulaCache();
std::vector<FormulaRecord> parseFormulaDatabase(const ohm::Value& top);

// The favorite pair a "calc" opens: [g, n] -> [g, 0] for n < 2, else [g, n - 1];
// none outside the catalog.
std::optional<std::pair<int, int>> toolPairForCalc(int group, int number);

// One picture per base name, in list order: the variant of the settings
// ("-us" for US symbols, "-u"/"-v" for the voltage letter), else the
// nearest there is.
QStringList choosePictures(const QStringList& names, bool usSymbol, char voltageLetter);
// The settings' choice: "ResistorSymbolType" and "VoltageCharacterType".
QStringList choosePictures(const QStringList& names);

}  // namespace ohm::library

class FormulaDetailViewController : public ohm::ViewController {
    Q_OBJECT
public:
    explicit FormulaDetailViewController(QWidget* parent = nullptr);
    void setName(const QString& name);
    void setRecord(const ohm::library::FormulaRecord& r);
    void buttonClicked();  // "OPEN TOOL"

    QPushButton* toolButton() const { return toolButton_; }
    const QStringList& shownPictures() const { return shown_; }
    QString nameText() const;
    std::function<void()> goBack;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent*) override;

private:
    QString name_;
    ohm::library::FormulaRecord record_;
    QStringList shown_;
    ohm::TitleBar* bar_ = nullptr;
    QLabel* title_ = nullptr;
    QPushButton* toolButton_ = nullptr;
    QLabel* openLabel_ = nullptr;
    QWidget* pictures_ = nullptr;
    QVBoxLayout* picturesBox_ = nullptr;
    class QScrollArea* scroll_ = nullptr;
};

class FormulaSequenceViewController : public ohm::ViewController {
    Q_OBJECT
public:
    explicit FormulaSequenceViewController(QWidget* parent = nullptr);
    ~FormulaSequenceViewController() override;

    void viewDone();
    void goBack();
    void pickEntry(int i);  // opens the detail of index entry i

    const ohm::library::SearchIndex& index() const { return index_; }
    ohm::library::SearchListView* searchView() const { return search_; }
    FormulaDetailViewController* detail() const { return detail_; }

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void resizeEvent(QResizeEvent*) override;

private:
    ohm::library::SearchIndex index_;
    QStackedWidget* stack_ = nullptr;
    QWidget* searchPage_ = nullptr;
    ohm::TitleBar* bar_ = nullptr;
    ohm::library::SearchListView* search_ = nullptr;
    FormulaDetailViewController* detail_ = nullptr;
};
