#pragma once

// On a headless run (scripts/run under Xvfb) the screen is saved to the file
// named by VX_SCREENSHOT, VX_SCREENSHOT_DELAY_MS after start-up.
namespace ScreenshotOnStart {
void armFromEnvironment();
}
