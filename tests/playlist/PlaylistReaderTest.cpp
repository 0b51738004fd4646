// Reading the playlist file when names and message data hold tag text, when
// entries are damaged or crafted: what each reads as, that whatever the
// writer puts out reads back byte for byte, and that files the reader read
// correctly before read the same now.
#include "PlaylistFileCases.h"

#include "playlist/ColStrClass.h"
#include "playlist/PlaylistFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace PlaylistFileCases;

// F0 as a single char, so it can start odd fields and be joined to QByteArray without a conversion
// at each use.
const char F0 = char(0xF0);

// One playlist entry as the store's three columns hold it, all as raw bytes, so tag text and high
// bytes compare exactly.
struct Item {
    QByteArray name, preset, drum;
};

// AddAsRead takes the three fields as they are, so names holding tag text reach the writer
// unchanged; entries keep the order of items.
ColStrClass storeOf(const std::vector<Item>& items)
{
    ColStrClass col;
    for (const Item& i : items)
        col.AddAsRead(i.preset, i.drum, i.name); // names exactly as given
    return col;
}

// The message with `text` written over its bytes from `at` on; its length,
// F0 and F7 stay.
QByteArray holding(QByteArray msg, qsizetype at, const QByteArray& text)
{
    // Replacing text.size() bytes with text.size() bytes overwrites in place without shifting.
    // Callers pick `at` so the span lies between the first and last byte.
    msg.replace(at, text.size(), text);
    return msg;
}

// Where tag text matters inside a message: right after F0, at the first data
// byte, in the middle, and ending right before F7.
std::vector<qsizetype> placesIn(const QByteArray& msg, const QByteArray& text)
{
    // The last place ends the text one byte before the final byte. For example, with an n-byte
    // message and the 5-byte "<Name", it starts at n - 6 and ends at n - 2. The middle place uses
    // integer division, so odd sizes round down.
    return {1, 7, msg.size() / 2, msg.size() - 1 - text.size()};
}

// The count is checked with ASSERT first, so the loop never indexes past the columns. Each
// mismatch is tagged with the entry's index.
void expectItems(const ColStrClass& col, const std::vector<Item>& want)
{
    ASSERT_EQ(col.Count, qint64(want.size()));
    for (size_t k = 0; k < want.size(); ++k) {
        const auto i = qsizetype(k);
        EXPECT_EQ(col.N[i], want[k].name) << k;
        EXPECT_EQ(col.P[i], want[k].preset) << k;
        EXPECT_EQ(col.D[i], want[k].drum) << k;
    }
}

// Every tag text of the file, with the numbers of entry 1 and its neighbours.
const std::vector<QByteArray> tagTexts = {
    "<List0000", "List>0000", "<List0001", "List>0001", "<List0002", "List>0002", "<Name",
    "Name>",     "<Prst",     "Prst>",     "<Drum",     "Drum>",     "Prst><Drum", "Drum>List>0001",
    "Name><Name", "Name><Prst",
};

