#include "tools/boards/BoardScreens.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QScreen>
#include <QSet>
#include <QThreadPool>
#include <QWaitCondition>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStringDecoder>
#include <QVBoxLayout>

#include "core/services/Picture_Processing.h"
#include "core/services/ScreenFactory.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Resources.h"
#include "platform/ui/LastingPalette.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/PageKit.h"
#include "tools/reference/DocumentPage.h"
#include "tools/reference/formulas/ReferenceFormulas.h"
#include "platform/ui/SharedIcons.h"

namespace boards {

namespace {
QString str(const ohm::Value& v) {
    if (v.type() != ohm::Value::Type::Text) return {};
    return QString::fromStdString(v.toText().value_or(""));
}
const ohm::Value* find(const ohm::Dictionary& d, const std::string& k) {
    auto it = d.find(k);
    return it == d.end() ? nullptr : &it->second;
}
using ohm::PageKit::dark;
QString ink() { return dark() ? "white" : "black"; }
}  // namespace

QString Board::value(const QString& key) const {
    for (const auto& [k, v] : values)
        if (k == key) return v;
    return {};
}

MakerList loadMakerList(const QString& plistName) {
    MakerList out;
    const ohm::Dictionary root = ohm::Resources::propertyList(plistName);
    // German topic names beside the English ones, taken first in German.
    const ohm::Value* toc = ohm::AppState::isGerman() ? find(root, "TOC_de") : nullptr;
    if (!toc || !toc->array()) toc = find(root, "TOC");
    if (toc && toc->array())
        for (const ohm::Value& v : *toc->array()) out.toc << str(v);
    // Boards are "0" .. "n-1", n the keys besides the topic lists; a gap is an empty row.
    const size_t n = root.size() - (find(root, "TOC") ? 1 : 0) - (find(root, "TOC_de") ? 1 : 0);
    for (size_t r = 0; r < n; ++r) {
        Board b;
        const ohm::Value* e = find(root, std::to_string(r));
        if (e && e->dictionary()) {
            for (const auto& [k, v] : *e->dictionary()) {
                if (k == "Pictures") {
                    if (const ohm::Array* a = v.array())
                        for (size_t i = 0; i < 3 && i < a->size(); ++i) b.pictures[i] = str((*a)[i]);
                    continue;
                }
                if (k == "BoardName") b.name = str(v);
                b.values.emplace_back(QString::fromStdString(k), str(v));
            }
        }
        out.boards.push_back(std::move(b));
    }
    return out;
}

// ---- text page --------------------------------------------------------------------

QString BoardTextPage::withSecureLinks(const QString& markup) {
    // An address written without a scheme is taken as https (the view would put http in front).
    static const QRegularExpression link(QStringLiteral("<_link>\\s*([^|<]*)"));
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    QString out;
    qsizetype at = 0;
    for (auto it = link.globalMatch(markup); it.hasNext();) {
        const auto m = it.next();
        out += markup.mid(at, m.capturedStart(1) - at);
        const QString address = m.captured(1);
        out += scheme.match(address).hasMatch() || address.isEmpty() ? address : QStringLiteral("https://") + address;
        at = m.capturedEnd(1);
    }
    return out + markup.mid(at);
}

BoardTextPage::BoardTextPage(QWidget* parent) : RefPage(parent) { setObjectName("C22D1vc"); }

QString BoardTextPage::textForView(const QString& name) {
    if (name.isEmpty()) return {};
    QString path = ohm::AppState::isGerman() ? ohm::Resources::path(name + "_de", {"txt"}) : QString();
    if (path.isEmpty()) path = ohm::Resources::path(name, {"txt"});
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString s = utf8(bytes);
    if (utf8.hasError()) return {};  // not UTF-8: nothing shown
    return s;
}

void BoardTextPage::viewDidLoad() {
    buildFrame({heading, heading});
    mainHeading()->setVisible(type == 0 && !heading.isEmpty());
    if (type == 1) {
        rich_ = addRichText(withSecureLinks(textForView(text)));
        rich_->setObjectName("coreTextView");
        rich_->didTouchItem = [this](const QVariantMap& m) {
            const QString url = m.value("url").toString();
            if (openWebpage && !reference::DocumentPage::webUrl(url).isEmpty()) openWebpage(url);
        };
    } else if (type == 0) {
        // A picture that is missing is left out; the next element goes below the last one present.
        for (const QString& p : {picture1, picture2})
            if (!p.isEmpty() && ohm::Resources::hasImage(p)) {
                reference::PictureOptions o;
                o.invert = false;
                addPicture(p, o, pictures().empty() ? "zoomImage01" : "zoomImage02");
            }
        if (!pictureLicense.isEmpty()) {
            license_ = new QLabel(textForView(pictureLicense), column());
            license_->setObjectName("licenseView");
            license_->setWordWrap(true);
            license_->setTextFormat(Qt::PlainText);
            license_->setFont(ohm::RichTextView::fontFor("HelveticaNeue-Light", 11));
            license_->setStyleSheet(QStringLiteral("color: %1;").arg(ink()));
            columnLayout()->addWidget(license_);
        }
    }
    columnLayout()->addStretch(1);
}

// ---- list -------------------------------------------------------------------------

namespace {
// A row's face: its board's photograph (1.5 MiB decoded) fitted to the row.
QImage rowFace(const QString& icon, qreal scale) {
    const QImage img = ohm::Resources::imageOnce(icon);
    return img.isNull() ? QImage() : Resize_Image::fitImage(img, QSize(41, 41), Qt::white, scale);
}

QString faceKey(const QString& icon) { return QStringLiteral("boardRow:") + icon; }

qreal faceScale() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->devicePixelRatio() : 1.0;
}

// Faces made on other threads for lists not yet opened, each taken by the
// list that shows it; one still being made is waited for, not made twice.
struct FacesAhead {
    QMutex lock;
    QWaitCondition made;
    QHash<QString, QImage> ready;
    QSet<QString> making;
};
FacesAhead& facesAhead() {
    static FacesAhead f;
    return f;
}

QImage takeFace(const QString& icon) {
    FacesAhead& f = facesAhead();
    QMutexLocker hold(&f.lock);
    while (f.making.contains(icon)) f.made.wait(&f.lock);
    if (auto it = f.ready.find(icon); it != f.ready.end()) {
        const QImage face = *it;
        f.ready.erase(it);
        return face;
    }
    hold.unlock();
    return rowFace(icon, faceScale());
}
}  // namespace

