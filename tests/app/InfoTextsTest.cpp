// The information texts of the subtools: each one exists in both languages,
// reads in the rich-text view, shows only pictures that exist and holds a
// formula; a sample of worked examples still matches what the screens show.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <map>

#include "ScreenHarness.h"
#include "app/hosts/ToolCatalog.h"
#include "app/shell/InfoViewControllers.h"
#include "app/shell/ShellLook.h"
#include "core/calculator/CalculatorScreen.h"
#include "core/services/ScreenFactory.h"
#include "platform/foundation/ValuesContext.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Resources.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/TextField.h"

namespace {

QString oneLine(QString s) { return s.replace('\n', ' ').replace('\t', ' ').trimmed(); }

// The grid row of a widget in the layout that holds it: the layout, the row
// and the column, or a null layout.
struct GridPlace {
    QGridLayout* grid = nullptr;
    int row = 0, col = 0;
};
GridPlace gridPlace(const QWidget* w) {
    if (!w || !w->parentWidget()) return {};
    for (auto* g : w->parentWidget()->findChildren<QGridLayout*>()) {
        const int i = g->indexOf(w);
        if (i < 0) continue;
        GridPlace p{g};
        int rs = 0, cs = 0;
        g->getItemPosition(i, &p.row, &p.col, &rs, &cs);
        return p;
    }
    return {};
}

// The unit a field shows: its own unit button, else a selector the screen
// placed beside it in its row (a result's, standing for the field).
QString fieldUnit(CalculatorScreen* c, int k) {
    if (const QPushButton* u = c->unitButton(k + 1)) return oneLine(u->text());
    const GridPlace p = gridPlace(c->textField(k + 1));
    if (!p.grid) return {};
    if (QLayoutItem* item = p.grid->itemAtPosition(p.row, p.col + 1))
        if (auto* b = qobject_cast<QPushButton*>(item->widget()); b && !b->isHidden()) return oneLine(b->text());
    return {};
}

// The heading of the section a result stands in: the nearest one above its
// row in the results' grid.
QString sectionAbove(const QWidget* w) {
    const GridPlace p = gridPlace(w);
    for (int row = p.row; p.grid && row >= 0; --row)
        for (int col = 0; col < p.grid->columnCount(); ++col)
            if (QLayoutItem* item = p.grid->itemAtPosition(row, col))
                if (auto* l = qobject_cast<QLabel*>(item->widget()); l && l->objectName() == "sectionHeading")
                    return l->text();
    return {};
}

// What a screen shows after its first visit (the example), one line per
// field or result: "F|R <index> <caption> = <text> <unit>". A field the
// screen computed (shown in the results' colour) is a result, "RF<index>";
// a result the screen hides is not shown, and one without a title of its
// own goes by the heading of its section. Non-calculator pages list their
// labels and fields in widget order.
QStringList shownExample(ohm::ViewController* screen) {
    QStringList lines;
    if (auto* c = dynamic_cast<CalculatorScreen*>(screen)) {
        const ScreenDecl& d = c->declaration();
        const ohm::TextField* anyResult = d.results.empty() ? nullptr : c->resultTextField(0);
        const auto computed = [anyResult](const ohm::TextField* f) {
            return anyResult && f->palette().color(QPalette::Text).rgb() == anyResult->palette().color(QPalette::Text).rgb();
        };
        for (int k = 0; k < c->numberOfTextFields(); ++k) {
            const ohm::TextField* f = c->textField(k + 1);
            lines << QString("%1F%2\t%3\t%4\t%5")
                         .arg(computed(f) ? "R" : "")
                         .arg(k)
                         .arg(oneLine(d.fields[size_t(k)].caption.text()), f->text(), fieldUnit(c, k));
        }
        for (int t = 0; t < int(d.results.size()); ++t) {
            const ResultDecl& r = d.results[size_t(t)];
            if (c->resultTextField(t)->isHidden()) continue;
            const QPushButton* u = r.hasUnitButton ? c->resultUnitButton(t) : nullptr;
            // Titles set at run time stand in the result's label.
            const QLabel* l = c->tLabel(t);
            QString title = l && !l->text().isEmpty() ? l->text() : r.title.text();
            if (title.isEmpty()) title = sectionAbove(c->resultTextField(t));
            lines << QString("R%1\t%2\t%3\t%4").arg(t).arg(oneLine(title), c->resultTextField(t)->text(),
                                                        u ? oneLine(u->text()) : oneLine(r.fixedUnit.text()));
        }
        for (const auto& p : d.pictures) lines << "P\t" + p.name;
        return lines;
    }
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) lines << "L\t" + oneLine(l->text());
        if (auto* e = qobject_cast<QLineEdit*>(w)) lines << "E\t" + oneLine(e->text());
    }
    return lines;
}

