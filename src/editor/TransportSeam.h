#pragma once

// The unit's drum machine, effect and tuner switches belong to the MIDI
// transport, a layer above the command code; the transport's switches are
// plugged in here when the main window's bar is installed. Until then the
// keys that need them do nothing.

#include <functional>

namespace L_Menu_Module::transport {

inline std::function<void(int mode)> Seq_Start_Stop;
inline std::function<void()> Effect_ONOFF;
inline std::function<void()> TUNER_ON;

inline void seqStartStop(int mode)
{
    if (Seq_Start_Stop)
        Seq_Start_Stop(mode);
}
inline void effectOnOff()
{
    if (Effect_ONOFF)
        Effect_ONOFF();
}
inline void tunerOn()
{
    if (TUNER_ON)
        TUNER_ON();
}

} // namespace L_Menu_Module::transport
