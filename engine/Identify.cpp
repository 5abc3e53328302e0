#include "engine/Identify.h"

#include "engine/AngleUnits.h"
#include "engine/Conventions.h"
#include "values/AxesChange.h"
#include "values/NumberText.h"
#include "values/RotationForms.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>

namespace {

// The 24 sequences: the Tait-Bryan ones, then the proper Euler ones, about
// the fixed axes, then the same about the turning axes.
constexpr std::array<std::string_view, 24> kSequences = {
    "xyz", "xzy", "yxz", "yzx", "zxy", "zyx", "xyx", "xzx", "yxy", "yzy", "zxz", "zyz",
    "XYZ", "XZY", "YXZ", "YZX", "ZXY", "ZYX", "XYX", "XZX", "YXY", "YZY", "ZXZ", "ZYZ"};

constexpr std::array<int, 3> kInSequenceOrder{0, 1, 2};

// A way of reading three numbers as Euler angles.
struct EulerReading {
    std::string_view sequence;
    rotforms::EulerWriting writing;
    AngleUnit unit = AngleUnit::Radians;
    std::uint32_t tools = 0;
};

bool SameWriting(const EulerReading& r, std::string_view sequence, const rotforms::EulerWriting& w,
                 AngleUnit unit) {
    return r.sequence == sequence && r.unit == unit && r.writing.position == w.position &&
           r.writing.negated == w.negated;
}

// "Unity" from "Unity (left-handed, ...)".
std::string_view ToolName(const Convention& convention) {
    const std::string_view description = convention.description;
    return description.substr(0, description.find(" ("));
}

std::string ToolNames(std::uint32_t tools) {
    std::string names;
    const auto conventions = Conventions();
    for (std::size_t i = 0; i < conventions.size(); ++i) {
        if ((tools >> i & 1U) != 0) {
            names += names.empty() ? "" : ", ";
            names += ToolName(conventions[i]);
        }
    }
    return names;
}

std::string EulerLabel(const EulerReading& r) {
    std::string label = "Euler ";
    for (std::size_t i = 0; i < 3; ++i) {
        label += i == 0 ? "" : "-";
        label += r.sequence[i];
    }
    label += r.writing.sequence.intrinsic ? " turning axes" : " fixed axes";
    label += r.unit == AngleUnit::Degrees ? " in degrees" : " in radians";
    const bool plain = r.writing.position == kInSequenceOrder &&
                       std::none_of(r.writing.negated.begin(), r.writing.negated.end(),
                                    [](bool negated) { return negated; });
    if (!plain) {
        // The written three in order, each named by the axis its angle turns
        // about, with a '-' where the number is minus the turn.
        label += ", written";
        for (int place = 0; place < 3; ++place) {
            const auto turn = static_cast<std::size_t>(
                std::find(r.writing.position.begin(), r.writing.position.end(), place) -
                r.writing.position.begin());
            label += r.writing.negated[turn] ? " -" : " ";
            label += static_cast<char>('x' + r.writing.sequence.axes[turn]);
        }
    }
    return label;
}

// Every plain sequence in both units, and each named convention's own
// writing, the convention marked on the reading it shares.
std::vector<EulerReading> EulerReadings() {
    std::vector<EulerReading> readings;
    for (const std::string_view sequence : kSequences) {
        const rotforms::EulerWriting writing{*rotforms::ParseEulerSequence(sequence)};
        readings.push_back({sequence, writing, AngleUnit::Radians});
        readings.push_back({sequence, writing, AngleUnit::Degrees});
    }
    const auto conventions = Conventions();
    for (std::size_t i = 0; i < conventions.size(); ++i) {
        const auto writing = EulerWritingOf(conventions[i]);
        if (!writing) {
            continue;
        }
        for (const AngleUnit unit : {AngleUnit::Radians, AngleUnit::Degrees}) {
            if (EulerUnitOf(conventions[i], unit) != unit) {
                continue;
            }
            const std::string_view sequence = conventions[i].eulerSequence;
            auto found = std::find_if(readings.begin(), readings.end(), [&](const auto& r) {
                return SameWriting(r, sequence, *writing, unit);
            });
            if (found == readings.end()) {
                readings.push_back({sequence, *writing, unit});
                found = readings.end() - 1;
            }
            found->tools |= 1U << i;
        }
    }
    return readings;
}

const std::vector<EulerReading>& AllEulerReadings() {
    static const std::vector<EulerReading> readings = EulerReadings();
    return readings;
}

// The named conventions that write quaternions scalar last (or first).
std::uint32_t QuaternionTools(QuaternionOrder order) {
    std::uint32_t tools = 0;
    const auto conventions = Conventions();
    for (std::size_t i = 0; i < conventions.size(); ++i) {
        if (conventions[i].quaternionOrder == order) {
            tools |= 1U << i;
        }
    }
    return tools;
}

std::string WithTools(std::string label, std::uint32_t tools) {
    if (tools != 0) {
        label += " (" + ToolNames(tools) + ")";
    }
    return label;
}

void AddQuaternion(std::vector<IdentifyReading>& readings, std::string_view label, double w,
                   double x, double y, double z, std::uint32_t tools) {
    const double length = std::sqrt(w * w + x * x + y * y + z * z);
    if (!std::isfinite(length) || std::fabs(length - 1.0) > kIdentifyUnitLengthTolerance) {
        return;
    }
    readings.push_back({std::string(label),
                        CQuaternion(w / length, CVector3(x / length, y / length, z / length)),
                        tools});
}

void AddAxisAngle(std::vector<IdentifyReading>& readings, std::span<const double> n,
                  AngleUnit unit) {
    const CVector3 axis(n[0], n[1], n[2]);
    const double length = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
    const double angle = unit == AngleUnit::Degrees ? n[3] * kRadiansPerDegree : n[3];
    if (length == 0.0 || !std::isfinite(length) || !std::isfinite(angle)) {
        return;
    }
    readings.push_back({unit == AngleUnit::Degrees ? "axis x y z, angle in degrees"
                                                   : "axis x y z, angle in radians",
                        rotforms::QuaternionOf(CRotation(axis, angle))});
}

void AddMatrix(std::vector<IdentifyReading>& readings, std::string_view label,
               const rotforms::Matrix3& m) {
    if (rotforms::CheckRotationMatrix(m) == rotforms::MatrixFault::None) {
        readings.push_back({std::string(label), rotforms::QuaternionOf(m)});
    }
}

double Length(double w, double x, double y, double z) {
    return std::sqrt(w * w + x * x + y * y + z * z);
}

// Why operand `name` holding `text`, which ReadIdentifyNumbers does not
// read, is no value to identify: what it must be, then what it holds.
std::string OperandMessage(std::string_view name, std::string_view text) {
    const std::string needed = std::string(name) + " must be three, four or nine numbers.\n";
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        return needed + "It is empty.";
    }
    // A text of numbers separated by single spaces has one more than it has spaces.
    const auto fields = static_cast<std::size_t>(std::count(text.begin(), text.end(), ' ')) + 1;
    std::vector<double> numbers(fields);
    if (!numtext::ParseFields(text, fields, numbers.data(), nullptr)) {
        return needed + "It is not numbers separated by single spaces.";
    }
    if (fields == 3 || fields == 4 || fields == 9) {
        return needed + "One of its numbers is beyond the range of a double.";
    }
    return needed + "It holds " + std::to_string(fields) + (fields == 1 ? " number." : " numbers.");
}

} // namespace

