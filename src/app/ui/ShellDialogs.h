#pragma once

// The real modal dialogs behind the shell's scriptable services.
namespace ShellDialogs {
void install();
}
