// Step and lane editing: presses in the lanes, the level sliders (driven by
// the window's own press, drag and release) and the sample pop-up.
#include "drumbeat/ui/LSeq.h"

#include "app/Port_Module.h"
#include "drumbeat/LDrum_Seq.h"
#include "drumbeat/LSeqGeometry.h"
#include "drumbeat/ui/SeqPicture.h"
#include "editor/Menus_Module.h"
#include "panels/ui/NamedPictures.h"
#include "protocol/A____A.h"

namespace G = LSeqGeometry;

bool LSeq::CnT_MouseDown(int lane, int x, int y)
{
    Seq_Button(lane, x, y);
    // One press edits one step: the lane keeps no drag.
    return false;
}

void LSeq::Seq_Button(int lane, int x, int y)
{
    if (lane < 0 || lane > 3 || !G::inGrid(x, y))
        return;
    const int step = G::stepAt(x);
    const int level = G::levelAt(y);
    auto& levels = A____A::DMVal[size_t(step)];
    levels[size_t(lane)] = levels[size_t(lane)] == level ? 0 : level;
    const int v = G::stepByte({levels[0], levels[1], levels[2], levels[3]});
    LDrum_Seq::SENDTARQSEQ(12 + step, v, true);
}

bool LSeq::Event_MouseDown(int x, int y)
{
    SliderOn = false;
    for (int p = 4; p <= 7; ++p) {
        auto* thumb = static_cast<SeqPicture*>(control("ParSVT", p));
        if (G::thumbHit(thumb->y(), x, y)) {
            SliderIndex = p;
            SliderOn = true;
            thumb->setPicture(NamedPictures::opaque(QStringLiteral("Sqthumb1.bmp")));
            m_dragLevel = A____A::LSeqParSV[size_t(p)];
        }
    }
    return SliderOn;
}

void LSeq::Event_MouseDrag(int /*x*/, int y)
{
    if (!SliderOn)
        return;
    const int level = G::sliderLevel(SliderIndex, y);
    // Compared with what this drag last gave the lane, not with a value some
    // other control left behind, so every new level is sent.
    if (level == m_dragLevel)
        return;
    m_dragLevel = level;
    A____A::ValTab = level;
    LDrum_Seq::SENDTARQSEQ(SliderIndex, 10 * A____A::GSSVal[size_t(SliderIndex)] + level, true);
}

void LSeq::Event_MouseUp(int /*x*/, int /*y*/)
{
    if (auto* thumb = static_cast<SeqPicture*>(control("ParSVT", SliderIndex)))
        thumb->setPicture(NamedPictures::opaque(QStringLiteral("Sqthumb0.bmp")));
}

bool LSeq::ParV_MouseDown(int index, int /*x*/, int /*y*/)
{
    if (index >= 14 && index <= 17) {
        A____A::MenuTag = index - 10;
        Pop_PopSam(index);
    }
    return false;
}

void LSeq::Pop_PopSam(int index)
{
    const int lane = index - 14;
    if (lane < 0 || lane > 3)
        return;
    QList<QByteArray> items;
    for (int n = 1; n <= 9; ++n)
        items << QByteArray::number(n) + "  " + A____A::lab_SAM[size_t(lane)][size_t(n)];
    const int chosen = Port_Module::PopClickMenu(items, 0, 0);
    if (chosen < 0)
        return;
    const int n = items[chosen].left(1).toInt();
    if (n >= 1 && n <= 9)
        Menus_Module::LmenuS_mnuSAM_Click(n - 1);
}