std::optional<std::vector<double>> ReadIdentifyNumbers(std::string_view text) {
    for (const std::size_t count : {3U, 4U, 9U}) {
        std::vector<double> numbers(count);
        if (numtext::ParseFields(text, count, numbers.data(), nullptr)) {
            if (!std::all_of(numbers.begin(), numbers.end(),
                             [](double n) { return std::isfinite(n); })) {
                return std::nullopt;
            }
            return numbers;
        }
    }
    return std::nullopt;
}

std::vector<IdentifyReading> IdentifyReadingsOf(std::span<const double> n) {
    std::vector<IdentifyReading> readings;
    if (!std::all_of(n.begin(), n.end(), [](double x) { return std::isfinite(x); })) {
        return readings;
    }
    switch (n.size()) {
    case 3:
        for (const EulerReading& r : AllEulerReadings()) {
            const double scale = r.unit == AngleUnit::Degrees ? kRadiansPerDegree : 1.0;
            const rotforms::EulerAngles written{n[0] * scale, n[1] * scale, n[2] * scale};
            readings.push_back({WithTools(EulerLabel(r), r.tools),
                                rotforms::QuaternionOfWritten(written, r.writing), r.tools});
        }
        break;
    case 4: {
        AddQuaternion(readings, "quaternion w x y z", n[0], n[1], n[2], n[3],
                      QuaternionTools(QuaternionOrder::ScalarFirst));
        AddQuaternion(readings, "quaternion x y z w", n[3], n[0], n[1], n[2],
                      QuaternionTools(QuaternionOrder::ScalarLast));
        AddAxisAngle(readings, n, AngleUnit::Radians);
        AddAxisAngle(readings, n, AngleUnit::Degrees);
        break;
    }
    case 9: {
        rotforms::Matrix3 m{};
        std::copy(n.begin(), n.end(), m.begin());
        AddMatrix(readings, "matrix row by row", m);
        AddMatrix(readings, "matrix column by column", rotforms::Transpose(m));
        break;
    }
    default:
        break;
    }
    return readings;
}

