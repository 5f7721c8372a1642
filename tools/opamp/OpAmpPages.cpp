#include "tools/opamp/OpAmpPages.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

#include "core/keyboards/InvertImage.h"
#include "core/calculator/ScreenDecl.h"
#include "core/services/ScreenFactory.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Resources.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/FitPicture.h"
#include "platform/ui/LastingPalette.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/ZoomOverlay.h"
#include "platform/store/Settings.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/MeasuredLabel.h"

namespace {

bool voltageV() { return ohm::settings().get(ohm::Key::VoltageCharacterType) == "V"; }

QString inkStyle() { return QStringLiteral("color: %1;").arg(ohm::AppState::useDarkMode() ? "white" : "black"); }

}  // namespace

QWidget* OpAmpPage::makePage() {
    return ohm::PageKit::scrollingPage(this, false).page;
}

QLabel* OpAmpPage::addText(QWidget* page, const QString& text, const char* objectName, double scale) {
    auto* l = new ohm::WrapLabel(text, page);
    l->setObjectName(objectName);
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(inkStyle());
    if (scale != 1.0) {
        QFont f = l->font();
        f.setPointSizeF(f.pointSizeF() * scale);
        l->setFont(f);
    }
    page->layout()->addWidget(l);
    return l;
}

namespace {
ohm::Resources::Variant variantOf(bool usSymbol, bool letter) {
    ohm::Resources::Variant v;
    v.usSymbol = usSymbol && ohm::settings().get(ohm::Key::ResistorSymbolType) == "US";
    if (letter) v.voltageLetter = voltageV() ? 'v' : 'u';
    return v;
}
}  // namespace

void OpAmpPage::decodePicturesAhead() const {
    for (const PagePicture& p : pagePictures()) ohm::Resources::decodeAhead(p.name, variantOf(p.usSymbol, p.letter));
}

QLabel* OpAmpPage::addPicture(QWidget* page, const PagePicture& picture, bool zoomable, bool capture) {
    QImage img = ohm::Resources::image(picture.name, variantOf(picture.usSymbol, picture.letter));
    if (!img.isNull() && ohm::AppState::useDarkMode()) img = InvertImage::inverseColor(img);
    // Drawn at the width the page gives it: a narrow page shrinks it, LEDs
    // and switches over it included.
    auto* l = new ohm::FitPicture(page);
    // At its own size until the page is laid out: fitted first to a new
    // widget's size, it was scaled down from the whole drawing only to be
    // fitted again at the width the layout gives, most often its own.
    l->resize(ohm::ImageOps::pointSize(img).toSize());
    l->setProperty("image", img);
    l->setImage(img);
    const int index = int(pictures_.size());
    if (zoomable) {
        l->onClick = [this, index] { zoom(index); };
        l->setCursor(Qt::PointingHandCursor);
    }
    pictures_.push_back({l, capture});
    page->layout()->addWidget(l);
    return l;
}

namespace {
// Puts `w` over the picture at `at`, in the picture's own pixels.
void placeOver(QLabel* picture, QWidget* w, QPoint at) {
    auto* fit = dynamic_cast<ohm::FitPicture*>(picture);
    const QSizeF s = fit ? ohm::ImageOps::pointSize(fit->image()) : QSizeF();
    if (!fit || s.isEmpty()) {
        w->setParent(picture);
        w->move(at - QPoint(w->width() / 2, w->height() / 2));
        return;
    }
    if (w->property("fw").isValid()) w->setProperty("fw", w->width() / s.width());
    fit->place(w, at.x() / s.width(), at.y() / s.height());
}
}  // namespace

QLabel* OpAmpPage::addLedOver(QLabel* picture, const char* objectName, QPoint at, int px) {
    auto* l = new QLabel(picture);
    l->setObjectName(objectName);
    l->setFixedSize(px, px);
    l->setScaledContents(true);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setProperty("fw", 0.0);  // shrinks with the drawing
    placeOver(picture, l, at);
    return l;
}

QPushButton* OpAmpPage::addButtonOver(QLabel* picture, const QString& text, QPoint at, std::function<void()> pressed) {
    auto* b = ohm::lastingButton(text, picture);
    b->setFixedSize(34, 26);
    placeOver(picture, b, at);
    b->setCursor(Qt::PointingHandCursor);
    connect(b, &QPushButton::pressed, this, std::move(pressed));
    return b;
}

QLabel* OpAmpPage::picture(int index) const {
    return index >= 0 && index < int(pictures_.size()) ? pictures_[size_t(index)].label : nullptr;
}

QImage OpAmpPage::zoomImage(int index) const {
    QLabel* l = picture(index);
    if (!l) return {};
    const QColor ground = ohm::PageKit::zoomGround();
    if (pictures_[size_t(index)].capture) {
        auto* fit = dynamic_cast<ohm::FitPicture*>(l);
        return ohm::ImageOps::grabForZoom(l, fit ? fit->drawnRect() : QRect(), ground);
    }
    return ohm::ImageOps::fillTransparency(l->property("image").value<QImage>(), ground);
}

void OpAmpPage::zoom(int index) {
    const QImage img = zoomImage(index);
    ohm::PageKit::zoom(this, img);  // a missing picture zooms nothing
}

// ---- Buffer amplifier ----------------------------------------------------------

