#include "audio/generator/pages/SequenceViewController.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <array>
#include <cmath>

#include "audio/generator/GeneratorModel.h"
#include "audio/generator/extras/GeneratorRecords.h"
#include "audio/generator/extras/formulas/GeneratorExtrasFormulas.h"
#include "audio/generator/pages/PageLook.h"
#include "audio/generator/pages/PageStrings.h"
#include "audio/generator/pages/formulas/PageFormulas.h"
#include "core/values/Units.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/NumberText.h"
#include "platform/foundation/Resources.h"
#include "platform/foundation/ScreenTimer.h"
#include "core/services/ScreenFactory.h"
#include "platform/store/Settings.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Animations.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/ui/Popover.h"
#include "platform/ui/PageKit.h"

using PageStrings::text;
namespace Record = ohm::Key::Record;

using namespace PageLook;

namespace {
constexpr double kPi = 3.14159265358979323846;

// Cards made ahead of the scrolling.
constexpr int kMoreCards = 24;

// The card that was clicked last, for every instance of the screen.
int64_t playingId = 0;

// A record's field as the card shows it.
template <class K>
auto field(const ohm::schema::RecordKey<K>& k, int64_t id) {
    return ohm::settings().get(k, id);
}
double frequency(const ohm::schema::RecordKey<ohm::schema::ValueKey>& k, int64_t id) { return field(k, id).toDouble(); }
// Kept as floats: shown as the float reads.
double single(const ohm::schema::RecordKey<ohm::schema::RealKey>& k, int64_t id) { return float(field(k, id)); }

QString number(double v) { return QString::fromStdString(ohm::NumberText::format(v, {1, 0, 1})); }
QString F(double hz) {
    return number(Quantities::autoValue(Quantity::Frequency, hz)) + QString::fromStdString(Quantities::autoUnit(Quantity::Frequency, hz));
}
QString T(double s) {
    return number(Quantities::autoValue(Quantity::Time, s)) + QString::fromStdString(Quantities::autoUnit(Quantity::Time, s));
}

const char* const kPageNames[4] = {"frequencyText", "sweepText", "noiseText", "dualToneText"};
const char* const kWaveNames[5] = {"sineText", "squareText", "triangleText", "sawtoothText", "noteSineText"};
QString waveName(int64_t w, int count = 5) { return w >= 0 && w < count ? text(kWaveNames[w]) : QString(); }
const char* wavePicture(int64_t w) {
    switch (w) {
    case 0:
    case 4: return "Calc_pic01_blue";
    case 1: return "Calc_pic02_blue";
    case 2: return "Calc_pic03_blue";
    case 3: return "Calc_pic04_blue";
    default: return nullptr;
    }
}

struct ChannelText {
    QString label, value;
};
ChannelText channelText(int64_t id) {
    const int64_t c = field(Record::Channel, id);
    switch (c) {
    case 0: return {text("channelText"), "L+R"};
    case 1: return {text("channelText"), "L"};
    case 2: return {text("channelText"), "R"};
    case -1: return {text("balanceText"), QString::asprintf("%.1f", single(Record::Balance, id))};
    default: return {text("channelText"), QString()};
    }
}

QString word(int64_t n) { return text(n == 1 ? "configurationText" : "configurationsText"); }

struct Card {
    const char* picture = nullptr;
    double alpha = 0.3;
    QString title, description;
};

Card describe(int64_t id) {
    Card c;
    const int kind = SavedConfigurations::kindOf(id).value_or(-1);
    switch (kind) {
    case 0: {
        const int64_t w = field(Record::Waveform, id);
        c.picture = wavePicture(w);
        c.title = waveName(w);
        const ChannelText ch = channelText(id);
        const QString bpm = field(Record::BpmState, id)
                                ? QString("BPM %1 (%2)").arg(text("capitalONText")).arg(field(Record::BpmValue, id))
                                : QString("BPM %1").arg(text("capitalOFFText"));
        const double dphi = HistoryRules::phaseDifferenceDegrees(field(Record::Phase[0], id), field(Record::Phase[1], id));
        c.description = QString("%1\n%2: %3\n%4\n%5")
                            .arg(F(frequency(Record::Frequency, id)), ch.label, ch.value, bpm,
                                 QString::fromUtf8("Δ-Φ: ") + QString::asprintf("%.1f", dphi) + QString::fromUtf8("°"));
        break;
    }
    case 1: {
        c.picture = "Sweep-Blue";
        const bool volume = field(Record::SweepType, id) != 0;
        const int64_t fixOrVar = field(Record::FixOrVariableSweep, id);
        c.title = volume ? text("volumeSweepText") : text(fixOrVar == 1 ? "varSweepText" : "fSweepText");
        const double start = field(Record::SweepStart, id), stop = field(Record::SweepStop, id);
        const QString range = volume ? F(frequency(Record::Frequency, id)) : F(start) + "-" + F(stop);
        const double stepSize = single(Record::SweepStepSize, id);
        const double stepDuration = single(Record::SweepStepDuration, id);
        // A stepped sweep lasts as long as the sweep panel says.
        const double t = !volume && fixOrVar == 1
                             ? double(SequenceRules::steppedSweepDuration(start, stop, stepSize, stepDuration))
                             : field(Record::SweepTime, id);
        const int64_t r = field(Record::RepeatState, id) ? field(Record::RepeatButtonState, id) : 0;
        const QString value = channelText(id).value;
        QString repeat;
        if (r == 2) repeat = QString::asprintf("%.1fs, ", t) + value + ", " + text("sirenShortText");
        else if (r == 1 || r == 0)
            repeat = QString::asprintf("%.1fs, ", t) + value + ", " + text("repeatShortText") + " " +
                     text(r == 1 ? "capitalONText" : "capitalOFFText");
        const QString step = !volume && fixOrVar != 0 ? text("stepEveryText").arg(F(stepSize), T(stepDuration)) : QString();
        c.description = QString("%1\n%2: %3\n%4\n%5")
                            .arg(range, text("signalText"), waveName(field(Record::Waveform, id)), repeat, step);
        break;
    }
    case 2: {
        static const char* const pictures[7] = {"WhiteNoiseTimeDomain", "PinkNoiseTimeDomain",   "BrownNoiseTimeDomain",
                                                "BlueNoiseTimeDomain",  "VioletNoiseTimeDomain", "GreyNoiseTimeDomain",
                                                "WhiteNoiseTimeDomain"};
        const int64_t n = field(Record::NoiseType, id);
        c.picture = n >= 0 && n < 7 ? pictures[n] : nullptr;
        c.alpha = 0.5;
        c.title = text("noiseText");
        const char* nk = HistoryRules::noiseKey(n);
        const QString filter = n == 6 ? QString("%1, %2").arg(field(Record::NoiseFilterIsLowPass, id) ? "LP" : "HP",
                                                              F(single(Record::NoiseFilterValue, id)))
                                      : QString();
        c.description = QString("\n%1\n%2\n%3").arg(*nk ? text(nk) : QString(), channelText(id).value, filter);
        break;
    }
    case 3: {
        c.picture = wavePicture(field(Record::DualWaveform[0], id));
        c.title = text("dualToneText");
        const auto side = [&](const char* name, int s) {
            return QString("%1 %2, %3, %4, %5")
                .arg(name, F(frequency(Record::DualFrequency[s], id)), waveName(field(Record::DualWaveform[s], id), 4),
                     QString::asprintf("%.0f%%", field(Record::DualAmplitude[s], id) * 100.0),
                     QString::asprintf("%.1f", field(Record::Phase[s], id) * 180.0 / kPi) + QString::fromUtf8("°"));
        };
        c.description = side("L", 0) + ", " + side("R", 1);
        break;
    }
    default: break;
    }
    return c;
}

// Every card's look, set once on the grid: a style sheet per card is what makes a long list slow.
QString cardsStyle() {
    return QString("SequenceCell { border: 2px solid darkgray; border-radius: 5px; }"
                   "SequenceCell[playing=\"true\"] { border-color: rgb(52, 199, 89); }"
                   "SequenceCell QLabel { color: %1; border: none; }"
                   "QLabel#headerLabel { font-weight: bold; }"
                   "QLabel#playSymbol { color: rgb(52, 199, 89); }"
                   )
        .arg(plain());
}

// The faded picture of a kind, made once per list.
QPixmap fadedPicture(const char* name, double alpha, int w, int h) {
    static QHash<QString, QPixmap> cache;
    const QString key = QString("%1/%2/%3x%4").arg(name).arg(alpha).arg(w).arg(h);
    auto it = cache.find(key);
    if (it != cache.end()) return *it;
    QPixmap out;
    const QImage img = ohm::Resources::image(name);
    if (!img.isNull()) {
        QImage faded(img.size(), QImage::Format_ARGB32_Premultiplied);
        faded.fill(Qt::transparent);
        QPainter p(&faded);
        p.setOpacity(alpha);
        p.drawImage(0, 0, img);
        p.end();
        out = QPixmap::fromImage(faded).scaled(w, h, Qt::KeepAspectRatio);
    }
    cache.insert(key, out);
    return out;
}
}  // namespace

