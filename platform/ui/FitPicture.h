#pragma once
// A picture that takes the room its layout gives it: drawn aspect-fit,
// never above its own size, so a narrow page shrinks it instead of
// scrolling sideways. Widgets over it (LEDs, switches, value labels) keep
// their places as fractions of the drawing: properties "fx" and "fy" (the
// centre), and "fw" (a width, for a part of the drawing that shrinks with it).
#include <QImage>
#include <QLabel>
#include <functional>

namespace ohm {

class FitPicture : public QLabel {
public:
    explicit FitPicture(QWidget* parent = nullptr);
    void setImage(const QImage& img);
    QImage image() const { return image_; }
    // Puts `w` over the drawing at (fx, fy), fractions of its size.
    void place(QWidget* w, double fx, double fy);
    // Where the drawing shows, in the widget's coordinates.
    QRect drawnRect() const;
    std::function<void()> onClick;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void fit();
    QImage image_;
    bool newImage_ = false;  // the pixmap shows an earlier image, even at the same size
};

}  // namespace ohm
