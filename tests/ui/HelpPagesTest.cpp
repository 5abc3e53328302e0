// The user guide shipped as help: each operand-error box opens a topic that
// shows the box's message word for word, every link leads to a shipped page,
// every page leads back to the contents, nothing is fetched from outside, and
// every worked example gives the result the calculator gives.
#include "cli/Arguments.h"
#include "cli/BatchLine.h"
#include "cli/IdentifyCommand.h"
#include "cli/SingleShot.h"
#include "engine/Conventions.h"
#include "engine/Engine.h"
#include "engine/GeometryMessages.h"
#include "engine/OperationTable.h"
#include "engine/RequestFields.h"
#include "engine/RotationFormMessages.h"
#include "platform/Help.h"
#include "res/help/HelpTopics.h"
#include "tests/OperationCatalogue.h"

#include <QDir>
#include <QFile>
#include <QPointF>
#include <QRegularExpression>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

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
    // A tool's convention, and Convert's frames, kinds and what it writes, as named.
    const auto word = [&example](const char* pattern) -> std::optional<std::string> {
        const QRegularExpression expression{QString::fromLatin1(pattern)};
        const QRegularExpressionMatch match = expression.match(example.settings);
        if (!match.hasMatch()) {
            return std::nullopt;
        }
        return match.captured(1).toStdString();
    };
    state.convention = word("\\bConvention (\\w+)").value_or(state.convention);
    state.convertFrom = word("\\bFrom (\\w+)").value_or(state.convertFrom);
    state.convertTo = word("\\bTo (\\w+)").value_or(state.convertTo);
    state.convertKind = word("\\bKind (\\w+)").value_or(state.convertKind);
    state.convertAs = word("\\bAs (\\w+)").value_or(state.convertAs);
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
    for (const char* topic :
         {"rotation-forms.html", "building-rotations.html", "conventions.html"}) {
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

// A command as a terminal session shows it, split into its words: bare words
// and words in single quotes, which is all the help writes. Anything else (a
// double quote, a backslash, an unclosed quote) gives nullopt, so a session
// the test cannot read fails rather than passes unread.
std::optional<std::vector<std::string>> ShellWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"' || c == '\\') {
            return std::nullopt;
        }
        if (c == '\'') {
            const std::size_t close = line.find('\'', i + 1);
            if (close == std::string::npos) {
                return std::nullopt;
            }
            word.append(line, i + 1, close - i - 1);
            i = close;
            inWord = true;
        } else if (c == ' ') {
            if (inWord) {
                words.push_back(word);
                word.clear();
                inWord = false;
            }
        } else {
            word.push_back(c);
            inWord = true;
        }
    }
    if (inWord) {
        words.push_back(word);
    }
    return words;
}

// What a terminal shows for one command: `turnwise-calc ARGUMENTS` run once,
// or `echo 'LINE' | turnwise-calc --batch` answering one batch line. A
// failure shows its message, as on the terminal's error stream.
std::string TerminalOutput(const std::string& command) {
    const std::optional<std::vector<std::string>> words = ShellWords(command);
    if (!words || words->empty()) {
        return "unreadable command: " + command;
    }
    if (words->size() == 5 && (*words)[0] == "echo" && (*words)[2] == "|" &&
        (*words)[3] == "turnwise-calc" && (*words)[4] == "--batch") {
        return AnswerBatchLine((*words)[1]) + "\n";
    }
    if ((*words)[0] != "turnwise-calc") {
        return "not a turnwise-calc command: " + command;
    }
    const std::vector<std::string_view> args(words->begin() + 1, words->end());
    const Command parsed = ParseArguments(args);
    std::ostringstream out;
    std::ostringstream err;
    if (const auto* identify = std::get_if<IdentifyRequest>(&parsed)) {
        return RunIdentifyCommand(*identify, out, err) != 0 ? err.str() : out.str();
    }
    const auto* request = std::get_if<CalcRequest>(&parsed);
    if (request == nullptr) {
        return "not a calculation: " + command;
    }
    if (RunSingleShot(*request, out, err) != 0) {
        return err.str();
    }
    return out.str();
}