constexpr int kWholeGroup[] = {7, 11, 13, 22, 26, 27, 28, 29, 30, 31, 36};

struct TextCase {
    QString name;  // resource name without the language
    int group;
};

std::vector<TextCase> allTexts() {
    std::vector<TextCase> out{{"Manual_ipad_", 0}};
    for (int g = 1; g <= ohm::ToolCatalog::groupCount; ++g) {
        const int n = ohm::ToolCatalog::subtoolCount(g);
        if (n < 2 || std::find(std::begin(kWholeGroup), std::end(kWholeGroup), g) != std::end(kWholeGroup)) continue;
        for (int k = 1; k <= n; ++k) out.push_back({QString("Calc%1_Sub%2_Info_").arg(g).arg(k), g});
    }
    return out;
}

// Each subtool's own file (never the group text the loader falls back to),
// in both languages, readable by the view: only its styles as tags, every
// picture found under the symbol settings, and a formula line.
TEST(InfoTexts, EverySubtoolHasItsOwnReadableTextInBothLanguages) {
    ohm::test::TempDataDir dir;  // the picture variants read the symbol settings
    QSet<QString> styles;
    for (const auto& st : ohm::ShellLook::coreTextStyles()) styles << st.name;
    const QRegularExpression tag("<(/?)([^<>]*)>");
    const std::vector<TextCase> cases = allTexts();
    EXPECT_GT(cases.size(), 170u);
    for (const TextCase& c : cases)
        for (const char* lang : {"en", "de"}) {
            const QString name = c.name + lang;
            SCOPED_TRACE(name.toStdString());
            ASSERT_FALSE(ohm::Resources::path(name, {"txt"}).isEmpty());
            const QString text = ohm::Resources::text(name);
            ASSERT_FALSE(text.isEmpty());
            QStringList open;
            for (auto m = tag.globalMatch(text); m.hasNext();) {
                const auto t = m.next();
                const QString style = t.captured(2);
                EXPECT_TRUE(styles.contains(style)) << "tag " << style.toStdString();
                if (t.captured(1).isEmpty()) {
                    open << style;
                } else {
                    EXPECT_TRUE(!open.isEmpty() && open.takeLast() == style) << "unbalanced " << style.toStdString();
                }
            }
            EXPECT_TRUE(open.isEmpty());
            bool formula = false;
            for (const ohm::RichTextRun& run : ohm::RichTextView::parse(text)) {
                if (!run.image.isEmpty()) {
                    EXPECT_FALSE(ohm::RichTextView::resolvedImageName(run.image).isEmpty()) << run.image.toStdString();
                }
                if (run.style == "colored" && run.text.contains('=')) formula = true;
            }
            EXPECT_TRUE(formula || c.group == 0) << "no formula line";
        }
}

QString plain(QString s) { return s.remove(QRegularExpression("<[^>]*>")).replace("&nbsp;", " ").trimmed(); }

// The worked example of one text of each layer of groups still shows what
// the screen computes for its example values; with them a result without a
// title of its own (6.3) and a screen that computes into its fields (32.1).
TEST(InfoTexts, WorkedExamplesMatchTheScreens) {
    const std::string saved = ohm::AppState::languageCode();
    const std::pair<int, int> sample[] = {{1, 1}, {2, 5}, {3, 2}, {4, 3}, {5, 1},  {6, 3},
                                          {8, 1}, {23, 7}, {25, 1}, {32, 1}, {38, 3}, {39, 3}};
    for (const auto& [g, k] : sample)
        for (const char* lang : {"en", "de"}) {
            SCOPED_TRACE(QString("%1.%2 %3").arg(g).arg(k).arg(lang).toStdString());
            ohm::AppState::setLanguageCode(lang);
            const QString text = ohm::Resources::text(ohm::InfoTexts::subtoolTextName(g, k));
            ohm::test::ScreenHarness h;
            auto* screen = h.openWith([g = g, k = k] { return ohm::ScreenFactory::create(g, k - 1, ohm::Idiom::Pad); });
            int results = 0;
            for (const QString& line : shownExample(screen)) {
                const QStringList f = line.split('\t');
                if (!f[0].startsWith('R') || f[2].trimmed().isEmpty()) continue;
                ++results;
                const QString unit = plain(f[3]);
                const QString bullet = QString("<_bullet>%1 = %2%3</_bullet>")
                                           .arg(plain(f[1]).remove(QRegularExpression(":$")), f[2], unit.isEmpty() ? "" : " " + unit);
                EXPECT_TRUE(text.contains(bullet)) << bullet.toStdString();
            }
            EXPECT_GT(results, 0);
        }
    ohm::AppState::setLanguageCode(saved);
}

