#include "core/keyboards/CalculatorScreen.h"

#include "core/keyboards/CalculatorScreenParts.h"

using ohm::SettingsStore;
using namespace calcscreen;


// ---- Free helpers -------------------------------------------------------

QStringList unitListFor(Quantity q) {
    QStringList out;
    for (std::string_view u : Quantities::resultUnits(q)) out << QString::fromUtf8(u.data(), qsizetype(u.size()));
    return out;
}

std::optional<QString> resultTextFor(Quantity q, double v, int id) {
    auto s = Quantities::resultText(q, v, id);
    if (!s) return std::nullopt;
    return fromStd(*s);
}

QString autoUnitFor(Quantity q, double v) { return fromStd(Quantities::autoUnit(q, v)); }

QString labelNumber(double v) { return fromStd(ResultConvert::numberText(v, false, 1e6, 2, 0, 2)); }

QString labelFor(Quantity q, double v, int maxDigits, int minDigits, const char* separator) {
    return fromStd(Quantities::label(q, v, maxDigits, separator, minDigits));
}

bool acceptsFieldChange(const QString& current, int start, int length, const QString& replacement,
                        bool resultFieldEditing, bool allowMinus) {
    if (resultFieldEditing) return false;
    if (replacement.isEmpty()) return true;
    QString after = current;
    after.replace(std::clamp(start, 0, int(after.size())), std::max(0, length), replacement);
    // Only number texts: digits with at most one ".", a leading "-" where the
    // field's keyboard has a minus key. Pasted text is held to the same rule.
    static const QRegularExpression number(QStringLiteral("^-?[0-9]*\\.?[0-9]*$"));
    if (!number.match(after).hasMatch()) return false;
    return allowMinus || !after.startsWith(QLatin1Char('-'));
}

std::optional<std::vector<double>> valueListForSeries(const QString& series) {
    if (series == "0.1") {
        std::vector<double> steps;
        for (int i = 10; i < 100; ++i) steps.push_back(i / 10.0);
        return steps;
    }
    auto table = ESeriesTables::table(ESeriesTables::seriesIndex(series.toStdString()));
    if (table.empty()) return std::nullopt;
    return std::vector<double>(table.begin(), table.end());
}

// ---- Declarations -------------------------------------------------------------

QString LangText::text() const { return Lang::pointing(QString::fromStdString(ohm::AppState::isGerman() ? de : en)); }

FieldDecl FieldDecl::component(KeyboardClass keyboard, LangText caption, int firstTag, bool slider) {
    FieldDecl f;
    f.keyboard = keyboard;
    f.caption = std::move(caption);
    const KeyboardPages p = pagesOf(keyboard);
    int tag = firstTag;
    if (!p.unit.empty()) f.unitTag = tag++;
    if (!p.e.empty()) f.eTag = tag++;
    if (!p.t.empty()) {
        f.tTag = tag++;
        f.tolerance = true;
    }
    f.slider = slider;
    return f;
}

FieldDecl FieldDecl::generic(LangText caption, QStringList units, std::string unitFamily, int unitTag, bool minus) {
    FieldDecl f;
    f.keyboard = minus ? KeyboardClass::MainMinus : KeyboardClass::Main;
    f.caption = std::move(caption);
    f.units = std::move(units);
    f.unitFamily = std::move(unitFamily);
    f.unitTag = unitTag;
    return f;
}


// ---- Screen ---------------------------------------------------------------


CalculatorScreen::CalculatorScreen(ScreenDecl decl, QWidget* parent)
    : ohm::ViewController(parent), decl_(std::move(decl)), bridge_(std::make_unique<Bridge>(this)) {
    // First in the tab chain (but not taken by clicks): a window shown or
    // activated gives the focus here, not to the first field, whose keyboard
    // would come up unasked.
    setFocusPolicy(Qt::TabFocus);
    // Page names left empty are the keyboard's own.
    for (auto& f : decl_.fields) {
        const KeyboardPages p = pagesOf(f.keyboard);
        if (f.unitTag && f.unitPage.empty()) f.unitPage = p.unit;
        if (f.eTag && f.ePage.empty()) f.ePage = p.e;
        if (f.tTag && f.tPage.empty()) f.tPage = p.t;
    }
}

