// The template's page built step by step: heading, pictures, notes, choice,
// results (the fields have a file of their own).
#include "core/calculator/CalculatorScreen.h"

#include "core/calculator/CalculatorScreenParts.h"
#include "platform/ui/MeasuredLabel.h"

using namespace calcscreen;


void CalculatorScreen::buildWidgets() {
    QVBoxLayout* v = buildPage();
    QWidget* page = scroll_->widget();
    buildPictures(page, v);
    // Made in their order first: a screen of several calculations places them by part.
    for (const FieldDecl& d : decl_.fields) {
        fields_.push_back(std::make_unique<Field>());
        fields_.back()->decl = d;
    }
    for (const ResultDecl& d : decl_.results) {
        results_.push_back(std::make_unique<Result>());
        results_.back()->decl = d;
    }
    if (decl_.parts.empty()) {
        buildFields(page, v);
        buildNotes(page, v);
        buildChoice(page, v);
        buildResults(page, v);
    } else {
        buildParts(page, v);
    }
    chainFieldKeys();
    extra_ = new QVBoxLayout;
    v->addLayout(extra_);
    v->addStretch(1);
}

// The scrolling page with the screen's heading on top.
QVBoxLayout* CalculatorScreen::buildPage() {
    // A click on the page (a button without focus, empty space) leaves the
    // field being edited as it is.
    const ohm::PageKit::ScrollingPage p = ohm::PageKit::scrollingPage(this, true);
    scroll_ = p.scroll;
    QWidget* page = p.page;
    QVBoxLayout* v = p.rows;
    mainHeading_ = ohm::PageKit::heading(decl_.heading.text(), page);
    mainHeading_->setWordWrap(true);  // a long title wraps on a narrow page
    v->addWidget(mainHeading_);
    return v;
}

void CalculatorScreen::buildPictures(QWidget* page, QVBoxLayout* v) {
    if (decl_.pictures.empty()) return;
    // A phone stacks its pictures, each the width of the screen.
    QBoxLayout* row = phonePage() ? static_cast<QBoxLayout*>(new QVBoxLayout) : new QHBoxLayout;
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
            auto* caption = new ohm::MeasuredLabel(decl_.pictures[i].caption.text(), page);
            caption->setObjectName("pictureCaption");
            caption->setWordWrap(true);
            caption->setAlignment(Qt::AlignCenter);
            column->addWidget(caption);
            column->addWidget(pic, 1);
            row->addLayout(column);
        }
        for (const auto& ld : decl_.pictures[i].labels) {
            // Set again on every key: its size answers are kept.
            auto* l = new ohm::MeasuredLabel(pic);
            l->setProperty("tag", ld.tag);
            l->setProperty("fx", ld.x);
            l->setProperty("fy", ld.y);
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
            rLabels_.push_back({l, ld.tag, QPointF(ld.x, ld.y)});
        }
        applyPicture(int(i));
    }
    v->addLayout(row);
}

// Below the fields: what a refused key means, why results have no value,
// and the screen's own notes.
void CalculatorScreen::buildNotes(QWidget* page, QVBoxLayout* v) {
    // Says what a field takes when it refuses a key, instead of a silent skip.
    inputHint_ = new ohm::WrapLabel(page);
    inputHint_->setObjectName("inputHint");
    ohm::PageKit::showAsError(inputHint_);
    inputHint_->hide();
    v->addWidget(inputHint_);
    hintTimer_ = makeTimer([this] { if (inputHint_) inputHint_->hide(); });
    // Why results have no value, beside the inputs that cause it, so that it
    // is in sight while typing (a page of many results puts its foot below
    // the fold).
    warningLine_ = new ohm::WrapLabel(page);
    warningLine_->setObjectName("warningLine");
    warningLine_->setTextFormat(Qt::PlainText);
    ohm::PageKit::showAsError(warningLine_);
    warningLine_->hide();
    auto* slot = new QVBoxLayout;
    slot->setContentsMargins(0, 0, 0, 0);
    slot->addWidget(warningLine_);
    v->addLayout(slot);
    warningSlots_.insert(warningSlots_.begin(), slot);
    inputNotes_ = new QVBoxLayout;
    v->addLayout(inputNotes_);
}

void CalculatorScreen::buildChoice(QWidget* page, QVBoxLayout* v) {
    if (!decl_.choice) return;
    choiceButton_ = new QPushButton(decl_.choice->button.text(), page);
    choiceButton_->setObjectName("choiceButton");
    choiceButton_->setFlat(true);
    choiceButton_->setCursor(Qt::PointingHandCursor);
    // Opening the list leaves the field being edited (and its keyboard) as it is.
    choiceButton_->setFocusPolicy(Qt::NoFocus);
    connect(choiceButton_, &QPushButton::clicked, this, [this] { showChoiceList(); });
    v->addWidget(choiceButton_, 0, Qt::AlignLeft);
}

