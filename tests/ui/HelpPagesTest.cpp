// The user guide shipped as help: each operand-error box opens a topic that
// shows the box's message word for word, every link leads to a shipped page,
// every page leads back to the contents, nothing is fetched from outside, and
// every worked example gives the result the calculator gives.
#include "engine/Engine.h"
#include "engine/GeometryMessages.h"
#include "engine/OperationTable.h"
#include "engine/RequestFields.h"
#include "platform/Help.h"
#include "res/help/HelpTopics.h"
#include "tests/OperationCatalogue.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <set>

namespace {

QString ReadResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// The page as the help window shows it, as plain text.
QString ShownText(const QString& resource) {
    QTextDocument document;
    document.setHtml(ReadResource(resource));
    return document.toPlainText();
}

// Every href and src of a page.
std::vector<QString> References(const QString& html) {
    std::vector<QString> references;
    static const QRegularExpression attribute(
        QStringLiteral(R"re((?:href|src)\s*=\s*"([^"]*)")re"));
    for (const QRegularExpressionMatch& match : attribute.globalMatch(html)) {
        references.push_back(match.captured(1));
    }
    return references;
}

// The resource of the help page `page`, e.g. "op-add.html".
QString HelpResource(std::string_view page) {
    return QStringLiteral(":/help/") +
           QString::fromUtf8(page.data(), static_cast<qsizetype>(page.size()));
}

QStringList ShippedPages() {
    return QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")}, QDir::Files);
}

class HelpPagesTest : public ::testing::Test {
protected:
    void SetUp() override { tw::SetHelpTopics(res::HelpTopicTable()); }
};

TEST_F(HelpPagesTest, EachErrorTopicShowsItsOperationsMessage) {
    for (const OperationDescription& op : Operations()) {
        if (op.helpId == 0) {
            continue;
        }
        const QString page = tw::HelpTopicResource(tw::HelpContextForMessage(op.helpId));
        SCOPED_TRACE(testing::Message() << op.name << " " << page.toStdString());
        ASSERT_NE(page, tw::HelpTopicResource(tw::HelpContextForDialog(102)));
        const QString message =
            QString::fromUtf8(op.message.data(), static_cast<qsizetype>(op.message.size()));
        EXPECT_TRUE(ShownText(page).contains(message)) << message.toStdString();
    }
}

TEST_F(HelpPagesTest, LinksStayInsideTheGuideAndEveryPageReachesTheContents) {
    const QStringList pages = ShippedPages();
    ASSERT_TRUE(pages.contains(QStringLiteral("index.html")));
    std::set<QString> linkedFromContents;
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        const QString html = ReadResource(QStringLiteral(":/help/") + page);
        bool linksContents = false;
        for (const QString& reference : References(html)) {
            const QString target = reference.section(QLatin1Char('#'), 0, 0);
            EXPECT_FALSE(target.contains(QLatin1Char(':')) || target.contains(QLatin1Char('/')))
                << "outside reference " << reference.toStdString();
            EXPECT_TRUE(target.isEmpty() || QFile::exists(QStringLiteral(":/help/") + target))
                << "broken reference " << reference.toStdString();
            linksContents = linksContents || target == QStringLiteral("index.html");
            if (page == QStringLiteral("index.html")) {
                linkedFromContents.insert(target);
            }
        }
        EXPECT_TRUE(linksContents || page == QStringLiteral("index.html"));
        EXPECT_TRUE(html.contains(QStringLiteral("href=\"help.css\"")));
    }
    for (const QString& page : pages) {
        EXPECT_TRUE(page == QStringLiteral("index.html") || linkedFromContents.count(page) != 0)
            << page.toStdString() << " is not in the contents";
    }
}

// Each operation's page, as the Help button of its error box opens it (Pi
// has no error box, so the contents link to it directly), is shipped; that
// the operation table names these pages is the engine's test.
TEST(HelpPagesOfOperations, AreShipped) {
    for (const catalogue::OperationRow& row : catalogue::kOperations) {
        EXPECT_TRUE(QFile::exists(HelpResource(row.helpPage))) << row.name;
    }
}

// One row of an examples table: the operation (in a topic's tables, which
// name it first), A, B, the settings in words, the result.
struct Example {
    QString op, a, b, settings, result;
};

QString CellText(const QString& cell) {
    QTextDocument document;
    document.setHtml(cell);
    return document.toPlainText();
}

// The rows of the table that follows the page's "Example" or "Examples"
// heading, each cell read by its column's heading ("Operation", "A", "B",
// "Settings", "Result"); a table without a B column leaves B empty. A row
// whose cells do not match the headings fails the test.
std::vector<Example> Examples(const QString& html) {
    const qsizetype heading = html.indexOf(QStringLiteral("<h2>Example"));
    const qsizetype end = html.indexOf(QStringLiteral("</table>"), heading);
    if (heading < 0 || end < 0) {
        return {};
    }
    const QString table = html.mid(heading, end - heading);
    static const QRegularExpression headerCell(QStringLiteral("<th>(.*?)</th>"));
    static const QRegularExpression row(QStringLiteral("<tr>(<td>.*?)</tr>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell(QStringLiteral("<td>(.*?)</td>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QStringList columns;
    for (const QRegularExpressionMatch& match : headerCell.globalMatch(table)) {
        columns.push_back(CellText(match.captured(1)));
    }
    std::vector<Example> examples;
    for (const QRegularExpressionMatch& rowMatch : row.globalMatch(table)) {
        QStringList cells;
        for (const QRegularExpressionMatch& match : cell.globalMatch(rowMatch.captured(1))) {
            cells.push_back(CellText(match.captured(1)));
        }
        if (cells.size() != columns.size()) {
            ADD_FAILURE() << "a row of " << cells.size() << " cells under " << columns.size()
                          << " headings: " << rowMatch.captured(0).toStdString();
            continue;
        }
        const auto column = [&](const char* name) {
            const qsizetype at = columns.indexOf(QLatin1String(name));
            return at < 0 ? QString() : cells[at];
        };
        examples.push_back(
            {column("Operation"), column("A"), column("B"), column("Settings"), column("Result")});
    }
    return examples;
}

// Runs `op` as the example describes it, starting from the program's first-run
// settings (radians, precision 2, Slerp t 0.5, Forward -z, Up +y). "(not
// read)" goes into the box as it is, so an operation that did read it would
// fail.
std::string Compute(CalcOp op, const Example& example) {
    CalcState state;
    state.aText = example.a.toStdString();
    state.bText = example.b.toStdString();
    state.precision = 2;
    OperationInputs inputs;
    static const QRegularExpression precision(QStringLiteral("precision (\\d+)"));
    const QRegularExpressionMatch match = precision.match(example.settings);
    if (match.hasMatch()) {
        state.precision = match.captured(1).toInt();
    }
    state.angleType = example.settings.contains(QStringLiteral("Degrees")) ? AngleUnit::Degrees
                                                                           : AngleUnit::Radians;
    inputs.inverse = example.settings.contains(QStringLiteral("Invert ticked"));
    static const QRegularExpression order(QStringLiteral("Euler order (\\w+)"));
    const QRegularExpressionMatch orderMatch = order.match(example.settings);
    if (orderMatch.hasMatch()) {
        state.eulerOrder = orderMatch.captured(1).toStdString();
    }
    state.scalarLast = example.settings.contains(QStringLiteral("Scalar last ticked"));
    static const QRegularExpression slerpT(QStringLiteral("Slerp t ([^,\\s]+)"));
    const QRegularExpressionMatch slerpTMatch = slerpT.match(example.settings);
    if (slerpTMatch.hasMatch()) {
        const std::optional<double> t = ParseNumber(slerpTMatch.captured(1).toStdString());
        if (!t) {
            return "unreadable Slerp t " + slerpTMatch.captured(1).toStdString();
        }
        state.slerpT = *t;
    }
    // Forward and Up go to the engine as written: one it cannot read fails the example.
    static const QRegularExpression forward(QStringLiteral("\\bForward ([^,\\s]+)"));
    const QRegularExpressionMatch forwardMatch = forward.match(example.settings);
    if (forwardMatch.hasMatch()) {
        state.forwardAxis = forwardMatch.captured(1).toStdString();
    }
    static const QRegularExpression up(QStringLiteral("\\bUp ([^,\\s]+)"));
    const QRegularExpressionMatch upMatch = up.match(example.settings);
    if (upMatch.hasMatch()) {
        state.upAxis = upMatch.captured(1).toStdString();
    }
    const QString axes = example.settings.section(QStringLiteral(" ticked"), 0, 0);
    inputs.askReflectAxes = [axes] {
        return ReflectAxes{axes.contains(QLatin1Char('X')), axes.contains(QLatin1Char('Y')),
                           axes.contains(QLatin1Char('Z'))};
    };
    if (const auto error = RunOperation(op, state, inputs)) {
        return "error: " + error->message;
    }
    return state.resultText;
}

TEST(HelpExamplesTest, EveryWorkedExampleIsWhatTheCalculatorGives) {
    for (const catalogue::OperationRow& row : catalogue::kOperations) {
        SCOPED_TRACE(row.helpPage);
        const std::vector<Example> examples = Examples(ReadResource(HelpResource(row.helpPage)));
        EXPECT_FALSE(examples.empty()) << "no worked example";
        for (const Example& example : examples) {
            SCOPED_TRACE(testing::Message()
                         << "A '" << example.a.toStdString() << "' B '" << example.b.toStdString()
                         << "' " << example.settings.toStdString());
            EXPECT_EQ(Compute(row.code, example), example.result.toStdString());
        }
    }
}

// The topics work their examples through several operations: each row names
// its operation's command-line name first.
TEST(HelpExamplesTest, TheTopicsExamplesAreWhatTheCalculatorGives) {
    for (const char* topic : {"rotation-forms.html", "building-rotations.html"}) {
        SCOPED_TRACE(topic);
        const std::vector<Example> rows =
            Examples(ReadResource(QStringLiteral(":/help/") + QLatin1String(topic)));
        EXPECT_FALSE(rows.empty()) << "no worked example";
        for (const Example& row : rows) {
            SCOPED_TRACE(testing::Message()
                         << row.op.toStdString() << " '" << row.a.toStdString() << "' '"
                         << row.b.toStdString() << "' " << row.settings.toStdString());
            const OperationDescription* op = FindOperation(row.op.toStdString());
            ASSERT_NE(op, nullptr);
            EXPECT_EQ(Compute(op->code, row), row.result.toStdString());
        }
    }
}

QString Shown(std::string_view message) {
    return QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
}

// Besides the message for operands of no kind, the rotation forms and the
// geometry operations refuse operands of their kinds that they cannot take
// (no rotation, no direction, beyond the double range); each page shows every
// one of those messages too.
TEST_F(HelpPagesTest, OperationPagesShowEveryRefusal) {
    const QString notFinite = QStringLiteral(
        "Every number of A must be finite; A holds\none too large for a double (over 1.8e308).");
    const QString zeroAxis =
        QStringLiteral("The axis of A has zero length, so A\nturns about no axis.");
    const QString badOrder = QStringLiteral(
        "The Euler order must be one of the 24\nsequences: three letters from x, y and z\nwith no "
        "letter twice in a row, all lower\ncase (extrinsic) or all upper case (intrinsic).");
    const QString bothNotFinite = Shown(kVectorsNotFiniteMessage);
    const QString zeroA = Shown(kZeroDirectionAMessage);
    const QString zeroB = Shown(kZeroDirectionBMessage);
    const QString zeroAxisB = Shown(kZeroAxisBMessage);
    const QString tooLarge = Shown(kResultTooLargeMessage);
    const std::pair<const char*, QStringList> pages[] = {
        {"op-quaternion.html", {notFinite, zeroAxis}},
        {"op-matrix.html", {notFinite, zeroAxis}},
        {"op-euler.html", {notFinite, zeroAxis, badOrder}},
        {"op-from-quaternion.html",
         {notFinite, QStringLiteral("The quaternion A has zero length, so it\nis no rotation.")}},
        {"op-from-matrix.html",
         {notFinite,
          QStringLiteral(
              "A is a reflection, not a rotation: its\ndeterminant is -1 instead of +1."),
          QStringLiteral("A is a scaled matrix, not a rotation: its\nrows must have length 1."),
          QStringLiteral(
              "A is not a rotation matrix: its rows must\nbe perpendicular and of length 1 "
              "(within\n1e-3), and its determinant +1.")}},
        {"op-from-euler.html", {notFinite, badOrder}},
        {"op-from-to.html", {bothNotFinite, zeroA, zeroB}},
        {"op-look-at.html",
         {Shown(kLookAxesMessage), bothNotFinite, zeroA, zeroB, Shown(kUpParallelMessage)}},
        {"op-slerp.html", {Shown(kSlerpTMessage), bothNotFinite, zeroAxis, zeroAxisB}},
        {"op-difference.html", {bothNotFinite, zeroAxis, zeroAxisB}},
        {"op-rotation-angle.html", {notFinite, bothNotFinite, zeroAxis, zeroAxisB}},
        {"op-project.html", {bothNotFinite, zeroB, tooLarge}},
        {"op-reject.html", {bothNotFinite, zeroB, tooLarge}},
        {"op-reflect-in-plane.html", {bothNotFinite, zeroB, tooLarge}},
        {"op-swing.html", {bothNotFinite, zeroAxis, zeroB}},
        {"op-twist.html", {bothNotFinite, zeroAxis, zeroB}},
        {"op-from-axis-angle.html", {notFinite, zeroAxis}},
        {"op-axis-angle.html", {notFinite, zeroAxis}},
    };
    for (const auto& [page, messages] : pages) {
        const QString shown = ShownText(QStringLiteral(":/help/") + QLatin1String(page));
        for (const QString& message : messages) {
            EXPECT_TRUE(shown.contains(message)) << page << ": " << message.toStdString();
        }
    }
}

} // namespace
