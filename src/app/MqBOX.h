#pragma once

#include <QByteArray>

namespace Tarq_Lib_Module {

// Puts a yes/no/cancel question to the user and returns when it is answered.
// The answer is left in A____A::OKselect: 0 Cancel (or closed), 1 OK, 2 No.
void MqBOX(const QByteArray& text);

} // namespace Tarq_Lib_Module
