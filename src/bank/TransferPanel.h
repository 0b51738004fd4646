#pragma once

#include <QByteArray>
#include <QString>

// What a transfer shows on its window: status, progress, the Start button
// (which turns into Retry after a stall) and the window's end.
class TransferPanel {
public:
    virtual ~TransferPanel() = default;
    virtual void setStat(const QByteArray& text) = 0;
    virtual void setProgress(int value, int maximum) = 0;
    virtual void setStart(const QString& caption, bool enabled) = 0;
    virtual void closeWindow() = 0;
};
