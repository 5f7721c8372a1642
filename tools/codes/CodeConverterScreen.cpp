#include "tools/codes/CodeConverterScreen.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

#include "platform/foundation/AppState.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/Resources.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/Settings.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/TextField.h"
#include "tools/bands/BandedDrawing.h"
#include "tools/bands/formulas/CreateCapacitor.h"
#include "tools/bands/formulas/CreateInductor.h"
#include "tools/bands/formulas/CreateResistor.h"
#include "tools/bands/formulas/RLCValueFromCode.h"
#include "tools/codes/DrawnPart.h"
#include "tools/codes/formulas/CapacitorCode.h"
#include "tools/codes/formulas/CodeTexts.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

struct CodeTexts {
    LangText heading, info, range;
    const char* example;
    double exampleValue;
    const char* page;
    const char* picture;
};

CodeTexts textsOf(CodeKind k) {
    const LangText rRange{"supported input range:\n>= 0.01Ω and < 1GΩ\n\nor invalid input value",
                          "Unterstützte Eingabewerte:\n>= 0.01Ω und < 1GΩ\n\noder ungültige Eingabe"};
    const LangText rHeading{"SMD Resistor Code Conversion", "SMD Widerstands Code Converter"};
    switch (k) {
    case CodeKind::Resistor3:
        return {{"SMD Resistor Code (3 digits)", "SMD Widerstands Code (3 Ziffern)"},
                {"tap on the above SMD resistor to enter a value (e.g. 1R0, 153 ...)",
                 "drücke auf den SMD Widerstand um einen Wert einzugeben (z.B. 1R0, 153 ...)"},
                rRange, "102", 1000, "RLC-R", "calc24_sub06_pic01"};
    case CodeKind::Resistor4:
        return {rHeading,
                {"tap on the above SMD resistor to enter a value (e.g. 12R0, 1502 ...)",
                 "drücke auf den SMD Widerstand um einen Wert einzugeben (z.B. 12R0, 1502 ...)"},
                rRange, "1002", 10000, "RLC-R", "calc24_sub06_pic01"};
    case CodeKind::Capacitor:
        return {{"Capacitor Code Conversion", "Kondensator Code Converter"},
                {"tap on the above capacitor to enter a value (e.g. 105M, 330J ...)",
                 "drücke auf den Kondensator um einen Wert einzugeben (z.B. 105M, 330J ...)"},
                {"supported input range:\n>= 10pF and < 1mF\n\nor invalid input value",
                 "Unterstützte Eingabewerte:\n>= 10pF und < 1mF\n\noder ungültige Eingabe"},
                "105M", 1e-6, "RLC-C", "calc24_sub07_pic01"};
    case CodeKind::Inductor:
        break;
    }
    return {{"Inductor SMD Code to Value", "SMD Spule Code Converter"},
            {"tap on the SMD inductor to enter a value (e.g. 100, 4R7 ...)",
             "drücke auf die SMD Spule um einen Wert einzugeben (z.B. 100, 4R7 ...)"},
            {"supported input range:\n>= 10nH and < 1H\n\nor invalid input value",
             "Unterstützte Eingabewerte:\n>= 10nH und < 1H\n\noder ungültige Eingabe"},
            "100", 1e-5, "RLC-R", "calc24_sub08_pic01"};
}

ScreenDecl declare(CodeKind kind, QString prefix) {
    const CodeTexts t = textsOf(kind);
    ScreenDecl s;
    s.prefix = std::move(prefix);
    s.heading = t.heading;
    FieldDecl field;
    field.keyboard = KeyboardClass::RLCCode;
    s.fields = {field};
    s.pictures = {{.name = t.picture, .zoomable = false}};
    return s;
}

// Keeps a widget over a picture at the fractions addOverPicture gave it.
class CentreOnPicture : public QObject {
public:
    CentreOnPicture(QWidget* w, QObject* parent) : QObject(parent), w_(w) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Resize && w_) {
            const auto* pic = static_cast<QWidget*>(o);
            w_->move(int(w_->property("fx").toDouble() * pic->width() - w_->width() / 2.0),
                     int(w_->property("fy").toDouble() * pic->height() - w_->height() / 2.0));
        }
        return false;
    }

