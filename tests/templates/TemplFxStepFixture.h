#pragma once

// The effect and step template windows over the amp/delay window fixture.

#include "TemplWindowFixture.h"

#include "filterseq/Seq_Fun_Module.h"
#include "panels/ui/FXClass.h"
#include "templates/ui/TempFX.h"
#include "templates/ui/TemplateD.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QSlider>

class TemplFxStepFixture : public TemplWindowFixture {
protected:
    void SetUp() override
    {
        TemplWindowFixture::SetUp();
        Seq_Fun_Module::reset();
    }

    static TempFX* openFX()
    {
        Templates_Module::SHOWTempl(0);
        QApplication::processEvents();
        return TempFX::existing();
    }

    static TemplateD* openD()
    {
        Templates_Module::SHOWTempl(9);
        QApplication::processEvents();
        return TemplateD::existing();
    }

    // A click on a row of a one-column list, or below its last row (row -1).
    static void clickItem(QListWidget* list, int row)
    {
        QPoint at;
        if (row < 0) {
            const QRect last = list->visualItemRect(list->item(list->count() - 1));
            at = QPoint(last.center().x(), last.bottom() + 3);
        } else {
            at = list->visualItemRect(list->item(row)).center();
        }
        click(list->viewport(), at);
    }

    // Step writes sent since the last clear, as (parameter, value).
    std::vector<std::pair<int, int>> changes() const
    {
        std::vector<std::pair<int, int>> out;
        for (const QByteArray& m : sent.messages())
            if (m.size() == 12 && uchar(m[6]) == 0x01 && m[7] == 0)
                out.emplace_back(uchar(m[8]), uchar(m[9]) + 16 * uchar(m[10]));
        return out;
    }
};
