#pragma once

// State of the main window's menu module that other subsystems read.
namespace L_Menu_Module {

// 1 while the editor shows the drum machine as running.
inline int ParLedSeqOn = 0;

} // namespace L_Menu_Module