private:
    QPointer<QWidget> w_;
};

// A click on the chip takes the whole code, so the next key starts a new
// one rather than joining the old characters.
class ClickSelectsAll : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick) return false;
        if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton) return false;
        auto* field = static_cast<ohm::TextField*>(o);
        field->becomeFirstResponder();
        field->selectAll();
        return true;
    }
};

// Why a code of this kind cannot be read: what such a code is.
LangText unreadableText(CodeKind k) {
    switch (k) {
    case CodeKind::Resistor3:
        return {"This code cannot be read: a 3-character resistor code is three digits (472) or digits with R as "
                "the decimal point (4R7, R47).",
                "Dieser Code ist nicht lesbar: ein 3-stelliger Widerstandscode besteht aus drei Ziffern (472) oder "
                "Ziffern mit R als Komma (4R7, R47)."};
    case CodeKind::Resistor4:
        return {"This code cannot be read: a 4-character resistor code is four digits (4702) or digits with R as "
                "the decimal point (4R70, 47R5, R047).",
                "Dieser Code ist nicht lesbar: ein 4-stelliger Widerstandscode besteht aus vier Ziffern (4702) oder "
                "Ziffern mit R als Komma (4R70, 47R5, R047)."};
    case CodeKind::Capacitor:
        return {"This code cannot be read: a capacitor code is three digits, the last the multiplier, and may end "
                "in a tolerance letter (104, 105M).",
                "Dieser Code ist nicht lesbar: ein Kondensatorcode besteht aus drei Ziffern, die letzte der "
                "Multiplikator, und kann mit einem Toleranzbuchstaben enden (104, 105M)."};
    case CodeKind::Inductor:
        break;
    }
    return {"This code cannot be read: an inductor code is three digits in µH (100 is 10 µH) or digits with R as "
            "the decimal point (4R7, R47).",
            "Dieser Code ist nicht lesbar: ein Spulencode besteht aus drei Ziffern in µH (100 sind 10 µH) oder "
            "Ziffern mit R als Komma (4R7, R47)."};
}

codes::Component componentOf(CodeKind k) {
    if (k == CodeKind::Capacitor) return codes::Component::Capacitor;
    if (k == CodeKind::Inductor) return codes::Component::Inductor;
    return codes::Component::Resistor;
}

}  // namespace

CodeConverterScreen::CodeConverterScreen(CodeKind kind, QString prefix, QWidget* parent)
    : CalculatorScreen(declare(kind, std::move(prefix)), parent), kind_(kind) {}

void CodeConverterScreen::viewDidLoad() {
    CalculatorScreen::viewDidLoad();
    // The code is printed on the part, as it is in either appearance: white
    // on the black chip, black on the ceramic disc.
    // As the frame the field keeps (its own style draws it, as a sheet would
    // on every key), with the colour in its palette.
    ohm::TextField* code = textField(1);
    const QColor ink = kind_ == CodeKind::Capacitor ? Qt::black : Qt::white;
    code->setFrameSheet(QStringLiteral("QLineEdit { background: transparent; border: none; }"), 0);
    code->setTextColourUnderSheets(ink);
    QPalette pal = code->palette();
    pal.setColor(QPalette::Text, ink);
    code->setPalette(pal);
    if (auto* pic = qobject_cast<QLabel*>(textField(1)->parentWidget()); pic && ohm::AppState::useDarkMode()) {
        const QImage img = ohm::Resources::image(textsOf(kind_).picture);
        if (!img.isNull()) pic->setPixmap(QPixmap::fromImage(img));
    }
    // The hint goes after two seconds, for the rest of this visit.
    auto* hint = makeTimer([this] { codes_ui::fadeOut(infoLabel_, 0.5); });
    hint->start(2.0, false);
}

