/*
 * Loads the program's pictures from the resource folder and checks the tables App fills from them:
 * the knob frames, the LED pairs, missing files and the start-up data dumps. Each test resets the
 * Pictures cache and installs it again, so tables and cache keys come from that test's own
 * loading. KnobFrame::index, tested last without the fixture, maps a knob value onto the frame
 * numbers those tables hold.
 */
#include "AppFixture.h"

#include "app/KnobFrame.h"
#include "app/ui/Pictures.h"
#include "protocol/Sysex.h"
#include "protocol/TARQ_Code_Module.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// ctest names the resource folder; a direct run finds it beside the tests.
class Pictures_ : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        if (qEnvironmentVariableIsEmpty("VX_RESOURCE_DIR"))
            qputenv("VX_RESOURCE_DIR", QDir(QCoreApplication::applicationDirPath() + "/../Resources")
                                           .absolutePath()
                                           .toLocal8Bit());
        Pictures::resetAll();
        Pictures::install();
    }
    void TearDown() override
    {
        Pictures::resetAll();
        AppFixture::TearDown();
    }
};

// An unreadable file gives an empty array, so the size checks fail instead of the test stopping on
// a read.
QByteArray resource(const char* name)
{
    QFile f(App::resourcePath(QString::fromLatin1(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST_F(Pictures_, KnobTablesHoldFiftySevenFramesAndRepeatTheLast)
{
    App::Event_Open();
    for (const auto* table : {&A____A::KNOBimg, &A____A::sKNOBimg}) {
        const QSize size = (*table)[0].size();
        ASSERT_FALSE(size.isEmpty());
        // Indexes 0 to 56 are the fifty-seven distinct frames; 57 is filled too, as a repeat of
        // 56, while 58 to 60 exist in the table but stay empty.
        for (int k = 0; k <= 57; ++k) {
            ASSERT_FALSE((*table)[k].isNull()) << k;
            EXPECT_EQ((*table)[k].size(), size) << k;
        }
        for (int k = 58; k <= 60; ++k)
            EXPECT_TRUE((*table)[k].isNull()) << k;
        // one and the same picture, not a second copy of the file
        EXPECT_EQ((*table)[57].cacheKey(), (*table)[56].cacheKey());
        EXPECT_NE((*table)[55].cacheKey(), (*table)[56].cacheKey());
        // the mask: corners see through, the knob's centre is solid
        const QImage img = (*table)[30];
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(img.pixel(img.width() / 2, img.height() / 2)), 255);
    }
    // large frames fit the 60 x 51 knob box, small ones stand inside it
    EXPECT_EQ(A____A::KNOBimg[0].size(), QSize(50, 50));
    EXPECT_LE(A____A::sKNOBimg[0].width(), 50);
    EXPECT_LE(A____A::sKNOBimg[0].height(), 46);
}

TEST_F(Pictures_, FramesTurnFromOneEndToTheOther)
{
    // LoadKnob alone fills KNOBimg; frames 0 to 56 are compared pairwise, and 57 is left out
    // because it repeats 56.
    App::LoadKnob();
    // consecutive frames differ, so each value step that changes frame shows
    for (int k = 1; k <= 56; ++k)
        EXPECT_NE(A____A::KNOBimg[k], A____A::KNOBimg[k - 1]) << k;
}

TEST_F(Pictures_, LedPairsAreLoadedOffAndOn)
{
    App::Event_Open();
    for (const auto* pair : {&A____A::iLedR, &A____A::iLedG, &A____A::iLedY}) {
        // Each pair holds the off picture at index 0 and the on picture at index 1.
        ASSERT_FALSE((*pair)[0].isNull());
        ASSERT_FALSE((*pair)[1].isNull());
        EXPECT_EQ((*pair)[0].size(), QSize(20, 11));
        EXPECT_NE((*pair)[0], (*pair)[1]);
    }
    EXPECT_FALSE(A____A::LedGr[0].isNull());
    EXPECT_FALSE(A____A::LedGr[1].isNull());
    EXPECT_TRUE(A____A::LedGr[2].isNull());
    // The table holds the very picture that Pictures::named caches, not a second load of the same
    // file.
    EXPECT_EQ(A____A::iLedR[0].cacheKey(), Pictures::named("IledR0.bmp").cacheKey());
}

TEST_F(Pictures_, MissingPictureIsEmptyNotFatal)
{
    // An unknown name gives a null picture, and masked gives null too instead of failing.
    EXPECT_TRUE(Pictures::named("nothing.bmp").isNull());
    EXPECT_TRUE(Pictures::masked("nothing.bmp", "knbMask.bmp").isNull());
}

TEST_F(Pictures_, StartUpDataFilesAreValidDumps)
{
    const QByteArray drum = resource("IniDrm.dat"), sys = resource("IniMain.dat");
    // The drum dump is the 7 header bytes matched below, 51 packed bytes and one more byte; the 51
    // packed bytes unpack to the 44 checked further down.
    ASSERT_EQ(drum.size(), 59);
    ASSERT_EQ(sys.size(), 61);
    EXPECT_TRUE(drum.startsWith(QByteArray::fromHex("F000013703010D")));
    EXPECT_TRUE(sys.startsWith(QByteArray::fromHex("F000013703010F")));
    EXPECT_TRUE(Sysex::isClean(drum));
    EXPECT_TRUE(Sysex::isClean(sys));
    const QByteArray beat = TARQ_Code_Module::UnPackTarq(drum.mid(7, 51));
    ASSERT_EQ(beat.size(), 44);
    EXPECT_EQ(Sysex::byteAt(beat, 8), 120); // tempo
    // After the same 7-byte header, the settings dump's 54 packed bytes unpack to 46 bytes.
    const QByteArray settings = TARQ_Code_Module::UnPackTarq(sys.mid(7, 54));
    ASSERT_EQ(settings.size(), 46);
    EXPECT_EQ(Sysex::byteAt(settings, 2), 120); // system tempo
}

TEST(KnobFrameIndex, ValueToFrame)
{
    const struct {
        int value, min, max, frame;
    } cases[] = {
        {0, 0, 99, 0},   {1, 0, 99, 0},   {2, 0, 99, 1},   {10, 0, 99, 5},  {25, 0, 99, 14},
        {50, 0, 99, 28}, {75, 0, 99, 42}, {90, 0, 99, 50}, {98, 0, 99, 55}, {99, 0, 99, 55},
        {100, 0, 99, 56}, {500, 0, 99, 56},
        {0, 0, 9, 0},    {1, 0, 9, 6},    {2, 0, 9, 12},   {3, 0, 9, 18},   {4, 0, 9, 24},
        {5, 0, 9, 31},   {6, 0, 9, 37},   {7, 0, 9, 43},   {8, 0, 9, 49},   {9, 0, 9, 55},
        {10, 0, 9, 56},
        {0, 0, 4, 0},    {1, 0, 4, 13},   {2, 0, 4, 27},   {3, 0, 4, 41},   {4, 0, 4, 55},
        {30, 30, 250, 0}, {250, 30, 250, 55},
        // below the minimum and on a knob without range: the first frame
        {-5, 0, 99, 0},  {7, 7, 7, 0},
    };
    // From the table: on 0..99 the value 50 lands on frame 28 and 99 on 55, while any value above
    // the maximum, as 100 or 500, gives 56; on 0..4 the five values spread as 0, 13, 27, 41 and
    // 55.
    for (const auto& c : cases)
        EXPECT_EQ(KnobFrame::index(c.value, c.min, c.max), c.frame)
            << c.value << " on " << c.min << ".." << c.max;
}
