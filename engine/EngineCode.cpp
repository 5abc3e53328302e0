#include "engine/EngineCode.h"

#include "engine/Conventions.h"
#include "values/RotationForms.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

enum class LiteralStyle : std::uint8_t {
    Float,  // 1.0f: C# and GLM floats
    Double, // 1.0: C++ doubles and Python floats
    Script, // 1: a JavaScript number, as JSON writes it
};

// How a tool's constructor takes Euler angles.
enum class EulerRule : std::uint8_t {
    Writing,             // one sequence and order of numbers: `eulerWriting`'s
    FixedAxesAnyOrder,   // any of the six sequences of three axes, named about the fixed axes
    TurningAxesAnyOrder, // any of the six, named about the turning axes
    Product,             // any of the 24, as a product of turns about the axes
};

// One tool's constructors. In the patterns, {0} to {8} stand for the
// arguments each comment names.
struct EngineTarget {
    ResultForm form;
    std::string_view tool; // in refusals
    LiteralStyle literal;
    std::string_view vector;     // {0} {1} {2}: x y z
    std::string_view quaternion; // {0} w, {1} x, {2} y, {3} z
    std::string_view matrix;     // {0} to {8}: the entries row by row
    std::string_view axisAngle;  // {0} the axis as written by `vector` or `unitAxis`, {1} the angle
    std::string_view unitAxis;   // {0} an axis made unit length
    AngleUnit angleUnit;         // of axisAngle
    std::string_view toDegrees;  // {0} an angle in radians, as degrees
    std::string_view toRadians;  // {0} an angle in degrees, as radians
    EulerRule eulerRule;
    // With EulerRule::Writing: a convention's name, or a sequence whose
    // angles are written in its order.
    std::string_view eulerWriting;
    AngleUnit eulerUnit;
    // {0} {1} {2} the angles; with AnyOrder rules {3} the order's letters;
    // with Product the turns' angles left to right, then {3} {4} {5} their axes.
    std::string_view euler;
    std::string_view eulerRefusal;
};

