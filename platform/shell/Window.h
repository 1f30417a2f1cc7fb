#pragma once

#include <string>

#include "platform/shell/Application.h"

namespace peach {

/// Opens the window and the audio device, launches the application and runs the stage until it ends or the window is
/// closed. Returns the program's exit status: 1, after one line of explanation, if there is no display.
int runInWindow(Application& application, const std::string& title);

}  // namespace peach
