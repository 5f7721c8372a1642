#pragma once
// The look shared by the phone's full-screen pages (menus and tool hosts).
class QWidget;

namespace ohm::PhonePageLook {
// The radial page background, light or dark by the appearance.
void applyBackground(QWidget* page);
// The strip under the system status bar: black in the dark appearance, else dark grey.
QWidget* makeStatusBar(QWidget* page);
// A title-bar button: white title at `pixelSize` on the bar's colour; hovering
// tints it lightly (the platform's hover panel drew it as a blank white box).
void styleBarButton(QWidget* button, int pixelSize);
}  // namespace ohm::PhonePageLook
