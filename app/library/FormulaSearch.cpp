#include "app/library/FormulaSearch.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/hosts/PhonePageLook.h"
#include "app/hosts/ToolCatalog.h"
#include "app/library/SearchListView.h"
#include "app/shell/ShellLook.h"
#include "app/shell/ShellState.h"
#include "core/keyboards/InvertImage.h"
#include "core/services/ToolHasSubtools.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Resources.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/ZoomOverlay.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/SharedIcons.h"

using namespace ohm;

namespace ohm::library {

namespace {
QString text(const Value& v) { return QString::fromStdString(v.toText().value_or("")); }
QStringList texts(const Value* v) {
    QStringList out;
    if (v && v->array())
        for (const Value& e : *v->array())
            if (e.type() == Value::Type::Text) out << text(e);
    return out;
}
const Value* field(const Dictionary& d, const char* key) {
    auto it = d.find(key);
    return it == d.end() ? nullptr : &it->second;
}

std::vector<FormulaRecord>*& cache() {
    static std::vector<FormulaRecord>* c = nullptr;
    return c;
}

// A name's base and its marks: "-us", then "-u"/"-v".
struct Parsed {
    QString base;
    bool us = false;
    char letter = 0;
};
Parsed parse(const QString& name) {
    Parsed p{name};
    const QString low = name.toLower();
    if (low.endsWith("-u") || low.endsWith("-v")) {
        p.letter = low.back().toLatin1();
        p.base.chop(2);
    }
    if (p.base.toLower().endsWith("-us")) {
        p.us = true;
        p.base.chop(3);
    }
    return p;
}
}  // namespace

QString FormulaRecord::name() const { return ::Lang::text(english, german); }

QString FormulaRecord::searchWords() const {
    QStringList out;
    const auto names = ToolCatalog::names(group);
    const ToolCatalog::Text groupTitle = ToolCatalog::groupTitle(group);
    if (number >= 1 && number <= int(names.size()))
        out << ::Lang::text(QString::fromUtf8(names[size_t(number - 1)].english), QString::fromUtf8(names[size_t(number - 1)].german));
    out << ::Lang::text(QString::fromUtf8(groupTitle.english), QString::fromUtf8(groupTitle.german));
    out << (::Lang::isGerman() ? keywordsGerman : keywordsEnglish);
    return out.join(' ');
}

std::vector<FormulaKeywords> parseFormulaKeywords(const QString& table) {
    std::vector<FormulaKeywords> out;
    for (const QString& line : table.split('\n')) {
        if (line.startsWith('#') || line.trimmed().isEmpty()) continue;
        const QStringList c = line.split('\t');
        bool g = false, n = false;
        FormulaKeywords k{c.value(0).toInt(&g), c.value(1).toInt(&n)};
        if (!g || !n || c.size() != 4) continue;
        k.english = c[2].split(',', Qt::SkipEmptyParts);
        k.german = c[3].split(',', Qt::SkipEmptyParts);
        for (QStringList* l : {&k.english, &k.german})
            for (QString& w : *l) w = w.trimmed();
        out.push_back(std::move(k));
    }
    return out;
}

void addKeywords(std::vector<FormulaRecord>& records, const std::vector<FormulaKeywords>& table) {
    for (FormulaRecord& r : records)
        for (const FormulaKeywords& k : table)
            if (k.group == r.group && (k.number == 0 || k.number == r.number)) {
                r.keywordsEnglish << k.english;
                r.keywordsGerman << k.german;
            }
}

std::vector<FormulaRecord> parseFormulaDatabase(const Value& top) {
    std::vector<FormulaRecord> out;
    const Dictionary* d = top.dictionary();
    if (!d) return out;
    for (int i = 0; i < int(d->size()); ++i) {
        auto it = d->find(std::to_string(i));
        if (it == d->end() || !it->second.dictionary()) continue;
        const Dictionary& r = *it->second.dictionary();
        FormulaRecord f;
        const QStringList names = texts(field(r, "name"));
        if (names.size() < 2) continue;
        f.english = names[0];
        f.german = names[1];
        if (const Value* c = field(r, "calc"); c && c->array() && c->array()->size() == 2) {
            f.group = int((*c->array())[0].toInteger());
            f.number = int((*c->array())[1].toInteger());
        }
        f.diagrams = texts(field(r, "diagram"));
        f.formulas = texts(field(r, "formula"));
        out.push_back(std::move(f));
    }
    return out;
}

const std::vector<FormulaRecord>& formulaDatabase() {
    if (!cache()) {
        cache() = new std::vector<FormulaRecord>(parseFormulaDatabase(Value(Resources::propertyList("formula_database"))));
        QFile table(Resources::path("formula_keywords", {"tsv"}));
        if (table.open(QIODevice::ReadOnly)) addKeywords(*cache(), parseFormulaKeywords(QString::fromUtf8(table.readAll())));
    }
    return *cache();
}

void clearFormulaCache() {
    delete cache();
    cache() = nullptr;
}

std::optional<std::pair<int, int>> toolPairForCalc(int group, int number) {
    const int n = ToolHasSubtools::nrOfToolsForCalc(group);
    if (n == 0 || number < 0 || number > n) return std::nullopt;
    return std::pair{group, number < 2 ? 0 : number - 1};
}

QStringList choosePictures(const QStringList& names, bool usSymbol, char voltageLetter) {
    QStringList bases, out;
    for (const QString& n : names) {
        const QString b = parse(n).base;
        if (!bases.contains(b, Qt::CaseInsensitive)) bases << b;
    }
    for (const QString& b : bases) {
        Resources::Variant v;
        v.usSymbol = usSymbol;
        v.voltageLetter = voltageLetter;
        QString chosen;
        for (const QString& want : Resources::variantNames(b, v)) {
            for (const QString& n : names)
                if (n.compare(want, Qt::CaseInsensitive) == 0) {
                    chosen = n;
                    break;
                }
            if (!chosen.isEmpty()) break;
        }
        // Only marked names: the first of them stands in.
        if (chosen.isEmpty())
            for (const QString& n : names)
                if (parse(n).base.compare(b, Qt::CaseInsensitive) == 0 && (!parse(n).us || usSymbol)) {
                    chosen = n;
                    break;
                }
        if (chosen.isEmpty())
            for (const QString& n : names)
                if (parse(n).base.compare(b, Qt::CaseInsensitive) == 0) {
                    chosen = n;
                    break;
                }
        out << chosen;
    }
    return out;
}

QStringList choosePictures(const QStringList& names) {
    auto& s = SettingsStore::standard();
    const bool us = ohm::Settings(s).get(ohm::Key::ResistorSymbolType) == "US";
    const char letter = ohm::Settings(s).get(ohm::Key::VoltageCharacterType) == "V" ? 'v' : 'u';
    return choosePictures(names, us, letter);
}

}  // namespace ohm::library