void BoardList::makeFacesAhead() const {
    const BoardTopics::Maker* m = BoardTopics::maker(maker_);
    if (!m || !QCoreApplication::instance()) return;
    const qreal scale = faceScale();
    for (const Board& b : loadMakerList("boards/" + QString::fromLatin1(m->plist)).boards) {
        const QString icon = b.pictures[0];
        if (icon.isEmpty() || ohm::SharedIcons::hasDerived(faceKey(icon))) continue;
        FacesAhead& f = facesAhead();
        {
            QMutexLocker hold(&f.lock);
            if (f.ready.contains(icon) || f.making.contains(icon)) continue;
            f.making.insert(icon);
        }
        ohm::Resources::aheadPool().start([icon, scale] {
            const QImage face = rowFace(icon, scale);
            FacesAhead& f = facesAhead();
            QMutexLocker hold(&f.lock);
            f.ready.insert(icon, face);
            f.making.remove(icon);
            f.made.wakeAll();
        });
    }
}

int firstMakerWithBoards() {
    for (int m = 1; m <= BoardTopics::kMakerCount; ++m)
        if (const BoardTopics::Maker* k = BoardTopics::maker(m))
            if (!loadMakerList("boards/" + QString::fromLatin1(k->plist)).boards.empty()) return m - 1;
    return 0;
}

BoardList::BoardList(int maker, QWidget* parent) : ViewController(parent), maker_(maker) {
    setObjectName(QStringLiteral("Calc22ViewControllerSub%1IPHONE").arg(maker));
}

QString BoardList::boardLevelTitle() const {
    const BoardTopics::Maker* m = BoardTopics::maker(maker_);
    if (ohm::DeviceProfile::current().isPad() && m) return QString::fromUtf8(ohm::AppState::isGerman() ? m->padTitleDe : m->padTitleEn);
    // One wording at load and on return; the Espressif list holds SoCs and modules.
    if (maker_ == 11) return ohm::AppState::isGerman() ? QString::fromUtf8("SoCs/Module Suchen") : QString("Browse SoCs/Modules");
    return ohm::AppState::isGerman() ? QString("Boards Suchen") : QString("Browse Boards");
}