// ---- card ------------------------------------------------------------------------

namespace {
// The rule's place under the title: one point high, spaced as a widget is
// (the layout puts no spacing around an empty item).
struct Rule : QSpacerItem {
    Rule() : QSpacerItem(0, 1, QSizePolicy::Minimum, QSizePolicy::Fixed) {}
    bool isEmpty() const override { return false; }
};
}  // namespace

SequenceCell::SequenceCell(SequenceViewController* owner, int index, QWidget* parent)
    : QFrame(parent), owner_(owner), index_(index) {
    setObjectName(QStringLiteral("Cell%1").arg(index));
    setAttribute(Qt::WA_StyledBackground, true);
    // The rule under the title and the faded picture are painted by the card
    // itself and the play mark is made when a card first plays: each widget
    // of a card cost more to make and style than the card's whole paint.
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 2, 4, 4);
    v->setSpacing(1);
    header_ = new ohm::MeasuredLabel(this);
    header_->setObjectName("headerLabel");
    header_->setAlignment(Qt::AlignCenter);
    main_ = new ohm::MeasuredLabel(this);
    main_->setObjectName("mainText");
    main_->setAlignment(Qt::AlignCenter);
    main_->setWordWrap(true);
    QFont f = main_->font();
    f.setPointSizeF(f.pointSizeF() * 0.8);
    main_->setFont(f);
    v->addWidget(header_);
    v->addItem(new Rule);
    v->addWidget(main_, 1);
}

