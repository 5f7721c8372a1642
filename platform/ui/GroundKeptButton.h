#pragma once
// A push button painted by its style that keeps the pixels its paint left
// in its window, with what they were painted from (the style's option for
// it, its own style sheet and the ground under it): painted again whole on
// the same ground for the same, it copies them. A screen shown again paints
// each of its buttons on the ground it stood on before.
#include <QPushButton>
#include <memory>

namespace ohm {

class GroundKept;

class GroundKeptButton : public QPushButton {
public:
    explicit GroundKeptButton(QWidget* parent = nullptr);
    explicit GroundKeptButton(const QString& text, QWidget* parent = nullptr);
    ~GroundKeptButton() override;
    // How many looks it keeps, the latest first (one unless told): a tile
    // chosen and left again and again shows two.
    void keepLooks(int looks);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::unique_ptr<GroundKept> kept_;
};

}  // namespace ohm
