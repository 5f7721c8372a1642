#pragma once
// Every subtool that has a note, in the main screen's group order: its icon
// and its text, or a word saying the note is a drawing. A row opens its note
// over the list; Delete removes the whole note at once.
#include <QImage>
#include <QList>
#include <functional>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "core/services/NotesHelperViewController.h"
#include "platform/ui/ViewController.h"

class QLabel;
class QPushButton;
namespace ohm {
class Popover;
class TableView;
}  // namespace ohm
class NotesSummaryHelperViewController;

class NotesReporter {
public:
    // [prefix, row text] per subtool with a note, built anew on every call.
    static QList<QStringList> getAllNotes();
    // The groups in the order of the main screen's icons.
    static const QList<int>& groupOrder();
};

class NotesSummaryHelperViewControllerDelegate {
public:
    virtual ~NotesSummaryHelperViewControllerDelegate() = default;
    virtual void cancelButtonNotesSummaryHelperClicked(NotesSummaryHelperViewController* /*popup*/) {}
    // Part of the interface; never sent.
    virtual void returnFromNotesSummaryHelper(NotesSummaryHelperViewController* /*popup*/, const QString& /*s*/) {}
};

class NotesSummaryHelperViewController : public ohm::ViewController, public NotesHelperViewControllerDelegate {
    Q_OBJECT
public:
    explicit NotesSummaryHelperViewController(QWidget* parent = nullptr);
    ~NotesSummaryHelperViewController() override;
    void setDelegate(NotesSummaryHelperViewControllerDelegate* d) { delegate_ = d; }

    void closePopup();
    void showNotesHelperView(int row);
    void deleteNote(int row);
    static QImage iconForNote(const QString& prefix);
    // Where the rows take their tools' titles from (the app's catalog); without
    // it a row shows the note only.
    static void setToolTitles(std::function<QString(int group, int subtool1Based)> titles);

    const QList<QStringList>& rows() const { return rows_; }
    NotesHelperViewController* openNote() const;

    // The note's own delegate calls: both close the note.
    void cancelButtonNotesClicked(NotesHelperViewController* popup) override;
    void returnFromNotesHelper(NotesHelperViewController* popup, const QString& withString) override;

    QLabel* mainHeading = nullptr;
    QPushButton* exitButton = nullptr;
    ohm::TableView* tableView = nullptr;

protected:
    void viewDidLoad() override;

private:
    void reload();
    void closeNote();
    NotesSummaryHelperViewControllerDelegate* delegate_ = nullptr;
    QList<QStringList> rows_;
    QPointer<ohm::Popover> notePopover_;
};
