/*
 * Wraps NamedPictures for the main window's controls. Button pictures go through whiteClear, and
 * every other picture is loaded opaque. backdrop sends the name "bbbut.bmp" to button(false), so a
 * button backdrop gets the same cleared surround.
 */
#include "editor/ui/LMainPictures.h"

#include "panels/ui/NamedPictures.h"

#include <cstring>

namespace LMainPictures {

QImage named(const char* file)
{
    return NamedPictures::opaque(QString::fromLatin1(file));
}

QImage button(bool pressed)
{
    return NamedPictures::whiteClear(pressed ? QStringLiteral("bbbutdn.bmp") : QStringLiteral("bbbut.bmp"));
}

QImage redLed(bool lit)
{
    return named(lit ? "IledR1.bmp" : "IledR0.bmp");
}

QImage backdrop(const char* file)
{
    if (std::strcmp(file, "bbbut.bmp") == 0)
        return button(false);
    return named(file);
}

} // namespace LMainPictures