QLabel* SequenceCell::playSymbol() {
    if (!play_) {
        play_ = new QLabel(QString::fromUtf8("▶"), this);
        play_->setObjectName("playSymbol");
        play_->setAlignment(Qt::AlignCenter);
        play_->hide();
        static_cast<QVBoxLayout*>(layout())->insertWidget(2, play_);
    }
    return play_;
}

void SequenceCell::showPlaying(bool on) {
    if (on || play_) playSymbol()->setVisible(on);
}

void SequenceCell::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

QRect SequenceCell::pictureRect() const { return rect().adjusted(4, 22, -4, -4); }

void SequenceCell::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    QPainter p(this);
    // The kind's picture lies faded behind the texts.
    if (!picture_.isNull()) style()->drawItemPixmap(&p, pictureRect(), Qt::AlignCenter, picture_);
    if (QLayoutItem* rule = layout() ? layout()->itemAt(1) : nullptr)
        p.fillRect(rule->geometry(), QColor(255, 255, 255, 153));
}

void SequenceCell::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) setProperty("pressAt", e->globalPosition().toPoint());
    QFrame::mousePressEvent(e);
}

void SequenceCell::mouseMoveEvent(QMouseEvent* e) {
    if (!(e->buttons() & Qt::LeftButton)) return;
    const QPoint from = property("pressAt").toPoint();
    const QPoint at = e->globalPosition().toPoint();
    if (owner_->isDragging() || (at - from).manhattanLength() >= QApplication::startDragDistance())
        owner_->dragMoved(index_, at);
}

void SequenceCell::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    if (owner_->isDragging()) owner_->dragEnded(index_, e->globalPosition().toPoint());
    else if (rect().contains(e->position().toPoint())) owner_->tapCard(index_);
}

// ---- screen ----------------------------------------------------------------------

