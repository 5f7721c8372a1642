#pragma once
// The visible spectrum picture with one marker line at a wavelength. On a
// pad the picture fits the view and the marker moves over it; on a phone the
// picture keeps its size and moves beneath a marker that stays in place.
#include <QImage>
#include <QWidget>

namespace LedDemo {

class SpectrumView : public QWidget {
public:
    explicit SpectrumView(QWidget* parent = nullptr);
    // The picture a view made now would show.
    static void decodePicturesAhead();
    void setWavelength(double nm);
    QWidget* marker() const { return marker_; }
    // Where 400 nm and 740 nm lie, in the view's points.
    double bandX0() const;
    double bandWidth() const;
    // Phone: where the picture's left edge is drawn, in the view's points.
    double imageOffset() const { return offset_; }
    QSize sizeHint() const override;
    int heightForWidth(int w) const override;
    bool hasHeightForWidth() const override { return true; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void placeMarker();
    QImage image_;
    QWidget* marker_ = nullptr;
    double nm_ = 550;
    double offset_ = 0;
    bool phone_ = false;
};

}  // namespace LedDemo
