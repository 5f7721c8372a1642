#include "audio/generator/FunctionGeneratorContainer.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

#include "audio/generator/FrequencyGeneratorViewController.h"
#include "audio/generator/GeneratorModel.h"
#include "audio/generator/GeneratorStrings.h"
#include "audio/generator/pages/JupViewController.h"
#include "audio/generator/pages/SettingsSubViewController.h"
#include "core/services/ScreenFactory.h"
#include "platform/ui/LastingPalette.h"
#include "platform/ui/BuiltAhead.h"
#include "platform/ui/ButtonName.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/Resources.h"
#include "platform/ui/SharedIcons.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/Settings.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Slider.h"
#include "platform/ui/PageKit.h"

namespace {

struct PageRow {
    const char* picture;
    const char* en;
    const char* de;
};
const PageRow kPages[5] = {{"Calc6_Sub4_pic01", "Function Generator", "Funktionsgenerator"},
                           {"Calc6_Sub4_pic02", "Sweep", "Sweep"},
                           {"Calc6_Sub4_pic03", "Noise", "Rauschen"},
                           {"Calc6_Sub4_pic05", "Dual Function Generator", "Zweifach Funktionsgenerator"},
                           {"Calc6_Sub4_pic04", "Settings", "Einstellungen"}};

// Scrolls up and down only: the page takes the viewport's width (a word-wrapped
// notice would otherwise have the area size the page by its wish).
class PageScroll : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    bool viewportEvent(QEvent* e) override {
        if (e->type() == QEvent::Resize && widget()) widget()->setFixedWidth(viewport()->width());
        return QScrollArea::viewportEvent(e);
    }
};

}  // namespace

// ---- volume panel

float MasterVolumeView::storedVolume() {
    if (!ohm::settings().has(ohm::Key::GeneratorOutputGain)) return 1.0f;
    const float v = float(ohm::settings().get(ohm::Key::GeneratorOutputGain));
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
}

MasterVolumeView::MasterVolumeView(QWidget* parent) : QWidget(parent) {
    setObjectName("masterVolumeView");
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(20, 2, 20, 2);
    auto* top = new QHBoxLayout;
    caption_ = new ohm::MeasuredLabel(MyVolume::masterVolumeText(), this);
    caption_->setAlignment(Qt::AlignCenter);
    mute_ = new QLabel("[MUTED]", this);
    mute_->setObjectName("muteLabel");
    mute_->setStyleSheet(ohm::PageKit::warningSheet());
    top->addStretch(1);
    top->addWidget(caption_);
    top->addStretch(1);
    top->addWidget(mute_);
    v->addLayout(top);
    slider_ = new ohm::Slider(this);
    slider_->setObjectName("volumeSlider");
    slider_->setMinimumValue(0);
    slider_->setMaximumValue(1);
    v->addWidget(slider_);
    popup_ = new QLabel(parent ? parent : this);
    popup_->setObjectName("volumePopup");
    popup_->setAlignment(Qt::AlignCenter);
    popup_->setFixedSize(150, 150);
    popup_->setStyleSheet("border: 2px solid white; border-radius: 20px; background: rgba(60,60,60,220); color: white; font-size: 40px;");
    popup_->hide();
    updateTimer_ = new ohm::ScreenTimer(this, [this] { delayedVolumeUpdate(); });
    popupTimer_ = new ohm::ScreenTimer(this, [this] { popup_->hide(); });
    Generator::state().outputVolume = storedVolume();
    slider_->setValue(Generator::state().outputVolume);
    connect(slider_, &ohm::Slider::valueChanged, this, [this](double x) { setVolume(float(x)); });
    checkIfMuted();
}

void MasterVolumeView::fromStore() {
    Generator::state().outputVolume = storedVolume();
    {
        const QSignalBlocker quiet(slider_);
        slider_->setValue(Generator::state().outputVolume);
    }
    caption_->setText(MyVolume::masterVolumeText());
    popup_->hide();
    if (!popup_->text().isEmpty()) popup_->clear();
    checkIfMuted();
}

void MasterVolumeView::setVolume(float v) {
    if (!std::isfinite(v)) v = 0;
    v = std::clamp(v, 0.0f, 1.0f);
    ohm::settings().set(ohm::Key::GeneratorOutputGain, v);
    Generator::state().outputVolume = v;
    popupTimer_->start(1.0, false);
    updateTimer_->start(0.25, false);
    checkIfMuted();
}

void MasterVolumeView::delayedVolumeUpdate() {
    const float v = Generator::state().outputVolume;
    if (auto* host = popup_->parentWidget()) popup_->move((host->width() - 150) / 2, (host->height() - 150) / 2);
    popup_->setText(v == 0 ? QStringLiteral("MUTED") : QString::asprintf("%.f", double(v) * 100));
    popup_->show();
    popup_->raise();
    checkIfMuted();
    if (masterVolumeAdjusted) masterVolumeAdjusted(v);
    caption_->setText(MyVolume::masterVolumeText());
}