void BoardList::viewDidLoad() {
    const BoardTopics::Maker* m = BoardTopics::maker(maker_);
    if (m) data_ = loadMakerList("boards/" + QString::fromLatin1(m->plist));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    stack_ = new QStackedWidget(this);
    outer->addWidget(stack_);
    auto* listPage = new QWidget;
    auto* l = new QVBoxLayout(listPage);
    l->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QWidget(listPage);
    bar->setObjectName("navigationBar");
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(dark() ? "#navigationBar { background: black; }" : "#navigationBar { background: rgb(211,211,211); }");
    auto* h = new QHBoxLayout(bar);
    h->setContentsMargins(6, 4, 6, 4);
    back_ = new QPushButton(QString::fromUtf8("‹"), bar);
    back_->setObjectName("buttonItemLeft");
    back_->setFlat(true);
    back_->setFixedWidth(40);
    back_->setStyleSheet("QPushButton { color: rgb(0,122,255); border: none; font-size: 24px; }");
    connect(back_, &QPushButton::clicked, this, [this] { backButtonPressed(); });
    title_ = new QLabel(boardLevelTitle(), bar);
    title_->setObjectName("title");
    title_->setAlignment(Qt::AlignCenter);
    title_->setFont(ohm::RichTextView::fontFor("HelveticaNeue-Light", 16));
    title_->setStyleSheet(QStringLiteral("color: %1;").arg(ink()));
    h->addWidget(back_);
    h->addWidget(title_, 1);
    h->addSpacing(40);
    l->addWidget(bar);
    table_ = new QListWidget(listPage);
    table_->setObjectName("tableView");
    table_->setIconSize(QSize(41, 41));
    table_->setFont(ohm::RichTextView::fontFor("HelveticaNeue-Light", 17));
    table_->setStyleSheet(QStringLiteral("QListWidget { background: transparent; color: %1; border: none; }"
                                         "QListWidget::item { min-height: 45px; border-bottom: 1px solid %1; }")
                              .arg(ink()));
    ohm::drawViewportPlain(table_);
    connect(table_, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { selectRow(table_->row(it)); });
    connect(table_, &QListWidget::itemActivated, this, [this](QListWidgetItem* it) { selectRow(table_->row(it)); });
    l->addWidget(table_, 1);
    if (data_.boards.empty()) {
        // An empty list says why it is empty.
        empty_ = new QLabel(ohm::AppState::isGerman() ? QString::fromUtf8("Von diesem Hersteller sind noch keine Boards in der Liste.")
                                                      : QString("There are no boards of this maker in the list yet."),
                            listPage);
        empty_->setObjectName("emptyNotice");
        empty_->setAlignment(Qt::AlignCenter);
        empty_->setWordWrap(true);
        empty_->setFont(ohm::RichTextView::fontFor("HelveticaNeue-Light", 16));
        empty_->setStyleSheet(QStringLiteral("color: %1;").arg(ink()));
        table_->hide();
        l->addWidget(empty_, 1);
    }
    stack_->addWidget(listPage);
    reload();
}

void BoardList::viewWillDisappear(bool animated) {
    if (auto* p = pushed_) {
        pushed_ = nullptr;
        p->disappear(animated);
        stack_->removeWidget(p);
        p->deleteLater();
        stack_->setCurrentIndex(0);
    }
    if (!isRoot_) {
        isRoot_ = true;
        title_->setText(boardLevelTitle());
        reload();
    }
    selectedRootRow_ = 0;
    yContentOffset_ = 0;
    table_->verticalScrollBar()->setValue(0);
}

int BoardList::rowCount() const { return isRoot_ ? int(data_.boards.size()) : int(data_.toc.size()); }

QString BoardList::rowText(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    return isRoot_ ? data_.boards[size_t(row)].name : data_.toc[row];
}

QString BoardList::rowIcon(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    if (isRoot_) return data_.boards[size_t(row)].pictures[0];
    if (row == 0)
        return selectedRootRow_ >= 0 && selectedRootRow_ < int(data_.boards.size()) ? data_.boards[size_t(selectedRootRow_)].pictures[0]
                                                                                      : QString();
    return QString::fromLatin1(BoardTopics::topic(maker_, row).icon);
}

void BoardList::reload() {
    table_->clear();
    for (int r = 0; r < rowCount(); ++r) {
        auto* it = new QListWidgetItem(rowText(r));
        const QString icon = rowIcon(r);
        // The row icons are board photographs of 1.5 MiB decoded: the small
        // face is kept for the process (the pixmap cache let it go among the
        // pages' pictures), and the photograph is not kept at all.
        const QIcon face = icon.isEmpty() ? QIcon() : ohm::SharedIcons::derived(faceKey(icon), [icon] { return takeFace(icon); });
        if (!face.isNull()) it->setIcon(face);
        table_->addItem(it);
    }
    back_->setEnabled(!isRoot_);
    back_->setText(isRoot_ ? QString() : QString::fromUtf8("‹"));
}

