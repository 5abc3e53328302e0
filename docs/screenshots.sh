#!/usr/bin/env bash
# Makes the pictures in docs/: the main window on each page (Vectors, Scalars,
# Rotations, Forms, Geometry), the pages and boxes on their own and the 3D
# view, at scale factors 1 and 2 ("@2x" files),
# drawn with the platform theme on a private X display (Xvfb). Run after
# ./dev test, which builds the test programs into build/test.
#
#   docs/screenshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/test}"
for scale in 1 2; do
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" TURNWISE_SCREENSHOT_DIR="$PWD/docs" \
    xvfb-run -a -s "-screen 0 1280x1024x24" sh -c "
      '$build/tests/ui/test_main_window' --gtest_filter='MainWindowScreenshotTest.*' &&
      '$build/tests/ui/test_history_window' --gtest_filter='HistoryWindowTest.Screenshot' &&
      '$build/tests/dialogs/test_dialogs' --gtest_filter='Screenshots.*' &&
      '$build/tests/view/test_view' --gtest_filter='ViewScreenshots.*'" >/dev/null
done
ls docs/*.png
