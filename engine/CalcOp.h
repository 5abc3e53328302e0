// The operation codes: what a caller hands RunOperation to name the
// operation. They run without gaps from the first to the last in the order
// of the operation table, which FindOperation indexes by them.
#pragma once

enum class CalcOp : int {
    Add = 1029,
    Subtract = 1030,
    Dot = 1031,
    Cross = 1032,
    Angle = 1033,
    Normalise = 1034,
    Reflect = 1035,
    Multiply = 1036,
    Divide = 1037,
    Length = 1038,
    Sin = 1039,
    Cos = 1040,
    Tan = 1041,
    InvertRotation = 1042,
    RotateVector = 1043,
    Convert = 1044,
    Pi = 1045,
    Quaternion = 1046,
    Matrix = 1047,
    Euler = 1048,
    FromQuaternion = 1049,
    FromMatrix = 1050,
    FromEuler = 1051,
};
