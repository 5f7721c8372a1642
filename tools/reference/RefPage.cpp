#include "tools/reference/RefPage.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "core/keyboards/InvertImage.h"
#include "core/services/CoreTextArray.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Resources.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/LastingPalette.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/ZoomOverlay.h"
#include "platform/ui/PageKit.h"

namespace reference {

QString Text::get() const { return Lang::pointing(ohm::AppState::isGerman() ? de : en); }

// ---- picture ----------------------------------------------------------------

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
    QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
    p.setHeightForWidth(true);
    setSizePolicy(p);
}

void PictureView::setImage(const QImage& img) {
    image_ = img;
    scaled_ = QPixmap();
    setCursor(img.isNull() || !onClick ? Qt::ArrowCursor : Qt::PointingHandCursor);
    updateGeometry();
    update();
}

QSize PictureView::sizeHint() const {
    if (image_.isNull()) return {0, 0};
    const QSizeF s = ohm::ImageOps::pointSize(image_);
    const int w = maxWidth_ > 0 ? std::min(maxWidth_, int(s.width())) : int(s.width());
    return {w, heightForWidth(w)};
}

int PictureView::heightForWidth(int w) const {
    if (image_.isNull() || image_.width() <= 0) return 0;
    const QSizeF s = ohm::ImageOps::pointSize(image_);
    double shown = std::min<double>(w, s.width());
    if (maxWidth_ > 0) shown = std::min<double>(shown, maxWidth_);
    return int(std::ceil(shown * s.height() / s.width()));
}

QRect PictureView::drawnRect() const {
    if (image_.isNull() || image_.width() <= 0) return {};
    const QSizeF s = ohm::ImageOps::pointSize(image_);
    double w = std::min<double>(width(), s.width());
    if (maxWidth_ > 0) w = std::min<double>(w, maxWidth_);
    double h = w * s.height() / s.width();
    if (h > height() && h > 0) {
        w *= height() / h;
        h = height();
    }
    return QRect(int((width() - w) / 2), 0, int(w), int(h));
}

void PictureView::resizeEvent(QResizeEvent*) {
    const int h = heightForWidth(width());
    if (minimumHeight() != h) setMinimumHeight(h);
}

void PictureView::paintEvent(QPaintEvent*) {
    if (image_.isNull()) return;
    const QRect r = drawnRect();
    const qreal dpr = devicePixelRatioF();
    // Scaled once per size, not at every paint.
    if (scaled_.isNull() || scaled_.size() != (r.size() * dpr))
        scaled_ = QPixmap::fromImage(image_.scaled(r.size() * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    scaled_.setDevicePixelRatio(dpr);
    QPainter p(this);
    p.drawPixmap(r.topLeft(), scaled_);
}

void PictureView::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->pos()) && onClick && !image_.isNull()) onClick();
    QWidget::mouseReleaseEvent(e);
}

// ---- styles and tables --------------------------------------------------------

QList<ohm::TextStyle> richTextStyles() {
    QList<ohm::TextStyle> out;
    for (const CoreTextStyle& c : CoreTextArray::coreTextStyle()) {
        ohm::TextStyle s;
        s.name = c.name;
        s.font = c.fontName;
        s.size = c.fontSize;
        if (c.colour) s.colour = *c.colour;
        if (c.alignment) s.alignment = *c.alignment;
        if (c.paragraphInset) {
            s.insetTop = c.paragraphInset->top();
            s.insetBottom = c.paragraphInset->bottom();
        }
        s.underline = c.underline;
        s.bullet = c.bulletCharacter;
        s.bulletFont = c.bulletFontName;
        s.bulletSize = c.bulletFontSize;
        if (c.bulletColour) s.bulletColour = *c.bulletColour;
        out << s;
    }
    return out;
}

// ---- page ---------------------------------------------------------------------

namespace {
bool pad() { return ohm::DeviceProfile::current().isPad(); }
bool landscape() { return ohm::DeviceProfile::current().landscape(); }
QFont light(double px, bool bold = false) {
    return ohm::RichTextView::fontFor(bold ? "HelveticaNeue-Bold" : "HelveticaNeue-Light", px);
}
}  // namespace

