#include "app/shell/FontWarmUp.h"

#include <QFontMetrics>

#include <fontconfig/fontconfig.h>

#include "platform/ui/RichTextView.h"

namespace ohm {

FontSettingsWarmUp::FontSettingsWarmUp()
    : read_(reading_.get_future().share()), thread_([this] {
          FcInit();
          reading_.set_value();
      }) {}

FontSettingsWarmUp::~FontSettingsWarmUp() {
    if (thread_.joinable()) thread_.join();
}

FontWarmUp::FontWarmUp(FontSettingsWarmUp& settings)
    : thread_([&settings] {
          settings.wait();
          QFontMetrics(RichTextView::fontFor("HelveticaNeue-Bold", 17)).horizontalAdvance(QStringLiteral("Basics"));
      }) {}

FontWarmUp::~FontWarmUp() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace ohm
