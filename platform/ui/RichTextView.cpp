#include "platform/ui/RichTextView.h"

#include <QRegularExpression>

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>

#include <cmath>

#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Resources.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/PageKit.h"

namespace ohm {

namespace {
constexpr int kStyleProperty = QTextFormat::UserProperty + 1;
constexpr int kImageIndexProperty = QTextFormat::UserProperty + 2;

bool isTagName(QStringView s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (!(c.isLetterOrNumber() || c == u'_' || c == u'-')) return false;
    return s[0].isLetter() || s[0] == u'_';
}

QImage loadPicture(const QString& name) {
    if (name.startsWith("base64:")) return QImage::fromData(QByteArray::fromBase64(name.mid(7).trimmed().toLatin1()));
    return Resources::image(name);
}

QString withSuffixBeforeExtension(const QString& name, const QString& suffix) {
    const QString ext = QFileInfo(name).suffix();
    if (ext.isEmpty()) return name + suffix;
    return name.left(name.size() - ext.size() - 1) + suffix + "." + ext;
}

bool pictureExists(const QString& name) {
    if (name.startsWith("base64:")) return !loadPicture(name).isNull();
    return Resources::hasImage(name);
}
}  // namespace

namespace {
constexpr int kPictureSlack = 16;
}  // namespace

RichTextView::RichTextView(QWidget* parent) : QWidget(parent), doc_(new QTextDocument(this)) {
    doc_->setDocumentMargin(0);
    setMouseTracking(true);
    QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Preferred);
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
}

RichTextView::~RichTextView() = default;

QString RichTextView::linkAddress(const QString& address) {
    QString a = address.trimmed();
    if (a.startsWith("http://") || a.startsWith("https://")) return a;
    return "http://" + a;
}

QList<RichTextRun> RichTextView::parse(const QString& markup) {
    QList<RichTextRun> runs;
    QStringList stack;  // open tags, innermost last
    QString pending;
    auto current = [&] { return stack.isEmpty() ? QStringLiteral("_default") : stack.last(); };
    auto flush = [&] {
        if (pending.isEmpty()) return;
        const QString st = current();
        if (st == "_link") {
            const qsizetype bar = pending.indexOf('|');
            const QString address = bar < 0 ? pending : pending.left(bar);
            const QString shown = bar < 0 ? address.trimmed() : pending.mid(bar + 1);
            runs.append({st, shown, linkAddress(address), {}});
        } else if (st == "_image") {
            runs.append({st, {}, {}, pending.trimmed()});
        } else if (!runs.isEmpty() && st == "_default" && runs.last().style == st) {
            runs.last().text += pending;
        } else {
            runs.append({st, pending, {}, {}});
        }
        pending.clear();
    };
    qsizetype i = 0;
    const qsizetype n = markup.size();
    while (i < n) {
        const QChar c = markup[i];
        if (c == u'<') {
            const qsizetype close = markup.indexOf(u'>', i + 1);
            if (close > i) {
                QStringView inner = QStringView(markup).mid(i + 1, close - i - 1);
                const bool closing = inner.startsWith(u'/');
                QStringView name = closing ? inner.mid(1) : inner;
                if (isTagName(name)) {
                    const QString tag = name.toString();
                    if (!closing) {
                        flush();
                        stack.append(tag);
                        i = close + 1;
                        continue;
                    }
                    const qsizetype at = stack.lastIndexOf(tag);
                    if (at >= 0) {
                        flush();
                        stack.resize(at);
                        i = close + 1;
                        continue;
                    }
                }
            }
        }
        pending += c;
        ++i;
    }
    flush();
    return runs;
}

QFont RichTextView::fontFor(const QString& family, double size) {
    QFont f;
    const bool roman = family.startsWith("Times");
    f.setFamilies({roman ? QStringLiteral("Nimbus Roman") : QStringLiteral("Nimbus Sans"),
                   roman ? QStringLiteral("serif") : QStringLiteral("sans-serif")});
    if (family.contains("Bold")) f.setWeight(QFont::Bold);
    else if (family.contains("Light")) f.setWeight(QFont::Light);
    if (family.contains("Italic")) f.setItalic(true);
    if (size > 0) f.setPixelSize(std::max(1, int(std::lround(size))));
    return f;
}