// Each middle entry is stored between two plain neighbours, written, read back and compared with
// the store it came from. It is then written again, and that file must equal the first byte for
// byte. So tag text inside a field neither splits the middle entry nor leaks into its neighbours.
TEST(PlaylistReader, EntriesHoldingTagTextReadBackByteForByte)
{
    // The neighbours use seeds 1 and 3, so a middle entry that swallowed or shifted into either
    // would show up as a different message.
    const Item before{"Before", presetMsg(1), drumMsg(1)};
    const Item after{"After", presetMsg(3), drumMsg(3)};
    auto roundTrip = [&](const Item& middle) {
        const ColStrClass col = storeOf({before, middle, after});
        const QByteArray file = PlaylistFile::CollectPlayList(col);
        const ColStrClass back = PlaylistFile::GetPlayList(file);
        expectSame(back, col);
        // A second write equal to the first proves the read loses nothing the writer needs, not
        // merely that the columns look alike.
        EXPECT_EQ(PlaylistFile::CollectPlayList(back), file);
    };
    for (const QByteArray& text : tagTexts) {
        for (const qsizetype at : placesIn(presetMsg(2), text)) {
            SCOPED_TRACE("preset holding " + text.toStdString() + " at " + std::to_string(at));
            roundTrip({"Middle", holding(presetMsg(2), at, text), drumMsg(2)});
        }
        for (const qsizetype at : placesIn(drumMsg(2), text)) {
            SCOPED_TRACE("drum beat holding " + text.toStdString() + " at " + std::to_string(at));
            roundTrip({"Middle", presetMsg(2), holding(drumMsg(2), at, text)});
        }
        {
            SCOPED_TRACE("both holding " + text.toStdString());
            // Offset 20 is inside both messages for every text in the list, so both fields hold
            // the same text at once.
            roundTrip({"Middle", holding(presetMsg(2), 20, text), holding(drumMsg(2), 20, text)});
        }
        // A name read from an older file may hold any tag text but "Name>",
        // at which the reader has always cut it.
        if (text.contains("Name>"))
            continue;
        // The text alone, with a byte before it, with one after it, and doubled: tag text at the
        // start, at the end and repeated in a name.
        for (const QByteArray& name : {text, "a" + text, text + "z", text + text}) {
            SCOPED_TRACE("name " + name.toStdString());
            roundTrip({name, presetMsg(2), drumMsg(2)});
            // The same name, now with tag text also in the preset at 7 and in the drum beat at 30,
            // so name and data tags meet in one entry.
            roundTrip({name, holding(presetMsg(2), 7, text), holding(drumMsg(2), 30, text)});
        }
    }
    // Fields the reader gives for damaged files: empty, not a message, a
    // message without its end.
    const std::vector<QByteArray> odd = {"", ">", "<", "x", QByteArray(1, F0), F0 + QByteArray("abc"),
                                         QByteArray(1, char(0xF7)), F0 + QByteArray("a\xF7z")};
    // Every pair of the eight odd fields gives 64 combinations. Each is tried with an empty name
    // and with a plain one.
    for (const QByteArray& p : odd) {
        for (const QByteArray& d : odd) {
            SCOPED_TRACE("odd preset " + p.toHex().toStdString() + ", drum beat " + d.toHex().toStdString());
            roundTrip({"", p, d});
            roundTrip({"Odd", p, d});
        }
    }
}

