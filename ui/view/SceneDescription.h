// The sentence that tells what the 3D view draws, for its accessible
// description: "A = (1, 2, 3), B = (4, 5, 6), Result = (-3, 6, -3); rotation:
// none", followed by what the Result means when the view draws it ("; project:
// the foot of A on B's line at ...").
#pragma once

#include "ui/view/ViewScene.h"

#include <string>

std::string DescribeScene(const ViewScene& scene);
