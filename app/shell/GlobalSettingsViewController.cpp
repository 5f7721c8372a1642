#include "app/shell/GlobalSettingsViewController.h"

#include <QGraphicsOpacityEffect>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

#include "app/shell/ShellLook.h"
#include "app/shell/ShellState.h"
#include "app/shell/StartUp.h"
#include "core/keyboards/CustomView.h"
#include "core/services/ApplyGlobalSetting.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/Resources.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/ui/ImageOps.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Slider.h"
#include "platform/ui/PageKit.h"

using namespace ohm;

namespace {

const QStringList kSeries{"E6", "E12", "E24", "E48", "E96"};
const double kSeriesRange[] = {5, 11, 23, 47, 95};
const QStringList kTolerances{"0.05%", "0.1%", "0.25%", "0.5%", "1%", "2%", "5%", "10%", "20%"};
const double kToleranceFraction[] = {0.0005, 0.001, 0.0025, 0.005, 0.01, 0.02, 0.05, 0.1, 0.2};

float screenWidth() { return AppState::screenMetrics().width; }
}  // namespace

QStringList GlobalSettingsText::settingsNames() {
    return {Lang::text("Settings", "Einstellungen"), Lang::text("English", "Englisch"), Lang::text("German", "Deutsch")};
}

GlobalSettingsViewController::GlobalSettingsViewController(bool withBar, QWidget* parent)
    : ViewController(parent), withBar_(withBar) {}

QString GlobalSettingsViewController::exampleText(int digits) {
    return Lang::text("Example: %1", "Beispiel: %1").arg(QString::number(27.3450295685, 'f', std::clamp(digits, 0, 10)));
}

QStringList GlobalSettingsViewController::toleranceTitles(float width) {
    if (width >= 414) return kTolerances;
    QStringList plain;
    for (QString t : kTolerances) plain << t.remove('%');
    return plain;
}