TEST(PlaylistReader, CraftedAndDamagedFiles)
{
    // Seeds 10 to 13 keep these messages apart from the seeds 0 to 2 used to build the split
    // entries below.
    const QByteArray p0 = presetMsg(10), d0 = drumMsg(10);
    const QByteArray p1 = presetMsg(11), d1 = drumMsg(11);
    const QByteArray p2 = presetMsg(12), d2 = drumMsg(12);
    const QByteArray p3 = presetMsg(13), d3 = drumMsg(13);
    const QByteArray e0 = entry(0, "Zero", p0, d0);
    const QByteArray e1 = entry(1, "One", p1, d1);
    const QByteArray e3 = entry(3, "Three", p3, d3);
    // Each of these four puts, inside a message, the tag text a reader might stop at: its own
    // close tag, the next entry's open tag, or the entry's close tag.
    const QByteArray presetCut = holding(p1, 20, "Prst>");
    const QByteArray drumCut = holding(d1, 20, "Drum>");
    const QByteArray nextOpen = holding(p0, 30, "<List0001");
    const QByteArray ownClose = holding(d0, 30, "List>0000");
    QByteArray opensFirst, bodies, closesLast;
    // The open tag "<List000k" and the close tag "List>000k" are 9 bytes each, so left(9) and
    // right(9) take exactly those. mid takes the rest of the entry. The case built from these
    // three strings expects no entries at all.
    for (int k = 0; k < 3; ++k) {
        const QByteArray e = entry(k, "E", presetMsg(k), drumMsg(k));
        opensFirst += e.left(9);
        bodies += e.mid(9, e.size() - 18);
        closesLast += e.right(9);
    }
    struct Case {
        const char* what;
        QByteArray content;
        std::vector<Item> reads;
        // Only where this is true is the new reading compared with referenceRead as well.
        bool asBefore; // the reader of old got this right and must not change
    };
    // Each case gives a file's bytes and the entries it must read as, in order. An empty list
    // means the file reads as no entries.
    const Case cases[] = {
        {"the 29-byte file", "<List0000<Prst>Prst>List>0000", {{"", ">", ""}}, true},
        {"empty fields", entry(0, "", "", ""), {{"", "", ""}}, true},
        {"preset data holding Prst>", e0 + entry(1, "One", presetCut, d1), {{"Zero", p0, d0}, {"One", presetCut, d1}},
         false},
        {"drum-beat data holding Drum>", e0 + entry(1, "One", p1, drumCut), {{"Zero", p0, d0}, {"One", p1, drumCut}},
         false},
        {"message data holding the tags that follow it",
         entry(0, "Zero", holding(p0, 40, "Prst><Drum"), holding(d0, 30, "Drum>List>0000")),
         {{"Zero", holding(p0, 40, "Prst><Drum"), holding(d0, 30, "Drum>List>0000")}}, false},
        {"preset data holding <Drum and <Prst", entry(0, "Zero", holding(holding(p0, 10, "<Drum"), 40, "<Prst"), d0),
         {{"Zero", holding(holding(p0, 10, "<Drum"), 40, "<Prst"), d0}}, false},
        {"preset data holding the next entry's open tag", entry(0, "Zero", nextOpen, d0) + e1,
         {{"Zero", nextOpen, d0}, {"One", p1, d1}}, false},
        {"drum-beat data holding the entry's own close tag", entry(0, "Zero", p0, ownClose) + e1,
         {{"Zero", p0, ownClose}, {"One", p1, d1}}, false},
        {"a typed name holding <Prst and Drum>", entry(0, "a <Prst b Drum> c", p0, d0),
         {{"a <Prst b Drum> c", p0, d0}}, false},
        {"a typed name holding Name> is cut there as before", entry(0, "ab Name> cd", p0, d0), {{"ab ", p0, d0}},
         true},
        {"names differing in their two blocks: the first counts",
         "<List0000<NameFirstName><NameSecondName><Prst" + p0 + "Prst><Drum" + d0 + "Drum>List>0000",
         {{"First", p0, d0}}, true},
        {"stray bytes before the close tag", e0.chopped(9) + "xyzList>0000" + e1, {{"Zero", p0, d0}, {"One", p1, d1}},
         true},
        {"stray bytes before the close tag, preset data holding Prst><Drum",
         entry(0, "Zero", holding(p0, 20, "Prst><Drum"), d0).chopped(9) + "xyzList>0000" + e1,
         {{"Zero", holding(p0, 20, "Prst><Drum"), d0}, {"One", p1, d1}}, false},
        {"damaged entry in the middle, its second name tag garbled",
         e0 + e1 + entry(2, "Two", p2, d2).replace("Name><Name", "Name><Nxme") + e3,
         {{"Zero", p0, d0}, {"One", p1, d1}, {"Two", p2, d2}, {"Three", p3, d3}}, true},
        {"damaged entry in the middle, its close tag lost",
         e0 + e1 + entry(2, "Two", p2, d2).replace("List>0002", "List>0x02") + e3, {{"Zero", p0, d0}, {"One", p1, d1}},
         true},
        {"reordered entries holding tag text", entry(1, "One", p1, drumCut) + entry(0, "Zero", presetCut, d0),
         {{"Zero", presetCut, d0}, {"One", p1, drumCut}}, false},
        {"a preset without its F7 and no drum beat", entry(0, "Zero", F0 + QByteArray("abc"), "") + e1,
         {{"Zero", F0 + QByteArray("abc"), ""}, {"One", p1, d1}}, true},
        {"a preset without its F7 and no drum beat, then message data holding a later open tag",
         entry(0, "Zero", F0 + QByteArray("abc"), "") + entry(1, "One", holding(p1, 30, "<List0002"), d1)
             + entry(2, "Two", p2, d2),
         {{"Zero", F0 + QByteArray("abc"), ""}, {"One", holding(p1, 30, "<List0002"), d1}, {"Two", p2, d2}}, false},
        {"a drum beat without its F7, then a name holding F7 and that entry's close tag",
         entry(0, "Zero", p0, F0 + QByteArray("abc")) + entry(1, "\xF7" "Drum>List>0000", p1, d1),
         {{"Zero", p0, F0 + QByteArray("abc")}, {"\xF7" "Drum>List>0000", p1, d1}}, false},
        {"all open tags first, all close tags last", opensFirst + bodies + closesLast, {}, false},
        {"a block reaching past the next entry's open tag", e0 + e1.chopped(9) + e3 + "List>0001",
         {{"Zero", p0, d0}}, false},
    };
    // SCOPED_TRACE names the case in every failure below it, including those inside expectItems
    // and expectSame.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ColStrClass col = PlaylistFile::GetPlayList(c.content);
        expectItems(col, c.reads);
        // Cases where the old reader erred are checked only against their stated reading, not
        // against referenceRead.
        if (c.asBefore)
            expectSame(col, referenceRead(c.content));
        // Saved and read again, it stays what it was read as.
        expectSame(PlaylistFile::GetPlayList(PlaylistFile::CollectPlayList(col)), col);
    }
}

} // namespace
