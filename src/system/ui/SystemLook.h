#pragma once

// What the system, pedal and hidden-parameter windows share: their labels
// built from layout rows, and a guard that tells a real activation from the
// focus coming back after a pop-up list.

#include "editor/LMainLayout.h"
#include "panels/ui/Graphics_Module.h"

#include <QEvent>

class CapLabel;
class QWidget;

namespace SystemLook {

inline constexpr quint32 ValueColour = 0xFFFF80;
inline constexpr quint32 CaptionColour = 0xFFFFFF;
// A value box's list arrow stands in its last pixels: the text is centred in
// the rest.
inline constexpr int ArrowRoom = Graphics_Module::ArrowRoom;

// A transparent label of the row's text, look and place, named "Name(index)".
CapLabel* label(QWidget* parent, const LMainLayout::Control& c);

} // namespace SystemLook

// Counts each activation of a window once. While a pop-up list of the window
// is open, a deactivation does not count, so its closing is no new activation.
class ActivationGate {
public:
    // True for an activation event that starts a new activation.
    bool activates(const QEvent* e)
    {
        if (e->type() == QEvent::WindowActivate) {
            const bool fresh = !m_active;
            m_active = true;
            return fresh;
        }
        if (e->type() == QEvent::WindowDeactivate && m_popups == 0)
            m_active = false;
        return false;
    }
    // Brackets a pop-up list.
    void popupOpens() { ++m_popups; }
    void popupCloses() { --m_popups; }

private:
    bool m_active = false;
    int m_popups = 0;
};
