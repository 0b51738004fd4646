/*
 * Holds the process-wide layer in use, creating the RtMidi layer on demand.
 */
#include "platform/WinMidiLayer.h"

#include "platform/RtWinMidiLayer.h"

namespace {
std::shared_ptr<WinMidiLayer>& installed()
{
    static std::shared_ptr<WinMidiLayer> layer;
    return layer;
}
} // namespace

WinMidiLayer& WinMidiLayer::current()
{
    auto& layer = installed();
    // Created lazily, including after install(nullptr) has cleared an earlier layer.
    if (!layer)
        layer = std::make_shared<RtWinMidiLayer>();
    return *layer;
}

void WinMidiLayer::install(std::shared_ptr<WinMidiLayer> layer)
{
    installed() = std::move(layer);
}