// clang-format off
constexpr std::array<EngineTarget, 6> kTargets{{
    {ResultForm::Unity, "Unity C#", LiteralStyle::Float,
     "new Vector3({0}, {1}, {2})",
     "new Quaternion({1}, {2}, {3}, {0})",
     "new Matrix4x4(new Vector4({0}, {3}, {6}, 0.0f), new Vector4({1}, {4}, {7}, 0.0f), "
     "new Vector4({2}, {5}, {8}, 0.0f), new Vector4(0.0f, 0.0f, 0.0f, 1.0f))",
     "Quaternion.AngleAxis({1}, {0})", "{0}.normalized",
     AngleUnit::Degrees, "{0} * Mathf.Rad2Deg", "{0} * Mathf.Deg2Rad",
     EulerRule::Writing, "unity", AngleUnit::Degrees, "Quaternion.Euler({0}, {1}, {2})",
     "Unity's Quaternion.Euler takes z, then x, then y about the fixed axes, written x y z"},
    {ResultForm::Unreal, "Unreal C++", LiteralStyle::Double,
     "FVector({0}, {1}, {2})",
     "FQuat({1}, {2}, {3}, {0})",
     "FMatrix(FPlane({0}, {3}, {6}, 0.0), FPlane({1}, {4}, {7}, 0.0), "
     "FPlane({2}, {5}, {8}, 0.0), FPlane(0.0, 0.0, 0.0, 1.0))",
     "FQuat({0}, {1})", "{0}.GetSafeNormal()",
     AngleUnit::Radians, "FMath::RadiansToDegrees({0})", "FMath::DegreesToRadians({0})",
     EulerRule::Writing, "unreal", AngleUnit::Degrees, "FRotator({0}, {1}, {2})",
     "Unreal's FRotator takes pitch, yaw and roll: roll about x, then pitch about y, then yaw "
     "about z, the fixed axes"},
    {ResultForm::Blender, "Blender Python", LiteralStyle::Double,
     "Vector(({0}, {1}, {2}))",
     "Quaternion(({0}, {1}, {2}, {3}))",
     "Matrix((({0}, {1}, {2}), ({3}, {4}, {5}), ({6}, {7}, {8})))",
     "Quaternion({0}, {1})", "{0}.normalized()",
     AngleUnit::Radians, "math.degrees({0})", "math.radians({0})",
     EulerRule::FixedAxesAnyOrder, "", AngleUnit::Radians, "Euler(({0}, {1}, {2}), '{3}')",
     "Blender's Euler takes three different axes (XYZ, XZY, YXZ, YZX, ZXY or ZYX)"},
    {ResultForm::ThreeJs, "three.js", LiteralStyle::Script,
     "new THREE.Vector3({0}, {1}, {2})",
     "new THREE.Quaternion({1}, {2}, {3}, {0})",
     "new THREE.Matrix3().set({0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}, {8})",
     "new THREE.Quaternion().setFromAxisAngle({0}, {1})", "{0}.normalize()",
     AngleUnit::Radians, "THREE.MathUtils.radToDeg({0})", "THREE.MathUtils.degToRad({0})",
     EulerRule::TurningAxesAnyOrder, "", AngleUnit::Radians, "new THREE.Euler({0}, {1}, {2}, '{3}')",
     "three.js' Euler takes three different axes (XYZ, XZY, YXZ, YZX, ZXY or ZYX)"},
    {ResultForm::Eigen, "Eigen", LiteralStyle::Double,
     "Eigen::Vector3d({0}, {1}, {2})",
     "Eigen::Quaterniond({0}, {1}, {2}, {3})",
     "(Eigen::Matrix3d() << {0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}).finished()",
     "Eigen::Quaterniond(Eigen::AngleAxisd({1}, {0}))", "{0}.normalized()",
     AngleUnit::Radians, "{0} * 180.0 / EIGEN_PI", "{0} * EIGEN_PI / 180.0",
     EulerRule::Product, "", AngleUnit::Radians,
     "Eigen::Quaterniond(Eigen::AngleAxisd({0}, Eigen::Vector3d::Unit{3}()) * "
     "Eigen::AngleAxisd({1}, Eigen::Vector3d::Unit{4}()) * "
     "Eigen::AngleAxisd({2}, Eigen::Vector3d::Unit{5}()))",
     ""},
    {ResultForm::Glm, "GLM", LiteralStyle::Float,
     "glm::vec3({0}, {1}, {2})",
     "glm::quat({0}, {1}, {2}, {3})",
     "glm::mat3({0}, {3}, {6}, {1}, {4}, {7}, {2}, {5}, {8})",
     "glm::angleAxis({1}, {0})", "glm::normalize({0})",
     AngleUnit::Radians, "glm::degrees({0})", "glm::radians({0})",
     EulerRule::Writing, "xyz", AngleUnit::Radians, "glm::quat(glm::vec3({0}, {1}, {2}))",
     "GLM's quat of Euler angles takes x, then y, then z about the fixed axes, written x y z"},
}};
// clang-format on

const EngineTarget* FindTarget(ResultForm form) {
    const auto* found = std::find_if(kTargets.begin(), kTargets.end(),
                                     [form](const EngineTarget& t) { return t.form == form; });
    return found == kTargets.end() ? nullptr : &*found;
}

// `pattern` with each {i} replaced by args[i].
std::string Fill(std::string_view pattern, std::span<const std::string> args) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
            pattern[i + 1] >= '0' && pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '0');
            if (index < args.size()) {
                out += args[index];
            }
            i += 2;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

ResultCode Code(std::string text) {
    return ResultCode{.text = std::move(text), .refusal = {}};
}

ResultCode Refuse(std::string reason) {
    return ResultCode{.text = {}, .refusal = std::move(reason)};
}

std::string Literal(const NumberParts& parts, LiteralStyle style) {
    std::string out;
    switch (style) {
    case LiteralStyle::Float:
        AppendFloatLiteral(out, parts);
        out += 'f';
        break;
    case LiteralStyle::Double:
        AppendFloatLiteral(out, parts);
        break;
    case LiteralStyle::Script:
        AppendJsonNumber(out, parts);
        break;
    }
    return out;
}

NumberParts Negated(NumberParts parts, bool negate) {
    parts.negative = parts.negative != negate;
    return parts;
}

// An angle in `from` written as `target` takes it: its unit's conversion
// around the literal when the units differ, so the digits stay as they are.
std::string AngleLiteral(const NumberParts& angle, AngleUnit from, AngleUnit to,
                         const EngineTarget& target) {
    std::string literal = Literal(angle, target.literal);
    if (from == to) {
        return literal;
    }
    const std::string args[] = {literal};
    return Fill(to == AngleUnit::Degrees ? target.toDegrees : target.toRadians, args);
}

