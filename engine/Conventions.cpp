#include "engine/Conventions.h"

#include <cstddef>
#include <iterator>

namespace {

// clang-format off
constexpr Convention kConventions[] = {
    // OpenGL's camera frame: looks along -z with +y up.
    {.name = "turnwise",
     .description = "Turnwise (right-handed, y up; the Scalar last and Euler order settings)",
     .right = "+x", .up = "+y", .forward = "-z", .rightHanded = true,
     .quaternionOrder = QuaternionOrder::Setting, .eulerForm = EulerForm::Setting},
    // Transform.forward is +z; Quaternion.Euler(x, y, z) turns about z,
    // then x, then y, about the fixed axes: q = q_y(y) q_x(x) q_z(z).
    {.name = "unity",
     .description = "Unity (left-handed, y up; x y z w; degrees z-x-y)",
     .right = "+x", .up = "+y", .forward = "+z", .rightHanded = false,
     .quaternionOrder = QuaternionOrder::ScalarLast, .eulerForm = EulerForm::Own,
     .eulerSequence = "zxy", .eulerPosition = {2, 0, 1}, .eulerAlwaysDegrees = true},
    // An actor faces +x with +y right and +z up. FRotator (Pitch, Yaw,
    // Roll) to FQuat is q = q_z(Yaw) q_y(-Pitch) q_x(-Roll): yaw about z,
    // then pitch and roll about the turned y and x, both negated.
    {.name = "unreal",
     .description = "Unreal (left-handed, z up; X Y Z W; FRotator pitch yaw roll in degrees)",
     .right = "+y", .up = "+z", .forward = "+x", .rightHanded = false,
     .quaternionOrder = QuaternionOrder::ScalarLast, .eulerForm = EulerForm::Own,
     .eulerSequence = "ZYX", .eulerPosition = {1, 0, 2}, .eulerNegated = {false, true, true},
     .eulerAlwaysDegrees = true},
    // A model faces -y with +z up; Euler mode 'XYZ' turns about the fixed
    // x, then y, then z (the matrix Rz Ry Rx).
    {.name = "blender",
     .description = "Blender (right-handed, z up; w x y z; Euler XYZ)",
     .right = "-x", .up = "+z", .forward = "-y", .rightHanded = true,
     .quaternionOrder = QuaternionOrder::ScalarFirst, .eulerForm = EulerForm::Own,
     .eulerSequence = "xyz"},
    // Object3D.lookAt turns +z toward its target; Euler order 'XYZ' is the
    // matrix Rx Ry Rz: about x, then the turned y, then the turned z.
    {.name = "threejs",
     .description = "three.js (right-handed, y up; x y z w; Euler XYZ)",
     .right = "-x", .up = "+y", .forward = "+z", .rightHanded = true,
     .quaternionOrder = QuaternionOrder::ScalarLast, .eulerForm = EulerForm::Own,
     .eulerSequence = "XYZ"},
    // +y up, the front of an asset faces +z; rotations are quaternions only.
    {.name = "gltf",
     .description = "glTF (right-handed, y up; x y z w; no Euler angles)",
     .right = "-x", .up = "+y", .forward = "+z", .rightHanded = true,
     .quaternionOrder = QuaternionOrder::ScalarLast, .eulerForm = EulerForm::None},
    // x forward, y left, z up; roll, pitch, yaw about the fixed x, y, z.
    {.name = "ros",
     .description = "ROS (right-handed, z up; x y z w; roll pitch yaw about fixed x y z)",
     .right = "-y", .up = "+z", .forward = "+x", .rightHanded = true,
     .quaternionOrder = QuaternionOrder::ScalarLast, .eulerForm = EulerForm::Own,
     .eulerSequence = "xyz"},
    // x north (forward), y east (right), z down; yaw about z, then pitch
    // about the turned y, then roll about the twice-turned x, written roll,
    // pitch, yaw.
    {.name = "ned",
     .description = "NED (right-handed, z down; w x y z; roll pitch yaw, yaw applied first)",
     .right = "+y", .up = "-z", .forward = "+x", .rightHanded = true,
     .quaternionOrder = QuaternionOrder::ScalarFirst, .eulerForm = EulerForm::Own,
     .eulerSequence = "ZYX", .eulerPosition = {2, 1, 0}},
};
// clang-format on

// The column of M an axis written "+x" to "-z" gives; a row's texts are
// checked by the conventions' test.
void PutColumn(rotforms::Matrix3& m, std::size_t column, std::string_view axis, double sign) {
    const double s = axis.size() == 2 && axis[0] == '-' ? -sign : sign;
    const std::size_t row = axis.size() == 2 ? static_cast<std::size_t>(axis[1] - 'x') : 0;
    m[3 * (row % 3) + column] = s;
}

} // namespace

