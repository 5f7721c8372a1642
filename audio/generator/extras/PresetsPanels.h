#pragma once
// The tone page's presets strip (three sets of two rows of eight one-click
// frequencies, arrows and sideways wheel scrolling between the sets) and its
// editor popover. Each remembers its own set in the store.
#include <QStringList>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace ohm {
class SegmentedControl;
class TextField;
namespace schema {
struct IntKey;
}
}  // namespace ohm

class PresetRowsBase : public QWidget {
public:
    PresetRowsBase(const ohm::schema::IntKey& pageKey, QWidget* parent);
    int currentPage() const;
    ohm::SegmentedControl* row(int r) const { return rows_[r]; }
    QPushButton* leftArrow() const { return left_; }
    QPushButton* rightArrow() const { return right_; }
    void leftButtonPressed();
    void rightButtonPressed();
    void updateContent();

protected:
    void buildRows(QWidget* host);
    void wheelEvent(QWheelEvent* e) override;
    virtual void segmentPressed(int r, int index) = 0;
    virtual void pageChanged() {}
    void showPage(int p);
    static QStringList titlesOf(int row);
    void fitRow(int row);

    const ohm::schema::IntKey& pageKey_;
    ohm::SegmentedControl* rows_[6] = {};
    QStackedWidget* pages_ = nullptr;
    QPushButton* left_ = nullptr;
    QPushButton* right_ = nullptr;
};

class PresetsView : public PresetRowsBase {
public:
    explicit PresetsView(QWidget* parent = nullptr);
    std::function<void(PresetsView*, float hz)> presetsButtonPressed;
    std::function<void(PresetsView*)> viewGotUpdated;

protected:
    void segmentPressed(int r, int index) override;
    void pageChanged() override;
};

class WYPresetButtonPopoverViewController : public PresetRowsBase {
public:
    explicit WYPresetButtonPopoverViewController(QSize popoverSize, QWidget* parent = nullptr);
    std::function<void(WYPresetButtonPopoverViewController*, int row, int index)> updatePresetsOnMainView;
    std::function<void(WYPresetButtonPopoverViewController*)> changePresetsToDefaultButtonClicked;
    std::function<void(WYPresetButtonPopoverViewController*)> exitPresetButtonClicked;

    ohm::TextField* textField() const { return field_; }
    QLabel* heading() const { return heading_; }
    void changePresetsToDefault();

protected:
    void segmentPressed(int r, int index) override;
    void pageChanged() override;

private:
    void updateHeading();
    ohm::TextField* field_ = nullptr;
    QLabel* heading_ = nullptr;
};