// One turn of an Euler writing: about which axis, where its angle is
// written and whether negated.
struct Turn {
    int axis = 0;
    int position = 0;
    bool negated = false;
};

// The turns of `writing` in the order they are made about the fixed axes:
// turns about the turning axes X, Y', Z'' are the same as z, y, x about the
// fixed ones, each with its own angle.
std::array<Turn, 3> TurnsAboutFixedAxes(const rotforms::EulerWriting& writing) {
    std::array<Turn, 3> turns;
    for (std::size_t i = 0; i < turns.size(); ++i) {
        turns[i] = Turn{writing.sequence.axes[i], writing.position[i], writing.negated[i]};
    }
    if (writing.sequence.intrinsic) {
        std::reverse(turns.begin(), turns.end());
    }
    return turns;
}

std::optional<rotforms::EulerWriting> TargetWriting(std::string_view name) {
    if (const Convention* convention = FindConvention(name)) {
        return EulerWritingOf(*convention);
    }
    if (const auto sequence = rotforms::ParseEulerSequence(name)) {
        return rotforms::EulerWriting{*sequence};
    }
    return std::nullopt;
}

bool ThreeAxes(const std::array<Turn, 3>& turns) {
    return turns[0].axis != turns[1].axis && turns[1].axis != turns[2].axis &&
           turns[0].axis != turns[2].axis;
}

char AxisLetter(int axis) {
    return static_cast<char>('X' + axis);
}

ResultCode WriteEuler(std::span<const NumberParts> numbers, const ResultShape& shape,
                      const EngineTarget& target) {
    const std::array<Turn, 3> turns = TurnsAboutFixedAxes(shape.euler);
    // Each turn's angle, as the turn is made.
    std::array<NumberParts, 3> angles;
    for (std::size_t k = 0; k < angles.size(); ++k) {
        angles[k] = Negated(numbers[static_cast<std::size_t>(turns[k].position)], turns[k].negated);
    }
    const auto literal = [&](const NumberParts& angle) {
        return AngleLiteral(angle, shape.unit, target.eulerUnit, target);
    };
    std::vector<std::string> args(3);
    switch (target.eulerRule) {
    case EulerRule::Writing: {
        const std::optional<rotforms::EulerWriting> writing = TargetWriting(target.eulerWriting);
        if (!writing) {
            return Refuse(std::string(target.eulerRefusal));
        }
        const std::array<Turn, 3> wanted = TurnsAboutFixedAxes(*writing);
        for (std::size_t k = 0; k < wanted.size(); ++k) {
            if (wanted[k].axis != turns[k].axis) {
                return Refuse(std::string(target.eulerRefusal));
            }
        }
        for (std::size_t k = 0; k < wanted.size(); ++k) {
            args[static_cast<std::size_t>(wanted[k].position)] =
                literal(Negated(angles[k], wanted[k].negated));
        }
        break;
    }
    case EulerRule::FixedAxesAnyOrder:
    case EulerRule::TurningAxesAnyOrder: {
        if (!ThreeAxes(turns)) {
            return Refuse(std::string(target.eulerRefusal));
        }
        std::string order;
        for (std::size_t k = 0; k < turns.size(); ++k) {
            args[static_cast<std::size_t>(turns[k].axis)] = literal(angles[k]);
            order += AxisLetter(turns[k].axis);
        }
        if (target.eulerRule == EulerRule::TurningAxesAnyOrder) {
            std::reverse(order.begin(), order.end());
        }
        args.push_back(order);
        break;
    }
    case EulerRule::Product:
        // q = q3 q2 q1: the last turn about the fixed axes stands leftmost.
        for (std::size_t k = 0; k < turns.size(); ++k) {
            args[k] = literal(angles[2 - k]);
        }
        for (std::size_t k = 0; k < turns.size(); ++k) {
            args.emplace_back(1, AxisLetter(turns[2 - k].axis));
        }
        break;
    }
    return Code(Fill(target.euler, args));
}

