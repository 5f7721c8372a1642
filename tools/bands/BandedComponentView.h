#pragma once
// A drawn through-hole component: leads, body, one band per code band and
// the colour names slanted above the bands. The makers build it (the
// for…TPTfromValue operations); the caller places it and usually renders it
// into a picture. Drawn at the device's scale t; the drawing's origin lies
// 60t below the view's top so that the slanted names fit inside the view.
#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

#include "tools/bands/BandArt.h"

class BandedComponentView : public QWidget {
    Q_OBJECT
public:
    struct Band {
        double x = 0;                    // left edge, unscaled points
        QColor fill = Qt::transparent;   // beneath the picture, if any
        BandArt::Picture picture = BandArt::Picture::None;
        QString name;
    };

    BandedComponentView(const QString& bodyPicture, std::vector<Band> bands, double labelAlpha,
                        QWidget* parent = nullptr);

    const std::vector<Band>& bands() const { return bands_; }
    double labelAlpha() const { return labelAlpha_; }
    double scale() const { return t_; }
    QString bodyPicture() const { return body_; }

    // 1 on a pad; on a phone (start-up screen width − 10) / 700.
    static double deviceScale();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString body_;
    std::vector<Band> bands_;
    double labelAlpha_;
    double t_;
    float bodyHeight_;
    float leadHeight_;
};
