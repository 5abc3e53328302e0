// The exit statuses of turnwise-calc.
#pragma once

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitOperandError = 1; // operands of no kind the operation accepts
inline constexpr int kExitUsage = 2;        // the command line asks for nothing it can do
inline constexpr int kExitInputOutput = 3;  // reading the input or writing the output failed
// Batch mode stopped by SIGINT or SIGTERM exits with this plus the signal number.
inline constexpr int kExitSignalBase = 128;