ResultCode WriteAxisAngle(std::span<const NumberParts> numbers, const ResultShape& shape,
                          const EngineTarget& target) {
    const double x = ValueOf(numbers[0]);
    const double y = ValueOf(numbers[1]);
    const double z = ValueOf(numbers[2]);
    const double lengthSquared = x * x + y * y + z * z;
    if (lengthSquared == 0.0) {
        return Refuse("the axis is zero, so it gives no direction to turn about");
    }
    std::vector<std::string> axis;
    for (std::size_t i = 0; i < 3; ++i) {
        axis.push_back(Literal(numbers[i], target.literal));
    }
    std::string axisText = Fill(target.vector, axis);
    // The tools take a unit axis; one the Result writes to fewer figures is
    // made unit length where it is used.
    if (std::abs(lengthSquared - 1.0) > 1e-15) {
        const std::string args[] = {axisText};
        axisText = Fill(target.unitAxis, args);
    }
    const std::string args[] = {axisText,
                                AngleLiteral(numbers[3], shape.unit, target.angleUnit, target)};
    return Code(Fill(target.axisAngle, args));
}

// numpy has no rotation types: every kind is an array of its numbers as the
// Result writes them, a matrix as its three rows.
ResultCode WriteNumpy(std::span<const NumberParts> numbers, ResultKind kind) {
    std::string out;
    if (kind == ResultKind::Scalar) {
        AppendFloatLiteral(out, numbers[0]);
        return Code(std::move(out));
    }
    out = "np.array([";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (kind == ResultKind::Matrix && i % 3 == 0) {
            out += i == 0 ? "[" : "], [";
        } else if (i > 0) {
            out += ", ";
        }
        AppendFloatLiteral(out, numbers[i]);
    }
    out += kind == ResultKind::Matrix ? "]])" : "])";
    return Code(std::move(out));
}

std::string_view ToolName(ResultForm form) {
    const EngineTarget* target = FindTarget(form);
    return target == nullptr ? std::string_view("numpy") : target->tool;
}

} // namespace

bool IsEngineCodeForm(ResultForm form) {
    return form == ResultForm::Numpy || FindTarget(form) != nullptr;
}

ResultCode WriteEngineCode(std::span<const NumberParts> numbers, const ResultShape& shape,
                           ResultForm form) {
    const bool allFinite =
        std::all_of(numbers.begin(), numbers.end(), [](const NumberParts& n) { return n.finite; });
    if (!allFinite) {
        return Refuse(std::string(ToolName(form)) + " has no literal for inf or nan");
    }
    const ResultShape known =
        shape.kind == ResultKind::Unknown ? ShapeOfCount(numbers.size()) : shape;
    if (known.kind == ResultKind::Unknown) {
        if (numbers.size() == 4) {
            return Refuse("four numbers may be a quaternion or an axis and an angle; compute the "
                          "Result again so that it is known which");
        }
        return Refuse(std::string(ToolName(form)) + " has no constructor for " +
                      std::to_string(numbers.size()) + " numbers");
    }
    if (CountOfKind(known.kind) != numbers.size()) {
        return Refuse("the Result's " + std::to_string(numbers.size()) +
                      " numbers are not the value it was computed as; compute it again");
    }
    if (form == ResultForm::Numpy) {
        return WriteNumpy(numbers, known.kind);
    }
    const EngineTarget* target = FindTarget(form);
    if (target == nullptr) {
        return Refuse("no tool's code is written for this form");
    }
    if (target->literal == LiteralStyle::Float) {
        for (const NumberParts& number : numbers) {
            if (std::abs(ValueOf(number)) > std::numeric_limits<float>::max()) {
                return Refuse(std::string(target->tool) + " writes floats, which cannot hold " +
                              std::string(number.text));
            }
        }
    }
    std::vector<std::string> literals;
    literals.reserve(numbers.size());
    for (const NumberParts& number : numbers) {
        literals.push_back(Literal(number, target->literal));
    }
    switch (known.kind) {
    case ResultKind::Scalar:
        return Code(literals[0]);
    case ResultKind::Vector:
        return Code(Fill(target->vector, literals));
    case ResultKind::Quaternion: {
        if (known.scalarLast) {
            std::rotate(literals.begin(), literals.begin() + 3, literals.end());
        }
        return Code(Fill(target->quaternion, literals));
    }
    case ResultKind::Matrix:
        return Code(Fill(target->matrix, literals));
    case ResultKind::EulerAngles:
        return WriteEuler(numbers, known, *target);
    case ResultKind::AxisAngle:
        return WriteAxisAngle(numbers, known, *target);
    case ResultKind::Unknown:
        break;
    }
    return Refuse("which kind of value the Result is is not known; compute it again");
}
