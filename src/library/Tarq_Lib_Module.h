#pragma once

#include <QByteArray>

namespace Tarq_Lib_Module {

// A name as a fixed field of n bytes: padded with blanks, or cut to its first n bytes.
QByteArray NameStr(const QByteArray& name, int n);

} // namespace Tarq_Lib_Module