namespace {
// Symbols are written "T_ref", "R_min" in the texts: the letter with what
// follows the underscore set below the line, as a formula writes it.
void insertWithSubscripts(QTextCursor& cursor, const QString& line, const QTextCharFormat& cf, bool symbols) {
    static const QRegularExpression symbol(QStringLiteral("(?<![\\w])([A-Za-zΑ-Ωα-ω])_([A-Za-z0-9]+)\\b"));
    if (!symbols) return cursor.insertText(line, cf);
    QTextCharFormat sub = cf;
    sub.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    qsizetype at = 0;
    for (auto it = symbol.globalMatch(line); it.hasNext();) {
        const auto m = it.next();
        cursor.insertText(line.mid(at, m.capturedStart() - at) + m.captured(1), cf);
        cursor.insertText(m.captured(2), sub);
        at = m.capturedEnd();
    }
    cursor.insertText(line.mid(at), cf);
}
}  // namespace

void RichTextView::setText(const QString& markup) {
    markup_ = markup;
    runs_ = parse(markup);
    rebuild();
}

void RichTextView::setStyles(const QList<TextStyle>& styles) {
    styles_ = styles;
    rebuild();
}

void RichTextView::setTool(int group, int subtool) {
    group_ = group;
    subtool_ = subtool;
    rebuild();
}

const TextStyle& RichTextView::style(const QString& name) const {
    for (const TextStyle& s : styles_)
        if (s.name == name) return s;
    if (name == "_image") {
        static const TextStyle picture = [] {
            TextStyle t;
            t.name = "_image";
            t.alignment = Qt::AlignHCenter;
            return t;
        }();
        return picture;
    }
    for (const TextStyle& s : styles_)
        if (s.name == "_default") return s;
    static const TextStyle fallback = [] {
        TextStyle t;
        t.name = "_default";
        t.font = "HelveticaNeue-Light";
        t.size = 17;
        return t;
    }();
    return fallback;
}

QString RichTextView::resolvedImageName(const QString& name) {
    if (name.startsWith("base64:")) return pictureExists(name) ? name : QString();
    const Settings s = settings();
    if (s.get(Key::ResistorSymbolType) == "US") {
        const QString us = withSuffixBeforeExtension(name, "-us");
        if (pictureExists(us)) return us;
    }
    if (pictureExists(name)) return name;
    const bool v = s.get(Key::VoltageCharacterType) == "V";
    const QString letter = withSuffixBeforeExtension(name, v ? "-v" : "-u");
    if (pictureExists(letter)) return letter;
    return {};
}

void RichTextView::decodePicturesAhead(const QString& markup) {
    for (const RichTextRun& run : parse(markup)) {
        if (run.style != "_image" || run.image.startsWith("base64:")) continue;
        if (const QString name = resolvedImageName(run.image); !name.isEmpty()) Resources::decodeAhead(name, {});
    }
}

bool RichTextView::groupInverts() const {
    if (group_ == 22) return false;
    if (group_ == 24) return subtool_ == 10;
    return true;
}

bool RichTextView::invertsPicture(const QString& name) const {
    return PageKit::dark() && groupInverts() && !name.contains("_NI");
}

