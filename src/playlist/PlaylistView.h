#pragma once

#include "protocol/ViewSlot.h"

#include <QByteArray>

// The playlist window, as the receive dispatcher adds the captured entry.
class PlaylistView {
public:
    // The one-shot capture of "Add Current P+D" while its dumps are awaited.
    static constexpr const char* CaptureKey = "PlayList_ADD";

    virtual ~PlaylistView() = default;
    virtual void AddItem(const QByteArray& presetMsg, const QByteArray& drumMsg,
                         const QByteArray& name) = 0;
    virtual void showWindow() = 0;
};

using PlaylistSlot = ViewSlot<PlaylistView>;
