#include "tools/pcb/WarningScreen.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/foundation/AppState.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/Settings.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/ui/PageKit.h"

namespace {
constexpr int kFadeMs = 500;
constexpr double kFrame = 1.0 / 60;
}  // namespace

WarningScreen::WarningScreen(ScreenDecl decl, QWidget* parent) : CalculatorScreen(std::move(decl), parent) {
    // A new value's warning is a new text on every key: its sizes are
    // answered from one shaping.
    warning_ = new ohm::WrapLabel(this);
    warning_->setObjectName("warningLabel");
    warning_->setTextFormat(Qt::PlainText);
    effect_ = new QGraphicsOpacityEffect(warning_);
    effect_->setOpacity(0);
    warning_->setGraphicsEffect(effect_);
    fade_ = makeTimer([this] { tick(); });
}

double WarningScreen::warningAlpha() const { return effect_->opacity(); }

void WarningScreen::viewDidLoad() {
    CalculatorScreen::viewDidLoad();
    if (ohm::AppState::useDarkMode()) warning_->setStyleSheet("color: red;");
    extraArea()->addWidget(warning_);
}

void WarningScreen::animateWarningLabel(const QString& text) {
    if (text.isEmpty()) {
        fade_->stop();
        effect_->setOpacity(0);
        return;
    }
    ohm::PageKit::setTextInPlace(warning_, text);
    from_ = effect_->opacity();
    elapsedMs_ = 0;
    fade_->start(kFrame, true);
}

void WarningScreen::tick() {
    elapsedMs_ += fade_->intervalMs();
    const double x = std::min(1.0, double(elapsedMs_) / kFadeMs);
    effect_->setOpacity(from_ + (1 - from_) * QEasingCurve(QEasingCurve::OutQuad).valueForProgress(x));
    if (x >= 1) fade_->stop();
}
