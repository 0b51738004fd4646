// Lists whose columns reach past their view never scroll sideways: a click on
// a name keeps the slot numbers in sight.
#include "EveryWindowFixture.h"

#include "bank/ui/DrmBn.h"
#include "bank/ui/PstBn.h"
#include "conversion/ui/V2V3.h"
#include "drumbeat/ui/LSeq.h"
#include "mapping/ui/CntSetup.h"
#include "templates/ui/TempAmp.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QTreeWidget>

#include <functional>

namespace {

using namespace EveryWindowFill;

struct ListCase {
    const char* name;
    std::function<QAbstractItemView*()> open;  // shows the window, answers its list
    int column;                                // a column reaching past the view
};

class ListSideways : public EveryWindowFixture, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ListSideways, AClickOnANameKeepsTheNumbersInSight)
{
    QAbstractItemView* list = GetParam().open();
    ASSERT_NE(list, nullptr);
    QApplication::processEvents();
    const QModelIndex cell = list->model()->index(2, GetParam().column);
    const QRect r = list->visualRect(cell);
    // The column does reach past the view, or the click could not scroll.
    ASSERT_GT(r.right(), list->viewport()->width());
    const QPoint at(list->viewport()->width() - 4, r.center().y());
    click(list->viewport(), at);
    // What the list does a double-click time after the press: it brings the
    // clicked cell into view.
    list->scrollTo(cell);
    QApplication::processEvents();
    EXPECT_EQ(list->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(list->visualRect(list->model()->index(2, 0)).left(), 0);
}

QAbstractItemView* treeOf(QWidget* w, const char* name)
{
    shown(w);
    return w->findChild<QAbstractItemView*>(QString::fromLatin1(name));
}

const ListCase kLists[] = {
    {"PresetBank", [] { return treeOf(PstBn::instance(), "PrGrid"); }, 1},
    {"DrumBeatBank", [] { return treeOf(DrmBn::instance(), "PrGrid"); }, 1},
    {"DrumBeatEditor", [] { return treeOf(LSeq::instance(), "PrGrid"); }, 1},
    {"ControllerMap",
     [] {
         // The map's grid ends at the scroll bar: a narrower window shows
         // what a wider grid would do.
         CntSetup* c = static_cast<CntSetup*>(controllerMap());
         c->PrGrid->setColumnWidth(3, 300);
         return static_cast<QAbstractItemView*>(c->PrGrid);
     },
     3},
    {"Converter", [] { return treeOf(converter(), "DrGridV3"); }, 1},
    {"AmpTemplates",
     [] { return treeOf(templates(2, [] { return static_cast<QWidget*>(TempAmp::existing()); }), "LbGrid"); }, 1},
};

INSTANTIATE_TEST_SUITE_P(, ListSideways, ::testing::ValuesIn(kLists),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
