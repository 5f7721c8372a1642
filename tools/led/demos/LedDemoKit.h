#pragma once
// What the LED demonstration pages share: a page with its heading and its
// circuit pictures (widgets laid over them at the pictures' own points,
// scaled with them), the LED and switch pictures, and a touch pad that
// reports every end of a press.
#include <QImage>
#include <QPushButton>
#include <vector>

#include "core/services/ToolScreen.h"
#include "platform/ui/ViewController.h"
#include "tools/led/demos/formulas/LedDemoPictures.h"

class QLabel;
class QVBoxLayout;
class QBoxLayout;

namespace LedDemo {

// Shows the lit or the dark LED (never inverted).
void showLED(QLabel* led, bool on);
// A slide switch picture: on green, off red; tinted in the dark appearance.
QImage switchImage(bool on);
void showSwitch(QAbstractButton* button, bool on);
// The LED's and the switch's pictures decoded ahead, for a page not yet opened.
void ledAhead();
void switchAhead();

// A circuit picture's name and the variants it comes in: the resistor
// symbol and the voltage letter, as the settings choose.
struct PictureName {
    const char* name;
    bool resistors = false;
    bool letter = false;
};

// A pad to hold: pressed() when it goes down, pressEnded() at any end of the
// press, released inside or outside, dragged off, cancelled, hidden or
// disabled; tapped() for a release inside.
class TouchPad : public QPushButton {
    Q_OBJECT
public:
    explicit TouchPad(QWidget* parent = nullptr);
    bool isHeld() const { return held_; }

signals:
    void pressEnded();
    void tapped();

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void end();
    bool held_ = false;
};

// A circuit picture on a page.
struct Picture {
    QLabel* label = nullptr;
    double scale = 1;  // shown points per picture point
};

class DemoPage : public ohm::ViewController, public ToolScreen {
    Q_OBJECT
public:
    explicit DemoPage(QWidget* parent = nullptr);
    QLabel* mainHeading() const { return heading_; }
    const std::vector<Picture>& pictures() const { return pictures_; }

protected:
    // The page: a heading, then what the screen adds to body().
    void buildPage(const QString& heading);
    QVBoxLayout* body() const { return body_; }
    // A picture by name (variants by the appearance settings), inverted in
    // the dark appearance unless asIs; fitted to `width` points at most. A
    // tap zooms it, captured with what lies over it when `capture`.
    Picture addPicture(QBoxLayout* into, const QString& name, double w, double h, bool resistors, bool letter,
                       bool capture, bool asIs = false, double width = 0);
    // A widget over a picture, centred at a picture point, sized in picture points.
    // The picture addPicture shows, decoded ahead.
    static void pictureAhead(const PictureName& p);
    static void place(const Picture& pic, QWidget* w, LedDemoPictures::Pt at, double width, double height);
    QLabel* addLED(const Picture& pic, LedDemoPictures::Pt at);
    QLabel* addSubHeading(QBoxLayout* into, const QString& text);
    void zoom(QLabel* picture, bool capture);
    // The width a picture may take on this device.
    static double pictureRoom(int perRow);

private:
    QLabel* heading_ = nullptr;
    QVBoxLayout* body_ = nullptr;
    std::vector<Picture> pictures_;
};

}  // namespace LedDemo