SequenceViewController::SequenceViewController(QWidget* parent) : ohm::ViewController(parent) {
    setObjectName("SequenceViewController");
}

SequenceViewController::~SequenceViewController() = default;

int64_t SequenceViewController::playingIdentifier() { return playingId; }

SequenceCell* SequenceViewController::card(int i) const {
    if (i < 0 || i >= int(filtered_.size())) return nullptr;
    const_cast<SequenceViewController*>(this)->ensureCards(i + 1);
    return cells_[size_t(i)];
}

void SequenceViewController::ensureCards(int count) {
    count = std::min(count, int(filtered_.size()));
    if (count <= int(cells_.size())) return;
    const int cols = std::max(1, columns_);
    for (int i = int(cells_.size()); i < count; ++i) {
        auto* c = new SequenceCell(this, i, grid_);
        c->setFixedSize(cardSize_, cardSize_);
        fillCard(c, filtered_[size_t(i)]);
        cells_.push_back(c);
        gridLayout_->addWidget(c, i / cols, i % cols, Qt::AlignLeft | Qt::AlignTop);
        c->show();
    }
    gridLayout_->activate();
    if (auto* l = grid_->parentWidget()->layout()) l->activate();
    markPlaying();
}

ohm::Popover* SequenceViewController::present(QWidget* page, bool save) {
    auto* screen = new SequenceViewController;
    QWidget* host = page->window();
    screen->setPreferredContentSize(QSize(std::max(320, host->width() - 10), std::max(300, host->height() - 40)));
    if (save) {
        SaveToSequenceViewController::save();
        screen->savedNewSetting = true;
    }
    auto* pop = new ohm::Popover(screen, host);
    pop->setObjectName("sequencePopover");
    pop->setPreferredContentSize(screen->preferredContentSize());
    pop->presentFromRect(QRect(host->width() / 2, host->height() / 2, 0, 0), host, ohm::Popover::Arrow::None, false);
    return pop;
}

