#include "app/shell/FontWarmUp.h"

#include <QFontMetrics>

#include <fontconfig/fontconfig.h>

#include "platform/ui/RichTextView.h"

namespace ohm {

FontSettingsWarmUp::FontSettingsWarmUp() : thread_([] { FcInit(); }) {}

FontSettingsWarmUp::~FontSettingsWarmUp() {
    if (thread_.joinable()) thread_.join();
}

FontWarmUp::FontWarmUp(FontSettingsWarmUp& settings)
    : thread_([&settings] {
          if (settings.thread_.joinable()) settings.thread_.join();
          QFontMetrics(RichTextView::fontFor("HelveticaNeue-Bold", 17)).horizontalAdvance(QStringLiteral("Basics"));
      }) {}

FontWarmUp::~FontWarmUp() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace ohm
