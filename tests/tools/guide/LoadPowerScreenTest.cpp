#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "ScreenHarness.h"
#include "platform/store/Settings.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TextField.h"
#include "tests/tools/guide/LoadPowerScreen.h"

// [test]
// The example, the screen's own key across a restart, and an emptied field.
TEST(LoadPowerScreen, ExamplePeaksAndAnEmptyField) {
    ohm::test::ScreenHarness h;  // the pad with the system keyboard; Mode::Touch for our keyboards
    auto* s = h.open<LoadPowerScreen>();
    EXPECT_EQ(s->resultTextField(0)->text(), "6.0");  // 12 V × 500 mA
    EXPECT_EQ(s->resultTextField(1)->text(), "24.0");
    EXPECT_EQ(s->keys().get(ohm::FieldKey::dUnit, 2), "mA");

    emit s->kind()->valueChanged(1);  // AC peaks: half the power
    EXPECT_EQ(s->resultTextField(0)->text(), "3.0");
    s = static_cast<LoadPowerScreen*>(h.restart());
    EXPECT_EQ(s->resultTextField(0)->text(), "3.0");

    h.retype(s->textField(2), "");
    EXPECT_EQ(s->resultTextField(0)->text(), "");  // no number from an empty field
}
// [test]

namespace {
// The text between a pair of "// [name]" marks in a file.
QString marked(const QString& file, const QString& name) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    const QString mark = "// [" + name + "]";
    const qsizetype from = lines.indexOf(mark);
    const qsizetype to = from < 0 ? -1 : lines.indexOf(mark, from + 1);
    if (to < 0) return {};
    return lines.mid(from + 1, to - from - 1).join('\n');
}
}  // namespace

// Every fenced block of the guide, whatever its fence, is a quote of the
// example and reads there as it does here.
TEST(AddingAScreenGuide, QuotesTheExampleAsItIs) {
    const QString root = QStringLiteral(OHM_SOURCE_RESOURCES) + "/..";
    QFile guideFile(root + "/docs/adding-a-screen.md");
    ASSERT_TRUE(guideFile.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(guideFile.readAll()).split('\n');
    static const QRegularExpression marker(R"(^<!-- quote (\S+) (\S+) -->$)");
    static const QRegularExpression fence(R"(^\s*(```|~~~))");
    int quoted = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto open = fence.match(lines[i]);
        if (!open.hasMatch()) continue;
        qsizetype end = i + 1;
        while (end < lines.size() && !lines[end].trimmed().startsWith(open.captured(1))) ++end;
        SCOPED_TRACE("guide line " + std::to_string(i + 1));
        const auto m = i > 0 ? marker.match(lines[i - 1]) : QRegularExpressionMatch();
        EXPECT_TRUE(m.hasMatch()) << "a fenced block that quotes nothing: " << lines[i].toStdString();
        if (m.hasMatch()) {
            const QString source = marked(root + "/" + m.captured(1), m.captured(2));
            EXPECT_FALSE(source.isEmpty()) << m.captured(1).toStdString() << " " << m.captured(2).toStdString();
            EXPECT_EQ(lines.mid(i + 1, end - i - 1).join('\n').toStdString(), source.toStdString());
            ++quoted;
        }
        i = end;
    }
    EXPECT_GE(quoted, 5);
}