void SequenceViewController::viewDidLoad() {
    playingId = 0;
    const int page = std::clamp(Generator::state().page, 0, 3);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(10, 4, 10, 10);
    auto* top = new QHBoxLayout;
    heading_ = new ohm::MeasuredLabel(QString("%1 %2-%3").arg(text("savedText"), text(kPageNames[page]), text("configurationsText")), this);
    heading_->setObjectName("headingLabel");
    QFont hf = heading_->font();
    hf.setPointSize(ohm::DeviceProfile::current().idiom == ohm::Idiom::Pad ? 22 : 16);
    heading_->setFont(hf);
    // The German heading is wider than a phone: it takes two lines there.
    heading_->setWordWrap(true);
    heading_->setAlignment(Qt::AlignCenter);
    auto* x = new QPushButton("X", this);
    x->setObjectName("lineX");
    x->setFlat(true);
    x->setStyleSheet(QString("QPushButton { color: %1; border: none; font-size: 26px; }").arg(plain()));
    connect(x, &QPushButton::clicked, this, [this] {
        for (QWidget* w = parentWidget(); w; w = w->parentWidget())
            if (auto* p = qobject_cast<ohm::Popover*>(w)) return p->dismiss(true);
    });
    top->addStretch(1);
    top->addWidget(heading_, 100);
    top->addStretch(1);
    top->addWidget(x);
    v->addLayout(top);
    auto* sep = new QFrame(this);
    sep->setObjectName("separator");
    sep->setFixedHeight(1);
    sep->setStyleSheet("background: rgba(80, 80, 80, 0.8);");
    v->addWidget(sep);
    saved_ = new QLabel(text("configurationSavedText"), this);
    saved_->setObjectName("savedMessage");
    saved_->setAlignment(Qt::AlignCenter);
    saved_->setStyleSheet("font-weight: bold;");
    saved_->hide();
    v->addWidget(saved_);
    // The bin: out of the way until a card is dragged, then it slides in at
    // the top right of the cards and turns red while the card is over it.
    trash_ = new QLabel(this);
    trash_->setObjectName("trashArea");
    trash_->setAlignment(Qt::AlignCenter);
    trash_->setFixedSize(40, 40);
    trash_->setToolTip(text("binText"));
    trash_->setAccessibleName(text("binText"));
    trash_->hide();
    showBin(false);
    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    auto* bv = new QVBoxLayout(body);
    bv->setContentsMargins(0, 0, 0, 0);
    grid_ = new QWidget(body);
    grid_->setObjectName("collectionView");
    grid_->setStyleSheet(cardsStyle());
    gridLayout_ = new QGridLayout(grid_);
    const bool pad = ohm::DeviceProfile::current().idiom == ohm::Idiom::Pad;
    gridLayout_->setContentsMargins(pad ? 20 : 5, pad ? 20 : 5, pad ? 20 : 5, pad ? 20 : 5);
    gridLayout_->setSpacing(pad ? 25 : 5);
    cardSize_ = pad ? 120 : 110;
    bv->addWidget(grid_);
    deleteAll_ = new QPushButton(text("deleteAllConfigurationsText"), body);
    deleteAll_->setObjectName("deleteAllButton");
    deleteAll_->setFlat(true);
    deleteAll_->setStyleSheet(QString("QPushButton { color: %1; font-size: %2px; }")
                                  .arg(dark() ? "rgb(71, 196, 255)" : "rgb(0, 122, 255)")
                                  .arg(pad ? 20 : 16));
    connect(deleteAll_, &QPushButton::clicked, this, [this] { deleteConfigurationAction(); });
    bv->addWidget(deleteAll_);
    hint_ = new ohm::MeasuredLabel(text("dragAndDropIconsToRearrangeText"), body);
    hint_->setObjectName("hintLabel");
    hint_->setAlignment(Qt::AlignCenter);
    hint_->setWordWrap(true);
    bv->addWidget(hint_);
    info_ = new ohm::MeasuredLabel(body);
    info_->setObjectName("infoTextView");
    info_->setAlignment(Qt::AlignCenter);
    info_->setWordWrap(true);
    info_->setTextFormat(Qt::RichText);
    bv->addWidget(info_);
    bv->addStretch(1);
    scroll_->setWidget(body);
    ohm::PageKit::stepByLines(scroll_);
    v->addWidget(scroll_, 1);
    setStyleSheet(QString("QLabel { color: %1; }").arg(plain()));
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, sep, x](int y) {
        if (y > scroll_->verticalScrollBar()->maximum() - 2 * cardSize_) ensureCards(int(cells_.size()) + kMoreCards);
        // The heading fades out over the first 20 points of scrolling.
        const double a = std::clamp(1.0 - (y - 14) / 20.0, 0.0, 1.0);
        heading_->setStyleSheet(QString("color: rgba(%1, %2);").arg(dark() ? "255,255,255" : "0,0,0").arg(a));
        sep->setVisible(a > 0);
        x->setVisible(a > 0);
    });
    growTimer_ = new ohm::ScreenTimer(this, [this] {
        if (!cells_.empty()) cells_.back()->show();
        savedNewSetting = false;
    });
}

void SequenceViewController::viewWillAppear(bool) {
    playStateObservation_ = ohm::NotificationCenter::defaultCenter().observe(
        "playStateNotification", [this](const ohm::Notification& n) {
            const bool* b = n.info<bool>("index");
            playState_ = b && *b;
            markPlaying();
        });
    reloadData();
}

void SequenceViewController::viewWillDisappear(bool) {
    if (playState_) {
        ohm::UserInfo info{{"index", std::any(playingId)}};
        ohm::NotificationCenter::defaultCenter().post("playSequenceNotification", this, info);
    }
    playStateObservation_.reset();
    growTimer_->stop();
}