CalculatorScreen::~CalculatorScreen() {
    // The saved-calculations popup lives over the window, not in the screen:
    // it must not outlive the screen it reports to.
    if (auto* p = savedCalculationsPopup()) FMHelperViewController::dismiss(p, false);
    if (fmPopup_) delete fmPopup_.data();
}

FMHelperViewController* CalculatorScreen::savedCalculationsPopup() const {
    return qobject_cast<FMHelperViewController*>(fmPopup_.data());
}

ohm::ScreenTimer* CalculatorScreen::makeTimer(std::function<void()> onTimeout) {
    auto* t = new ohm::ScreenTimer(this, std::move(onTimeout));
    timers_.push_back(t);
    return t;
}

void CalculatorScreen::addOverPicture(int picture, QWidget* widget, double x, double y) {
    if (picture < 0 || picture >= int(pictures_.size()) || !widget) return;
    QLabel* pic = pictures_[size_t(picture)];
    // Widgets over the picture sit at fixed places of it, as labels do.
    if (!pic->pixmap().isNull()) pic->setFixedSize(pic->pixmap().size());
    widget->setParent(pic);
    widget->setProperty("fx", x);
    widget->setProperty("fy", y);
    widget->adjustSize();
    placeOverPicture(pic);
    widget->show();
}

ohm::Popover* CalculatorScreen::unitPopoverController() const { return unitPopover_.data(); }
ohm::Popover* CalculatorScreen::macUnitPopover() const { return macUnitPopover_.data(); }

QString CalculatorScreen::key(TF name, int k) const {
    return QString::fromStdString(ohm::schema::fieldKey(decl_.prefix.toStdString(), name, k));
}
QString CalculatorScreen::key(SL name, int k) const {
    return QString::fromStdString(ohm::schema::fieldKey(decl_.prefix.toStdString(), name, k));
}
QString CalculatorScreen::storedText(const QString& key) {
    return fromOpt(SettingsStore::standard().stringForKey(key.toStdString()));
}
ohm::ScreenSettings CalculatorScreen::keys() const { return ohm::ScreenSettings(decl_.prefix.toStdString()); }
bool CalculatorScreen::visitedBefore() const {
    const std::string firstVisit = decl_.firstVisitSuffix.toStdString();
    return keys().has(ohm::schema::ScreenText{{firstVisit}});
}

int CalculatorScreen::resultUnitId(int t) const {
    return int(keys().get(ohm::TemplateKey::US, t));
}

int CalculatorScreen::shownUnitId(int t) const {
    // A stored id outside the list (damaged or older data) reads as Auto.
    const int n = t >= 0 && t < int(results_.size()) ? int(unitListFor(results_[size_t(t)]->decl.quantity).size()) : 0;
    const int id = resultUnitId(t);
    return id >= 0 && id < n ? id : 0;
}