RefPage::RefPage(QWidget* parent) : ViewController(parent) {}

QString RefPage::inkColour() const { return ohm::AppState::useDarkMode() ? "white" : "black"; }

void RefPage::buildFrame(const Text& heading, bool rule) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    heading_ = new QLabel(heading.get(), this);
    heading_->setObjectName("mainHeading");
    heading_->setAlignment(Qt::AlignCenter);
    heading_->setWordWrap(true);
    heading_->setFont(light(pad() ? 24 : 19));
    heading_->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(inkColour()));
    if (pad()) heading_->setFixedHeight(landscape() ? 50 : 28);
    outer->addWidget(heading_);
    scroll_ = ohm::PageKit::pageScrollArea(this);
    scroll_->setObjectName("scrollView");
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setStyleSheet("QScrollArea { background: transparent; }");
    ohm::drawViewportPlain(scroll_);
    scroll_->viewport()->setAutoFillBackground(false);
    column_ = new QWidget;
    column_->setAutoFillBackground(false);
    layout_ = new QVBoxLayout(column_);
    const int side = pad() ? 24 : 8;
    layout_->setContentsMargins(side, 10, side, 30);
    layout_->setSpacing(10);
    scroll_->setWidget(column_);
    ohm::PageKit::stepByLines(scroll_);
    outer->addWidget(scroll_, 1);
    // The pad's heading rule: a 3-point line under the title, topmost.
    if (pad() && rule) {
        rule_ = new QWidget(this);
        rule_->setObjectName("headingRule");
        rule_->setAttribute(Qt::WA_StyledBackground);
        rule_->setStyleSheet(QStringLiteral("background: %1; border-radius: 1px;").arg(ohm::AppState::useDarkMode() ? "white" : "black"));
        auto* alpha = new QGraphicsOpacityEffect(rule_);
        alpha->setOpacity(0.8);
        rule_->setGraphicsEffect(alpha);
        placeRule();
        rule_->raise();
    }
}

void RefPage::placeRule() {
    if (!rule_) return;
    if (landscape()) rule_->setGeometry(200, 53, 624, 3);
    else rule_->setGeometry(100, 30, 568, 3);
}

void RefPage::resizeEvent(QResizeEvent* e) {
    ViewController::resizeEvent(e);
    if (rule_) rule_->raise();
}

QLabel* RefPage::makeText(const Text& t, const char* objectName, double size, bool bold) {
    // Keeps its sizes: a page of wrapped texts is asked each height many times.
    auto* l = new ohm::WrapLabel(t.get(), column_);
    l->setObjectName(objectName);
    l->setTextFormat(Qt::PlainText);
    l->setFont(light(pad() ? size : size - 2, bold));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(inkColour()));
    return l;
}

QLabel* RefPage::addText(const Text& t, const char* objectName, double size, bool bold) {
    QLabel* l = makeText(t, objectName, size, bold);
    layout_->addWidget(l);
    return l;
}

QLabel* RefPage::addCaption(const Text& t, int tag) {
    QLabel* l = addText(t, "tLabel", 16, true);
    l->setAlignment(Qt::AlignHCenter);
    if (tag >= 0) l->setProperty("tag", tag);
    return l;
}

namespace {
// The names a picture is read by in the app's language: a picture with words
// has a German edition, "<name>_de" (dark: "<name>_de_dark").
std::pair<QString, QString> namesOf(const QString& plainName, const PictureOptions& o) {
    QString name = plainName, darkName = o.darkName;
    if (ohm::AppState::isGerman() && ohm::Resources::hasImage(plainName + "_de")) {
        name = plainName + "_de";
        if (darkName == plainName + "_dark") darkName = name + "_dark";
    }
    return {name, darkName};
}

ohm::Resources::Variant variantOf(const PictureOptions& o) {
    ohm::Resources::Variant v;
    v.usSymbol = o.usSymbol && ohm::settings().get(ohm::Key::ResistorSymbolType) == "US";
    return v;
}
}  // namespace

