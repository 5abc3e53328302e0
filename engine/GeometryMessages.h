// The messages of the geometry operations: what each says when its operands
// are of no kind it reads, and when they are of their kind but no direction,
// rotation or fraction it can take. The operation table pairs them with each
// operation's help id.
#pragma once

#include <string_view>

// A and B are of no kind the operation reads.
inline constexpr std::string_view kTwoRotationsMessage =
    "A and B must both be 3D axis-angle\nrotations.";
inline constexpr std::string_view kRotationAndMaybeRotationMessage =
    "A must be a 3D axis-angle rotation, and B\nanother one or empty.";
inline constexpr std::string_view kRotationAndAxisMessage =
    "A must be a 3D axis-angle rotation and B\na 3D vector, the twist axis.";
inline constexpr std::string_view kAxisAndAngleMessage =
    "A must be an axis x y z and an angle:\nfour numbers.";

// The operands are of their kinds but cannot be taken.
inline constexpr std::string_view kVectorsNotFiniteMessage =
    "Every number of A and B must be finite;\none is too large for a double (over 1.8e308).";
inline constexpr std::string_view kZeroDirectionAMessage =
    "A has zero length, so it points in no\ndirection.";
inline constexpr std::string_view kZeroDirectionBMessage =
    "B has zero length, so it points in no\ndirection.";
inline constexpr std::string_view kZeroAxisBMessage =
    "The axis of B has zero length, so B\nturns about no axis.";
inline constexpr std::string_view kUpParallelMessage =
    "The up hint B is parallel to the forward\ndirection A, so it fixes no up direction.";
inline constexpr std::string_view kLookAxesMessage =
    "Forward and Up must each be one of +x, -x,\n+y, -y, +z and -z, and perpendicular to\neach "
    "other.";
inline constexpr std::string_view kSlerpTMessage = "Slerp t must be a finite number.";
inline constexpr std::string_view kResultTooLargeMessage =
    "The result is too large for a double\n(over 1.8e308).";