void CodeConverterScreen::buildExtras() {
    const CodeTexts t = textsOf(kind_);
    ohm::TextField* field = textField(1);
    field->setChangeFilter([this, field](int, int length, const QString& replacement) {
        return acceptsEdit(replacement) && field->textBeforeEdit().size() - length + replacement.size() <= maxLength();
    });
    // The template's hint names letters in general; this field takes only a few of them.
    connect(field, &ohm::TextField::editRefused, this, [this](const QString& replacement) {
        if (QLabel* hint = inputHint()) hint->setText(refusedText(replacement));
    });
    field->installEventFilter(new ClickSelectsAll(field));
    connect(field, &ohm::TextField::editingDidBegin, field, &QLineEdit::selectAll);
    field->setClearButtonShown(false);
    field->setAlignment(Qt::AlignCenter);
    QFont f = field->font();
    f.setPointSizeF(f.pointSizeF() * 1.8);
    f.setBold(true);
    field->setFont(f);
    field->setFixedSize(150, 48);
    addOverPicture(0, field, 0.5, kind_ == CodeKind::Capacitor ? 0.38 : 0.5);
    // The picture takes its size in the layout later: the field follows it.
    if (QWidget* pic = field->parentWidget()) pic->installEventFilter(new CentreOnPicture(field, pic));

    QVBoxLayout* v = extraArea();
    QWidget* page = v->parentWidget() ? v->parentWidget() : this;
    const bool dark = ohm::AppState::useDarkMode();
    reasonLabel_ = new ohm::WrapLabel(page);
    reasonLabel_->setObjectName("unreadableCode");
    ohm::PageKit::showAsError(reasonLabel_);
    reasonLabel_->hide();
    if (QVBoxLayout* notes = inputNotes()) notes->addWidget(reasonLabel_);
    else v->addWidget(reasonLabel_);
    infoLabel_ = new ohm::WrapLabel(t.info.text(), page);
    infoLabel_->setObjectName("infoLabel");
    v->addWidget(infoLabel_);
    if (kind_ == CodeKind::Resistor3 || kind_ == CodeKind::Resistor4) {
        jumperLabel_ = new ohm::WrapLabel(LangText{"a marking of 0 means this is a zero-ohm link / zero-ohm resistor "
                                                   "(resistance is approximately zero)",
                                                   "Diese Kennzeichnung bedeutet, dass es sich hierbei um einen Jumper "
                                                   "handelt (Widerstandswert ist annähernd Null)"}
                                              .text(),
                                          page);
        jumperLabel_->setObjectName("jumperLabel");
        v->addWidget(jumperLabel_);
    }
    holder_ = new QWidget(page);
    holder_->setObjectName("drawingHolder");
    holder_->setFixedHeight(codes_ui::holderHeight());
    holder_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    v->addWidget(holder_);
    const int lines = kind_ == CodeKind::Capacitor ? 3 : 2;
    for (int i = 0; i < lines; ++i) {
        auto* l = new ohm::MeasuredLabel(page);
        l->setProperty("tag", i);
        l->setObjectName(QStringLiteral("conversion%1").arg(i));
        if (dark) l->setStyleSheet("color: red;");
        conversions_.push_back(l);
        v->addWidget(l);
    }
    rangeLabel_ = new ohm::WrapLabel(t.range.text(), page);
    rangeLabel_->setObjectName("rangeLabel");
    if (dark) rangeLabel_->setStyleSheet("color: red;");
    v->addWidget(rangeLabel_);
}

void CodeConverterScreen::loadScreenKeys() {
    if (!holder_) buildExtras();
    // The keyboard offers the digits with "R", or with the tolerance letters.
    ohm::settings().set(ohm::Key::KeyBoardType, textsOf(kind_).page);
}

bool CodeConverterScreen::acceptsEdit(const QString& replacement) const {
    const QString allowed = kind_ == CodeKind::Capacitor ? QStringLiteral("0123456789DFGJKM") : QStringLiteral("0123456789R");
    for (QChar c : replacement)
        if (!allowed.contains(c)) return false;
    return true;
}

int CodeConverterScreen::maxLength() const {
    return kind_ == CodeKind::Resistor4 || kind_ == CodeKind::Capacitor ? 4 : 3;
}

