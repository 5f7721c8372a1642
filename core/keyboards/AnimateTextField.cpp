#include "core/keyboards/AnimateTextField.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QVariant>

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
        ohm::Animations::chain(f, {
            {0.1, [f, c, noted, flash] {
                 if (f->property("ohmTextFlash").toInt() == flash && f->palette().color(QPalette::Text).alpha() == 0)
                     setTextColour(f, c);
                 f->setFont(boldAt(noted));
             }},
            {0.5, [f, noted] { f->setFont(noted); }},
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
        ohm::Animations::chain(b, {
            {0.1, [b, noted] {
                 if (b->text().isEmpty()) b->setText(b->property("ohmFlashTitle").toString());
                 b->setFont(boldAt(noted));
             }},
            {0.5, [b, noted] { b->setFont(noted); }},
        });
    }
}