void GlobalSettingsViewController::viewDidLoad() {
    setObjectName("GlobalSettingsViewController");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    if (withBar_) {
        bar_ = new TitleBar(this);
        TitleBar::setButton(bar_->leftButton(), "exit", Lang::text("Back", "Zurück"), [this] { viewDone(); });
        bar_->rightButton()->hide();
        outer->addWidget(bar_);
    }
    scroll_ = ohm::PageKit::pageScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(10, 10, 10, 10);
    col->setSpacing(10);
    scroll_->setWidget(content);
    ohm::PageKit::stepByLines(scroll_);
    content->setAutoFillBackground(false);
    outer->addWidget(scroll_, 1);

    const bool pad = true;
    auto addPanel = [&](QWidget* control) {
        auto* panel = new QWidget(content);
        setTag(panel, int(panels_.size()));
        auto* pl = new QVBoxLayout(panel);
        pl->setContentsMargins(10, 2, 10, 6);
        pl->setSpacing(3);
        auto* title = new QLabel(panel);
        title->setAlignment(Qt::AlignCenter);
        title->setFont(RichTextView::fontFor("HelveticaNeue-Light", pad ? 16 : 14));
        title->setStyleSheet("background: transparent; border: none;");
        pl->addWidget(title);
        pl->addWidget(control);
        textLabels << title;
        panels_ << panel;
        col->addWidget(panel);
        return panel;
    };
    auto segmented = [&](const QStringList& titles, void (GlobalSettingsViewController::*slot)(int)) {
        auto* s = new SegmentedControl(titles, content);
        s->setMinimumHeight(32);
        connect(s, &SegmentedControl::valueChanged, this, [this, slot](int i) { (this->*slot)(i); });
        return s;
    };

    SegmentLanguage = segmented({"", ""}, &GlobalSettingsViewController::changeSegmentLanguage);
    addPanel(SegmentLanguage);
    SegmentResistorSymbolType = segmented({"", ""}, &GlobalSettingsViewController::changeSegmentResistorSymbolType);
    for (int i = 0; i < 2; ++i) {
        if (auto* b = SegmentResistorSymbolType->segment(i)) {
            if (Resources::image(i == 0 ? "resistor_symbol_us" : "resistor_symbol_eu").isNull()) b->setText(i == 0 ? "US" : "EU");
            else b->setIconSize(QSize(90, 36));
            b->setAccessibleName(i == 0 ? "US" : "EU");
        }
    }
    addPanel(SegmentResistorSymbolType);
    SegmentVoltageCharacterType = segmented({"V", "U"}, &GlobalSettingsViewController::changeSegmentVoltageCharacterType);
    addPanel(SegmentVoltageCharacterType);
    SegmentUiMode = segmented({"Auto", "", ""}, &GlobalSettingsViewController::changeSegmentUiMode);
    addPanel(SegmentUiMode);
    SegmentESeries = segmented(kSeries, &GlobalSettingsViewController::changePreferredESeries);
    addPanel(SegmentESeries);
    SegmentResistorTolerance = segmented(toleranceTitles(screenWidth()),
                                         &GlobalSettingsViewController::changePreferredResistorTolerance);
    addPanel(SegmentResistorTolerance);

    auto* sliderRow = new QWidget(content);
    auto* sl = new QHBoxLayout(sliderRow);
    sl->setContentsMargins(0, 0, 0, 0);
    decimalSlider = new Slider(sliderRow);
    decimalSlider->setMinimumValue(1);
    decimalSlider->setMaximumValue(10);
    decimalSlider->setKeyStep(1);
    decimalSlider->setValue(double(ohm::settings().get(ohm::Key::DecimalPointsGlobal)));
    decimalLabel = new QLabel(sliderRow);
    decimalLabel->setFixedWidth(24);
    decimalLabel->setAlignment(Qt::AlignCenter);
    decimalLabel->setText(QString::asprintf("%.0f", decimalSlider->value()));
    decimalLabel->setStyleSheet("background: transparent; border: none;");
    sl->addWidget(decimalSlider, 1);
    sl->addWidget(decimalLabel);
    connect(decimalSlider, &Slider::valueChanged, this, &GlobalSettingsViewController::decimalPointSliderChanged);
    addPanel(sliderRow);
    exampleDecimalNumber = new QLabel(content);
    auto* fade = new QGraphicsOpacityEffect(exampleDecimalNumber);
    fade->setOpacity(0);
    exampleDecimalNumber->setGraphicsEffect(fade);
    col->addWidget(exampleDecimalNumber);
    col->addStretch(1);
    outputExampleNumber();

    // Initial state from the store.
    SegmentLanguage->setSelectedSegmentIndex(AppState::isGerman() ? 1 : 0);
    SegmentResistorSymbolType->setSelectedSegmentIndex(ohm::settings().get(ohm::Key::ResistorSymbolType) == "US" ? 0 : 1);
    SegmentVoltageCharacterType->setSelectedSegmentIndex(ohm::settings().get(ohm::Key::VoltageCharacterType) == "V" ? 0 : 1);
    SegmentUiMode->setSelectedSegmentIndex(ohm::settings().get(ohm::Key::UseDarkModeAuto) ? 0
                                           : ohm::settings().get(ohm::Key::UseDarkMode)   ? 2
                                                                                 : 1);
    SegmentESeries->setSelectedSegmentIndex(int(kSeries.indexOf(QString::fromStdString(ohm::settings().get(ohm::Key::PreferredESeries)))));
    SegmentResistorTolerance->setSelectedSegmentIndex(
        int(kTolerances.indexOf(QString::fromStdString(ohm::settings().get(ohm::Key::PreferredResistorTolerance)))));

    setUIMode();
    updateLanguages();
}

void GlobalSettingsViewController::paintEvent(QPaintEvent*) {
    QPainter p(this);
    GradientBackground::paint(p, rect());
}

