#include "audio/generator/single/SinglePageParts.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPalette>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/values/EngineeringInput.h"
#include "core/values/Units.h"

#include "core/keyboards/CustomView.h"
#include "core/keyboards/MainKeyboard.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/NumberText.h"
#include "platform/foundation/Resources.h"
#include "platform/ui/SharedIcons.h"
#include "platform/ui/ButtonName.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TextField.h"

namespace SinglePage {

QString warningUnless(bool ok) { return ok ? QString() : QString::fromLatin1(ohm::PageKit::warningSheet()); }

namespace {
// The palette a field had before its mark, kept on the field while marked.
constexpr const char* kUnmarked = "ohmUnmarkedPalette";

bool markedByPalette(const QWidget* w) { return w->property(kUnmarked).isValid(); }

}  // namespace

// The roles the sheet's "color" sets, in every group; the placeholder at half
// its alpha.
void markWarning(QWidget* w, bool warn) {
    auto* framed = qobject_cast<ohm::TextField*>(w);
    if (!warn) {
        if (markedByPalette(w)) {
            const QPalette unmarked = w->property(kUnmarked).value<QPalette>();
            w->setProperty(kUnmarked, QVariant());
            if (framed) framed->setTextPalette(unmarked);
            else w->setPalette(unmarked);
            if (framed) framed->setTextColourUnderSheets(QColor());
        }
        if (w->styleSheet() == QLatin1String(ohm::PageKit::warningSheet())) w->setStyleSheet(QString());
        return;
    }
    if (isMarkedWarning(w)) return;
    // A field that keeps its frame has a sheet of widths alone, if any: a
    // warning sheet would take the frame back into a sheet stroked on every key.
    const bool keptFrame = framed && !framed->frameSheet().isEmpty();
    if (!keptFrame && (!w->styleSheet().isEmpty() || w->style()->inherits("QStyleSheetStyle"))) {
        w->setStyleSheet(QLatin1String(ohm::PageKit::warningSheet()));
        return;
    }
    w->setProperty(kUnmarked, QVariant::fromValue(w->palette()));
    const QPalette marked = ohm::PageKit::textsColoured(w, ohm::PageKit::warningColour());
    if (framed) framed->setTextPalette(marked);
    else w->setPalette(marked);
    // Under the dark page's sheet its colour would win over the palette.
    if (keptFrame) framed->setTextColourUnderSheets(ohm::PageKit::warningColour());
    // A sheet that comes over the marked field (the dark page's) would give it
    // the page's colour: there it takes the warning sheet.
    ohm::PageKit::sheetUnderPageSheet(w, ohm::PageKit::warningSheet(), markedByPalette);
}

bool isMarkedWarning(const QWidget* w) {
    return markedByPalette(w) || w->styleSheet() == QLatin1String(ohm::PageKit::warningSheet());
}

void inputLook(ohm::TextField* field) {
    const bool marked = isMarkedWarning(field);
    if (marked) markWarning(field, false);
    CustomView::setInputFieldMode(field);
    if (marked) markWarning(field, true);
}

double readNumber(const QString& t, const char* unit) {
    const EngineeringInput::UnitOption only[] = {{unit, 1.0}};
    const QByteArray text = t.toUtf8();
    const std::span<const EngineeringInput::UnitOption> units = *unit ? std::span(only) : std::span(only, 0);
    const auto r = EngineeringInput::read(std::string_view(text.constData(), size_t(text.size())), {units, unit});
    return r ? r->value : std::numeric_limits<double>::quiet_NaN();
}

// A duration in the unit of its size (900.0 ms, 10.0 min, 2.0 hrs), as every time is written.
QString seconds(double s) { return QString::fromStdString(Quantities::label(Quantity::Time, s)); }

QString limitTitle(double hz) {
    if (hz < 1000) return QString::asprintf("%.0f Hz", hz);
    return QString::fromStdString(ohm::NumberText::format(hz / 1000.0, {1, 0, 3})) + " kHz";
}

bool acceptsFrequencyText(const QString& r) {
    if (r.isEmpty() || r == "." || r == "0") return true;
    return ohm::NumberText::leadingInteger(r.toStdString()) != 0;
}

void takeTypedNumbers(ohm::TextField* field, const char* unit) {
    field->setDecimalComma(true);
    if (!ohm::AppState::macMode()) {
        field->setChangeFilter([](int, int, const QString& r) { return acceptsFrequencyText(r); });
        return;
    }
    field->setChangeFilter([field, unit](int start, int length, const QString& r) {
        if (r.size() <= 1) return true;
        QString after = field->text();
        after.replace(std::clamp(start, 0, int(after.size())), std::max(0, length), r);
        return after.trimmed().isEmpty() || std::isfinite(readNumber(after, unit));
    });
}

MainKeyboard* numberField(ohm::TextField* field, QWidget* keyboardParent, MainKeyboardDelegate* delegate,
                          const char* unit) {
    takeTypedNumbers(field, unit);
    auto* kb = new MainKeyboard(keyboardParent);
    kb->hide();
    if (delegate) kb->setDelegate(delegate);
    kb->setUnits(QStringList(9, " "), QString());
    if (!ohm::AppState::macMode()) kb->setTextView(field);
    return kb;
}

bool setPicture(QPushButton* b, const QString& name, const QSize& size) {
    QString n = name;
    if (n.endsWith(".png")) n.chop(4);
    const QIcon icon = ohm::SharedIcons::named(n);
    if (icon.isNull()) return false;
    // The title it had says what the picture does.
    if (!b->text().isEmpty() && b->toolTip().isEmpty()) b->setToolTip(b->text());
    if (b->accessibleName().isEmpty()) b->setAccessibleName(b->toolTip());
    b->setIcon(icon);
    b->setIconSize(size);
    b->setText(QString());
    return true;
}

void setFace(QPushButton* b, const QString& picture, const QString& name, const QSize& size, bool tinted) {
    const bool dark = ohm::AppState::useDarkMode();
    b->setIcon(!tinted ? ohm::SharedIcons::named(picture)
                       : ohm::SharedIcons::derived(QStringLiteral("tinted:%1:%2").arg(picture).arg(int(dark)), [picture, dark] {
                             return ohm::ImageOps::tinted(ohm::Resources::image(picture), dark ? QColor(71, 196, 255) : QColor(0, 122, 255));
                         }));
    b->setIconSize(size);
    b->setText(QString());
    ohm::nameButton(b, name);
}

bool narrowPhone() {
    const auto& p = ohm::DeviceProfile::current();
    return p.isPhone() && p.width < 375;
}

void fitToText(QPushButton* b) {
    if (b->text().isEmpty()) return;
    const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
    b->setMinimumWidth(QFontMetrics(b->font()).horizontalAdvance(b->text()) + icon + 16);
}

void compactSegments(ohm::SegmentedControl* c, int pixelSize) {
    auto look = c->look();
    look.font.setPixelSize(pixelSize);
    c->setLook(look);
    const QFontMetrics fm(look.font);
    for (int i = 0; i < c->numberOfSegments(); ++i) {
        QAbstractButton* b = c->segment(i);
        b->setStyleSheet(b->styleSheet() + " QPushButton { padding: 3px 3px; }");
        b->setMinimumWidth(fm.horizontalAdvance(b->text()) + 8);
    }
}

}  // namespace SinglePage
