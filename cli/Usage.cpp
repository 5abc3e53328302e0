/*
 * Builds the texts the program prints about itself: a short synopsis, the full help that starts
 * with it, and a version line. Most of the full help is fixed text, but the list of operations and
 * the help ids in the --batch section are computed from Operations() at each call. For the ids,
 * HelpIdRuns condenses the table into a phrase, HelpIdLines splits it into words, and
 * WrapAtOptionColumn lays them out to match the hand-aligned lines around them. Nothing is stored
 * between calls.
 */
#include "cli/Usage.h"

#include "engine/OperationTable.h"

#include <algorithm>
#include <string>
#include <vector>

#ifndef TURNWISE_VERSION
#error "TURNWISE_VERSION must give the project's version"
#endif

namespace {

// The fixed option lines below are indented by hand to the same width: "  --precision N  " is
// exactly 17 characters. Changing this number alone would put the computed help-id lines out of
// step with them.
constexpr std::size_t kOptionTextColumn = 17;
// Counts the indent too, so 59 characters of text fit on a line after the 17 spaces.
constexpr std::size_t kLineWidth = 76;

// `words` laid out from the option text column, a line break after each line
// and none added at the end.
std::string WrapAtOptionColumn(const std::vector<std::string>& words) {
    std::string text;
    // Length of the current line with its indent; 0 means the line has not been started, so the
    // next word must write the indent first.
    std::size_t lineLength = 0;
    for (const std::string& word : words) {
        // The 1 is the space before the word: at length 70 a word of 5 characters ends at 76 and
        // stays, while one of 6 would reach 77 and moves down. The test for 0 keeps an overlong
        // first word from leaving an empty line above it. Words are not split, so one of more than
        // 59 characters runs past the width.
        if (lineLength != 0 && lineLength + 1 + word.size() > kLineWidth) {
            text += '\n';
            lineLength = 0;
        }
        if (lineLength == 0) {
            text.append(kOptionTextColumn, ' ');
            lineLength = kOptionTextColumn;
        } else {
            text += ' ';
            ++lineLength;
        }
        text += word;
        lineLength += word.size();
    }
    return text;
}

// The help ids of the table in runs: "3000 to 3014, 3024 for convert, 3025 to
// 3030 for quaternion to from-euler". Rows next to each other make a group,
// which a row without a help id (pi) ends; a group's ids, in order, fall into
// runs of consecutive ids. A run of one names its operation; each longer run
// but the first names its first and last operations.
std::string HelpIdRuns() {
    // Starts with one empty group so that back() is valid from the first row. Neighbouring rows
    // without an id, or one at either end of the table, leave empty groups, which the loop below
    // passes over without output.
    std::vector<std::vector<const OperationDescription*>> groups(1);
    for (const OperationDescription& op : Operations()) {
        if (op.helpId == 0) {
            groups.emplace_back();
        } else {
            // Keeps a pointer to the row, not a copy. It is read after this loop ends, so the rows
            // of Operations() must outlive the loop.
            groups.back().push_back(&op);
        }
    }
    std::string text;
    // Shared by the groups and not reset between them: only the very first run of the whole text
    // goes without a comma and, when it is longer than one id, without names.
    bool first = true;
    for (std::vector<const OperationDescription*>& group : groups) {
        // The search for runs compares neighbours only, so the ids must ascend, whatever order the
        // table has them in. Sorting inside each group, not across them, keeps consecutive ids on
        // either side of a row without an id in separate runs.
        std::sort(group.begin(), group.end(),
                  [](const auto* x, const auto* y) { return x->helpId < y->helpId; });
        for (std::size_t start = 0; start < group.size();) {
            std::size_t end = start + 1;
            // Extends the run while each id is one above the last. With ids 3000, 3001, 3002 and
            // 3024, end stops at 3 and the run is "3000 to 3002"; the next pass starts at 3024 and
            // finds a run of one. A repeated id also ends a run.
            while (end < group.size() && group[end]->helpId == group[end - 1]->helpId + 1) {
                ++end;
            }
            // The run includes both low and high, while end is one past it. After the sort these
            // are the operations with the smallest and largest id, which need not come first and
            // last in the table.
            const OperationDescription& low = *group[start];
            const OperationDescription& high = *group[end - 1];
            text += first ? "" : ", ";
            text += std::to_string(low.helpId);
            // A lone id is named even when it is the first run, unlike a longer one.
            if (end - start == 1) {
                text += " for " + std::string(low.name);
            } else {
                text += " to " + std::to_string(high.helpId);
                if (!first) {
                    text += " for " + std::string(low.name) + " to " + std::string(high.name);
                }
            }
            first = false;
            start = end;
        }
    }
    return text;
}

// The lines of the batch answers' help ids, from the option text column.
std::string HelpIdLines() {
    std::vector<std::string> words;
    std::string word;
    // The phrase is a temporary string that lives until the loop ends. Punctuation stays attached
    // to the word before it, so no wrapped line starts with a comma. The closing parenthesis
    // matches the one FullUsage opens with "(N numbers the".
    for (const char c : "operation's help topic: " + HelpIdRuns() + ")") {
        if (c == ' ') {
            words.push_back(std::move(word));
            // A moved-from string has unspecified contents, so it is emptied before it collects
            // the next word.
            word.clear();
        } else {
            word += c;
        }
    }
    // No space follows the last word, so the loop leaves it unsaved.
    words.push_back(std::move(word));
    // The line break is added here because the fixed text that follows in FullUsage starts a new
    // line with its own indent.
    return WrapAtOptionColumn(words) + "\n";
}

} // namespace

