#pragma once
// The switch demonstrations: two-way switching with two switches and with an
// intermediate switch, the latching relay with three pushbuttons and the
// relay driven by a transistor. The switches lie over their schematic; their
// positions (the latching relay's lamp state) are stored at every tap and
// come back on the next visit. A hint fades out 3 s after the page opens;
// the latching page's pushbuttons spring back 0.25 s after a tap.
#include <QAbstractButton>
#include <QImage>
#include <QRectF>
#include <utility>
#include <vector>

#include "tools/reference/RefPage.h"

namespace ohm {
class ScreenTimer;
}

namespace reference {

// A button showing one picture per state; "selected" is the switch position.
class StateButton : public QAbstractButton {
    Q_OBJECT
public:
    StateButton(const QImage& normal, const QImage& selected, QWidget* parent = nullptr);
    bool isSelected() const { return selected_; }
    void setSelected(bool s);
    QImage shownImage() const { return selected_ ? selectedImage_ : normal_; }
    // The resource names of the two pictures, for those who ask what is drawn.
    void setPictureNames(const QString& normal, const QString& selected) { names_ = {normal, selected}; }
    QString shownPicture() const { return selected_ ? names_.second : names_.first; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage normal_, selectedImage_;
    std::pair<QString, QString> names_;
    bool selected_ = false;
};

// A schematic drawn to the column's width with widgets over it, placed in
// the picture's own coordinates.
class SchematicBoard : public QWidget {
    Q_OBJECT
public:
    explicit SchematicBoard(QWidget* parent = nullptr);
    void setImage(const QImage& img);
    QImage image() const { return image_; }
    void addOverlay(QWidget* w, const QRectF& inPicture);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;
    QSize sizeHint() const override;
    QRect drawnRect() const;
    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void place();
    QImage image_;
    std::vector<std::pair<QWidget*, QRectF>> overlays_;
};

class SwitchDemo : public RefPage {
    Q_OBJECT
public:
    enum class Kind { TwoWay, ThreeSwitch, Latching, Relay };
    explicit SwitchDemo(Kind kind, QWidget* parent = nullptr);
    // Its switches are stored; leaving ends its hint and pushbuttons, and
    // shown again its hint shows and fades as on a new page.
    bool showsAgainAsLeft() const override;

    Kind kind() const { return kind_; }
    SchematicBoard* schematicView() const { return board_; }
    QLabel* tapOnSwitchView() const { return hint_; }
    QLabel* textView() const { return text_; }
    // The switch buttons in the order left, right, cross (two-way pages),
    // the three pushbuttons (latching page), the one pushbutton (relay page).
    const std::vector<StateButton*>& buttons() const { return buttons_; }
    // The lamps (and the relay's load lamp) and the relay contact.
    const std::vector<QLabel*>& lamps() const { return lamps_; }
    QLabel* contactView() const { return contact_; }
    // Which picture a lamp or contact shows, by name.
    QString lampPicture(int i) const;
    QString contactPicture() const;
    double hintOpacity() const { return hintOpacity_; }
    bool lampLit() const;

    // The actions of the buttons.
    void buttonPressed(int index);
    void resetSwitch();
    void updateLampStatus();
    void fadeOutText();
    // What a click on the schematic zooms: the schematic area as shown.
    QImage zoomCapture();

    void decodePicturesAhead() const override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void showStoredSwitches();
    QImage part(const QString& name, bool invert) const;
    void setPicture(QLabel* l, const QString& name, bool invert);
    void setHintOpacity(double a);
    Kind kind_;
    SchematicBoard* board_ = nullptr;
    QLabel* hint_ = nullptr;
    QLabel* text_ = nullptr;
    QLabel* contact_ = nullptr;
    std::vector<StateButton*> buttons_;
    std::vector<QLabel*> lamps_;
    ohm::ScreenTimer* fadeTimer_ = nullptr;
    ohm::ScreenTimer* releaseTimer_ = nullptr;
    bool faded_ = false;
    bool left_ = false;
    double hintOpacity_ = 1.0;
};

}  // namespace reference

class Calc37ViewControllerSub5IPAD : public reference::SwitchDemo {
    Q_OBJECT
public:
    explicit Calc37ViewControllerSub5IPAD(QWidget* parent = nullptr) : SwitchDemo(Kind::TwoWay, parent) {}
};
class Calc37ViewControllerSub6IPAD : public reference::SwitchDemo {
    Q_OBJECT
public:
    explicit Calc37ViewControllerSub6IPAD(QWidget* parent = nullptr) : SwitchDemo(Kind::ThreeSwitch, parent) {}
};
class Calc37ViewControllerSub7IPAD : public reference::SwitchDemo {
    Q_OBJECT
public:
    explicit Calc37ViewControllerSub7IPAD(QWidget* parent = nullptr) : SwitchDemo(Kind::Latching, parent) {}
};
class Calc37ViewControllerSub8IPAD : public reference::SwitchDemo {
    Q_OBJECT
public:
    explicit Calc37ViewControllerSub8IPAD(QWidget* parent = nullptr) : SwitchDemo(Kind::Relay, parent) {}
};
