/*
 * Keeps the library store's bookkeeping: emptying it, the changed-this-run flag, the room check,
 * fixed-width names and the byte tests that decide whether an entry's parts can be sent. The flag
 * is set only by noteChange and cleared only by resetAll.
 */
#include "library/Tarq_Lib_Module.h"

#include "app/Shell.h"
#include "protocol/TARQ_MIDI_Module.h"

namespace Tarq_Lib_Module {

namespace detail {
void resetDefaultFileState();
}

namespace {
bool changed = false;
}

void resetAll()
{
    for (auto& cat : TARQ_LIB)
        for (auto& e : cat)
            e.reset();
    LIB_SIZE.fill(0);
    changed = false;
    detail::resetDefaultFileState();
}

void noteChange()
{
    changed = true;
}

bool changedThisRun()
{
    return changed;
}

bool holdsEntries()
{
    for (int c = 0; c < CategoryCount; ++c)
        if (LIB_SIZE[c] > 0)
            return true;
    return false;
}

QByteArray NameStr(const QByteArray& name, int n)
{
    if (n <= 0)
        return {};
    if (name.size() >= n)
        return name.left(n);
    // NameStr("Bass", 6) gives "Bass" followed by two blanks.
    return name + QByteArray(n - name.size(), ' ');
}

bool Libra_CheckYes()
{
    if (holdsEntries())
        return true;
    Shell::MsgBox(QStringLiteral("Nothing in the Library!"));
    return false;
}

bool hasRoom(int c, int n)
{
    // With 5000 entries one more fits (5001 ≤ 5001) but two do not; a negative n is refused.
    return c >= 0 && c < CategoryCount && n >= 0 && LIB_SIZE[c] + n <= CategoryCapacity;
}

void refuseFull()
{
    // A capture completes inside a MIDI dispatch; the box waits until it ends.
    TARQ_MIDI_Module::afterDispatch([] { Shell::MsgBox(QString::fromLatin1(FullMessage)); });
}

namespace {
bool sevenBit(const QByteArray& d, int len)
{
    // The length must match exactly, and any byte with its top bit set fails.
    if (d.size() != len)
        return false;
    for (char b : d)
        if (static_cast<unsigned char>(b) >= 0x80)
            return false;
    return true;
}
} // namespace

bool hasPresetPart(const Tarq_Prog& e)
{
    return sevenBit(e.Data, 74);
}

bool drumDataValid(const Tarq_Prog& e)
{
    return sevenBit(e.DataDr, 51);
}

bool hasDrumPart(const Tarq_Prog& e)
{
    // Fifty-one zero bytes pass the validity test but count as no drum part.
    return drumDataValid(e) && e.DataDr.count('\0') != 51;
}

Tarq_ProgPtr copyEntry(const Tarq_Prog& e, int c)
{
    // A new object, so later edits to the stored entry leave e untouched.
    auto n = std::make_shared<Tarq_Prog>();
    n->Data = e.Data;
    n->Name = e.Name;
    n->DataDr = e.DataDr;
    n->NameDr = e.NameDr;
    n->Cat = c;
    return n;
}

} // namespace Tarq_Lib_Module