QLabel* Calc3ViewControllerSub5IPAD::label(int tag) const {
    return tag >= 0 && tag < int(labels_.size()) ? labels_[size_t(tag)] : nullptr;
}

std::vector<OpAmpPage::PagePicture> Calc3ViewControllerSub5IPAD::pagePictures() const {
    return {{"Calc3_sub05_pic01", false, true}};
}

void Calc3ViewControllerSub5IPAD::viewDidLoad() {
    QWidget* page = makePage();
    addText(page, LangText{"Buffer Amplifier", "Impedanzwandler"}.text(), "mainHeading", 1.5);
    addPicture(page, pagePictures()[0], true, false);
    const std::string follow = voltageV() ? "Vout = Vin" : "Uout = Uin";
    const LangText lines[] = {follow,
                              {"A (gain) = 1", "A (Verstärkung) = 1"},
                              {"Input Impedance = ∞", "Eingangsimpedanz = ∞"},
                              {"Output Impedance = 0", "Ausgangsimpedanz = 0"}};
    for (int tag = 0; tag < 4; ++tag) {
        QLabel* l = addText(page, lines[tag].text(), "labels");
        l->setProperty("tag", tag);
        labels_.push_back(l);
    }
    static_cast<QVBoxLayout*>(page->layout())->addStretch();
}

// ---- Ideal and real op-amp --------------------------------------------------------

std::vector<OpAmpPage::PagePicture> Calc3ViewControllerSub11IPAD::pagePictures() const {
    return {{"Calc3_sub11_pic01", true, false}, {"Calc3_sub11_pic02", false, true}};
}

void Calc3ViewControllerSub11IPAD::viewDidLoad() {
    const std::vector<PagePicture> pictures = pagePictures();
    QWidget* page = makePage();
    addText(page, LangText{"Overview: Ideal / Real Operational Amplifier", "Überblick: Idealer / Realer Operationsverstärker"}.text(),
            "headingLabel01", 1.5);
    addPicture(page, pictures[0], false, false);
    addPicture(page, pictures[1], true, true);
    addText(page, LangText{"Idealized Parameters", "Idealisierte Parameter"}.text(), "headingLabel02", 1.2);
    const LangText ideal{
        "• Open-loop gain: infinite (∞)\n"
        "• Output voltage swing: infinite (∞)\n"
        "• Input impedance: infinite (∞)\n"
        "• Output impedance: zero (0)\n"
        "• Bandwidth: infinite (∞)\n"
        "• Input current: zero (0)\n"
        "• Input offset voltage: zero (0)\n"
        "• Slew rate: infinite (∞)\n"
        "• Noise: zero (0)\n"
        "• Common-mode rejection: infinite (∞)\n"
        "• Power supply rejection: infinite (∞)",
        "• Leerlaufverstärkung: Unendlich (∞)\n"
        "• Spannungswerte am Ausgang: Unendlich (∞)\n"
        "• Eingangsimpedanz:  Unendlich (∞)\n"
        "• Ausgangsimpedanz: Null (0)\n"
        "• Bandbreite: Unendlich (∞)\n"
        "• Eingangsstrom: Null (0)\n"
        "• Eingangs Offset-Spannung: Null (0)\n"
        "• Anstiegsrate (Slew Rate):  Unendlich (∞)\n"
        "• Rauschen: Null (0)\n"
        "• Gleichtaktunterdrückung: Unendlich (∞)\n"
        "• Betriebsspannungsdurchgriff: Unendlich (∞)"};
    addText(page, ideal.text(), "textView01");
    addText(page, LangText{"Real OpAmp Parameters", "Reale OpAmp Parameter"}.text(), "headingLabel03", 1.2);
    // German groups thousands with a point: 100.000 is a hundred thousand.
    const LangText real{
        "• Open-loop gain: 100,000 to over one million\n"
        "• Input impedance: > 1 MΩ\n"
        "• Output impedance: < 100 Ω\n"
        "• Input current: < 100 nA\n"
        "• Input offset voltage: < 5 mV",
        "• Leerlaufverstärkung: 100.000 bis über eine Million\n"
        "• Eingangsimpedanz: > 1MΩ\n"
        "• Ausgangsimpedanz: < 100 Ω\n"
        "• Eingangsstrom: < 100nA\n"
        "• Eingangs Offset-Spannung: < 5mV"};
    addText(page, real.text(), "textView02");
    const LangText note{
        "(For the exact data of a particular operational amplifier please download its data sheet and look up the "
        "parameters there. Because of the very large number of different op-amps and their fields of application, "
        "this overview cannot list more of these 'real' parameters.)",
        "(Für genaue Daten zum jeweiligen Operationsverstärker laden Sie sich bitte das jeweilige Datenblatt herunter "
        "und studieren Sie dort die gesuchten Parameter. Aufgrund der unglaublich großen Anzahl von unterschiedlichen "
        "OPVs und deren Einsatzgebieten können in diesem Überblick leider nicht mehrere dieser 'realen' Parameter "
        "angegeben werden)."};
    addText(page, note.text(), "textView03");
    static_cast<QVBoxLayout*>(page->layout())->addStretch();
}

OHM_SCREEN(Calc3ViewControllerSub5IPAD, 3, 5);
OHM_SCREEN(Calc3ViewControllerSub11IPAD, 3, 11);