std::span<const Convention> Conventions() {
    return kConventions;
}

const Convention* FindConvention(std::string_view name) {
    for (const Convention& convention : kConventions) {
        if (convention.name == name) {
            return &convention;
        }
    }
    return nullptr;
}

const Convention& DefaultConvention() {
    return kConventions[0];
}

// Turnwise's right +x, up +y and backward +z go to the tool's right, up and
// backward: those are M's columns.
rotforms::Matrix3 AxesChangeOf(const Convention& convention) {
    rotforms::Matrix3 m{};
    PutColumn(m, 0, convention.right, 1.0);
    PutColumn(m, 1, convention.up, 1.0);
    PutColumn(m, 2, convention.forward, -1.0);
    return m;
}

std::optional<rotforms::EulerWriting> EulerWritingOf(const Convention& convention) {
    if (convention.eulerForm != EulerForm::Own) {
        return std::nullopt;
    }
    const auto sequence = rotforms::ParseEulerSequence(convention.eulerSequence);
    if (!sequence) {
        return std::nullopt;
    }
    return rotforms::EulerWriting{*sequence, convention.eulerPosition, convention.eulerNegated};
}

AngleUnit EulerUnitOf(const Convention& convention, AngleUnit setting) {
    return convention.eulerAlwaysDegrees ? AngleUnit::Degrees : setting;
}

std::optional<EulerChoice> EulerChoiceOf(const Convention& convention, std::string_view eulerOrder,
                                         AngleUnit angleUnit) {
    if (convention.eulerForm == EulerForm::Setting) {
        if (const auto sequence = rotforms::ParseEulerSequence(eulerOrder)) {
            return EulerChoice{rotforms::EulerWriting{*sequence}, angleUnit};
        }
        return std::nullopt;
    }
    if (const auto writing = EulerWritingOf(convention)) {
        return EulerChoice{*writing, EulerUnitOf(convention, angleUnit)};
    }
    return std::nullopt;
}

bool WritesScalarLast(const Convention& convention, bool scalarLastSetting) {
    switch (convention.quaternionOrder) {
    case QuaternionOrder::Setting:
        return scalarLastSetting;
    case QuaternionOrder::ScalarFirst:
        return false;
    case QuaternionOrder::ScalarLast:
        return true;
    }
    return scalarLastSetting;
}

CVector3 VectorToConvention(const Convention& convention, const CVector3& v) {
    return rotforms::ChangeAxes(AxesChangeOf(convention), v);
}

CVector3 VectorFromConvention(const Convention& convention, const CVector3& v) {
    return rotforms::ChangeAxes(rotforms::Transpose(AxesChangeOf(convention)), v);
}

CQuaternion QuaternionToConvention(const Convention& convention, const CQuaternion& q) {
    return rotforms::ChangeAxesOfQuaternion(AxesChangeOf(convention), q);
}

CQuaternion QuaternionFromConvention(const Convention& convention, const CQuaternion& q) {
    return rotforms::ChangeAxesOfQuaternion(rotforms::Transpose(AxesChangeOf(convention)), q);
}

rotforms::Matrix3 MatrixToConvention(const Convention& convention, const rotforms::Matrix3& r) {
    return rotforms::ChangeAxesOfMatrix(AxesChangeOf(convention), r);
}

rotforms::Matrix3 MatrixFromConvention(const Convention& convention, const rotforms::Matrix3& r) {
    return rotforms::ChangeAxesOfMatrix(rotforms::Transpose(AxesChangeOf(convention)), r);
}
