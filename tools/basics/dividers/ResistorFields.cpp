#include "tools/basics/dividers/ResistorFields.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/calculator/CalculatorScreen.h"
#include "core/keyboards/InvertImage.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/NumberText.h"
#include "platform/foundation/Resources.h"
#include "platform/store/Settings.h"
#include "tools/basics/formulas/DividerFormulas.h"
#include "platform/ui/SharedIcons.h"

namespace ResistorFields {

void write(CalculatorScreen& s, int k, double ohms, int maxFraction) {
    const auto d = DividerFormulas::resistanceDisplay(ohms, maxFraction);
    ohm::NumberText::Format f;
    f.minIntegerDigits = 0;
    f.minFractionDigits = 0;
    f.maxFractionDigits = maxFraction;
    // Typing and the slider read the slider's factor: both keys get the
    // new unit's, so the next digit is read in the unit the field shows.
    s.writeField(k, {.text = QString::fromStdString(ohm::NumberText::format(d.value, f)),
                     .value = ohms,
                     .unit = QString::fromStdString(d.unit),
                     .base = "Ω",
                     .fieldFactor = d.factor,
                     .sliderFactor = d.factor});
}

void swap(CalculatorScreen& s, int k1, int k2) {
    const double a = s.value(k1), b = s.value(k2);
    write(s, k2, a, 10);
    write(s, k1, b, 10);
    s.applyManualLoadChanges();
}

namespace {
const QString kSwapPicture = QStringLiteral("Calc1_swap_R1R2");
}  // namespace

void decodeSwapPictureAhead() { ohm::Resources::decodeAhead(kSwapPicture, {}); }

QPushButton* makeSwapButton(CalculatorScreen& s, int k1, int k2) {
    auto* b = new QPushButton(QStringLiteral("R1 ⇄ R2"), &s);
    b->setObjectName("swapR1R2Button");
    QImage img = ohm::Resources::image(kSwapPicture);
    if (!img.isNull()) {
        if (ohm::AppState::useDarkMode()) img = InvertImage::inverseColor(img);
        b->setIcon(ohm::SharedIcons::ofPicture(img));
    }
    QObject::connect(b, &QPushButton::clicked, &s, [&s, k1, k2] { swap(s, k1, k2); });
    return b;
}

}  // namespace ResistorFields
