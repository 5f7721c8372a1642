#include "core/keyboards/AnimateTextField.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QVariant>

#include <functional>
#include <utility>

#include "platform/foundation/AppState.h"
#include "platform/ui/Animations.h"

namespace {

QFont boldAt(const QFont& noted) {
    QFont f(QStringLiteral("Nimbus Sans"));
    f.setBold(true);
    if (noted.pixelSize() > 0) f.setPixelSize(noted.pixelSize());
    else f.setPointSizeF(noted.pointSizeF());
    return f;
}

void setTextColour(QLineEdit* f, const QColor& c) {
    QPalette p = f->palette();
    p.setColor(QPalette::Text, c);
    f->setPalette(p);
}

constexpr const char* kFlashName = "ohmFlash";

// A flash under way, its steps' owner: gone, nothing more of it runs. Its
// widget shows its text again after 0.1 s, bold, and its own font 0.5 s on.
class Flash : public QObject {
public:
    Flash(QWidget* on, const QFont& noted, std::function<void()> reveal)
        : QObject(on), on_(on), noted_(noted), reveal_(std::move(reveal)) {
        setObjectName(QLatin1String(kFlashName));
        ohm::Animations::chain(this, {{0.1, [this] { embolden(); }}, {0.5, [this] { finish(); }}});
    }
    void finish() {
        if (!revealed_) reveal_();
        on_->setFont(noted_);
        delete this;
    }

private:
    void embolden() {
        revealed_ = true;
        reveal_();
        on_->setFont(boldAt(noted_));
    }
    QWidget* on_;
    QFont noted_;
    std::function<void()> reveal_;
    bool revealed_ = false;
};

}  // namespace

void AnimateTextField::forTextFieldArray(const QList<QLineEdit*>& fields) {
    const QColor plain = ohm::AppState::useDarkMode() ? Qt::white : Qt::black;
    for (QLineEdit* f : fields) {
        if (!f) continue;
        const QFont noted = f->font();
        // A colour of the screen's own comes back (a computed field's red);
        // plain text ends in the appearance's colour.
        const QColor own = f->palette().color(QPalette::Text);
        const bool plainText = own.alpha() == 0 || own == QColor(Qt::black) || own == QColor(Qt::white);
        const QColor c = plainText ? plain : own;
        // Each step shows its change at its start: hidden now, bold after
        // 0.1 s, its own font after 0.6 s, done after 1.1 s. The newest flash
        // brings the colour back: an earlier one's may be outdated.
        const int flash = f->property("ohmTextFlash").toInt() + 1;
        f->setProperty("ohmTextFlash", flash);
        setTextColour(f, Qt::transparent);
        new Flash(f, noted, [f, c, flash] {
            if (f->property("ohmTextFlash").toInt() == flash && f->palette().color(QPalette::Text).alpha() == 0)
                setTextColour(f, c);
        });
    }
}

void AnimateTextField::forUnitButtonArray(const QList<QAbstractButton*>& buttons) {
    for (QAbstractButton* b : buttons) {
        if (!b) continue;
        // Empty while an earlier flash runs: that flash's title is the one.
        const QString title = b->text().isEmpty() ? b->property("ohmFlashTitle").toString() : b->text();
        const QFont noted = b->font();
        b->setText(QString());
        // The title of the newest flash comes back, unless the screen has set
        // one meanwhile: a unit chosen within the flash must not be undone by
        // it, nor an earlier flash's title win over a later one's.
        b->setProperty("ohmFlashTitle", title);
        new Flash(b, noted, [b] {
            if (b->text().isEmpty()) b->setText(b->property("ohmFlashTitle").toString());
        });
    }
}

void AnimateTextField::finishWithin(const QWidget* w) {
    // In the order they began: a later flash's end is the one left.
    for (QObject* o : w->findChildren<QObject*>(QLatin1String(kFlashName)))
        if (auto* f = dynamic_cast<Flash*>(o)) f->finish();
}