namespace {
using ohm::PageKit::dark;
bool pad() { return DeviceProfile::current().isPad(); }

// A picture that opens zoomed on a click.
class PictureLabel : public QLabel {
public:
    QImage image;
    using QLabel::QLabel;

protected:
    void mouseReleaseEvent(QMouseEvent*) override {
        QWidget* top = window();
        if (image.isNull() || !top) return;
        const QColor fill = PageKit::zoomGround();
        (new ZoomOverlay(ImageOps::fillTransparency(image, fill)))->showInView(top);
    }
};

TitleBar* makeBar(QWidget* page, const QString& title) {
    auto* bar = new TitleBar(page);
    bar->setBackground(dark() ? QColor(Qt::black) : QColor(211, 211, 211));
    bar->setTitle(title);
    bar->titleLabel()->setStyleSheet(QStringLiteral("color: %1;").arg(dark() ? "white" : "black"));
    bar->titleLabel()->setFont(RichTextView::fontFor("HelveticaNeue-Light", pad() ? 18 : 16));
    return bar;
}
}  // namespace

// ---- detail ----

FormulaDetailViewController::FormulaDetailViewController(QWidget* parent) : ViewController(parent) {
    setObjectName("FormulaDetailViewController");
}

void FormulaDetailViewController::setName(const QString& name) {
    name_ = name;
    if (title_) title_->setText(name);
}

void FormulaDetailViewController::setRecord(const library::FormulaRecord& r) { record_ = r; }
QString FormulaDetailViewController::nameText() const { return title_ ? title_->text() : name_; }