ohm::TextField* CalculatorScreen::textField(int k) const { return k >= 1 && k <= int(fields_.size()) ? fields_[k - 1]->text : nullptr; }
QPushButton* CalculatorScreen::unitButton(int k) const { return k >= 1 && k <= int(fields_.size()) ? fields_[k - 1]->unit : nullptr; }
QPushButton* CalculatorScreen::EButton(int k) const { return k >= 1 && k <= int(fields_.size()) ? fields_[k - 1]->e : nullptr; }
QPushButton* CalculatorScreen::TButton(int k) const { return k >= 1 && k <= int(fields_.size()) ? fields_[k - 1]->t : nullptr; }
ohm::Slider* CalculatorScreen::slider(int k) const { return k >= 1 && k <= int(fields_.size()) ? fields_[k - 1]->slider : nullptr; }
QWidget* CalculatorScreen::customKeyboard(int k) const { return k >= 1 && k <= int(fields_.size()) ? fields_[k - 1]->keyboard : nullptr; }
ohm::TextField* CalculatorScreen::resultTextField(int t) const { return t >= 0 && t < int(results_.size()) ? results_[t]->text : nullptr; }
QPushButton* CalculatorScreen::resultUnitButton(int t) const { return t >= 0 && t < int(results_.size()) ? results_[t]->unit : nullptr; }
QLabel* CalculatorScreen::resultFixedUnit(int t) const { return t >= 0 && t < int(results_.size()) ? results_[t]->fixedUnit : nullptr; }
QLabel* CalculatorScreen::tLabel(int t) const { return t >= 0 && t < int(results_.size()) ? results_[t]->title : nullptr; }
double CalculatorScreen::value(int k) const { return k >= 1 && k <= int(fields_.size()) ? fields_[k - 1]->value : 0.0; }
double CalculatorScreen::tol(int k) const { return k >= 1 && k <= int(fields_.size()) ? fields_[k - 1]->tol : 0.0; }
const std::vector<double>& CalculatorScreen::EArray(int k) const {
    static const std::vector<double> none;
    return k >= 1 && k <= int(fields_.size()) ? fields_[k - 1]->EArray : none;
}

bool CalculatorScreen::isGeneric(int k) const {
    auto c = fields_[k - 1]->decl.keyboard;
    return c == KeyboardClass::Main || c == KeyboardClass::MainMinus;
}

int CalculatorScreen::fieldOfTag(int tag) const {
    for (size_t i = 0; i < fields_.size(); ++i) {
        const auto& d = fields_[i]->decl;
        if (tag != 0 && (d.unitTag == tag || d.eTag == tag || d.tTag == tag)) return int(i) + 1;
    }
    return 0;
}

QString CalculatorScreen::pageOfTag(int tag) const {
    for (const auto& f : fields_) {
        const auto& d = f->decl;
        if (tag == 0) continue;
        if (d.unitTag == tag) return QString::fromStdString(d.unitPage);
        if (d.eTag == tag) return QString::fromStdString(d.ePage);
        if (d.tTag == tag) return QString::fromStdString(d.tPage);
    }
    return {};
}

int CalculatorScreen::editingField() const {
    int found = 0;
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i]->text->isEditing()) found = int(i) + 1;
    return found;
}

// ---- Set-up -----------------------------------------------------------------

void CalculatorScreen::viewDidLoad() {
    buildWidgets();
    loadScreenKeys();
    // First visit: the example values, before the keyboards exist.
    if (!visitedBefore()) {
        const std::string firstVisit = decl_.firstVisitSuffix.toStdString();
        keys().set(ohm::schema::ScreenText{{firstVisit}}, "NO");
        exampleButtonPressed();
    }
    fillUpArrays();
    createKeyboards();
    initCalc();
    doCalculation();
    setUIMode();
}