void RichTextView::rebuild() {
    ++builds_;
    heights_.clear();
    doc_->clear();
    imageNames_.clear();
    builtWidth_ = width();
    doc_->setTextWidth(std::max(1, width()));
    QTextCursor cursor(doc_);
    // One edit: else the document lays itself out again after every insert.
    cursor.beginEditBlock();
    const TextStyle& def = style("_default");
    const QColor defaultColour = def.colour.isValid() ? def.colour : palette().color(QPalette::WindowText);
    bool firstBlock = true;
    QString blockStyle;  // style that shapes the current paragraph

    auto applyBlock = [&](const QString& styleName) {
        const TextStyle& st = style(styleName);
        QTextBlockFormat bf;
        bf.setAlignment(st.alignment);
        bf.setTopMargin(st.insetTop);
        bf.setBottomMargin(st.insetBottom);
        if (styleName == "_bullet") bf.setLeftMargin(18), bf.setTextIndent(-14);
        cursor.setBlockFormat(bf);
    };
    auto charFormat = [&](const TextStyle& st, const QString& styleName) {
        QTextCharFormat cf;
        const TextStyle& base = st.font.isEmpty() ? def : st;
        cf.setFont(fontFor(base.font, st.size > 0 ? st.size : def.size));
        cf.setForeground(st.colour.isValid() ? st.colour : defaultColour);
        cf.setFontUnderline(st.underline);
        cf.setProperty(kStyleProperty, styleName);
        return cf;
    };
    auto startParagraph = [&](const QString& styleName) {
        if (!firstBlock) cursor.insertBlock();
        firstBlock = false;
        blockStyle = styleName;
        applyBlock(styleName);
        if (styleName == "_bullet") {
            const TextStyle& st = style("_bullet");
            QTextCharFormat bullet;
            bullet.setFont(fontFor(st.bulletFont.isEmpty() ? st.font : st.bulletFont, st.bulletSize > 0 ? st.bulletSize : st.size));
            bullet.setForeground(st.bulletColour.isValid() ? st.bulletColour : QColor(255, 128, 0));
            cursor.insertText((st.bullet.isEmpty() ? QStringLiteral("•") : st.bullet) + QStringLiteral("  "), bullet);
        }
    };
    bool paragraphOpen = false;
    bool paragraphEmpty = true;
    auto ensureParagraph = [&](const QString& styleName) {
        if (!paragraphOpen) {
            startParagraph(styleName);
            paragraphOpen = true;
            paragraphEmpty = true;
        } else if (paragraphEmpty && styleName != "_default" && blockStyle != styleName && styleName != "_bullet") {
            // The first styled run of a paragraph decides its alignment and insets.
            blockStyle = styleName;
            applyBlock(styleName);
        }
    };

    for (const RichTextRun& run : runs_) {
        const TextStyle& st = style(run.style);
        if (run.style == "_image") {
            const QString name = resolvedImageName(run.image);
            if (name.isEmpty()) continue;
            QImage img = loadPicture(name);
            if (img.isNull()) continue;
            if (invertsPicture(name)) img = ImageOps::invertedImage(img);
            const int index = int(imageNames_.size());
            imageNames_ << name;
            const QUrl url(QStringLiteral("ohm-picture:%1").arg(index));
            doc_->addResource(QTextDocument::ImageResource, url, img);
            if (paragraphOpen && !paragraphEmpty) paragraphOpen = false;
            ensureParagraph("_image");
            QTextImageFormat f;
            f.setName(url.toString());
            // A scroll bar's room to spare: one that comes or goes with the
            // text's height must not make the pictures grow and shrink by turns.
            const double maxWidth = std::max(1, width() - kPictureSlack);
            const double w = std::min<double>(img.width() / img.devicePixelRatio(), maxWidth);
            f.setWidth(w);
            f.setHeight(w * img.height() / std::max(1, img.width()));
            f.setProperty(kImageIndexProperty, index);
            f.setProperty(kStyleProperty, QStringLiteral("_image"));
            cursor.insertImage(f);
            paragraphOpen = false;  // text after a picture starts a new paragraph
            continue;
        }
        const QStringList lines = run.text.split('\n');
        for (int li = 0; li < lines.size(); ++li) {
            if (li > 0) paragraphOpen = false;
            const QString& line = lines[li];
            if (line.isEmpty() && li < lines.size() - 1) {
                ensureParagraph(run.style == "_bullet" ? QStringLiteral("_default") : run.style);
                continue;
            }
            if (line.isEmpty()) continue;
            if (run.style == "_bullet" && li == 0) paragraphOpen = false;  // every item on a line of its own
            ensureParagraph(run.style);
            QTextCharFormat cf = charFormat(st, run.style);
            if (!run.url.isEmpty()) {
                cf.setAnchor(true);
                cf.setAnchorHref(run.url);
            }
            insertWithSubscripts(cursor, line, cf, run.url.isEmpty());
            paragraphEmpty = false;
        }
    }
    cursor.endEditBlock();
    // Qt shapes each line's text again at every paint unless its block keeps
    // the glyphs: a page shown again or scrolled shaped all it showed.
    for (QTextBlock b = doc_->begin(); b.isValid(); b = b.next()) b.layout()->setCacheEnabled(true);
    updateGeometry();
    update();
}

