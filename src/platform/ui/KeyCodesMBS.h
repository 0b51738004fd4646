#pragma once

#include <QObject>
#include <QSet>

// Tells whether the key that types a given ASCII code is held down. Keys are
// followed through the application's key events from the first instance on.
class KeyCodesMBS : public QObject {
    Q_OBJECT
public:
    explicit KeyCodesMBS(QObject* parent = nullptr);
    bool TestForAsciiKeyDown(int ascii) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSet<int> m_down;
};
