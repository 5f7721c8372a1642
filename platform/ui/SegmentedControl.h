#pragma once
// A row of segments, one of which is selected (or none). A momentary control
// shows no lasting selection: a tap reports its segment and nothing stays
// selected. valueChanged reports taps only; setSelectedSegmentIndex is silent.
#include <QColor>
#include <QFont>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QAbstractButton;

namespace ohm {

class SegmentedControl : public QWidget {
    Q_OBJECT
public:
    explicit SegmentedControl(const QStringList& titles = {}, QWidget* parent = nullptr);

    void setTitles(const QStringList& titles);
    int numberOfSegments() const;
    QString titleForSegment(int i) const;
    void setMomentary(bool on);
    bool isMomentary() const { return momentary_; }
    int selectedSegmentIndex() const { return selected_; }  // -1: none
    void setSelectedSegmentIndex(int i);
    void setSegmentEnabled(int i, bool on);
    QAbstractButton* segment(int i) const;

    // The look: tint for the border, the selected segment's fill and the
    // normal titles; the selected title's colour; dividers between segments.
    struct Look {
        QColor tint{0, 122, 255};
        QColor selectedTitle{Qt::white};
        QColor background{Qt::transparent};
        QFont font;
        bool dividers = true;
    };
    void setLook(const Look& look);
    const Look& look() const { return look_; }

signals:
    void valueChanged(int index);

protected:
    // Built ahead of its showing, its segments paint for their first paint
    // on the ground they will stand on.
    void hideEvent(QHideEvent* e) override;

private:
    void rebuild(const QStringList& titles);
    void applyLook();
    QButtonGroup* group_;
    Look look_;
    bool momentary_ = false;
    int selected_ = -1;
};

}  // namespace ohm