void SequenceViewController::reloadData() {
    order_ = SavedConfigurations::identifiers();
    filtered_.clear();
    const int page = Generator::state().page;
    // Each record's kind read once: the summary counts them too.
    std::array<int64_t, 6> kinds{};
    for (int64_t id : order_) {
        const std::optional<int> kind = SavedConfigurations::kindOf(id);
        if (kind) ++kinds[size_t(*kind)];
        if (kind == page && page >= 0 && page <= 3) filtered_.push_back(id);
    }
    for (SequenceCell* c : cells_) {
        gridLayout_->removeWidget(c);
        c->deleteLater();
    }
    cells_.clear();
    columns_ = 0;
    layoutCards();
    ensureCards(visibleCards());
    const bool any = !filtered_.empty();
    deleteAll_->setVisible(any);
    hint_->setVisible(any);
    info_->setText(composeInfo(kinds));
    // Opened by saving: say so.
    saved_->setVisible(savedNewSetting);
    if (any && savedNewSetting && cells_.size() == filtered_.size()) {
        // The new card comes into place a moment after the screen.
        cells_.back()->hide();
        growTimer_->start(0.25, false);
    }
    markPlaying();
}

QString SequenceViewController::composeInfo(const std::array<int64_t, 6>& count) const {
    const int page = Generator::state().page;
    const QString none = filtered_.empty() ? text("noSavedConfigurationsText") : QString();
    if (order_.empty()) return none.toHtmlEscaped();
    int64_t total = 0;
    for (int64_t n : count) total += n;
    const int64_t own = page >= 0 && page <= 5 ? count[page] : 0;
    const int64_t others = total - own;
    const QString summary = others ? QString("%1 %2 %3").arg(others).arg(text("savedAdditionalText"), word(others)) : QString();
    static const char* const names[6] = {"frequencyText", "sweepText", "noiseText", "dualToneText", nullptr, "burstText"};
    QString lines;
    for (int k = 0; k < 6; ++k) {
        if (k == page || !count[k] || !names[k]) continue;
        lines += QString("\n%1 %2 %3").arg(count[k]).arg(text(names[k]), word(count[k]));
    }
    const QString hint = others ? QString("%1 %2").arg(text("goToTabToOpenText"), word(others)) : QString();
    const auto html = [](const QString& s) { return s.toHtmlEscaped().replace("\n", "<br>"); };
    const QString bold = summary.isEmpty() ? QString() : "<b>" + html(summary) + "</b>";
    if (!filtered_.empty()) return bold + html(lines + "\n\n" + hint);
    return html(none + "\n\n") + bold + html(lines + "\n\n" + hint);
}

void SequenceViewController::fillCard(SequenceCell* c, int64_t id) {
    const Card d = describe(id);
    c->headerLabel()->setText(d.title);
    c->mainText()->setText(d.description);
    if (d.picture) c->setPicture(fadedPicture(d.picture, d.alpha, cardSize_ - 10, cardSize_ - 30));
}

void SequenceViewController::markPlaying() {
    for (size_t i = 0; i < cells_.size(); ++i) {
        const bool on = playState_ && filtered_[i] == playingId;
        cells_[i]->showPlaying(on);
        if (cells_[i]->property("playing").toBool() != on) {
            cells_[i]->setProperty("playing", on);
            cells_[i]->style()->unpolish(cells_[i]);
            cells_[i]->style()->polish(cells_[i]);
        }
    }
}

void SequenceViewController::resizeEvent(QResizeEvent* e) {
    ohm::ViewController::resizeEvent(e);
    layoutCards();
    ensureCards(visibleCards());
}

int SequenceViewController::visibleCards() const {
    const int rows = (scroll_ ? scroll_->viewport()->height() : height()) / (cardSize_ + 5) + 1;
    return std::max(1, columns_) * std::max(2, rows);
}

void SequenceViewController::layoutCards() {
    if (!gridLayout_) return;
    const int avail = std::max(cardSize_, width() - 60);
    const int cols = std::max(1, avail / (cardSize_ + gridLayout_->spacing()));
    if (cols == columns_) return;
    columns_ = cols;
    for (SequenceCell* c : cells_) gridLayout_->removeWidget(c);
    for (size_t i = 0; i < cells_.size(); ++i)
        gridLayout_->addWidget(cells_[i], int(i) / cols, int(i) % cols, Qt::AlignLeft | Qt::AlignTop);
    gridLayout_->setColumnStretch(cols, 1);
    gridLayout_->activate();
}

void SequenceViewController::tapCard(int i) {
    if (i < 0 || i >= int(filtered_.size())) return;
    const int64_t id = filtered_[size_t(i)];
    ohm::UserInfo info{{"index", std::any(id)}};
    ohm::NotificationCenter::defaultCenter().post("playSequenceNotification", this, info);
    playingId = id;
    markPlaying();
}