// Also the opening of FullUsage, so the synopsis is edited in one place; an option added here
// still needs its own entry under "Options" there. The text ends with a line break.
std::string ShortUsage() {
    return "Usage: turnwise-calc [--precision N] [--degrees] [--inverse] [--axes AXES]\n"
           "                     [--order SEQ] [--scalar-last] [--t T] [--forward AXIS]\n"
           "                     [--up AXIS] [--convention NAME] [--from NAME] [--to NAME]\n"
           "                     [--kind KIND] [--as KIND] [--extract] [--format FORM]\n"
           "                     OP [A [B]]\n"
           "       turnwise-calc --batch\n"
           "       turnwise-calc history [--json] [--last N]\n"
           "       turnwise-calc identify [--tolerance T] A B\n"
           "       turnwise-calc --help | --version\n";
}

// Assembled anew at each call. A row added to the operation table shows up in the list of
// operations and, when it has a help id, in the batch section, with no edit here.
std::string FullUsage() {
    std::string text = ShortUsage();
    text += "\nOperations, with the kinds of A and B each accepts, in the order tried:\n";
    for (const OperationDescription& op : Operations()) {
        // The two leading spaces count towards the column: "sin" makes 5 characters and is padded
        // to 13, while "rotation-angle" makes 16 and grows to 17.
        std::string line = "  " + std::string(op.name);
        // A column at 13; a longer name gets one space after it.
        line.resize(std::max<std::size_t>(13, line.size() + 1), ' ');
        text += line + AcceptedKindsText(op) + "\n";
    }
    // Adjacent literals are joined into one before the + operators apply, and those work because
    // HelpIdLines() is a std::string. What the literals say is typed by hand: defaults such as
    // precision 2 or tolerance 0.0001, the 64 MiB limit and the operations named under each option
    // are not taken from the code, so a change to one of them must be repeated here. The lines are
    // wrapped by hand too.
    text +=
        "\nOperands: a scalar is one number, a vector three (x y z), a rotation four\n"
        "(axis x y z, then the angle in radians; from-axis-angle reads the angle in\n"
        "the angle unit), a quaternion four (w x y z, or x y z w with\n"
        "--scalar-last), a matrix nine (row by row), Euler angles three (in the\n"
        "order of --order), separated by single spaces; one\n"
        "space at the very end is ignored, and an empty field (between two spaces in\n"
        "a row, or a single space alone) is 0. A number holds only 0-9, '-', '.',\n"
        "'e' and 'E', in any order: digits before the first '.' or 'e' are the\n"
        "integer part, digits after a '.' (and before any 'e') the fraction, digits\n"
        "after an 'e' the exponent; a '-' before the 'e' makes the number negative,\n"
        "one after it the exponent, and a second '.', 'e' or '-' changes nothing.\n"
        "So '1.2.3' is 1.23, '2-' is -2, '1-2' is -12, '-' is -0, 'e5' is 0, ' ' is\n"
        "the scalar 0 and '1  2' the vector (1, 0, 2); '+5', ' 1', '1,5', an empty\n"
        "operand, 'inf' and 'nan' are of no kind. Options count anywhere before '--';\n"
        "after the operation, other arguments that begin with '-' are operands.\n"
        "\nHistory: 'turnwise-calc history' prints the history the Turnwise window\n"
        "keeps of its calculations, oldest first, each entry's time (UTC) and its\n"
        "line as the window's History lists it. The file is\n"
        "$XDG_DATA_HOME/quillfen/Turnwise/history.jsonl (by default under\n"
        "~/.local/share). The command line itself records nothing.\n"
        "\nIdentify: 'turnwise-calc identify A B' takes two values that should be the\n"
        "same rotation, each 3, 4 or 9 numbers, and tries every reading of each:\n"
        "Euler angles in each of the 24 sequences in radians and in degrees and in\n"
        "each tool's written order, a quaternion w x y z or x y z w (of length 1\n"
        "within 0.001), an axis x y z then an angle in radians or in degrees, a\n"
        "matrix row by row or column by column (a rotation within 0.001). It prints\n"
        "one line for each pair of readings whose rotations differ by at most the\n"
        "tolerance, the pairs a named convention writes both of first (its names in\n"
        "brackets), and exits 1 when no pair does. Readings change no axes.\n"
        "\nOptions:\n"
        "  --precision N  most figures shown after the decimal point (default 2;\n"
        "                 above 9 is taken as 9, below 0 shows integer parts)\n"
        "  --degrees      angle, sin, cos, tan, convert, Euler angles (euler,\n"
        "                 from-euler), rotation-angle and the angles of\n"
        "                 from-axis-angle and axis-angle work in degrees (rotation\n"
        "                 angles are always radians); others ignore it\n"
        "  --inverse      sin, cos and tan give the arc sine, cosine or tangent;\n"
        "                 others ignore it\n"
        "  --axes AXES    letters from xyz: the components reflect negates (none by\n"
        "                 default); others ignore it\n"
        "  --order SEQ    the Euler sequence of euler and from-euler (default xyz):\n"
        "                 three letters from xyz, none twice in a row; lower case\n"
        "                 turns about the fixed axes (extrinsic), upper case about\n"
        "                 the turning axes (intrinsic); others ignore it\n"
        "  --scalar-last  quaternions (quaternion, from-quaternion) are x y z w\n"
        "                 instead of w x y z; others ignore it\n"
        "  --t T          slerp's fraction of the way from A to B (default 0.5; any\n"
        "                 finite number, outside 0 to 1 it extrapolates); others\n"
        "                 ignore it\n"
        "  --forward AXIS the body's own forward axis for look-at, one of +x, -x,\n"
        "                 +y, -y, +z and -z (default -z); others ignore it\n"
        "  --up AXIS      the body's own up axis for look-at, perpendicular to the\n"
        "                 forward axis (default +y); others ignore it\n"
        "  --convention NAME the tool whose quaternions and Euler angles quaternion,\n"
        "                 euler, from-quaternion and from-euler write and read:\n"
        "                 turnwise (the default: --scalar-last, --order and the\n"
        "                 angle unit), unity (x y z w; Euler x y z in degrees, turned\n"
        "                 about z, then x, then y), unreal (X Y Z W; FRotator pitch\n"
        "                 yaw roll in degrees), blender (w x y z; Euler XYZ), threejs\n"
        "                 (x y z w; Euler XYZ), gltf (x y z w; no Euler angles), ros\n"
        "                 (x y z w; roll pitch yaw about the fixed x, y, z) or ned\n"
        "                 (w x y z; roll pitch yaw, yaw turned first); under a named\n"
        "                 one --scalar-last and --order are not read, and rotations\n"
        "                 are in that tool's coordinates; others ignore it\n"
        "  --from NAME, --to NAME convert: A in the --from convention's terms as the\n"
        "                 same thing in the --to one's (the one not given is\n"
        "                 turnwise); without either, convert converts degrees and\n"
        "                 radians\n"
        "  --kind KIND, --as KIND convert: what A is and what to write: vector (the\n"
        "                 default kind), rotation, quaternion, euler or matrix, in\n"
        "                 the convention's quaternion order and Euler angles; --as\n"
        "                 defaults to the kind; a vector converts to a vector only\n"
        "  --extract      A and B are any text, such as a tool's printout or a line\n"
        "                 of code: their numbers, in order, are the operands, so\n"
        "                 'new Quaternion(0.2f, 0.3f, 0.1f, 0.927f)' is 0.2 0.3 0.1\n"
        "                 0.927 (a sign, digits, a point and an exponent; '+' and\n"
        "                 suffixes such as f and d dropped; digits inside a name\n"
        "                 such as vec3 are not numbers)\n"
        "  --format FORM  print the result as plain (the default), csv (1, 2, 3),\n"
        "                 json ([1, 2, 3], also a Python list), c ({1.0, 2.0, 3.0})\n"
        "                 or glsl (3.0, vec2 to vec4, or mat3 for nine numbers read\n"
        "                 row by row, in mat3's column-major order), or the\n"
        "                 constructor of the result's kind in unity (C#), unreal\n"
        "                 (C++), blender (Python), threejs, eigen, glm or numpy, in\n"
        "                 that tool's argument order (syntax only: the frame is not\n"
        "                 changed; convert --from --to changes it); a result the\n"
        "                 form cannot hold (inf or nan but in csv, a count glsl has\n"
        "                 no type for, Euler angles a tool has no constructor for)\n"
        "                 exits 1; not with --batch\n"
        "  --batch        read JSON Lines on stdin, one calculation an object:\n"
        "                 {\"op\": OP, \"a\": A, \"b\": B, \"precision\": N, \"degrees\": BOOL,\n"
        "                  \"inverse\": BOOL, \"axes\": AXES, \"order\": SEQ,\n"
        "                  \"scalar_last\": BOOL, \"t\": NUMBER, \"forward\": AXIS,\n"
        "                  \"up\": AXIS, \"convention\": NAME,\n"
        "                  \"from\": NAME, \"to\": NAME, \"kind\": KIND, \"as\": KIND,\n"
        "                  \"extract\": BOOL},\n"
        "                 all but op optional; other\n"
        "                 fields, and operands the operation does not read, are\n"
        "                 ignored. Write one line for each, in order: {\"result\":\n"
        "                 TEXT}, {\"error\": MESSAGE, \"help_id\": N} (N numbers the\n" +
        HelpIdLines() +
        "                 or {\"invalid\": REASON}. Blank lines are skipped; a line\n"
        "                 over 64 MiB is answered {\"invalid\": \"line too long\"}\n"
        "  --json         with history: print the entries as stored, one JSON\n"
        "                 object a line, in the fields --batch reads (it ignores\n"
        "                 \"time\" and \"result\"), so they can be computed again\n"
        "  --last N       with history: only the newest N entries\n"
        "  --tolerance T  with identify: the largest turn, in radians, between two\n"
        "                 rotations that count as the same (default 0.0001; any\n"
        "                 finite number, 0 or more)\n"
        "  --help         show this text\n"
        "  --version      show the version\n"
        "\nAn option that an operation ignores changes nothing; in a single shot one\n"
        "line on stderr says so, such as 'turnwise-calc: rotate does not read\n"
        "--degrees: rotation angles are radians'. A batch says nothing of them.\n"
        "\nExit status: 0 success, 1 operands of no accepted kind (or, for the\n"
        "rotation forms, of the kind but no rotation), a result the --format\n"
        "cannot hold, or no reading for identify, 2 usage error, 3 input or the\n"
        "history could not be read or output written; a batch stopped by SIGINT or\n"
        "SIGTERM writes every answer computed and exits 128 + the signal number.\n";
    return text;
}

// The version is spliced in by joining literals at compile time, so TURNWISE_VERSION must expand
// to a quoted string. The check at the top of the file only proves that the macro is defined; a
// bare number would pass it and fail to compile here.
std::string VersionText() {
    return "turnwise-calc " TURNWISE_VERSION "\n";
}
