#pragma once
// An on/off switch. valueChanged reports the user's toggles only; setOn is silent.
#include <QAbstractButton>
#include <QColor>

namespace ohm {

class Switch : public QAbstractButton {
    Q_OBJECT
public:
    explicit Switch(QWidget* parent = nullptr);
    bool isOn() const { return isChecked(); }
    void setOn(bool on, bool animated = false);

    struct Look {
        QColor onTint{52, 199, 89};
        QColor border{Qt::transparent};
        int borderWidth = 0;
    };
    void setLook(const Look& look);
    const Look& look() const { return look_; }
    QSize sizeHint() const override { return {51, 31}; }

signals:
    void valueChanged(bool on);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Look look_;
    bool silent_ = false;
};

}  // namespace ohm
