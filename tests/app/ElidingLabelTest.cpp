// A label that cuts a text too long for it with "..." at its own edge and
// shows the whole text in its tool tip, and cuts nothing else.
#include "app/ui/ElidingLabel.h"
#include "app/ui/UiFont.h"

#include <gtest/gtest.h>

namespace {

TEST(ElidingLabel, CutsOnlyATextTooLongForItsRoom)
{
    const QString name = QStringLiteral("SWB AMB TMB SCH 244 bpm");
    const struct {
        const char* why;
        QString text;
        Qt::TextElideMode mode;
        Qt::Alignment align;
        int room;      // beside the margins
        bool cut;
    } cases[] = {
        {"fits", name, Qt::ElideRight, Qt::AlignLeft, 300, false},
        {"too long", name, Qt::ElideRight, Qt::AlignLeft, 100, true},
        {"too long, but told to cut nothing", name, Qt::ElideNone, Qt::AlignLeft, 100, false},
        {"fits but for the blanks that pad a stored name", name + QString(30, QLatin1Char(' ')), Qt::ElideRight,
         Qt::AlignLeft, 200, false},
        {"too long even without its blanks", name + QString(30, QLatin1Char(' ')), Qt::ElideRight, Qt::AlignLeft,
         100, true},
        {"blanks count where they move the text", name + QString(30, QLatin1Char(' ')), Qt::ElideRight,
         Qt::AlignCenter, 200, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ElidingLabel l;
        l.setFont(UiFont::system(12));
        l.setAlignment(c.align);
        l.setContentsMargins(0, 0, 14, 0); // as a box beside its list arrow
        l.resize(c.room + 14, 16);
        l.setToolTip(QStringLiteral("help"));
        l.setElideMode(c.mode);
        l.setText(c.text);
        EXPECT_EQ(l.text(), c.text);
        if (c.cut) {
            EXPECT_TRUE(l.shownText().endsWith(QChar(0x2026)));
            EXPECT_LE(l.fontMetrics().horizontalAdvance(l.shownText()), c.room);
            EXPECT_EQ(l.tipText(), c.text);
        } else {
            EXPECT_EQ(l.shownText(), c.text);
            EXPECT_EQ(l.tipText(), QStringLiteral("help"));
        }
    }
}

} // namespace