// Each terminal session a page shows (a <pre> whose lines begin "$ "): every
// command gives the lines the page shows under it, word for word.
TEST(HelpExamplesTest, TerminalSessionsAreWhatTheCommandLineGives) {
    static const QRegularExpression preBlock(QStringLiteral("<pre>(.*?)</pre>"),
                                             QRegularExpression::DotMatchesEverythingOption);
    int sessions = 0;
    for (const QString& page : ShippedPages()) {
        const QString html = ReadResource(QStringLiteral(":/help/") + page);
        for (const QRegularExpressionMatch& block : preBlock.globalMatch(html)) {
            const QString text =
                CellText(QStringLiteral("<pre>") + block.captured(1) + QStringLiteral("</pre>"));
            if (!text.startsWith(QStringLiteral("$ "))) {
                continue;
            }
            ++sessions;
            std::string command;
            std::string shown;
            const auto check = [&] {
                SCOPED_TRACE(page.toStdString() + ": " + command);
                EXPECT_EQ(TerminalOutput(command), shown);
            };
            for (const QString& line : text.split(QLatin1Char('\n'))) {
                if (line.startsWith(QStringLiteral("$ "))) {
                    if (!command.empty()) {
                        check();
                    }
                    command = line.mid(2).toStdString();
                    shown.clear();
                } else if (!line.isEmpty()) {
                    shown += line.toStdString() + "\n";
                }
            }
            check();
        }
    }
    EXPECT_GT(sessions, 0) << "no terminal session found";
}

