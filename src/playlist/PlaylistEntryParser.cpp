#include "playlist/PlaylistEntryParser.h"

namespace {

constexpr char MsgStart = char(0xF0);
constexpr char MsgEnd = char(0xF7);
constexpr int TagLen = 5;
constexpr int NumLen = 4;

bool textAt(QByteArrayView s, qsizetype at, QByteArrayView text)
{
    return at >= 0 && at + text.size() <= s.size() && s.sliced(at, text.size()) == text;
}

qsizetype find(QByteArrayView s, QByteArrayView text, qsizetype from)
{
    return from > s.size() ? -1 : s.indexOf(text, from);
}

} // namespace

PlaylistEntryParser::PlaylistEntryParser(QByteArrayView bytes) : m_s(bytes) {}

qsizetype PlaylistEntryParser::msgEnd(qsizetype from, const Bounds& bounds)
{
    const qsizetype at = firstMsgEnd(from);
    return bounds.entryEnd >= 0 && at > bounds.entryEnd ? -1 : at;
}

qsizetype PlaylistEntryParser::firstMsgEnd(qsizetype from)
{
    for (Known& k : m_known) {
        if (k.from >= 0 && from >= k.from && (k.at < 0 || from <= k.at)) {
            k.used = ++m_clock;
            return k.at;
        }
    }
    Known& slot = m_known[0].used <= m_known[1].used ? m_known[0] : m_known[1];
    slot.from = from;
    slot.at = from >= m_s.size() ? -1 : m_s.indexOf(MsgEnd, from);
    slot.used = ++m_clock;
    return slot.at;
}

// The drum beat starting at `start` and the entry's close tag after it.
// `firstClose` is the first close tag from the preset on; only when
// `searchOn` is a later one looked for, so that a preset read too long
// never sends the search through the rest of the file.
std::optional<PlaylistEntryParser::Drum> PlaylistEntryParser::drumFrom(qsizetype start, const Bounds& bounds,
                                                                       bool searchOn)
{
    if (start < m_s.size() && m_s[start] == MsgStart) {
        const qsizetype f = msgEnd(start, bounds);
        if (f >= 0 && textAt(m_s, f + 1, bounds.close))
            return Drum{start, f + 1};
    }
    if (bounds.firstClose >= start)
        return Drum{start, bounds.firstClose};
    if (searchOn) {
        const qsizetype at = find(m_s, bounds.close, start);
        if (at >= 0)
            return Drum{start, at};
    }
    return std::nullopt;
}

std::optional<PlaylistEntryParser::Entry> PlaylistEntryParser::parse(qsizetype p, int k)
{
    const QByteArray num = QByteArray::number(k).rightJustified(NumLen, '0');
    if (!textAt(m_s, p, "<List") || !textAt(m_s, p + TagLen, num) || !textAt(m_s, p + TagLen + NumLen, "<Name"))
        return std::nullopt;
    const qsizetype name = p + TagLen + NumLen + TagLen;
    const qsizetype nameEnd = find(m_s, "Name>", name);
    if (nameEnd < 0 || !textAt(m_s, nameEnd + TagLen, "<Name"))
        return std::nullopt;
    const qsizetype copyEnd = find(m_s, "Name>", nameEnd + 2 * TagLen);
    if (copyEnd < 0 || !textAt(m_s, copyEnd + TagLen, "<Prst"))
        return std::nullopt;
    const qsizetype preset = copyEnd + 2 * TagLen;
    Bounds bounds;
    bounds.close = "Drum>List>" + num;
    bounds.firstClose = find(m_s, bounds.close, preset);
    if (bounds.firstClose < 0)
        return std::nullopt;
    const QByteArray nextOpen = "<List" + QByteArray::number(k + 1).rightJustified(NumLen, '0');
    bounds.entryEnd = find(m_s, bounds.close + nextOpen, bounds.firstClose);

    // The preset as a message first; when the drum beat and the close tag
    // do not fit after it, as running to the first "Prst><Drum".
    qsizetype presetEnd = -1;
    std::optional<Drum> drum;
    if (preset < m_s.size() && m_s[preset] == MsgStart) {
        const qsizetype f = msgEnd(preset, bounds);
        if (f >= 0 && textAt(m_s, f + 1, "Prst><Drum")) {
            presetEnd = f + 1;
            drum = drumFrom(presetEnd + 2 * TagLen, bounds, false);
        }
    }
    if (!drum) {
        presetEnd = find(m_s, "Prst><Drum", preset);
        if (presetEnd < 0)
            return std::nullopt;
        drum = drumFrom(presetEnd + 2 * TagLen, bounds, true);
        if (!drum)
            return std::nullopt;
    }
    const auto bytes = [this](qsizetype from, qsizetype to) { return m_s.sliced(from, to - from).toByteArray(); };
    return Entry{bytes(name, nameEnd), bytes(preset, presetEnd), bytes(drum->start, drum->end),
                 drum->end + bounds.close.size()};
}