void MasterVolumeView::checkIfMuted() {
    mute_->setVisible(Generator::state().amplitude == 0 || Generator::state().outputVolume == 0);
}

// ---- container

Calc6ViewControllerSub4IPAD::Calc6ViewControllerSub4IPAD(QWidget* parent) : Calc6ViewControllerSub4IPAD(false, parent) {}

// The selector's pictures, and the faces of the page it opens with (the one
// last shown): the tone pages' and the dual generator's load and save
// buttons and waveforms, the dual generator's own buttons.
void Calc6ViewControllerSub4IPAD::decodePicturesAhead() const {
    const auto ahead = [](const QString& name) { ohm::Resources::decodeAhead(name, {}); };
    for (const PageRow& p : kPages) ahead(QString::fromLatin1(p.picture));
    const int64_t page = phone_ ? ohm::settings().get(ohm::Key::FuncGenTabBarSetting)
                                : std::max<int64_t>(1, ohm::settings().get(ohm::Key::Calc6Sub4PreviousCalc)) - 1;
    if (page < 0 || page > 3) return;
    const bool dark = ohm::AppState::useDarkMode();
    ahead(dark ? "load-icon_white" : "load-icon");
    ahead(dark ? "save-icon_white" : "save-icon");
    for (int t = 1; t <= 4; ++t)
        for (const char* look : {"blue", dark ? "white" : "black"}) ahead(QStringLiteral("Calc_pic0%1_%2").arg(t).arg(look));
    if (page == 3)
        for (const char* name : {"HistoryIcon", "Tuning_fork", "PlayImage", "PauseImage"}) ahead(name);
}
Calc6ViewControllerSub4IPAD::Calc6ViewControllerSub4IPAD(bool phone, QWidget* parent) : ohm::ViewController(parent), phone_(phone) {
    // It paints nothing of its own: its page's fields and slider stand on the ground below it.
    ohm::PageKit::paintsOnlyChildren(&Calc6ViewControllerSub4IPAD::staticMetaObject);
    ohm::PageKit::paintsOnlyChildren(&Calc6ViewControllerSub4IPHONE::staticMetaObject);
}
Calc6ViewControllerSub4IPAD::~Calc6ViewControllerSub4IPAD() = default;
Calc6ViewControllerSub4IPHONE::Calc6ViewControllerSub4IPHONE(QWidget* parent) : Calc6ViewControllerSub4IPAD(true, parent) {}

QString Calc6ViewControllerSub4IPAD::titleForPage(int page) {
    if (page < 0 || page > 4) return {};
    return Lang::text(kPages[page].en, kPages[page].de);
}

void Calc6ViewControllerSub4IPAD::viewDidLoad() {
    QovInit::initializeAtStart();
    Generator::state().amplitude = ohm::settings().get(ohm::Key::AmplitudeSlider);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 4, 0, 4);
    segments_ = new ohm::SegmentedControl({}, this);
    segments_->setObjectName("SegmentedControl");
    QStringList titles;
    for (const auto& p : kPages) titles << Lang::text(p.en, p.de);
    segments_->setTitles(titles);
    for (int i = 0; i < 5; ++i) {
        const QString picture = QString::fromLatin1(kPages[i].picture);
        const QIcon icon = ohm::AppState::useDarkMode()
                               ? ohm::SharedIcons::derived(QStringLiteral("inverted:") + picture,
                                                           [picture] { return ohm::ImageOps::invertedImage(ohm::Resources::image(picture)); })
                               : ohm::SharedIcons::named(picture);
        if (!icon.isNull()) {
            segments_->segment(i)->setIcon(icon);
            segments_->segment(i)->setIconSize(QSize(32, 24));
            segments_->segment(i)->setText(QString());
            // A picture segment needs its picture's width, not a worded button's.
            segments_->segment(i)->setMinimumWidth(32 + 2 * 8 + 2);
            ohm::nameButton(segments_->segment(i), titles[i]);
        }
    }
    title_ = new ohm::MeasuredLabel(this);
    title_->setObjectName("subTitleTextLabel");
    title_->setAlignment(Qt::AlignCenter);
    QFont f = title_->font();
    f.setPointSize(phone_ ? 16 : 22);
    title_->setFont(f);
    v->addWidget(segments_);
    v->addWidget(title_);
    // A page taller than the window scrolls instead of squeezing its controls
    // below the size their texts need.
    auto* scroll = scroll_ = new PageScroll(this);
    scroll->setObjectName("pageScrollArea");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Its bar keeps its picture: the page chosen again copies it.
    scroll->setVerticalScrollBar(ohm::lastingScrollBar(Qt::Vertical));
    area_ = new QWidget;
    area_->setObjectName("uiView");
    auto* al = new QVBoxLayout(area_);
    al->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(area_);
    // The host's ground shows through. A sheet clearing these put every
    // control of the page under the style-sheet style.
    area_->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    v->addWidget(scroll, 1);
    volume_ = new MasterVolumeView(this);
    volume_->masterVolumeAdjusted = [this](float vol) {
        if (Generator::state().page <= 2 && generator_) generator_->volumeAdjustedWithValue(vol);
        if (Generator::state().page == 3 && dual_) dual_->volumeAdjustedWithValue(vol);
    };
    v->addWidget(volume_);

    // The page last shown; absent keys open page 0.
    int page;
    const int64_t seg = ohm::settings().get(ohm::Key::Calc6Sub4SegmentedControl);
    if (phone_) {
        page = int(ohm::settings().get(ohm::Key::FuncGenTabBarSetting));
    } else {
        if (ohm::settings().get(ohm::Key::Calc6Sub4PreviousCalc) < 1) ohm::settings().set(ohm::Key::Calc6Sub4PreviousCalc, 1);
        page = int(ohm::settings().get(ohm::Key::Calc6Sub4PreviousCalc)) - 1;
    }
    if (seg >= 0 && seg <= 4) segments_->setSelectedSegmentIndex(int(seg));
    Generator::state().page = page >= 0 && page <= 4 ? page : 0;
    connect(segments_, &ohm::SegmentedControl::valueChanged, this, [this](int i) { segmentedControlClicked(i); });
    if (page >= 0 && page <= 4) loadPage(page);
    loadText();
}

