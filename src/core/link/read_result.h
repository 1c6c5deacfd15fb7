#pragma once
// What the owner does with a successful read: the image becomes the working
// document, untitled and named "new.dat" so that Save asks for a name.
#include "core/document/workspace.h"

namespace veltro::core {

void ApplyReadImage(Workspace& ws);

}  // namespace veltro::core
