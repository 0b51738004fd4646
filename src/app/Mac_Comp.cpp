/*
 * Builds fixed-width byte fields by repeating a pattern.
 */
#include "app/Mac_Comp.h"

namespace Mac_Comp {

QByteArray StringStr(int n, const QByteArray& s)
{
    return n > 0 ? s.repeated(n) : QByteArray();
}

} // namespace Mac_Comp