double TurnBetween(const CQuaternion& a, const CQuaternion& b) {
    const double dot = a.w * b.w + a.v.x * b.v.x + a.v.y * b.v.y + a.v.z * b.v.z;
    const double s = dot < 0.0 ? -1.0 : 1.0;
    const double apart =
        Length(a.w - s * b.w, a.v.x - s * b.v.x, a.v.y - s * b.v.y, a.v.z - s * b.v.z);
    const double together =
        Length(a.w + s * b.w, a.v.x + s * b.v.x, a.v.y + s * b.v.y, a.v.z + s * b.v.z);
    return 4.0 * std::atan2(apart, together);
}

Identification Identify(std::span<const double> a, std::span<const double> b, double tolerance) {
    Identification result{IdentifyReadingsOf(a), IdentifyReadingsOf(b), {}};
    for (std::size_t i = 0; i < result.a.size(); ++i) {
        for (std::size_t j = 0; j < result.b.size(); ++j) {
            const double angle = TurnBetween(result.a[i].rotation, result.b[j].rotation);
            if (angle <= tolerance) {
                result.matches.push_back({i, j, angle, result.a[i].tools & result.b[j].tools});
            }
        }
    }
    // Named pairs first, by the first convention writing both.
    std::stable_sort(result.matches.begin(), result.matches.end(),
                     [](const IdentifyMatch& x, const IdentifyMatch& y) {
                         const auto rank = [](std::uint32_t tools) {
                             return tools == 0 ? 32 : std::countr_zero(tools);
                         };
                         return rank(x.tools) < rank(y.tools);
                     });
    return result;
}

std::string IdentifyLine(const Identification& identification, const IdentifyMatch& match) {
    std::string line =
        "A: " + identification.a[match.a].label + "; B: " + identification.b[match.b].label;
    if (match.tools != 0) {
        line += "  [";
        const auto conventions = Conventions();
        bool first = true;
        for (std::size_t i = 0; i < conventions.size(); ++i) {
            if ((match.tools >> i & 1U) != 0) {
                line += first ? "" : ", ";
                line += conventions[i].name;
                first = false;
            }
        }
        line += "]";
    }
    return line;
}

std::vector<std::string> IdentifyLines(const Identification& identification) {
    std::vector<std::string> lines;
    lines.reserve(identification.matches.size());
    for (const IdentifyMatch& match : identification.matches) {
        lines.push_back(IdentifyLine(identification, match));
    }
    return lines;
}

IdentifyTextsAnswer IdentifyTexts(std::string_view a, std::string_view b, double tolerance) {
    IdentifyTextsAnswer answer;
    const std::optional<std::vector<double>> numbersA = ReadIdentifyNumbers(a);
    const std::optional<std::vector<double>> numbersB = ReadIdentifyNumbers(b);
    if (!numbersA || !numbersB) {
        answer.message = numbersA ? OperandMessage("B", b) : OperandMessage("A", a);
        return answer;
    }
    answer.lines = IdentifyLines(Identify(*numbersA, *numbersB, tolerance));
    return answer;
}