QString CodeConverterScreen::refusedText(const QString& replacement) const {
    if (!replacement.isEmpty() && acceptsEdit(replacement))
        return ::Lang::text("A code of this part has at most %1 characters: tap on the part to type a new one.",
                            "Ein Code dieses Bauteils hat höchstens %1 Zeichen: tippe auf das Bauteil, um einen neuen einzugeben.")
            .arg(maxLength());
    if (kind_ == CodeKind::Capacitor)
        return ::Lang::text("This field takes digits and the tolerance letters D, F, G, J, K and M.",
                               "Dieses Feld nimmt nur Ziffern und die Toleranzbuchstaben D, F, G, J, K und M.");
    return ::Lang::text("This field takes digits and the letter R (the decimal point, as in 4R7).",
                           "Dieses Feld nimmt nur Ziffern und den Buchstaben R (das Komma, wie in 4R7).");
}

QLabel* CodeConverterScreen::conversionLabel(int tag) const {
    return tag >= 0 && tag < int(conversions_.size()) ? conversions_[size_t(tag)] : nullptr;
}

void CodeConverterScreen::exampleButtonPressed() {
    const CodeTexts t = textsOf(kind_);
    writeField(1, {.text = QString::fromUtf8(t.example), .value = t.exampleValue});
    applyManualLoadChanges();
}

void CodeConverterScreen::doCalculation() {
    if (!holder_) return;
    const QString text = textField(1)->text();
    const std::string code = text.toStdString();
    double v = RLCValueFromCode::kNotValid;
    tolerance_ = 0;
    switch (kind_) {
    case CodeKind::Resistor3: v = RLCValueFromCode::createRValueFrom3DigitCode(code); break;
    case CodeKind::Resistor4: v = RLCValueFromCode::createRValueFrom4DigitCode(code); break;
    case CodeKind::Capacitor: {
        const auto r = codes::readCapacitorCode(code);
        v = r.valid ? r.farads : RLCValueFromCode::kNotValid;
        tolerance_ = r.tolerance;
        break;
    }
    case CodeKind::Inductor: v = RLCValueFromCode::createLValueFromCode(code); break;
    }
    if (jumperLabel_) codes_ui::setAlpha(jumperLabel_, v == RLCValueFromCode::kZeroOhmLink ? 1 : 0);
    // A code that cannot be read has no value to convert: its reason instead.
    const bool unreadable = v == RLCValueFromCode::kNotValid;
    if (reasonLabel_) {
        // Once shown, the reason keeps its place and fades in and out: shown
        // and hidden, it moved the page below it on every other key.
        const bool why = unreadable && !text.isEmpty();
        if (why) {
            ohm::PageKit::setTextInPlace(reasonLabel_, unreadableText(kind_).text());
            reasonLabel_->show();
        }
        if (!reasonLabel_->isHidden()) codes_ui::setAlpha(reasonLabel_, why ? 1 : 0);
    }
    if (!(v >= 0)) v = 0;
    value_ = v;
    writeField(1, {.text = text, .value = v});

    BandedDrawing part;
    switch (kind_) {
    case CodeKind::Resistor3: part = CreateResistor::for4BandTPTfromValue(v, 0.05, 1.0, 0.01); break;
    case CodeKind::Resistor4: part = CreateResistor::for5BandTPTfromValue(v, 0.05, 1.0, 0.01); break;
    case CodeKind::Capacitor: part = CreateCapacitor::for4BandTPTfromValue(v, tolerance_); break;
    case CodeKind::Inductor: part = CreateInductor::for4BandTPTfromValue(v, 0.05); break;
    }
    codes_ui::showDrawnPart(holder_, std::move(part));

    const auto lines = codes::conversionLines(componentOf(kind_), v);
    for (size_t i = 0; i < conversions_.size() && i < lines.size(); ++i)
        ohm::PageKit::setTextKeepingRoom(conversions_[i], unreadable ? QString() : q(lines[i]));
    const bool inRange = kind_ == CodeKind::Capacitor  ? codes::kCapacitorCodes.contains(v)
                         : kind_ == CodeKind::Inductor ? codes::kInductorCodes.contains(v)
                                                       : codes::kResistorCodes.contains(v);
    codes_ui::setAlpha(rangeLabel_, inRange ? 0 : 1);
}

QWidget* CodeConverterScreen::answer() const { return conversionLabel(0); }