void Calc6ViewControllerSub4IPAD::viewWillAppear(bool) {
    if (page_ && !page_->isOnDisplay()) page_->appear(false);
}

void Calc6ViewControllerSub4IPAD::viewWillDisappear(bool) {
    // The page stops its own sound when it leaves.
    if (page_ && page_->isOnDisplay()) page_->disappear(false);
    if (!page_) return;
    // Shown again, it stands as a new one: what it read from the store, the page at its top.
    Generator::state().amplitude = ohm::settings().get(ohm::Key::AmplitudeSlider);
    volume_->fromStore();
    // As a new page takes it from the panel.
    if (generator_) generator_->volumeAdjustedWithValue(Generator::state().outputVolume);
    if (dual_) dual_->volumeAdjustedWithValue(Generator::state().outputVolume);
    scroll_->verticalScrollBar()->setValue(0);
}

// Built ahead, its page's buttons have their frames drawn now: the style
// drew a frame for each of their sizes in the first paint.
void Calc6ViewControllerSub4IPAD::hideEvent(QHideEvent* e) {
    ohm::ViewController::hideEvent(e);
    if (ohm::hiddenAheadOfShowing(this)) ohm::drawButtonFramesAhead(this);
}

bool Calc6ViewControllerSub4IPAD::showsAgainAsLeft() const {
    if (!page_) return false;
    // The tone, sweep, noise and dual pages' timers end as they leave (the
    // stops, the countdowns, the sweep, the beat gate, a pending start or resume).
    if (generator_ || dual_) {
        const QList<ohm::ScreenTimer*> ended = page_->findChildren<ohm::ScreenTimer*>();
        return !runsAnything({ended.begin(), ended.end()});
    }
    return page_->showsAgainAsLeft() && !runsAnything();
}

void Calc6ViewControllerSub4IPAD::segmentedControlClicked(int i) {
    if (i < 0 || i > 4) return;
    Generator::state().page = i;
    ohm::settings().set(ohm::Key::Calc6Sub4SegmentedControl, i);
    loadPage(i);
    ohm::settings().set(ohm::Key::FuncGenTabBarSetting, i);
    loadText();
}

void Calc6ViewControllerSub4IPAD::loadPage(int k) {
    if (phone_) ohm::settings().set(ohm::Key::FuncGenTabBarSetting, k);
    else ohm::settings().set(ohm::Key::Calc6Sub4PreviousCalc, k + 1);
    Generator::state().page = k;
    if (page_) {
        if (page_->isOnDisplay()) page_->disappear(false);
        page_->hide();
        page_->deleteLater();
        page_ = nullptr;
        generator_ = nullptr;
        dual_ = nullptr;
    }
    if (k <= 2) {
        generator_ = new FrequencyGeneratorViewController(area_);
        page_ = generator_;
    } else if (k == 3) {
        dual_ = new JupViewController(area_);
        page_ = dual_;
    } else {
        page_ = new SettingsSubViewController(area_);
    }
    area_->layout()->addWidget(page_);
    page_->loadViewIfNeeded();
    page_->show();
    if (isOnDisplay()) page_->appear(false);
    if (generator_) generator_->volumeAdjustedWithValue(Generator::state().outputVolume);
    if (dual_) dual_->volumeAdjustedWithValue(Generator::state().outputVolume);
}

void Calc6ViewControllerSub4IPAD::loadText() {
    const int64_t seg = ohm::settings().get(ohm::Key::Calc6Sub4SegmentedControl);
    if (seg >= 0 && seg <= 4) title_->setText(titleForPage(int(seg)));
    volume_->setVisible(Generator::state().page <= 3);
}

OHM_SCREEN_FOR(Calc6ViewControllerSub4IPAD, 6, 4, ohm::Idiom::Pad);
OHM_SCREEN_FOR(Calc6ViewControllerSub4IPHONE, 6, 4, ohm::Idiom::Phone);