void RefPage::decodePicturesAhead() const {
    const bool dark = ohm::AppState::useDarkMode();
    for (const PagePicture& p : pagePictures()) {
        const auto [name, darkName] = namesOf(p.name, p.options);
        if (dark && !darkName.isEmpty() && ohm::Resources::hasImage(darkName)) ohm::Resources::decodeAhead(darkName, {});
        else ohm::Resources::decodeAhead(name, variantOf(p.options));
    }
}

QImage RefPage::loadPicture(const QString& plainName, const PictureOptions& o) {
    const bool dark = ohm::AppState::useDarkMode();
    const auto [name, darkName] = namesOf(plainName, o);
    if (dark && !darkName.isEmpty()) {
        const QImage d = ohm::Resources::image(darkName);
        if (!d.isNull()) return d;
    }
    QImage img = ohm::Resources::image(name, variantOf(o));
    if (dark && o.invert && !img.isNull()) img = InvertImage::inverseColor(img);
    return img;
}

PictureView* RefPage::addPicture(const QString& name, const PictureOptions& o, const char* objectName) {
    auto* p = new PictureView(column_);
    p->setObjectName(objectName ? QString::fromLatin1(objectName) : name);
    p->setProperty("pictureName", name);
    p->setMaxWidth(o.maxWidth);
    if (o.zoom) p->onClick = [this, p] { showZoomableImage(p); };
    p->setImage(loadPicture(name, o));
    layout_->addWidget(p);
    pictures_.push_back(p);
    return p;
}

TableWidget* RefPage::addTable(const Table& t, const char* objectName) {
    auto* w = new TableWidget(t, column_);
    w->setObjectName(objectName);
    layout_->addWidget(w, 0, Qt::AlignHCenter);
    return w;
}

TableWidget::TableWidget(const Table& t, QWidget* parent) : QWidget(parent), table_(t) {
    size_t cols = size_t(t.header.size());
    for (const QStringList& r : t.rows) cols = std::max(cols, size_t(r.size()));
    // The page's column, less margins and a scroll bar.
    const int room = ohm::DeviceProfile::current().pageWidth() - (pad() ? 32 : 16) - 14;
    const int base = pad() ? 15 : 12;
    // A table whose words do not fit even wrapped takes a point or two less,
    // then narrower gaps beside its texts.
    for (int step = 0; step < 4; ++step) {
        setFont(light(base - std::min(step, 2)));
        inset_ = step < 3 ? 10 : 4;
        QFont bold = font();
        bold.setWeight(QFont::Bold);
        const QFontMetrics fm(font()), fb(bold);
        widths_.assign(cols, 0);
        least_.assign(cols, 0);
        auto measure = [&](size_t c, const QString& text, const QFontMetrics& m) {
            widths_[c] = std::max(widths_[c], m.horizontalAdvance(text));
            for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
                least_[c] = std::max(least_[c], m.horizontalAdvance(word));
        };
        int least = 1;
        for (size_t c = 0; c < cols; ++c) {
            if (int(c) < t.header.size()) measure(c, t.header[int(c)], fb);
            for (const QStringList& r : t.rows)
                if (int(c) < r.size()) measure(c, r[int(c)], fm);
            widths_[c] += inset_ + 2;
            least_[c] += inset_;
            least += least_[c];
        }
        if (least <= room) break;
    }
    int w = 1;
    for (int x : widths_) w += x;
    size_ = QSize(w, heightForWidth(w));
    QSizePolicy policy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize TableWidget::minimumSizeHint() const {
    int w = 1;
    for (int x : least_) w += x;
    return {w, heightForWidth(w)};
}

TableWidget::Grid TableWidget::grid(int width) const {
    // A layout settling asks the same widths over and over; every cell's
    // wrapped text is measured for each.
    for (const auto& [w, kept] : grids_)
        if (w == width) return kept;
    Grid g;
    g.columns = widths_;
    int natural = 1, least = 1;
    for (size_t c = 0; c < widths_.size(); ++c) {
        natural += widths_[c];
        least += least_[c];
    }
    if (width < natural) {
        // What each column has beyond its longest word, shared out in proportion.
        const double share = natural > least ? std::max(0.0, double(width - least) / (natural - least)) : 0.0;
        for (size_t c = 0; c < widths_.size(); ++c)
            g.columns[c] = least_[c] + int((widths_[c] - least_[c]) * share);
    }
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    const QFontMetrics fm(font()), fb(bold);
    auto rowHeight = [&](const QStringList& cells, const QFontMetrics& m) {
        int h = m.height();
        for (size_t c = 0; c < g.columns.size(); ++c)
            h = std::max(h, m.boundingRect(QRect(0, 0, std::max(1, g.columns[c] - inset_), 10000), Qt::TextWordWrap,
                                           cells.value(int(c))).height());
        return h + 8;
    };
    if (!table_.header.isEmpty()) g.rows.push_back(rowHeight(table_.header, fb));
    for (const QStringList& r : table_.rows) g.rows.push_back(rowHeight(r, fm));
    if (grids_.size() >= 16) grids_.clear();
    grids_.emplace_back(width, g);
    return g;
}

void TableWidget::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange) grids_.clear();
    QWidget::changeEvent(e);
}

