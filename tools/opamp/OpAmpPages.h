#pragma once
// The two reference pages of the group: the buffer amplifier (voltage
// follower) and the ideal beside the real op-amp. Texts and pictures only;
// nothing is stored.
#include <QImage>
#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

#include "platform/ui/ViewController.h"

class QLabel;
class QPushButton;

class OpAmpPage : public ohm::ViewController {
public:
    using ohm::ViewController::ViewController;
    QLabel* picture(int index) const;
    // Opens the zoom of picture `index` as a tap does.
    void zoom(int index);
    // What the zoom shows for picture `index`.
    QImage zoomImage(int index) const;
    void decodePicturesAhead() const override;
    // Texts and pictures: a page with a state of its own says when it differs
    // from a new one's.
    bool showsAgainAsLeft() const override { return !runsAnything(); }

protected:
    // A picture of the page by name, and the variants the settings choose for it.
    struct PagePicture {
        QString name;
        bool usSymbol = false;
        bool letter = false;
    };
    // Every picture the page shows, in one list for its build and for the
    // decoding ahead, so neither misses one the other has.
    virtual std::vector<PagePicture> pagePictures() const { return {}; }
    // A page of labels in a scroll area; returns its layout's widget.
    QWidget* makePage();
    // A picture by name with its variants; `capture` zooms what is shown on
    // screen, else the picture with its transparent ground filled.
    QLabel* addPicture(QWidget* page, const PagePicture& picture, bool zoomable, bool capture);
    QLabel* addText(QWidget* page, const QString& text, const char* objectName, double scale = 1.0);
    // Over a picture shown at its own size: an LED picture centred at `at`
    // (picture coordinates) and a push button that acts when it goes down.
    QLabel* addLedOver(QLabel* picture, const char* objectName, QPoint at, int px);
    QPushButton* addButtonOver(QLabel* picture, const QString& text, QPoint at, std::function<void()> pressed);

private:
    struct Picture {
        QLabel* label;
        bool capture;
    };
    std::vector<Picture> pictures_;
};

class Calc3ViewControllerSub5IPAD : public OpAmpPage {
public:
    explicit Calc3ViewControllerSub5IPAD(QWidget* parent = nullptr) : OpAmpPage(parent) {}
    QLabel* label(int tag) const;

protected:
    std::vector<PagePicture> pagePictures() const override;
    void viewDidLoad() override;

private:
    std::vector<QLabel*> labels_;
};

class Calc3ViewControllerSub11IPAD : public OpAmpPage {
public:
    explicit Calc3ViewControllerSub11IPAD(QWidget* parent = nullptr) : OpAmpPage(parent) {}

protected:
    std::vector<PagePicture> pagePictures() const override;
    void viewDidLoad() override;
};
