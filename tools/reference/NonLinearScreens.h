#pragma once
// The non-linear resistor topics (PTC, NTC, VDR): a theory page and
// application examples each. On the pad a column of page buttons with a lit
// line beside the page on show, the page remembered per topic; on the phone
// all pages side by side in a paged strip with an indicator. The topic
// screen owns the pages it shows.
#include <QPointer>
#include <vector>

#include "tools/reference/RefPage.h"

class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QPushButton;
class QScrollArea;
class QStackedWidget;
namespace ohm {
class RichTextView;
}

namespace reference {

// One explanation page: its text (with its pictures) from the resources.
class NonLinearPage : public RefPage {
    Q_OBJECT
public:
    NonLinearPage(int topic, int page, QWidget* parent = nullptr);  // topic 1..3, page 0-based
    ohm::RichTextView* textView() const { return text_; }
    // "1a" ... "3d"
    QString pageId() const;
    static int pageCount(int topic);  // 6, 5, 4; 0 otherwise
    static Text title(int topic, int page);
    static Text buttonTitle(int topic, int page);
    static QString textName(int topic, int page);  // "reference/Calc9_1a"
    void decodePicturesAhead() const override;  // its text's

protected:
    void viewDidLoad() override;

private:
    QString markup() const;  // in the language, English where there is none
    int topic_, page_;
    ohm::RichTextView* text_ = nullptr;
};

class NonLinearTopicPad : public ohm::ViewController {
    Q_OBJECT
public:
    NonLinearTopicPad(int topic, QWidget* parent = nullptr);
    // The page shown is stored; its fades end as it leaves.
    bool showsAgainAsLeft() const override { return !runsAnything(); }
    int topic() const { return topic_; }
    int rememberedPage() const;   // 1..N; anything else shows page 1
    void decodePicturesAhead() const override;  // the remembered page's
    const std::vector<QPushButton*>& buttons() const { return buttons_; }
    const std::vector<QWidget*>& glowingLines() const { return lines_; }
    QLabel* subViewLabel() const { return title_; }
    NonLinearPage* shownPage() const { return shown_; }
    void showPage(int page1);  // the button of page `page1` (1-based)
    // The opacity of a page's lit line now, and the running fade run to its end.
    double lineAlpha(int page1) const;
    void finishLineFade();

protected:
    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;
    void hideEvent(QHideEvent* e) override;

private:
    void standWhole();
    QGraphicsOpacityEffect* lineEffect(size_t i) const;
    int topic_;
    std::vector<QPushButton*> buttons_;
    std::vector<QWidget*> lines_;
    QLabel* title_ = nullptr;
    QWidget* container_ = nullptr;
    QPointer<NonLinearPage> shown_;
    QPointer<QPropertyAnimation> lineFade_;
};

class NonLinearTopicPhone : public ohm::ViewController {
    Q_OBJECT
public:
    NonLinearTopicPhone(int topic, QWidget* parent = nullptr);
    int topic() const { return topic_; }
    int currentPage() const { return current_; }
    int pageCount() const { return int(pages_.size()); }
    NonLinearPage* page(int i) const { return i >= 0 && i < pageCount() ? pages_[size_t(i)] : nullptr; }
    const std::vector<QPushButton*>& indicator() const { return dots_; }
    void changePage(int page);  // a tap on the indicator
    void scrolled(int x);       // the strip moved to content offset x

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void layoutPages();
    void mark();
    int topic_;
    int current_ = 0;
    bool pageControlUsed_ = false;
    QScrollArea* strip_ = nullptr;
    QWidget* row_ = nullptr;
    std::vector<NonLinearPage*> pages_;
    std::vector<QPushButton*> dots_;
};

}  // namespace reference

#define OHM_NL_TOPIC(n)                                                                                  \
    class Calc9ViewControllerSub##n##IPAD : public reference::NonLinearTopicPad {                        \
    public:                                                                                               \
        explicit Calc9ViewControllerSub##n##IPAD(QWidget* parent = nullptr) : NonLinearTopicPad(n, parent) {} \
    };                                                                                                    \
    class Calc9_##n##_ViewController : public reference::NonLinearTopicPhone {                           \
    public:                                                                                               \
        explicit Calc9_##n##_ViewController(QWidget* parent = nullptr) : NonLinearTopicPhone(n, parent) {} \
    };
OHM_NL_TOPIC(1)
OHM_NL_TOPIC(2)
OHM_NL_TOPIC(3)
#undef OHM_NL_TOPIC