// A bold heading over the rows of a section.
static QLabel* sectionHeading(const LangText& text, QWidget* page) {
    auto* l = new QLabel(text.text(), page);
    l->setObjectName("sectionHeading");
    l->setWordWrap(true);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

void CalculatorScreen::buildWidgets() {
    auto* scroll = new QScrollArea(this);
    scroll_ = scroll;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // A click on the page (a button without focus, empty space) leaves the
    // field being edited as it is.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    auto* page = new QWidget;
    scroll->setWidget(page);
    auto* v = new QVBoxLayout(page);
    // A phone screen is narrow: tighter margins and buttons sized to their titles.
    const bool phone = ohm::DeviceProfile::current().isPhone();
    const int gap = phone ? 4 : 8;
    v->setContentsMargins(phone ? 8 : 16, 12, phone ? 8 : 16, 12);
    v->setSpacing(10);

    mainHeading_ = new QLabel(decl_.heading.text(), page);
    mainHeading_->setObjectName("mainHeading");
    mainHeading_->setWordWrap(true);  // a long title wraps on a narrow page
    QFont hf = mainHeading_->font();
    hf.setPointSizeF(hf.pointSizeF() * 1.5);
    mainHeading_->setFont(hf);
    v->addWidget(mainHeading_);

    if (!decl_.pictures.empty()) {
        // A phone stacks its pictures, each the width of the screen.
        QBoxLayout* row = phone ? static_cast<QBoxLayout*>(new QVBoxLayout) : new QHBoxLayout;
        for (size_t i = 0; i < decl_.pictures.size(); ++i) {
            auto* pic = new PictureLabel(page);
            pic->setAlignment(Qt::AlignCenter);
            pic->setProperty("tag", decl_.pictures[i].schematic ? 100 : int(i));
            if (decl_.pictures[i].zoomable) {
                const int index = int(i);
                pic->onClick = [this, index] { showZoomableImage(index); };
                pic->setCursor(Qt::PointingHandCursor);
            }
            pic->setObjectName(QStringLiteral("picture%1").arg(i));
            pictures_.push_back(pic);
            if (decl_.pictures[i].caption.empty()) {
                row->addWidget(pic);
            } else {
                auto* column = new QVBoxLayout;
                auto* caption = new QLabel(decl_.pictures[i].caption.text(), page);
                caption->setObjectName("pictureCaption");
                caption->setWordWrap(true);
                caption->setAlignment(Qt::AlignCenter);
                column->addWidget(caption);
                column->addWidget(pic, 1);
                row->addLayout(column);
            }
            for (const auto& ld : decl_.pictures[i].labels) {
                auto* l = new QLabel(pic);
                l->setProperty("tag", ld.tag);
                l->setProperty("fx", ld.x);
                l->setProperty("fy", ld.y);
                l->setAttribute(Qt::WA_TransparentForMouseEvents);
                rLabels_.push_back(l);
            }
            applyPicture(int(i));
        }
        v->addLayout(row);
    }

    auto* inputs = new QGridLayout;
    inputs->setHorizontalSpacing(gap);
    int row = 0;
    for (size_t i = 0; i < decl_.fields.size(); ++i) {
        auto f = std::make_unique<Field>();
        f->decl = decl_.fields[i];
        const int k = int(i) + 1;
        f->caption = new QLabel(f->decl.caption.text(), page);
        f->text = new ohm::TextField(page);
        f->text->setMinimumWidth(40);
        f->text->setObjectName(QStringLiteral("textField%1").arg(k));
        f->text->setClearButtonShown(true);
        {
            const KeyboardClass kind = f->decl.keyboard;
            ohm::TextField* field = f->text;
            // The text before the change: typed keys reach the filter when the
            // field already shows the new text, the keyboards before they change it.
            auto before = std::make_shared<QString>();
            // (Read from the field: a refused edit's late signal still carries the refused text.)
            connect(field, &QLineEdit::textChanged, this, [before, field] { *before = field->text(); });
            field->setChangeFilter([this, kind, before, k](int start, int length, const QString& replacement) {
                bool resultEditing = false;
                for (const auto& r : results_)
                    if (r->text->hasFocus()) resultEditing = true;
                if (readsNotation(k)) {
                    // A typed key always stands (the field says when its text
                    // cannot be read); a paste is taken whole or not at all.
                    if (resultEditing) return false;
                    if (replacement.size() <= 1) return true;
                    QString after = *before;
                    after.replace(std::clamp(start, 0, int(after.size())), std::max(0, length), replacement);
                    return acceptsTyped(k, after);
                }
                if (kind == KeyboardClass::HexOctDecBin || kind == KeyboardClass::RLCCode) {
                    // Codes and other bases: letters and digits; the keyboard's mode narrows them.
                    static const QRegularExpression code(QStringLiteral("^[0-9A-Za-z.]*$"));
                    return !resultEditing && code.match(replacement).hasMatch();
                }
                return acceptsFieldChange(*before, start, length, replacement, resultEditing,
                                          kind == KeyboardClass::MainMinus);
            });
        }
        if (!f->decl.section.empty()) inputs->addWidget(sectionHeading(f->decl.section, page), row++, 0, 1, -1);
        if (f->decl.keyboard != KeyboardClass::HexOctDecBin && f->decl.keyboard != KeyboardClass::RLCCode)
            f->text->setDecimalComma(true);
        connect(f->text, &ohm::TextField::editRefused, this, [this, k] { showRefusedHint(k); });
        inputs->addWidget(f->caption, row, 0);
        inputs->addWidget(f->text, row, 1);
        int col = 2;
        auto makeButton = [&](int tag, const char* name) {
            auto* b = new QPushButton(page);
            b->setObjectName(QStringLiteral("%1%2").arg(name).arg(k));
            b->setProperty("tag", tag);
            // A phone's buttons still take their longest title ("GΩ", "20%").
            b->setMinimumWidth(phone ? 38 : 64);
            connect(b, &QPushButton::clicked, this, [this, b] { unitButtonPressed(b); });
            inputs->addWidget(b, row, col++);
            return b;
        };
        if (f->decl.unitTag) f->unit = makeButton(f->decl.unitTag, "unitButton");
        if (f->decl.eTag) f->e = makeButton(f->decl.eTag, "EButton");
        if (f->decl.tTag) f->t = makeButton(f->decl.tTag, "TButton");
        ++row;
        f->hint = new QLabel(page);
        f->hint->setObjectName(QStringLiteral("fieldHint%1").arg(k));
        f->hint->setWordWrap(true);
        f->hint->setTextFormat(Qt::PlainText);
        f->hint->setStyleSheet("color: #d03030;");
        f->hint->hide();
        inputs->addWidget(f->hint, row++, 1, 1, -1);
        if (f->decl.slider) {
            f->slider = new ohm::Slider(page);
            f->slider->setObjectName(QStringLiteral("slider%1").arg(k));
            connect(f->slider, &ohm::Slider::valueChanged, this, [this, k] { sliderValueChanged(k); });
            inputs->addWidget(f->slider, row++, 1, 1, 4);
        }
        connect(f->text, &ohm::TextField::editingChanged, this, [this, k] {
            if (!readsNotation(k)) return editingChanged();
            Report report(this);
            readTypedField(k, false);
            report.calculate();
        });
        connect(f->text, &ohm::TextField::editingDidBegin, this, [this, k] { textFieldDidBeginEditing(k); });
        connect(f->text, &ohm::TextField::editingDidEnd, this, [this, k] { textFieldDidEndEditing(k); });
        // Enter ends this field's editing and goes on to the next field (the
        // last one keeps the focus), so the keyboard user is never dropped.
        connect(f->text, &QLineEdit::returnPressed, this, [this, k] {
            Report report(this);
            if (readsNotation(k)) readTypedField(k, true);
            auto* t = textField(k);
            auto* next = textField(k + 1);
            if (next && next->isEnabled()) {
                t->resignFirstResponder();
                next->becomeFirstResponder();
                next->selectAll();
            } else {
                t->selectAll();
            }
        });
        fields_.push_back(std::move(f));
        setUpNotation(k);
    }
    v->addLayout(inputs);
    // Says what a field takes when it refuses a key, instead of a silent skip.
    inputHint_ = new QLabel(page);
    inputHint_->setObjectName("inputHint");
    inputHint_->setWordWrap(true);
    inputHint_->setStyleSheet("color: #d03030;");
    inputHint_->hide();
    v->addWidget(inputHint_);
    hintTimer_ = makeTimer([this] { if (inputHint_) inputHint_->hide(); });
    // Why results have no value, beside the inputs that cause it, so that it
    // is in sight while typing (a page of many results puts its foot below
    // the fold).
    warningLine_ = new QLabel(page);
    warningLine_->setObjectName("warningLine");
    warningLine_->setWordWrap(true);
    warningLine_->setTextFormat(Qt::PlainText);
    warningLine_->setStyleSheet("color: #d03030;");
    warningLine_->hide();
    v->addWidget(warningLine_);
    inputNotes_ = new QVBoxLayout;
    v->addLayout(inputNotes_);

    if (decl_.choice) {
        choiceButton_ = new QPushButton(decl_.choice->button.text(), page);
        choiceButton_->setObjectName("choiceButton");
        choiceButton_->setFlat(true);
        choiceButton_->setCursor(Qt::PointingHandCursor);
        // Opening the list leaves the field being edited (and its keyboard) as it is.
        choiceButton_->setFocusPolicy(Qt::NoFocus);
        connect(choiceButton_, &QPushButton::clicked, this, [this] { showChoiceList(); });
        v->addWidget(choiceButton_, 0, Qt::AlignLeft);
    }

    auto* outputs = new QGridLayout;
    outputs->setHorizontalSpacing(gap);
    int resultRow = 0;
    for (size_t t = 0; t < decl_.results.size(); ++t) {
        auto r = std::make_unique<Result>();
        r->decl = decl_.results[t];
        if (!r->decl.section.empty()) outputs->addWidget(sectionHeading(r->decl.section, page), resultRow++, 0, 1, -1);
        const int rrow = resultRow++;
        r->title = new QLabel(r->decl.title.text(), page);
        if (phone) r->title->setWordWrap(true);  // long titles wrap instead of squeezing the units
        r->title->setProperty("tag", int(t));
        r->text = new ohm::TextField(page);
        r->text->setMinimumWidth(40);
        r->text->setObjectName(QStringLiteral("result%1").arg(t));
        r->text->setResultField(true);
        outputs->addWidget(r->title, rrow, 0);
        outputs->addWidget(r->text, rrow, 1);
        if (r->decl.hasUnitButton && r->decl.quantity != Quantity::None) {
            r->unit = new QPushButton(page);
            r->unit->setProperty("tag", int(t));
            r->unit->setMinimumWidth(phone ? 46 : 72);
            connect(r->unit, &QPushButton::clicked, this, [this, b = r->unit] { showUnitSelectorPopover(b); });
            outputs->addWidget(r->unit, rrow, 2);
        } else if (!r->decl.fixedUnit.empty()) {
            r->fixedUnit = new QLabel(r->decl.fixedUnit.text(), page);
            outputs->addWidget(r->fixedUnit, rrow, 2);
        }
        // Copied as shown: the number with the unit beside it.
        r->text->setUnitForCopy([u = QPointer<QPushButton>(r->unit), l = QPointer<QLabel>(r->fixedUnit)] {
            return u ? u->text() : l ? l->text() : QString();
        });
        results_.push_back(std::move(r));
    }
    v->addLayout(outputs);
    extra_ = new QVBoxLayout;
    v->addLayout(extra_);
    v->addStretch(1);
}

// The room a picture may take: its share of a row that fits the page's
// width, and at most 560 x 320. Before the page is shown its width is the
// room its host gives it: the window on a phone, the pad host's canvas
// (1024 points wide in landscape, 768 upright; a narrower window's own width
// down to 800) within the window.
QSize CalculatorScreen::pictureBox() const {
    const auto& p = ohm::DeviceProfile::current();
    const int n = p.isPhone() ? 1 : std::max<int>(1, int(decl_.pictures.size()));
    const int margins = p.isPhone() ? 16 : 32;
    int page = p.pageWidth();
    // Shown: the page's own width. Either way less a scroll bar, whether it
    // shows or not, so that the pictures never grow and shrink with the bar.
    if (scroll_ && isVisible() && scroll_->width() > 100) page = scroll_->width();
    page -= style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int width = std::clamp((page - margins) / n - 8, 80, 560);
    return {width, 320};
}

void CalculatorScreen::resizeEvent(QResizeEvent* e) {
    ohm::ViewController::resizeEvent(e);
    // Pictures follow the page's width: they shrink before anything is cut.
    if (pictures_.empty() || pictureBox() == shownBox_) return;
    for (int i = 0; i < int(pictures_.size()); ++i) applyPicture(i);
}

// A text over the picture stands on its ground: where its glyphs would cover
// a line or symbol of the drawing (a phone shrinks the drawing, not the
// text), it moves the least it can, a few points, to where they cover none
// and no other text either.
QPoint CalculatorScreen::offTheDrawing(const QLabel* pic, const QLabel* l, QPoint at) {
    const QPixmap pm = pic->pixmap();
    if (pm.isNull() || l->text().trimmed().isEmpty()) return at;
    const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    const double dpr = pm.devicePixelRatio();
    const QRect drawn = ohm::ImageOps::pixmapRect(pic);
    const QRgb ground = img.pixel(0, 0);
    auto ink = [ground](QRgb c) { return ohm::ImageOps::isInk(c, ground); };
    const QRect glyphs = ohm::ImageOps::glyphBox(l);
    std::vector<QRect> others;
    for (const QLabel* o : pic->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (o != l && o->isVisibleTo(pic) && !o->text().trimmed().isEmpty()) others.push_back(o->geometry());
    auto clear = [&](QPoint p) {
        const QRect box = glyphs.translated(p);
        if (!drawn.contains(box)) return false;
        for (const QRect& o : others)
            if (o.intersects(QRect(p, l->size()))) return false;
        const QRect px = QRectF(QPointF(box.topLeft() - drawn.topLeft()) * dpr, QSizeF(box.size()) * dpr).toRect() &
                         img.rect();
        for (int y = px.top(); y <= px.bottom(); ++y)
            for (int x = px.left(); x <= px.right(); ++x)
                if (ink(img.pixel(x, y))) return false;
        return true;
    };
    if (clear(at)) return at;
    std::vector<QPoint> steps;
    for (int dy = -24; dy <= 24; dy += 2)
        for (int dx = -36; dx <= 36; dx += 2) steps.push_back({dx, dy});
    std::stable_sort(steps.begin(), steps.end(), [](QPoint a, QPoint b) {
        return a.x() * a.x() + a.y() * a.y() < b.x() * b.x() + b.y() * b.y();
    });
    for (QPoint d : steps)
        if (clear(at + d)) return at + d;
    return at;
}

void CalculatorScreen::placeOverPicture(QLabel* pic) {
    for (QWidget* w : pic->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QVariant fx = w->property("fx");
        if (!fx.isValid()) continue;
        const double x = fx.toDouble() * pic->width(), y = w->property("fy").toDouble() * pic->height();
        // A part of the drawing (an LED) is as wide as the drawing makes it.
        const QVariant fw = w->property("fw");
        if (fw.isValid()) {
            const int side = std::max(4, int(std::lround(fw.toDouble() * pic->width())));
            w->setFixedSize(side, w->height() > 0 && w->width() > 0 ? side * w->height() / w->width() : side);
        }
        // Labels of values hang from their place; widgets are centred on it.
        const bool label = std::find(rLabels_.begin(), rLabels_.end(), w) != rLabels_.end();
        const QPoint at(int(x - w->width() / 2.0), int(label ? y : y - w->height() / 2.0));
        auto* text = qobject_cast<QLabel*>(w);
        w->move(text && text->pixmap().isNull() ? offTheDrawing(pic, text, at) : at);
    }
}

void CalculatorScreen::applyPicture(int index) {
    const auto& d = decl_.pictures[size_t(index)];
    ohm::Resources::Variant variant;
    variant.usSymbol = d.resistors && ohm::settings().get(ohm::Key::ResistorSymbolType) == "US";
    if (d.voltageLetter) variant.voltageLetter = ohm::settings().get(ohm::Key::VoltageCharacterType) == "V" ? 'v' : 'u';
    QImage img = ohm::Resources::image(d.name, variant);
    if (!img.isNull() && ohm::AppState::useDarkMode()) img = InvertImage::inverseColor(img);
    QLabel* pic = pictures_[size_t(index)];
    pic->setProperty("image", img);
    if (img.isNull()) {
        pic->setText(QString());
        pic->setMinimumHeight(0);
    } else {
        const QPixmap pm = QPixmap::fromImage(
            img.scaled(img.size().boundedTo(pictureBox()), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        pic->setPixmap(pm);
        // Labels and widgets over the picture sit at fixed places of it.
        const bool over = !d.labels.empty() || pic->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        if (over) {
            pic->setFixedSize(pm.size());
            placeOverPicture(pic);
        }
    }
    shownBox_ = pictureBox();
}

template <class K> static K* makeKeyboard(QWidget* parent) { return new K(parent); }