int TableWidget::heightForWidth(int w) const {
    int h = 1;
    for (int r : grid(w).rows) h += r;
    return h;
}

void TableWidget::resizeEvent(QResizeEvent*) {
    const int h = heightForWidth(width());
    if (minimumHeight() != h) setMinimumHeight(h);
}

void TableWidget::paintEvent(QPaintEvent*) {
    const bool dark = ohm::AppState::useDarkMode();
    QPainter p(this);
    const QColor ink = dark ? Qt::white : Qt::black, line = dark ? QColor(119, 119, 119) : QColor(153, 153, 153);
    const QColor head = dark ? QColor(51, 51, 51) : QColor(228, 228, 234);
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    const Grid g = grid(width());
    int tableWidth = 0;
    for (int c : g.columns) tableWidth += c;
    int y = 0;
    size_t row = 0;
    auto drawRow = [&](const QStringList& cells, bool header) {
        const int rh = g.rows[row++];
        int x = 0;
        if (header) p.fillRect(QRect(0, y, tableWidth, rh), head);
        p.setFont(header ? bold : font());
        for (size_t c = 0; c < g.columns.size(); ++c) {
            const QRect cell(x, y, g.columns[c], rh);
            p.setPen(line);
            p.drawRect(cell);
            p.setPen(ink);
            const int left = (inset_ + 2) / 2;
            p.drawText(cell.adjusted(left, 0, left - inset_, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, cells.value(int(c)));
            x += g.columns[c];
        }
        y += rh;
    };
    if (!table_.header.isEmpty()) drawRow(table_.header, true);
    for (const QStringList& r : table_.rows) drawRow(r, false);
}

ohm::RichTextView* RefPage::addRichText(const QString& markup) {
    auto* v = new ohm::RichTextView(column_);
    v->setStyles(richTextStyles());
    v->setText(markup);
    layout_->addWidget(v);
    return v;
}

QWidget* RefPage::addRow(const std::vector<QWidget*>& items) {
    auto* row = new QWidget(column_);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(12);
    for (QWidget* w : items) {
        w->setParent(row);
        h->addWidget(w, 1);
    }
    layout_->addWidget(row);
    return row;
}

void RefPage::addSpacing(int px) { layout_->addSpacing(px); }

PictureView* RefPage::picture(const QString& objectName) const {
    for (PictureView* p : pictures_)
        if (p->objectName() == objectName) return p;
    return nullptr;
}

QImage RefPage::zoomImage(PictureView* p) const {
    if (!p || p->image().isNull()) return {};
    return ohm::ImageOps::fillTransparency(p->image(), ohm::PageKit::zoomGround());
}

void RefPage::zoom(const QImage& img) {
    ohm::PageKit::zoom(this, img);
}

void RefPage::showZoomableImage(PictureView* p) { zoom(zoomImage(p)); }

}  // namespace reference