// The rows of the first table after `heading` on `page`, each cell as shown.
std::vector<QStringList> TableAfter(const QString& page, const QString& heading) {
    const QString html = ReadResource(QStringLiteral(":/help/") + page);
    const qsizetype start = html.indexOf(heading);
    const qsizetype end = html.indexOf(QStringLiteral("</table>"), start);
    if (start < 0 || end < 0) {
        return {};
    }
    static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell(QStringLiteral("<t[dh]>(.*?)</t[dh]>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    std::vector<QStringList> rows;
    for (const QRegularExpressionMatch& rowMatch : row.globalMatch(html.mid(start, end - start))) {
        QStringList cells;
        for (const QRegularExpressionMatch& match : cell.globalMatch(rowMatch.captured(1))) {
            cells.push_back(CellText(match.captured(1)));
        }
        rows.push_back(cells);
    }
    return rows;
}

QString Shown(std::string_view text);

// The help's table of conventions says what the engine's table does: every
// convention once, with its axes, hand and quaternion order, and a picture of
// its axes; so neither can change without the other.
TEST(HelpConventionsTest, TheTableIsTheEnginesConventions) {
    const std::vector<QStringList> rows = TableAfter(
        QStringLiteral("conventions.html"), QStringLiteral("<h2>The table of conventions"));
    ASSERT_FALSE(rows.empty());
    ASSERT_EQ(rows[0].mid(0, 4),
              (QStringList{QStringLiteral("Name"), QStringLiteral("Right, up, forward"),
                           QStringLiteral("Hand"), QStringLiteral("Quaternion")}));
    std::set<QString> named;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const QStringList& cells = rows[i];
        ASSERT_GE(cells.size(), 4);
        SCOPED_TRACE(cells[0].toStdString());
        const Convention* convention = FindConvention(cells[0].toStdString());
        ASSERT_NE(convention, nullptr) << "not a convention of the engine";
        EXPECT_TRUE(named.insert(cells[0]).second) << "named twice";
        const QString axes = Shown(convention->right) + QStringLiteral(", ") +
                             Shown(convention->up) + QStringLiteral(", ") +
                             Shown(convention->forward);
        EXPECT_EQ(cells[1].toStdString(), axes.toStdString());
        EXPECT_EQ(cells[2].toStdString(), convention->rightHanded ? "right" : "left");
        switch (convention->quaternionOrder) {
        case QuaternionOrder::ScalarFirst:
            EXPECT_EQ(cells[3].toStdString(), "w x y z");
            break;
        case QuaternionOrder::ScalarLast:
            EXPECT_EQ(cells[3].toStdString(), "x y z w");
            break;
        case QuaternionOrder::Setting:
            EXPECT_TRUE(cells[3].contains(QStringLiteral("Scalar last")));
            break;
        }
        EXPECT_TRUE(
            QFile::exists(QStringLiteral(":/help/axes-") + cells[0] + QStringLiteral(".png")))
            << "no picture of its axes";
    }
    for (const Convention& convention : Conventions()) {
        EXPECT_EQ(named.count(Shown(convention.name)), 1U)
            << convention.name << " is not in the help";
    }
}

QString Shown(std::string_view message) {
    return QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
}

// Each tool's picture of its axes labels +x, +y and +z where the table puts
// them: the right axis to the right of the origin (at 100, 92), up above it,
// forward into the page (drawn up and to the right), and a negative axis on
// the other side; its caption names the hand. The pictures are drawn once
// and kept as sources, so this keeps them the table's.
TEST(HelpConventionsTest, EachPictureDrawsTheToolsAxesWhereTheTableSays) {
    static const QRegularExpression label(
        QStringLiteral(R"re(<text x="([-0-9.]+)" y="([-0-9.]+)"[^>]*>([^<]*)</text>)re"));
    for (const Convention& convention : Conventions()) {
        SCOPED_TRACE(convention.name);
        QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../res/help/pictures/axes-") +
                   Shown(convention.name) + QStringLiteral(".svg"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(file.readAll());
        std::map<QString, QPointF> at;
        for (const QRegularExpressionMatch& match : label.globalMatch(svg)) {
            at[match.captured(3)] =
                QPointF(match.captured(1).toDouble(), match.captured(2).toDouble());
        }
        EXPECT_EQ(at.count(convention.rightHanded ? QStringLiteral("right-handed")
                                                  : QStringLiteral("left-handed")),
                  1U);
        struct Role {
            std::string_view axis; // "+x" .. "-z"
            bool (*placed)(QPointF, bool positive);
        };
        const Role roles[] = {
            {convention.right,
             [](QPointF p, bool positive) { return positive ? p.x() > 120 : p.x() < 80; }},
            {convention.up,
             [](QPointF p, bool positive) { return positive ? p.y() < 60 : p.y() > 124; }},
            {convention.forward,
             [](QPointF p, bool positive) {
                 return positive ? p.x() > 110 && p.y() < 80 : p.x() < 90 && p.y() > 104;
             }},
        };
        for (const Role& role : roles) {
            ASSERT_EQ(role.axis.size(), 2U);
            const QString name = QStringLiteral("+") + QChar::fromLatin1(role.axis[1]);
            SCOPED_TRACE(role.axis);
            ASSERT_EQ(at.count(name), 1U) << name.toStdString() << " is not labelled";
            EXPECT_TRUE(role.placed(at[name], role.axis[0] == '+'))
                << name.toStdString() << " drawn at " << at[name].x() << ", " << at[name].y();
        }
    }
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
    const QString unknownConvention = Shown(kUnknownConventionMessage);
    const QString noEulerAngles = Shown(kNoEulerAnglesMessage);
    const std::pair<const char*, QStringList> pages[] = {
        {"op-quaternion.html", {notFinite, zeroAxis, unknownConvention}},
        {"op-matrix.html", {notFinite, zeroAxis}},
        {"op-euler.html", {notFinite, zeroAxis, badOrder, noEulerAngles, unknownConvention}},
        {"op-from-quaternion.html",
         {notFinite, QStringLiteral("The quaternion A has zero length, so it\nis no rotation."),
          unknownConvention}},
        {"op-from-matrix.html",
         {notFinite,
          QStringLiteral(
              "A is a reflection, not a rotation: its\ndeterminant is -1 instead of +1."),
          QStringLiteral("A is a scaled matrix, not a rotation: its\nrows must have length 1."),
          QStringLiteral(
              "A is not a rotation matrix: its rows must\nbe perpendicular and of length 1 "
              "(within\n1e-3), and its determinant +1.")}},
        {"op-from-euler.html", {notFinite, badOrder, noEulerAngles, unknownConvention}},
        {"op-convert.html",
         {Shown(kVectorAsRotationMessage), noEulerAngles, Shown(kConvertKindMessage)}},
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
