// The whole window as a picture, for looking at (VX_SHOT_DIR) and for the
// checks that need pixels: the painted backdrop and its rule.
#include "EditorFixture.h"

#include "protocol/TARQ_MIDI_Module.h"

namespace {

class LMainLook : public EditorFixture {};

TEST_F(LMainLook, PaintsTheBackdropAndTheRuleUnderTheTopBand)
{
    openWindow();
    // A preset as the unit would send it, so every section shows values.
    QByteArray v(64, '\0');
    const int values[][2] = {{0, 2}, {1, 1}, {2, 60}, {3, 0x35}, {4, 40}, {5, 70}, {6, 45}, {7, 5},
                             {9, 1 + 2 + 8 + 16 + 64}, {10, 80}, {11, 12}, {12, 72}, {13, 55}, {14, 48},
                             {15, 62}, {16, 0x57}, {17, 80}, {18, 0x36}, {19, 40}, {20, 90}, {21, 30},
                             {22, 0x64}, {23, 35}, {24, 0x52}, {29, 3}};
    for (const auto& [p, x] : values)
        v[p] = char(x);
    TARQ_MIDI_Module::MidiExclRec(A____A::QHEAD + char(0x0B) + TARQ_Code_Module::PackTarq(v) + char(0xF7));
    QApplication::processEvents();
    const QImage shot = w->body()->grab().toImage();
    ASSERT_EQ(shot.size(), QSize(1010, 431));
    EXPECT_EQ(shot.pixelColor(5, 137), QColor(0x34, 0x8A, 0xE0));
    EXPECT_EQ(shot.pixelColor(5, 136), QColor(0x00, 0x29, 0x3E));
    EXPECT_EQ(shot.pixelColor(1000, 140), QColor(0x00, 0x29, 0x3E));
    const QString dir = qEnvironmentVariable("VX_SHOT_DIR");
    if (!dir.isEmpty())
        shot.save(dir + "/lmain.png");
}

} // namespace
