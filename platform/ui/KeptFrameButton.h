#pragma once
// A push button whose frame a style sheet draws (a rounded border): the frame
// is drawn once per size, state and look and kept, the title drawn over it on
// every paint. A unit button repaints whenever its unit changes (most keys
// that cross a prefix), and the sheet style strokes its rounded border anew
// each time, three times what its title costs.
#include <QPixmap>
#include <QPushButton>

namespace ohm {

class KeptFrameButton : public QPushButton {
public:
    explicit KeptFrameButton(QWidget* parent = nullptr) : QPushButton(parent) {}
    explicit KeptFrameButton(const QString& text, QWidget* parent = nullptr) : QPushButton(text, parent) {}

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // What the frame was drawn for.
    struct Drawn {
        QSize size;
        qreal dpr = 0;
        int state = 0, features = 0;
        qint64 palette = 0;
        bool operator==(const Drawn&) const = default;
    } drawn_;
    QPixmap frame_;
};

}  // namespace ohm
