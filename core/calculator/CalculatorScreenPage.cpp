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
    buildFields(page, v);
    buildNotes(page, v);
    buildChoice(page, v);
    buildResults(page, v);
    extra_ = new QVBoxLayout;
    v->addLayout(extra_);
    v->addStretch(1);
}

// The scrolling page with the screen's heading on top.
QVBoxLayout* CalculatorScreen::buildPage() {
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
    ohm::PageKit::stepByLines(scroll);
    auto* v = new QVBoxLayout(page);
    const bool phone = phonePage();
    v->setContentsMargins(phone ? 8 : 16, 12, phone ? 8 : 16, 12);
    v->setSpacing(10);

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
    v->addWidget(warningLine_);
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
    const bool phone = phonePage();
    QGridLayout* outputs = rowGroup(page, v);
    QWidget* rows = outputs->parentWidget();
    int resultRow = 0;
    for (size_t t = 0; t < decl_.results.size(); ++t) {
        auto r = std::make_unique<Result>();
        r->decl = decl_.results[t];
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
        results_.push_back(std::move(r));
    }
    ohm::PageKit::addGroup(v, rows);
}