void FormulaDetailViewController::viewDidLoad() {
    PhonePageLook::applyBackground(this);
    bar_ = makeBar(this, ::Lang::text("Formula Search", "Formelsuche"));
    TitleBar::setButton(bar_->leftButton(), "backButton", ::Lang::text("Back", "Zurück"), [this] {
        if (goBack) goBack();
    });
    bar_->rightButton()->hide();
    // The arrow is a template: drawn in the bar's blue whatever its own ink.
    if (const QImage arrow = Resources::image("backButton"); !arrow.isNull()) {
        bar_->leftButton()->setIcon(ohm::SharedIcons::ofPicture(ImageOps::tinted(arrow, QColor(0, 122, 255))));
        bar_->leftButton()->setText({});
    }
    scroll_ = ohm::PageKit::pageScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->viewport()->setAutoFillBackground(false);
    scroll_->setAutoFillBackground(false);
    scroll_->setStyleSheet("QScrollArea { background: transparent; border: none; }");
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    content->setObjectName("formulaContent");
    content->setStyleSheet("#formulaContent { background: transparent; }");
    auto* box = new QVBoxLayout(content);
    box->setContentsMargins(10, 10, 10, 20);
    auto* head = new QHBoxLayout;
    title_ = new QLabel(name_);
    title_->setWordWrap(true);
    title_->setAlignment(Qt::AlignCenter);
    title_->setFont(RichTextView::fontFor("HelveticaNeue-Bold", pad() ? 24 : 18));
    title_->setStyleSheet(QStringLiteral("color: %1;").arg(dark() ? "white" : "black"));
    head->addWidget(title_, 1);
    auto* toolBox = new QVBoxLayout;
    toolButton_ = new QPushButton;
    toolButton_->setFixedSize(75, 42);
    toolButton_->setIconSize(QSize(71, 38));
    toolButton_->setStyleSheet("QPushButton { border: 1px solid white; border-radius: 2px; background: transparent; }");
    connect(toolButton_, &QPushButton::clicked, this, [this] { buttonClicked(); });
    openLabel_ = new QLabel(::Lang::text("OPEN TOOL", "TOOL ÖFFNEN"));
    openLabel_->setAlignment(Qt::AlignCenter);
    openLabel_->setFont(RichTextView::fontFor("HelveticaNeue-Light", 10));
    openLabel_->setStyleSheet(QStringLiteral("color: %1;").arg(dark() ? "white" : "black"));
    toolBox->addWidget(toolButton_);
    toolBox->addWidget(openLabel_);
    head->addLayout(toolBox);
    box->addLayout(head);
    pictures_ = new QWidget;
    picturesBox_ = new QVBoxLayout(pictures_);
    picturesBox_->setSpacing(20);
    box->addWidget(pictures_);
    box->addStretch(1);
    scroll_->setWidget(content);
}

void FormulaDetailViewController::resizeEvent(QResizeEvent*) {
    if (!bar_) return;
    bar_->setGeometry(0, 0, width(), 44);
    scroll_->setGeometry(0, 44, width(), height() - 44);
}

void FormulaDetailViewController::viewWillAppear(bool) {
    title_->setText(name_);
    const auto pair = library::toolPairForCalc(record_.group, record_.number);
    QImage tool;
    if (pair) {
        if (record_.number == 0) {
            tool = Resources::image(QStringLiteral("%1_icon_ipad").arg(record_.group));
        } else {
            const QString n = QStringLiteral("Calc%1Item%2").arg(record_.group).arg(record_.number);
            if (ohm::settings().get(ohm::Key::ResistorSymbolType) == "US")
                tool = Resources::image(n + "-us");
            if (tool.isNull()) tool = Resources::image(n);
        }
        if (dark() && !tool.isNull()) tool = InvertImage::inverseColor(tool);
    }
    toolButton_->setIcon(tool.isNull() ? QIcon() : ohm::SharedIcons::ofPicture(tool));
    toolButton_->setEnabled(pair.has_value());
    openLabel_->setEnabled(pair.has_value());

    while (QLayoutItem* it = picturesBox_->takeAt(0)) {
        delete it->widget();
        delete it;
    }
    shown_ = library::choosePictures(record_.diagrams) + library::choosePictures(record_.formulas);
    const int w = std::max(100, width() - (pad() || DeviceProfile::current().width >= 375 ? 40 : 20));
    for (const QString& name : shown_) {
        QImage img = Resources::image(name);
        if (img.isNull()) continue;
        if (dark()) img = InvertImage::inverseColor(img);
        auto* l = new PictureLabel;
        l->image = img;
        l->setAlignment(Qt::AlignCenter);
        const QImage shownImg = img.width() > w ? img.scaledToWidth(w, Qt::SmoothTransformation) : img;
        l->setPixmap(QPixmap::fromImage(shownImg));
        l->setCursor(Qt::PointingHandCursor);
        picturesBox_->addWidget(l);
    }
}

