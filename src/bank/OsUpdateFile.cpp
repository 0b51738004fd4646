/*
 * Splits a loaded OS update file into sysex messages and names the kind of each one from the byte
 * after the common six-byte head. It then builds the update window's texts: the loaded summary,
 * the warning chosen by the first three kinds, the start text and the wait in seconds. Kinds are
 * "O", "P" and "D" for the three known bytes and "S" for any other message. OsCountdown uses the
 * same kind letters.
 */
#include "bank/OsUpdateFile.h"

namespace OsUpdateFile {

namespace {
// The same six bytes that start a single-preset message.
const QByteArray Head = QByteArray::fromHex("F00001370301");
}

std::vector<QByteArray> SendOS_Sort(const QByteArray& data)
{
    std::vector<QByteArray> out;
    qsizetype pos = 0;
    for (;;) {
        // Each message runs from an F0 to the next F7, both included, and bytes between messages
        // are skipped. For example, "x F0 01 F7 y F0 02" gives only "F0 01 F7", because an F0 with
        // no later F7 ends the scan.
        const qsizetype start = data.indexOf(char(0xF0), pos);
        if (start < 0)
            break;
        // Only F7 ends a message, so an F0 before it stays inside the message.
        const qsizetype end = data.indexOf(char(0xF7), start + 1);
        if (end < 0)
            break;
        out.push_back(data.mid(start, end - start + 1));
        pos = end + 1;
    }
    return out;
}

QString kindOf(const QByteArray& message)
{
    // The size check makes sure byte 6 exists; a shorter message or one with another head counts
    // as "S".
    if (message.size() >= 7 && message.startsWith(Head)) {
        switch (uchar(message[6])) {
        case 0x7A: return QStringLiteral("O");
        case 0x16: return QStringLiteral("P");
        case 0x18: return QStringLiteral("D");
        default: break;
        }
    }
    return QStringLiteral("S");
}

bool damaged(const QByteArray& message)
{
    // The first and last bytes are skipped: F0 01 80 F7 is damaged, while F0 01 F7 and the
    // two-byte F0 F7 are not.
    for (qsizetype i = 1; i + 1 < message.size(); ++i)
        if (uchar(message[i]) >= 0x80)
            return true;
    return false;
}

QByteArray loadedText(const std::vector<QByteArray>& messages)
{
    QByteArray text;
    // No more than MaxMessages entries are listed, and empty messages are skipped. An OS message
    // of 1000 bytes followed by a preset message of 500 gives " (OS)1000 (PST)500".
    for (size_t i = 0; i < messages.size() && i < size_t(MaxMessages); ++i) {
        if (messages[i].isEmpty())
            continue;
        const QString k = kindOf(messages[i]);
        text += k == "O" ? " (OS)" : k == "P" ? " (PST)" : k == "D" ? " (DRM)" : " (SYX)";
        text += QByteArray::number(messages[i].size());
    }
    return text;
}

Warning warningFor(const QString& k0, const QString& k1, const QString& k2)
{
    // O, P, D gives OPD and O, P gives OP; O followed by anything else gives O. P or D first gives
    // P or D whatever follows, and any other first kind gives None.
    if (k0 == "O")
        return k1 == "P" ? (k2 == "D" ? Warning::OPD : Warning::OP) : Warning::O;
    if (k0 == "P")
        return Warning::P;
    if (k0 == "D")
        return Warning::D;
    return Warning::None;
}

QString warningText(Warning w)
{
    // The lines of each warning are joined with carriage returns.
    const QString cr = QStringLiteral("\r");
    const QString flash = QStringLiteral("2) Shortly after the display shows \"t 0\", the LED under the Preset knob will  "
                                         "flash 32 times.");
    switch (w) {
    case Warning::O:
        return QStringLiteral("When you press START, the entire process will take about 2 minutes and you'll see the "
                              "following on your VexoraTarq III: ")
               + cr + cr
               + QStringLiteral("1) The 3-digit display will show a flashing \"t16\", then  t15\", etc.,then finally "
                                "\"t 0\".")
               + cr + flash + cr
               + QStringLiteral("3) The VexoraTarq III will automatically restart. The update is finished.") + cr;
    case Warning::OP:
        return QStringLiteral("When you press START, the entire process will take about 2 minutes and you'll see the "
                              "following on your VexoraTarq III:")
               + cr + cr
               + QStringLiteral("1) The 3-digit display will show a flashing \"t16\", then  t15\", etc., then finally "
                                "\"t 0\".")
               + cr + flash + cr + QStringLiteral("3) The VexoraTarq III will automatically restart.") + cr
               + QStringLiteral("4) After about 5 seconds, the display will show \"Mid\", which will last for  about "
                                "10 seconds.")
               + cr + QStringLiteral("5) When the display no longer shows \"Mid\", the update is finished.");
    case Warning::OPD:
        return QStringLiteral("When you press START, the entire process will take about 10 minutes and  you'll see "
                              "the following on your VexoraTarq III:")
               + cr + cr
               + QStringLiteral("1) The 3-digit display will show a flashing \"t16\", then  t15\", etc., then finally "
                                "\"t 0\".")
               + cr + flash + cr + QStringLiteral("3) The VexoraTarq III will automatically restart.") + cr
               + QStringLiteral("4) After about 5 seconds, the display will show \"Mid\", which will last for  about "
                                "10 seconds.")
               + cr
               + QStringLiteral("5) About 20 seconds later the display will show  \"Mid\" again and it will last for "
                                "7 minutes. ")
               + cr + QStringLiteral("6) When the display no longer shows \"Mid\", the update is finished.") + cr + cr
               + cr;
    case Warning::D:
        return QStringLiteral("When you press START, the entire process will take about 7 minutes and you'll see the "
                              "following on your VexoraTarq III:")
               + cr + QStringLiteral(" ") + cr
               + QStringLiteral("1) The 3-digit display will display will show  \"Mid\", which will last for 7 "
                                "minutes.")
               + cr + QStringLiteral("2) When the display no longer shows \"Mid\", the update is finished.") + cr;
    case Warning::P:
        return QStringLiteral("When you press START, the entire process will take about 30 seconds and you'll see "
                              "the following on your VexoraTarq III:")
               + cr + cr
               + QStringLiteral("1) The 3-digit display will display will show  \"Mid\", which will last for 10 "
                                "seconnds.")
               + cr + QStringLiteral("2) When the display no longer shows \"Mid\", the update is finished. ");
    case Warning::None: break;
    }
    // None gives an empty warning.
    return {};
}

QByteArray startText(const QString& kind)
{
    if (kind == "O")
        return "Transmitting OS... DO NOT TURN OFF POWER! ";
    if (kind == "P")
        return "Transmitting additional data... DO NOT TURN OFF POWER! ";
    if (kind == "D")
        return "Transmitting Drumbeats... DO NOT TURN OFF POWER! ";
    // Used for "S" and any other kind.
    return "Transmitting sysex... ";
}

// The product is truncated to whole seconds: 100000 bytes give 35200000 / 1000000 = 35 s, and
// anything under 2841 bytes gives 0. The 64-bit product keeps large lengths from overflowing
// before the division.
int waitSeconds(qsizetype length)
{
    // In whole micro-seconds so 0.000352 s a byte is exact.
    return int(qint64(length) * 352 / 1000000);
}

} // namespace OsUpdateFile
