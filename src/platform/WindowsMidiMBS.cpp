/*
 * Answers device questions from name lists fetched once from the current WinMidiLayer and cached
 * in the optionals. Each listing call resets Lasterror to NoError, and an index outside a list
 * sets BadDeviceId.
 */
#include "platform/WindowsMidiMBS.h"

#include "platform/WinMidiLayer.h"

void WindowsMidiMBS::listInputs()
{
    // An empty list still fills the optional, so a host without devices is not asked again.
    if (!m_inputs)
        m_inputs = WinMidiLayer::current().inputNames();
    setLasterror(NoError);
}

void WindowsMidiMBS::listOutputs()
{
    if (!m_outputs)
        m_outputs = WinMidiLayer::current().outputNames();
    setLasterror(NoError);
}

int WindowsMidiMBS::NumberOfMidiInputDevices()
{
    listInputs();
    return int(m_inputs->size());
}

int WindowsMidiMBS::NumberOfMidiOutputDevices()
{
    listOutputs();
    return int(m_outputs->size());
}

std::shared_ptr<WindowsMidiInputInfoMBS> WindowsMidiMBS::InputDevice(int i)
{
    listInputs();
    if (i < 0 || i >= m_inputs->size()) {
        setLasterror(BadDeviceId);
        return nullptr;
    }
    return std::make_shared<WindowsMidiInputInfoMBS>(m_inputs->at(i));
}

std::shared_ptr<WindowsMidiOutputInfoMBS> WindowsMidiMBS::OutputDevice(int i)
{
    listOutputs();
    if (i < 0 || i >= m_outputs->size()) {
        setLasterror(BadDeviceId);
        return nullptr;
    }
    return std::make_shared<WindowsMidiOutputInfoMBS>(m_outputs->at(i));
}