// The results' rows in a group of their own.
void CalculatorScreen::buildResults(QWidget* page, QVBoxLayout* v) {
    QGridLayout* outputs = rowGroup(page, v);
    QWidget* rows = outputs->parentWidget();
    int resultRow = 0;
    for (size_t t = 0; t < decl_.results.size(); ++t) placeResult(t, rows, outputs, resultRow);
    ohm::PageKit::addGroup(v, rows);
}

// The choice and the shared fields, then each calculation in a group of its
// own (heading, the screen's widgets for it, its fields, its results), then
// the notes and the shared results.
void CalculatorScreen::buildParts(QWidget* page, QVBoxLayout* v) {
    const int n = int(decl_.parts.size());
    auto of = [n](int part) { return part >= 1 && part <= n ? part : 0; };  // no such part: a shared row
    auto group = [&](int part, bool withFields, bool withResults) {
        QGridLayout* grid = rowGroup(page, v);
        QWidget* rows = grid->parentWidget();
        int row = 0;
        if (part > 0) {
            const LangText& heading = decl_.parts[size_t(part - 1)];
            partHeadings_.push_back(heading.empty() ? nullptr : ohm::PageKit::sectionHeading(heading.text(), rows));
            if (partHeadings_.back()) {
                grid->addWidget(partHeadings_.back(), row++, 0, 1, -1);
            } else if (part > 1) {
                // Without a heading a rule parts it from the one before.
                auto* rule = new QFrame(rows);
                rule->setObjectName("partRule");
                rule->setFrameShape(QFrame::HLine);
                rule->setFrameShadow(QFrame::Plain);
                grid->addWidget(rule, row++, 0, 1, -1);
            }
            auto* area = new QVBoxLayout;
            area->setContentsMargins(0, 0, 0, 0);
            grid->addLayout(area, row++, 0, 1, -1);
            partAreas_.push_back(area);
        }
        const int before = row;
        for (size_t i = 0; withFields && i < fields_.size(); ++i)
            if (of(fields_[i]->decl.part) == part) placeField(i, rows, grid, row);
        if (part > 0) {
            auto* slot = new QVBoxLayout;
            slot->setContentsMargins(0, 0, 0, 0);
            grid->addLayout(slot, row++, 0, 1, -1);
            warningSlots_.push_back(slot);
        }
        for (size_t t = 0; withResults && t < results_.size(); ++t)
            if (of(results_[t]->decl.part) == part) placeResult(t, rows, grid, row);
        if (part == 0 && row == before) delete rows;
        else ohm::PageKit::addGroup(v, rows);
    };
    buildChoice(page, v);
    group(0, true, false);
    for (int p = 1; p <= n; ++p) group(p, true, true);
    buildNotes(page, v);
    group(0, false, true);
}

QVBoxLayout* CalculatorScreen::partArea(int part) const {
    return part >= 1 && part <= int(partAreas_.size()) ? partAreas_[size_t(part - 1)] : nullptr;
}

QLabel* CalculatorScreen::partHeading(int part) const {
    return part >= 1 && part <= int(partHeadings_.size()) ? partHeadings_[size_t(part - 1)] : nullptr;
}

QLabel* CalculatorScreen::fieldCaption(int k) const {
    return k >= 1 && k <= int(fields_.size()) ? fields_[size_t(k - 1)]->caption : nullptr;
}

// Result t (made with the others, in their order) built into a group's rows.
void CalculatorScreen::placeResult(size_t t, QWidget* rows, QGridLayout* outputs, int& resultRow) {
    const bool phone = phonePage();
    {
        Result* r = results_[t].get();
        if (!r->decl.section.empty()) outputs->addWidget(ohm::PageKit::sectionHeading(r->decl.section.text(), rows), resultRow++, 0, 1, -1);
        const int rrow = resultRow++;
        r->title = new ohm::MeasuredLabel(r->decl.title.text(), rows);
        if (phone) r->title->setWordWrap(true);  // long titles wrap instead of squeezing the units
        r->title->setProperty("tag", int(t));
        r->text = new ohm::TextField(rows);
        r->text->setMinimumWidth(40);
        r->text->setObjectName(QStringLiteral("result%1").arg(t));
        r->text->setResultField(true);
        outputs->addWidget(r->title, rrow, 0);
        outputs->addWidget(r->text, rrow, 1);
        if (r->decl.hasUnitButton && r->decl.quantity != Quantity::None) {
            r->unit = new ohm::KeptFrameButton(rows);
            r->unit->setProperty("tag", int(t));
            r->unit->setMinimumWidth(phone ? 46 : 72);
            connect(r->unit, &QPushButton::clicked, this, [this, b = r->unit] { showUnitSelectorPopover(b); });
            outputs->addWidget(r->unit, rrow, 2);
        } else if (!r->decl.fixedUnit.empty()) {
            r->fixedUnit = new ohm::MeasuredLabel(r->decl.fixedUnit.text(), rows);
            outputs->addWidget(r->fixedUnit, rrow, 2);
        }
        // Copied as shown: the number with the unit beside it.
        r->text->setUnitForCopy([u = QPointer<QPushButton>(r->unit), l = QPointer<QLabel>(r->fixedUnit)] {
            return u ? u->text() : l ? l->text() : QString();
        });
    }
}
