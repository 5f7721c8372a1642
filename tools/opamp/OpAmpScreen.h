#pragma once
// What the op-amp calculators share: voltage symbols in the chosen letter,
// the tolerance captions, results that leave a not-a-number empty, unit ids
// held to their lists, and pictures laid over a declared picture.
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <string>

#include "core/calculator/CalculatorScreen.h"

namespace OpAmpTexts {
// "V" when "VoltageCharacterType" is "V", else "U".
std::string letter();
// The letter with `rest` lowered: "V<sub>OUT</sub>"; `rest` may be empty.
std::string symbol(const std::string& rest);
LangText minCaption(const std::string& symbol);
LangText maxCaption(const std::string& symbol);
// The nine unit keys of the voltage fields.
QStringList voltageUnits();
}  // namespace OpAmpTexts

// A transparent layer over the pixmap of its parent label, following its
// place and size; it paints an optional picture (inverted in the dark
// appearance) and carries child widgets in the picture's coordinates.
class PictureOverlay : public QWidget {
public:
    explicit PictureOverlay(QWidget* parent = nullptr);
    // Attaches to `label` and keeps covering its pixmap.
    void attach(QWidget* label);
    void setLayer(const QImage& image);
    // Picture coordinates to this widget's: the pixmap may be shown scaled.
    double scale() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void fit();
    // The layer scaled to `pixels` at `dpr`, made once per size and layer.
    const QImage& scaledTo(const QSize& pixels, qreal dpr);
    QWidget* label_ = nullptr;
    QImage layer_;
    QImage shown_;  // the layer scaled to the widget
    qint64 shownFrom_ = 0;
    QSize natural_;
};

class OpAmpScreen : public CalculatorScreen {
public:
    using CalculatorScreen::CalculatorScreen;

    // The overlay of picture `index`, made on first use; none before the
    // widgets exist.
    PictureOverlay* overlay(int index);
    // Whether the unit list of result `tag` opens left of its button; the
    // template's side (right on the pad, left on the phone) unless a screen
    // says otherwise.
    virtual bool unitListOpensLeft(int tag) const;
    void decodePicturesAhead() const override;

protected:
    void viewDidLoad() override;
    bool landscape() const;
    // A result that is not a number shows nothing rather than "NaN".
    void show(int t, const Checked& value);
    // Lays the voltage picture `name` (letter variant) over picture `index`.
    void layVoltagePicture(int index, const QString& name);
    // Its voltage pictures, decoded ahead as the declared ones are.
    virtual QStringList voltagePictures() const { return {}; }

private:
    void placeUnitList(QWidget* button);
    std::vector<std::pair<int, PictureOverlay*>> overlays_;
};
