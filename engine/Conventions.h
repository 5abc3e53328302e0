// The conventions other tools write positions and rotations in: the one
// table of them, and a rotation's and a vector's forms under each.
//
// Turnwise's own frame is right-handed with +x right, +y up and -z forward
// (an OpenGL camera looks along -z). Each convention names the coordinates of
// its right, up and forward axes (forward: the way a model or character faces
// in that tool; right: the model's own right), and from them follows the
// change of axes M from Turnwise's coordinates to the tool's, v_tool = M v,
// whose columns are the tool's right, up and backward. A rotation's matrix in
// the tool's coordinates is M R Mᵀ; every tool's quaternion turns its own
// coordinates as Hamilton's product does (v' = q v q*), so a quaternion is
// carried by the same change.
#pragma once

#include "engine/AngleUnits.h"
#include "values/AxesChange.h"
#include "values/Quaternion.h"
#include "values/RotationForms.h"
#include "values/Vector3.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The order a convention writes a quaternion's parts in.
enum class QuaternionOrder : std::uint8_t {
    Setting,     // the Scalar last setting: Turnwise's own
    ScalarFirst, // w x y z
    ScalarLast,  // x y z w
};

// How a convention writes Euler angles.
enum class EulerForm : std::uint8_t {
    Setting, // the Euler order setting and the angle unit: Turnwise's own
    Own,     // the tool's sequence and order of numbers, in its unit
    None,    // the tool writes no Euler angles
};

struct Convention {
    std::string_view name;        // as --convention takes it
    std::string_view description; // in words, for lists and help
    // The tool's right, up and forward axes, each "+x" to "-z" in the
    // tool's own coordinates.
    std::string_view right;
    std::string_view up;
    std::string_view forward;
    bool rightHanded = true;
    QuaternionOrder quaternionOrder = QuaternionOrder::Setting;
    EulerForm eulerForm = EulerForm::Setting;
    // With EulerForm::Own: the sequence as ParseEulerSequence reads it, then
    // for each of its turns the written place of its angle and whether it is
    // written negated.
    std::string_view eulerSequence = {};
    std::array<int, 3> eulerPosition{0, 1, 2};
    std::array<bool, 3> eulerNegated{};
    bool eulerAlwaysDegrees = false; // else in the angle unit
};

// Every convention, Turnwise's own first.
std::span<const Convention> Conventions();

// The convention named `name`, or nullptr.
const Convention* FindConvention(std::string_view name);

// Turnwise's own convention, the default.
const Convention& DefaultConvention();

// The change of axes from Turnwise's coordinates to the convention's.
rotforms::Matrix3 AxesChangeOf(const Convention& convention);

// How the convention writes Euler angles; nullopt unless EulerForm::Own.
std::optional<rotforms::EulerWriting> EulerWritingOf(const Convention& convention);

// The unit of the convention's Euler angles under the angle unit `setting`.
AngleUnit EulerUnitOf(const Convention& convention, AngleUnit setting);

// How Euler angles are written under a convention: the sequence with the
// written places and signs of its angles, and their unit.
struct EulerChoice {
    rotforms::EulerWriting writing;
    AngleUnit unit = AngleUnit::Radians;
};

// The convention's own writing and unit, or for Turnwise's own the Euler
// order and angle unit settings; nullopt when the convention writes no Euler
// angles or, for Turnwise's own, `eulerOrder` names no sequence.
std::optional<EulerChoice> EulerChoiceOf(const Convention& convention, std::string_view eulerOrder,
                                         AngleUnit angleUnit);

// Whether the convention writes quaternions x y z w, given the Scalar last setting.
bool WritesScalarLast(const Convention& convention, bool scalarLastSetting);

// A vector, a unit quaternion and a rotation matrix in Turnwise's coordinates
// written in the convention's, and back.
CVector3 VectorToConvention(const Convention& convention, const CVector3& v);
CVector3 VectorFromConvention(const Convention& convention, const CVector3& v);
CQuaternion QuaternionToConvention(const Convention& convention, const CQuaternion& q);
CQuaternion QuaternionFromConvention(const Convention& convention, const CQuaternion& q);
rotforms::Matrix3 MatrixToConvention(const Convention& convention, const rotforms::Matrix3& r);
rotforms::Matrix3 MatrixFromConvention(const Convention& convention, const rotforms::Matrix3& r);