void GlobalSettingsViewController::changeSegmentLanguage(int segment) {
    const std::string code = segment == 1 ? "de" : "en";
    ohm::settings().set(ohm::Key::UserConfiguredLanguage, code);
    SettingsStore::standard().synchronize();
    LanguageBundle::setLanguage(code);
    updateLanguages();
    Shell::setMainScreenRebuild(true);
    if (delegate) delegate->globalSettingsViewControllerDidChangeLanguage(this);
}

void GlobalSettingsViewController::changeSegmentResistorSymbolType(int segment) {
    ohm::settings().set(ohm::Key::ResistorSymbolType, segment == 0 ? "US" : "EU");
    SettingsStore::standard().synchronize();
}

void GlobalSettingsViewController::changeSegmentVoltageCharacterType(int segment) {
    ohm::settings().set(ohm::Key::VoltageCharacterType, segment == 0 ? "V" : "U");
    SettingsStore::standard().synchronize();
}

void GlobalSettingsViewController::changeSegmentUiMode(int segment) {
    const bool old = ohm::settings().get(ohm::Key::UseDarkMode);
    bool changed = false;
    if (segment == 0) {
        ohm::settings().set(ohm::Key::UseDarkModeAuto, true);
        const SystemScheme scheme = currentSystemScheme();
        if (scheme != SystemScheme::Unknown) {
            const bool dark = scheme == SystemScheme::Dark;
            ohm::settings().set(ohm::Key::UseDarkMode, dark);
            changed = dark != old;
        }
    } else {
        const bool dark = segment == 2;
        ohm::settings().set(ohm::Key::UseDarkMode, dark);
        ohm::settings().set(ohm::Key::UseDarkModeAuto, false);
        changed = dark != old;
    }
    if (!changed) return;
    AppDelegate::applyGlobalLook();
    setUIMode();
    Shell::setMainScreenRebuild(true);
}

void GlobalSettingsViewController::changePreferredESeries(int segment) {
    if (segment < 0 || segment >= kSeries.size()) return;
    ohm::settings().set(ohm::Key::PreferredESeries, kSeries[segment].toStdString());
    ohm::settings().set(ohm::Key::PreferredESeriesRange, kSeriesRange[segment]);
    SettingsStore::standard().synchronize();
    // The first segment rewrites the stored inputs too: the rewrite takes every series.
    ApplyGlobalSetting::setGobalESeries(ohm::settings().get(ohm::Key::PreferredESeries));
}

void GlobalSettingsViewController::changePreferredResistorTolerance(int segment) {
    if (segment < 0 || segment >= kTolerances.size()) return;
    ohm::settings().set(ohm::Key::PreferredResistorTolerance, kTolerances[segment].toStdString());
    ohm::settings().set(ohm::Key::PreferredResistorToleranceDouble, kToleranceFraction[segment]);
    SettingsStore::standard().synchronize();
    ApplyGlobalSetting::setGobalTolerances(ohm::settings().get(ohm::Key::PreferredResistorTolerance));
}

void GlobalSettingsViewController::decimalPointSliderChanged(double value) {
    const int n = int(std::lround(value));
    decimalLabel->setText(QString::number(n));
    ohm::settings().set(ohm::Key::DecimalPointsGlobal, n);
    outputExampleNumber();
    auto* fade = static_cast<QGraphicsOpacityEffect*>(exampleDecimalNumber->graphicsEffect());
    // A fade under way gives way: the number is shown again in full.
    for (auto* running : fade->findChildren<QPropertyAnimation*>()) running->stop();
    fade->setOpacity(1);
    // Shown for two seconds, then faded out over one.
    auto* timer = findChild<ScreenTimer*>("exampleFadeTimer");
    if (!timer) {
        timer = new ScreenTimer(this, [fade] {
            auto* anim = new QPropertyAnimation(fade, "opacity", fade);
            anim->setDuration(1000);
            anim->setStartValue(fade->opacity());
            anim->setEndValue(0.0);
            anim->start(QAbstractAnimation::DeleteWhenStopped);
        });
        timer->setObjectName("exampleFadeTimer");
    }
    timer->start(2.0, false);
}

