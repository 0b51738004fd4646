/*
 * Checks MIDISYS::identityText on identity replies built by reply(). Also checks that DeviceInq
 * writes that text to the status of the view registered in MidiIOSlot.
 */
#include "support/NullViews.h"
#include "midi/MidiIOView.h"
#include "protocol/MIDISYS.h"

#include <gtest/gtest.h>

namespace {

QByteArray reply(char deviceId, const QByteArray& revision)
{
    QByteArray r = QByteArray::fromHex("F07E");
    r += deviceId;
    r += QByteArray::fromHex("060200013701000100");
    r += revision;
    r += char(0xF7);
    return r;
}

struct StatFake : NullMidiIOView {
    // Starts as "untouched", so a status that is never written shows up.
    QByteArray stat = "untouched";
    void setStat(const QByteArray& t) override { stat = t; }
};

} // namespace

TEST(Identity, Texts)
{
    // Device id 7F, or a reply too short for a revision, gives "Device Unknown". A revision of one
    // digit followed by zeros gives empty text.
    const struct {
        QByteArray msg;
        const char* text;
    } cases[] = {
        {reply(1, QByteArray("302") + char(0)), "Vexoratarq III OS Software Version : 3.0.2"},
        {reply(1, QByteArray("215") + char(0)), "Vexoratarq II OS Software Version : 2.1.5"},
        {reply(0x7F, QByteArray("302") + char(0)), "Device Unknown"},
        {reply(1, QByteArray("9") + char(0) + char(0) + char(0)), ""},
        {QByteArray::fromHex("F07E010602000137F7"), "Device Unknown"}, // too short for a revision
        {QByteArray::fromHex("F07E01"), "Device Unknown"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MIDISYS::identityText(c.msg), QByteArray(c.text)) << c.msg.toHex().toStdString();
}

TEST(Identity, WritesTheSetupWindowStatus)
{
    StatFake fake;
    MidiIOSlot::set(&fake);
    MIDISYS::DeviceInq(reply(1, QByteArray("302") + char(0)));
    EXPECT_EQ(fake.stat, "Vexoratarq III OS Software Version : 3.0.2");
    // Unregistered, so later tests don't write to this local object.
    MidiIOSlot::clear(&fake);
}
