#pragma once

#include <QApplication>
#include <QFont>

namespace UiFont {

// The system font at a size given in pixels, so that fixed layouts keep the
// proportions they were drawn with whatever the screen's dots per inch.
inline QFont system(int pixels, bool bold = false)
{
    QFont f = QApplication::font();
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// A named family at a pixel size, falling back to a sans-serif face.
inline QFont named(const QString& family, int pixels, bool bold = false)
{
    QFont f(family);
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

} // namespace UiFont