void SequenceViewController::showBin(bool over) {
    // The bin turns red while a card is over it; shown at half its picture's size.
    const QImage bin = ohm::Resources::image(over ? "trash_red" : dark() ? "trash_white" : "trash_black");
    trash_->setPixmap(QPixmap::fromImage(bin.scaled(bin.size() / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    const QColor red = ohm::PageKit::warningColour();
    trash_->setStyleSheet(over ? QString("background: rgba(%1, %2, %3, 0.35); border-radius: 5px;")
                                     .arg(red.red())
                                     .arg(red.green())
                                     .arg(red.blue())
                               : QString());
}

void SequenceViewController::slideBinIn() {
    dropDownVisible_ = true;
    // At the right of the cards' visible top, sliding down into place.
    const QPoint rest(scroll_->x() + scroll_->viewport()->width() - trash_->width() - 10, scroll_->y() + 10);
    trash_->move(rest - QPoint(0, 10));
    trash_->show();
    trash_->raise();
    auto* slide = new QPropertyAnimation(trash_, "pos", trash_);
    slide->setDuration(500);
    slide->setEndValue(rest);
    slide->setEasingCurve(QEasingCurve::OutCubic);
    slide->start(QAbstractAnimation::DeleteWhenStopped);
    ohm::Animations::fade(trash_, 0, 1, 0.5);
}

void SequenceViewController::fadeBinOut() {
    dropDownVisible_ = false;
    ohm::Animations::fade(trash_, 1, 0, 0.5, [this] {
        if (!dropDownVisible_) trash_->hide();
    });
}

void SequenceViewController::dragMoved(int, const QPoint& global) {
    dragging_ = true;
    if (!dropDownVisible_) slideBinIn();
    confirmDelete_ = trash_->rect().contains(trash_->mapFromGlobal(global));
    showBin(confirmDelete_);
}

void SequenceViewController::dragEnded(int i, const QPoint& global) {
    dragMoved(i, global);
    const bool remove = confirmDelete_;
    dragging_ = false;
    confirmDelete_ = false;
    showBin(false);
    fadeBinOut();
    if (i < 0 || i >= int(filtered_.size())) return;
    const int64_t dragged = filtered_[size_t(i)];
    if (remove) return removeAfterAsking(dragged);
    // The card under the drop point takes the dragged one's place; elsewhere nothing moves.
    int64_t target = 0;
    for (size_t k = 0; k < cells_.size(); ++k)
        if (cells_[k]->rect().contains(cells_[k]->mapFromGlobal(global))) target = filtered_[k];
    if (!target) return;
    const auto now = SequenceRules::dropped(order_, dragged, target, false);
    if (now == order_) return;
    SavedConfigurations::writeIdentifiers(now);
    reloadData();
}

void SequenceViewController::removeAfterAsking(int64_t id) {
    lastAlert_ = new ohm::Alert(text("sureToDeleteConfigurationText"), QString(), this);
    lastAlert_->setObjectName("deleteConfigurationAlert");
    lastAlert_->addButton(text("cancelText"), ohm::Alert::Style::Cancel);
    lastAlert_->addButton(text("deleteText"), ohm::Alert::Style::Destructive, [this, id](ohm::Alert&) {
        SavedConfigurations::writeIdentifiers(SequenceRules::dropped(SavedConfigurations::identifiers(), id, 0, true));
        reloadData();
    });
    lastAlert_->present();
}

ohm::Alert* SequenceViewController::deleteConfigurationAction() {
    lastAlert_ = new ohm::Alert(text("sureToDeleteAllConfigurationsText"), QString(), this);
    lastAlert_->setObjectName("deleteAllAlert");
    lastAlert_->addButton(text("cancelText"));
    lastAlert_->addButton(text("deleteText"), ohm::Alert::Style::Default, [this](ohm::Alert&) {
        SavedConfigurations::removeAllOfKind(Generator::state().page);
        reloadData();
    });
    lastAlert_->present();
    return lastAlert_;
}

OHM_SCREEN_LAYOUT(SequenceViewController, "Sequence");
