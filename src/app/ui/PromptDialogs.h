#pragma once

// Installs the real pop-up menu, question box and rename dialog behind the
// shell's scriptable prompts.
namespace PromptDialogs {
void install();
}
