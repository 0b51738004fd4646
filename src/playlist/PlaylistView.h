#pragma once

#include "protocol/ViewSlot.h"

#include <QByteArray>

// The playlist window, as the receive dispatcher adds the captured entry.
class PlaylistView {
public:
    virtual ~PlaylistView() = default;
    virtual void AddItem(const QByteArray& presetMsg, const QByteArray& drumMsg,
                         const QByteArray& name) = 0;
    virtual void showWindow() = 0;
};

using PlaylistSlot = ViewSlot<PlaylistView>;
