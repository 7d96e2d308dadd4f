#pragma once

#include "platform/services/settings.h"

// The values are those of settings.cmake, or what the build was configured with.

namespace lumora {

Settings builtInSettings();
/// The processor architecture that the desktop reports.
std::string builtInArchitecture();

}  // namespace lumora
