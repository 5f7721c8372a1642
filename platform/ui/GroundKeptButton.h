#pragma once
// A push button painted by its style that keeps the pixels its paint left
// in its window, with what they were painted from (the style's option for
// it and the ground under it): painted again whole on the same ground for
// the same, it copies them. A screen shown again paints each of its
// buttons on the ground it stood on before.
#include <QImage>
#include <QPushButton>
#include <memory>

namespace ohm {

class GroundKeptButton : public QPushButton {
public:
    explicit GroundKeptButton(QWidget* parent = nullptr);
    explicit GroundKeptButton(const QString& text, QWidget* parent = nullptr);
    ~GroundKeptButton() override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    struct Drawn;
    std::unique_ptr<Drawn> drawn_;
    QImage painted_;  // its pixels as painted for drawn_
};

}  // namespace ohm