void BoardList::selectRow(int row) {
    if (row < 0 || row >= rowCount() || pushed_) return;
    if (isRoot_) {
        yContentOffset_ = table_->verticalScrollBar()->value();
        isRoot_ = false;
        selectedRootRow_ = row;
        reload();
        title_->setText(data_.boards[size_t(row)].name);
        return;
    }
    const Board& b = data_.boards[size_t(selectedRootRow_)];
    const BoardTopics::Topic t = BoardTopics::topic(maker_, row);
    const QString topicName = data_.toc.value(row);
    const QString pageTitle = ohm::DeviceProfile::current().isPad() ? b.name + " - " + topicName : topicName;
    if (t.kind == BoardTopics::Kind::Link) {
        openWebpage(b.value(QString::fromLatin1(t.key)));
        return;
    }
    auto* page = new BoardTextPage;
    if (t.kind == BoardTopics::Kind::Overview) {
        page->type = 0;
        page->heading = b.name;
        page->picture1 = b.pictures[0];
        page->picture2 = b.pictures[1];
        page->pictureLicense = b.pictures[2];
    } else if (t.kind == BoardTopics::Kind::Text) {
        page->type = 1;
        page->text = b.value(QString::fromLatin1(t.key));
    }  // a row past the table: an empty page
    page->openWebpage = [this](const QString& link) { openWebpage(link); };
    push(page, pageTitle);
}

void BoardList::openWebpage(const QString& link) {
    auto* page = new reference::DocumentPage;
    page->setWeblink(link);
    page->onBack = [this] { backButtonPressed(); };
    // Over a text page the web page replaces it on the stack; back then leads to the topics.
    if (pushed_) {
        pushed_->disappear(false);
        stack_->removeWidget(pushed_);
        pushed_->deleteLater();
        pushed_ = nullptr;
    }
    push(page, page->title());
}

void BoardList::push(ohm::ViewController* page, const QString& title) {
    auto* holder = page;
    stack_->addWidget(holder);
    pushed_ = holder;
    holder->setProperty("pageTitle", title);
    // The list's back item leads back from the page.
    if (!qobject_cast<reference::DocumentPage*>(page)) {
        auto* bar = new QPushButton(QString::fromUtf8("‹ ") + title, page);
        bar->setObjectName("pageBack");
        bar->setFlat(true);
        bar->setStyleSheet("QPushButton { color: rgb(0,122,255); border: none; text-align: left; padding: 6px; }");
        connect(bar, &QPushButton::clicked, this, [this] { backButtonPressed(); });
        page->loadViewIfNeeded();
        if (auto* l = qobject_cast<QVBoxLayout*>(page->layout())) l->insertWidget(0, bar);
    }
    stack_->setCurrentWidget(holder);
    if (isOnDisplay()) holder->appear(true);
    else holder->loadViewIfNeeded();
}

void BoardList::backButtonPressed() {
    if (pushed_) {
        ohm::ViewController* p = pushed_;
        pushed_ = nullptr;
        p->disappear(true);
        stack_->removeWidget(p);
        p->deleteLater();
        stack_->setCurrentIndex(0);
        return;
    }
    if (!isRoot_) {
        isRoot_ = true;
        title_->setText(boardLevelTitle());
        reload();
        table_->verticalScrollBar()->setValue(yContentOffset_);
    }
}

}  // namespace boards

OHM_SCREEN(Calc22ViewControllerSub1IPHONE, 22, 1);
OHM_SCREEN(Calc22ViewControllerSub2IPHONE, 22, 2);
OHM_SCREEN(Calc22ViewControllerSub3IPHONE, 22, 3);
OHM_SCREEN(Calc22ViewControllerSub4IPHONE, 22, 4);
OHM_SCREEN(Calc22ViewControllerSub5IPHONE, 22, 5);
OHM_SCREEN(Calc22ViewControllerSub6IPHONE, 22, 6);
OHM_SCREEN(Calc22ViewControllerSub7IPHONE, 22, 7);
OHM_SCREEN(Calc22ViewControllerSub8IPHONE, 22, 8);
OHM_SCREEN(Calc22ViewControllerSub9IPHONE, 22, 9);
OHM_SCREEN(Calc22ViewControllerSub10IPHONE, 22, 10);
OHM_SCREEN(Calc22ViewControllerSub11IPHONE, 22, 11);