void RichTextView::sizeToFit() {
    layOutAt(width());
    resize(width(), int(std::ceil(doc_->size().height())));
}

// Qt lays the whole document out again whenever its width is set, even to
// the width it has: every paint and mouse move did so.
void RichTextView::layOutAt(int w) const {
    w = std::max(1, w);
    if (doc_->textWidth() != w) doc_->setTextWidth(w);
}

// A layout settling asks for a few widths in turn, and each new width laid
// the whole document out again: the heights are kept until it changes.
int RichTextView::heightForWidth(int w) const {
    w = std::max(1, w);
    if (const auto it = heights_.constFind(w); it != heights_.cend()) return *it;
    layOutAt(w);
    const int h = int(std::ceil(doc_->size().height()));
    if (heights_.size() > 64) heights_.clear();  // a window dragged wider step by step
    heights_.insert(w, h);
    return h;
}

QSize RichTextView::sizeHint() const { return {width() > 0 ? width() : 300, heightForWidth(width() > 0 ? width() : 300)}; }

void RichTextView::paintEvent(QPaintEvent*) {
    layOutAt(width());
    // Shown again as it was left, it copies what it drew then: laying out
    // and drawing a page of text and pictures was most of showing it.
    QPoint offset;
    QPaintDevice* device = redirected(&offset);
    const auto describe = [this](KeptPaint::Key& k) {
        k << builds_ << qint64(doc_->revision()) << doc_->textWidth() << qint64(QGuiApplication::palette().cacheKey())
          << QStringView(font().key()) << QStringView(doc_->defaultFont().key());
    };
    if (kept_.copied(this, device, offset, sharedPainter(), describe)) return;
    {
        QPainter p(this);
        doc_->drawContents(&p, rect());
    }
    kept_.drawn();
}

void RichTextView::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    kept_.shown();
}

void RichTextView::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    kept_.hidden(this);
}

void RichTextView::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Pictures fit the new width. (The layout's height-for-width questions
    // move the document's text width, not the pictures' size.)
    if (std::abs(builtWidth_ - width()) > kPictureSlack) rebuild();
}

void RichTextView::mouseMoveEvent(QMouseEvent* e) {
    layOutAt(width());  // the width shown, not the last one a layout asked about
    const QString href = doc_->documentLayout()->anchorAt(e->position());
    setCursor(href.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

void RichTextView::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) activateAt(e->position().toPoint());
}

void RichTextView::activateAt(const QPoint& pos) {
    if (!didTouchItem) return;
    layOutAt(width());
    const QString href = doc_->documentLayout()->anchorAt(pos);
    if (!href.isEmpty()) {
        didTouchItem(QVariantMap{{"url", href}});
        return;
    }
    const int at = doc_->documentLayout()->hitTest(pos, Qt::ExactHit);
    if (at < 0) return;
    QTextCursor c(doc_);
    c.setPosition(at);
    c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    const QTextCharFormat f = c.charFormat();
    if (!f.isImageFormat() || !f.hasProperty(kImageIndexProperty)) return;
    const int index = f.intProperty(kImageIndexProperty);
    if (index < 0 || index >= imageNames_.size()) return;
    QImage img = loadPicture(imageNames_[index]);
    if (img.isNull()) return;
    const bool dark = PageKit::dark();
    if (dark && groupInverts()) img = ImageOps::invertedImage(img);
    QImage filled(img.size(), QImage::Format_RGB32);
    filled.setDevicePixelRatio(img.devicePixelRatio());
    filled.fill(dark ? Qt::black : Qt::white);
    {
        QPainter p(&filled);
        p.drawImage(QPointF(0, 0), img);
    }
    NotificationCenter::defaultCenter().post("genericZoomNotification", this, UserInfo{{"image", filled}});
}

}  // namespace ohm
