#include "library/Tarq_Lib_Module.h"

namespace Tarq_Lib_Module {

QByteArray NameStr(const QByteArray& name, int n)
{
    if (n <= 0)
        return {};
    if (name.size() >= n)
        return name.left(n);
    return name + QByteArray(n - name.size(), ' ');
}

} // namespace Tarq_Lib_Module
