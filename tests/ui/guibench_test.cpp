// The benchmark of the road through the windows, on the example job: it walks every step and
// ends with the line that sets it beside kubato-cli run.

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "support/testfiles.h"

namespace kubato::test {
namespace {

using namespace Qt::StringLiterals;

TEST(GuiBench, WalksTheExampleJobAndComparesItWithTheCommandLine)
{
    QProcess bench;
    bench.start(QStringLiteral(KUBATO_GUIBENCH),
                {u"--coords"_s, QString::fromStdString(examplePath("bsp.d45")), u"--da45"_s,
                 u"--triangles"_s, QString::fromStdString(examplePath("bsp.d58")), u"--repeat"_s,
                 u"1"_s});
    ASSERT_TRUE(bench.waitForFinished(120000));
    const QString out = QString::fromUtf8(bench.readAllStandardOutput());
    EXPECT_EQ(bench.exitCode(), 0) << bench.readAllStandardError().toStdString();
    EXPECT_EQ(out.count(u"Speicher danach"_s), 7) << out.toStdString();
    static const QRegularExpression last(
        uR"(\ngui road \d+\.\d{3} s; kubato-cli run \d+\.\d{3} s; ratio \d+\.\d; peak RSS \d+ MB; input \d+ MB; RSS ratio \d+\.\d\n$)"_s);
    EXPECT_TRUE(last.match(out).hasMatch()) << out.toStdString();

    // A job the checks refuse ends the road with a message, not a blocked window.
    bench.start(QStringLiteral(KUBATO_GUIBENCH),
                {u"--coords"_s, QString::fromStdString(examplePath("bsp.d45")), u"--triangles"_s,
                 QString::fromStdString(examplePath("bsp.d58"))});
    ASSERT_TRUE(bench.waitForFinished(120000));
    EXPECT_EQ(bench.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(bench.readAllStandardError())
                    .contains(u"die Koordinaten wurden nicht angenommen"_s));
}

} // namespace
} // namespace kubato::test
