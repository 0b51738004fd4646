/*
 * Opens the real amp and delay template windows over the editor that EditorFixture sets up. The
 * template UI hooks are registered, and 200 program slots are filled with packed 64-value presets.
 * The open helpers show a kind through SHOWTempl and run pending events before fetching the
 * window. The input helpers send key and mouse events the way a person would, and store writes
 * records straight into the store and redraws the kind's list. TearDown clears the quit flag,
 * capture expiries and file chooser before the base teardown.
 */
#pragma once

// The amp and delay template windows over a fresh main window, with the
// template store plugged in as at start-up.

#include "editor/EditorFixture.h"

#include "app/Shell.h"
#include "params/Tarq_Functions_3.h"

#include "panels/ui/AmpClass.h"
#include "panels/ui/DlyClass.h"
#include "protocol/CaptureExpiry.h"
#include "templates/Templates_Module.h"
#include "templates/ui/TempAmp.h"
#include "templates/ui/TempDly.h"
#include "templates/ui/TemplatesUi.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

class TemplWindowFixture : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        TemplatesUi::registerHooks();
        for (int s = 0; s < 200; ++s) {
            QByteArray values(64, '\0');
            // Slot s has value 11 = s % 40, value 19 = s % 100 and value 22 = 117, which splits
            // into halves 5 and 7. Slot 5 therefore loads as delay data 05 00 00 05 07.
            values[11] = char(s % 40);
            values[19] = char(s % 100);
            values[22] = char(117);
            A____A::TARQ_PRG[size_t(s)]->Data = TARQ_Code_Module::PackTarq(values);
        }
    }

    void TearDown() override
    {
        App::Quitting = false;
        CaptureExpiry::clearAll();
        Shell::setFileChooser({});
        EditorFixture::TearDown();
    }

    static TempAmp* openAmp()
    {
        Templates_Module::SHOWTempl(2);
        // Processing events here means the window shown by SHOWTempl exists by the time existing()
        // is asked for it.
        QApplication::processEvents();
        return TempAmp::existing();
    }

    static TempDly* openDly()
    {
        Templates_Module::SHOWTempl(3);
        QApplication::processEvents();
        return TempDly::existing();
    }

    // Types text into a control key by key, as a person does.
    static void type(QWidget* c, const QString& text)
    {
        for (QChar ch : text) {
            // Only a key press carrying the character is sent, with key code 0 and no release
            // event.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(c, &press);
        }
    }

    static void key(QWidget* c, int k)
    {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(c, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
        QApplication::sendEvent(c, &release);
    }

    // Clicks a list row as a person does.
    static void clickRow(QTableWidget* list, int row)
    {
        // Column 1 is the name column. Clicking the centre of its cell in viewport coordinates
        // selects the row the way a mouse click does.
        const QRect r = list->visualRect(list->model()->index(row, 1));
        click(list->viewport(), r.center());
    }

    static QByteArray rec(int kind, std::initializer_list<int> data, const QByteArray& name)
    {
        QByteArray b;
        for (int v : data)
            b += char(v);
        (void)kind;
        // kind is ignored; the record is the given data bytes followed by the name, padded or cut
        // to 50.
        return b + name.leftJustified(50, ' ', true);
    }

    static void store(int kind, const std::vector<QByteArray>& records)
    {
        for (size_t i = 0; i < records.size(); ++i)
            A____A::TEMPPAR[size_t(kind)][i] = records[i];
        // The count is set by hand because the records are written directly into the store.
        A____A::TEMPPARCol[size_t(kind)] = int(records.size());
        Templates_Module::DISPLAYALLTempl(kind);
    }

    static QByteArray nameAt(int kind, int row)
    {
        return Templates_Module::namePart(kind, A____A::TEMPPAR[size_t(kind)][size_t(row)]).trimmed();
    }
};