void GlobalSettingsViewController::outputExampleNumber() {
    exampleDecimalNumber->setText(exampleText(int(ohm::settings().get(ohm::Key::DecimalPointsGlobal))));
}

void GlobalSettingsViewController::viewDone() {
    if (delegate) delegate->globalSettingsViewControllerDidFinish(this);
    Presenter::dismiss(this);
}

void GlobalSettingsViewController::updateLanguages() {
    const QStringList names = GlobalSettingsText::settingsNames();
    if (bar_) {
        bar_->setTitle(names[0]);
        TitleBar::setButton(bar_->leftButton(), "exit", Lang::text("Back", "Zurück"), [this] { viewDone(); });
    }
    const bool wide = screenWidth() >= 414;
    QString tolerance = Lang::text("Preferred Component Tolerance (%)", "Bevorzugte Bauteiltoleranz (%)");
    if (wide) tolerance.chop(4);
    const QStringList titles{Lang::text("Language", "Sprache"),
                             Lang::text("Resistor Symbol", "Widerstandssymbol"),
                             Lang::text("Voltage Denotation", "Formelzeichen für Spannung"),
                             Lang::text("Appearance", "Erscheinungsbild"),
                             Lang::text("Preferred E-Series", "Bevorzugte E-Serie"),
                             tolerance,
                             Lang::text("Maximum fraction digits", "Anzahl der max. Nachkommastellen")};
    for (int i = 0; i < textLabels.size(); ++i) textLabels[i]->setText(titles.value(i));
    if (auto* b = SegmentLanguage->segment(0)) b->setText(names[1]);
    if (auto* b = SegmentLanguage->segment(1)) b->setText(names[2]);
    if (auto* b = SegmentUiMode->segment(1)) b->setText(Lang::text("Light", "Hell"));
    if (auto* b = SegmentUiMode->segment(2)) b->setText(Lang::text("Dark", "Dunkel"));
    outputExampleNumber();
}

void GlobalSettingsViewController::setUIMode() {
    const bool dark = AppState::useDarkMode();
    for (QWidget* p : panels_) ViewHandler::forSettingsInputBackgroundView(p);
    const QString colour = dark ? "white" : "black";
    for (QLabel* l : textLabels) l->setStyleSheet(QString("background: transparent; border: none; color: %1;").arg(colour));
    decimalLabel->setStyleSheet(QString("background: transparent; border: none; color: %1;").arg(colour));
    exampleDecimalNumber->setStyleSheet(QString("color: %1;").arg(colour));
    for (SegmentedControl* s : {SegmentLanguage, SegmentResistorSymbolType, SegmentVoltageCharacterType, SegmentUiMode,
                                SegmentESeries, SegmentResistorTolerance}) {
        CustomControls::setSegmentControlLook(s, false, false, 14);
    }
    // The symbols take the colours of the titles beside them, chosen or not.
    const SegmentedControl::Look& look = SegmentResistorSymbolType->look();
    for (int i = 0; i < 2; ++i) {
        const QImage img = Resources::image(i == 0 ? "resistor_symbol_us" : "resistor_symbol_eu");
        auto* b = SegmentResistorSymbolType->segment(i);
        if (img.isNull() || !b) continue;
        QIcon face;
        face.addPixmap(QPixmap::fromImage(ImageOps::tinted(img, look.tint)), QIcon::Normal, QIcon::Off);
        face.addPixmap(QPixmap::fromImage(ImageOps::tinted(img, look.selectedTitle)), QIcon::Normal, QIcon::On);
        b->setIcon(face);
    }
    if (bar_) {
        ViewHandler::setNavigationBarAppearance(bar_);
        bar_->setBackground(dark ? Qt::black : QColor(85, 85, 85));
        bar_->setDivider(dark);
    }
    update();
}
