/*
 * Gives each library test a fresh temporary preferences folder, freshly reset shared module state
 * and a view that records what the library draws. Message boxes, questions and file choosers are
 * answered by scripted handlers. SetUp installs the handlers and the view, and TearDown removes
 * them. Tests set answer and queue paths in chosen before a command, then read messages, questions
 * and requests. Helpers build entries and fill categories.
 */
#pragma once

// Fresh library, shared state and preferences folder for every test, with a
// recording library view and scripted message boxes, questions and file dialogs.

#include "support/NullViews.h"
#include "app/App.h"
#include "app/Pref_Module.h"
#include "app/Shell.h"
#include "app/ShellPrompts.h"
#include "library/LbankView.h"
#include "library/Tarq_Lib_Module.h"
#include "protocol/A____A.h"

#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>

// Keeps the last value each view call received, keyed by category where the call has one. It also
// counts grid reloads and logs show, hide and reload in call order.
struct RecordingLbank : NullLbankView {
    QMap<int, QByteArray> counts;
    QMap<int, QPair<bool, int>> fonts;
    int arrowTop = -1;
    int height = -1;
    bool scrollBar = false;
    bool visible = true;
    int reloads = 0;
    QStringList log;

    void setCatLabelFont(int cat, bool bold, int pt) override { fonts[cat] = {bold, pt}; }
    void setCatArrTop(int top) override { arrowTop = top; }
    void setCatCount(int cat, const QByteArray& text) override { counts[cat] = text; }
    void setLbGridVisible(bool v) override
    {
        visible = v;
        log << (v ? "show" : "hide");
    }
    void reloadLbGrid() override
    {
        ++reloads;
        log << "reload";
    }
    void setLbGridHeight(int h, bool sb) override
    {
        height = h;
        scrollBar = sb;
    }
};

class LibraryFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        A____A::resetAll();
        A____A::MacX = true;
        Pref_Module::resetAll();
        Tarq_Lib_Module::resetAll();
        App::os_type = 0;
        App::Pref_Path = dir.path() + "/";
        Shell::setMsgBoxHandler([this](const QString& t) { messages << t; });
        // Every question is recorded and gets the current answer, which stays 0 until a test sets
        // it.
        Shell::setQuestionHandler([this](const QByteArray& t) {
            questions << QString::fromLatin1(t);
            return answer;
        });
        // Each file request is recorded. Queued paths are handed out first in, first out, and an
        // empty queue yields an empty string.
        Shell::setFileChooser([this](const Shell::FileRequest& r) {
            requests.push_back(r);
            if (chosen.empty())
                return QString();
            QString c = chosen.front();
            chosen.pop_front();
            return c;
        });
        LbankSlot::set(&view);
    }
    void TearDown() override
    {
        LbankSlot::clear(&view);
        Shell::setMsgBoxHandler({});
        Shell::setQuestionHandler({});
        Shell::setFileChooser({});
        Tarq_Lib_Module::resetAll();
    }

    // The drum data uses the next character, so fill 'p' gives 74 'p' bytes and 51 'q' bytes.
    static Tarq_ProgPtr entry(const QByteArray& name, char fill = 'p', const QByteArray& drum = "beat")
    {
        auto e = std::make_shared<Tarq_Prog>();
        e->Data = QByteArray(74, fill);
        e->Name = name;
        e->DataDr = QByteArray(51, char(fill + 1));
        e->NameDr = drum;
        return e;
    }
    // Appends entries named by letters to category c, without redraw.
    static void fill(int c, const QByteArray& names)
    {
        // Each add must succeed, so filling a full category fails the test here.
        for (char n : names)
            ASSERT_TRUE(Tarq_Lib_Module::AddPresetToLibLg(*entry(QByteArray(1, n), n), c));
    }
    // Returns the first byte of each entry's name, in stored order.
    static QByteArray names(int c)
    {
        QByteArray out;
        for (int i = 0; i < Tarq_Lib_Module::LIB_SIZE[c]; ++i)
            out += Tarq_Lib_Module::TARQ_LIB[c][i]->Name.left(1);
        return out;
    }
    // Fills a category to the brim quickly.
    static void fillFull(int c)
    {
        // One shared entry fills every free slot up to CategoryCapacity. Only the array and
        // LIB_SIZE change, with no module call.
        const Tarq_ProgPtr e = entry("full");
        for (int i = Tarq_Lib_Module::LIB_SIZE[c]; i < Tarq_Lib_Module::CategoryCapacity; ++i)
            Tarq_Lib_Module::TARQ_LIB[c][i] = e;
        Tarq_Lib_Module::LIB_SIZE[c] = Tarq_Lib_Module::CategoryCapacity;
    }

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QByteArray read(const QString& p) const
    {
        QFile f(p);
        // A file that cannot be opened reads as empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void write(const QString& p, const QByteArray& data) const
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    QTemporaryDir dir;
    RecordingLbank view;
    QStringList messages;
    QStringList questions;
    int answer = 0;
    std::deque<QString> chosen;
    std::vector<Shell::FileRequest> requests;
};
