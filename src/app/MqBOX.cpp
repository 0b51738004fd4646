#include "app/MqBOX.h"

#include "app/ShellPrompts.h"
#include "protocol/A____A.h"

namespace Tarq_Lib_Module {

void MqBOX(const QByteArray& text)
{
    // A stale answer must never leak into this question.
    A____A::OKselect = 0;
    const int answer = Shell::Question(text);
    A____A::OKselect = (answer >= 0 && answer <= 2) ? answer : 0;
}

} // namespace Tarq_Lib_Module