void FormulaDetailViewController::buttonClicked() {
    const auto pair = library::toolPairForCalc(record_.group, record_.number);
    if (!pair) return;
    Shell::setOpenedFromFormulaSearch(true);
    NotificationCenter::defaultCenter().post("openToolFromFavoriteView", this,
                                             {{"subtool", Array{Value(pair->first), Value(pair->second)}}});
}

// ---- search ----

FormulaSequenceViewController::FormulaSequenceViewController(QWidget* parent) : ViewController(parent) {
    setObjectName("FormulaSequenceViewController");
}

FormulaSequenceViewController::~FormulaSequenceViewController() = default;

void FormulaSequenceViewController::viewDidLoad() {
    std::vector<library::SearchEntry> entries;
    const auto& db = library::formulaDatabase();
    for (int i = 0; i < int(db.size()); ++i) entries.push_back({db[size_t(i)].name(), i, i, -1, db[size_t(i)].searchWords()});
    index_ = library::SearchIndex(std::move(entries), library::SearchIndex::Match::SubstringThenWords);

    PhonePageLook::applyBackground(this);
    stack_ = new QStackedWidget(this);
    searchPage_ = new QWidget;
    bar_ = makeBar(searchPage_, ::Lang::text("Formula Search", "Formelsuche"));
    TitleBar::setButton(bar_->rightButton(), "", ::Lang::text("Done", "Fertig"), [this] { viewDone(); });
    bar_->rightButton()->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; background: transparent; }")
                                           .arg(dark() ? "white" : "black"));
    bar_->leftButton()->hide();
    search_ = new library::SearchListView(searchPage_);
    search_->setPlaceholder(::Lang::text("Search", "Suche"));
    search_->setLook(dark(), pad() ? 16 : 14);
    search_->setNoResultsText(::Lang::text("No formulas found", "Keine Formeln gefunden"));
    search_->setIndex(&index_);
    search_->textChanged = [](const QString& t) { ohm::settings().set(ohm::Key::FormulaSearchString, t.toStdString()); };
    search_->picked = [this](int e) { pickEntry(e); };
    stack_->addWidget(searchPage_);

    auto& store = SettingsStore::standard();
    if (!ohm::Settings(store).has(ohm::Key::FormulaSearchString)) ohm::Settings(store).set(ohm::Key::FormulaSearchString, "");
    const QString last = QString::fromStdString(ohm::Settings(store).get(ohm::Key::FormulaSearchString));
    if (!last.isEmpty()) {
        search_->setText(last);
        // On the desktop the box has the keys as soon as it shows (viewDidAppear).
        if (!AppState::macMode()) ScreenTimer::once(this, 0.2, [this] { search_->field()->setFocus(); });
    }
    resizeEvent(nullptr);
}

void FormulaSequenceViewController::viewDidAppear(bool) {
    if (AppState::macMode() && search_ && !detail_) {
        search_->field()->setFocus(Qt::OtherFocusReason);
        search_->field()->selectAll();
    }
}

void FormulaSequenceViewController::resizeEvent(QResizeEvent*) {
    if (!stack_) return;
    stack_->setGeometry(rect());
    bar_->setGeometry(0, 0, width(), 44);
    search_->setGeometry(8, 50, width() - 16, height() - 58);
    if (detail_) detail_->setGeometry(rect());
}

void FormulaSequenceViewController::viewDone() { NotificationCenter::defaultCenter().post("closeFormulaView", this); }

void FormulaSequenceViewController::pickEntry(int i) {
    const auto& db = library::formulaDatabase();
    if (i < 0 || i >= index_.size()) return;
    const int record = index_.entry(i).record;
    if (record < 0 || record >= int(db.size())) return;
    if (detail_) goBack();
    detail_ = new FormulaDetailViewController;
    detail_->setName(index_.entry(i).text);
    detail_->setRecord(db[size_t(record)]);
    QPointer<FormulaSequenceViewController> self(this);
    detail_->goBack = [self] {
        if (self) QTimer::singleShot(0, self, [self] { if (self) self->goBack(); });
    };
    stack_->addWidget(detail_);
    detail_->resize(size());
    detail_->loadViewIfNeeded();
    detail_->beginAppearanceTransition(true, false);
    stack_->setCurrentWidget(detail_);
    detail_->endAppearanceTransition();
}

void FormulaSequenceViewController::goBack() {
    if (!detail_) return;
    detail_->beginAppearanceTransition(false, false);
    stack_->setCurrentWidget(searchPage_);
    detail_->endAppearanceTransition();
    stack_->removeWidget(detail_);
    detail_->deleteLater();
    detail_ = nullptr;
    search_->field()->setFocus();
}