// Writes what every screen shows for its example in both languages, the
// source the text generator takes the worked examples from (scripts/
// check-generated runs it, OHM_EXAMPLES_OUT naming the file):
//   --gtest_also_run_disabled_tests --gtest_filter=*DumpExamples
// What it writes depends on nothing but the program, whatever ran before in
// the process: every screen opens in the desktop mode on a fresh data
// directory, every setting at the store's default (the voltage letter "U",
// two fraction digits) in both languages, as the worked examples are checked.
TEST(InfoTexts, DISABLED_DumpExamples) {
    ohm::test::TempDataDir dir;
    ohm::ValuesContext::setDecimalPointsSource(nullptr);
    QFile out(qEnvironmentVariable("OHM_EXAMPLES_OUT", "screen_examples.tsv"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QTextStream s(&out);
    // Tool addresses ("g.k", k 1-based) and the variant pages hosts open by layout name.
    std::map<QString, std::function<ohm::ViewController*()>> pages;
    for (const auto& e : ohm::ScreenFactory::entries()) {
        if (e.group >= 1 && e.group <= 40)
            pages[QString("%1.%2").arg(e.group).arg(e.subtool + 1)] = [g = e.group, k = e.subtool] {
                return ohm::ScreenFactory::create(g, k, ohm::Idiom::Pad);
            };
        else if (e.layout.startsWith("Calc") && !e.layout.contains("PDF"))
            pages[e.layout] = [l = e.layout] { return ohm::ScreenFactory::createByLayout(l); };
    }
    const std::string saved = ohm::AppState::languageCode();
    for (const auto& [id, make] : pages)
        for (const char* lang : {"en", "de"}) {
            ohm::AppState::setLanguageCode(lang);
            ohm::test::ScreenHarness h;
            auto* screen = h.openWith(make);
            ASSERT_NE(screen, nullptr) << id.toStdString();
            for (const QString& line : shownExample(screen)) s << id << '\t' << lang << '\t' << line << '\n';
        }
    ohm::AppState::setLanguageCode(saved);
}

}  // namespace

// The catalogue's group titles and subtool names as the text generator reads
// them (resources/tools/catalog_titles.tsv): "group, subtool (0: the group's
// title), English, German". A change of a title in the program shows here;
// the table it wants is written beside the test binary.
TEST(InfoTexts, CatalogTitlesTableIsCurrent) {
    QString want = "# group\tsubtool\ten\tde\n";
    const auto row = [&want](int g, int k, const ohm::ToolCatalog::Text& t) {
        want += QString("%1\t%2\t%3\t%4\n").arg(g).arg(k).arg(QString::fromUtf8(t.english), QString::fromUtf8(t.german));
    };
    for (int g = 1; g <= ohm::ToolCatalog::groupCount; ++g) {
        row(g, 0, ohm::ToolCatalog::screenTitles()[size_t(g - 1)]);
        const auto names = ohm::ToolCatalog::names(g);
        // A group of one subtool is named by its title alone.
        const size_t shown = ohm::ToolCatalog::hasMainHeading(g) ? names.size() : std::min<size_t>(names.size(), 1);
        for (size_t k = 0; k < shown; ++k) row(g, int(k) + 1, names[k]);
    }
    QFile f(QStringLiteral(OHM_SOURCE_RESOURCES) + "/tools/catalog_titles.tsv");
    const QString have = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    if (have != want) {
        QFile out("catalog_titles.tsv");
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) out.write(want.toUtf8());
        ADD_FAILURE() << "resources/tools/catalog_titles.tsv is not the catalogue's: copy "
                      << QFileInfo(out).absoluteFilePath().toStdString()
                      << " over it and run resources/tools/make_info_texts.py";
    }
}
