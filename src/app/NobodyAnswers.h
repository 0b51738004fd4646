#pragma once

#include "app/Shell.h"

#include <QString>

#include <functional>

// Nobody is there to answer the program's dialogs (the session ends, the
// display is gone): a message is kept for the next start and said where a
// terminal user looks, a question answers no, and no file is chosen. The
// handlers this replaces come back when it goes.
class NobodyAnswers {
public:
    NobodyAnswers();
    ~NobodyAnswers();
    NobodyAnswers(const NobodyAnswers&) = delete;
    NobodyAnswers& operator=(const NobodyAnswers&) = delete;

    // For the rest of the run: nothing is put back.
    static void fromNowOn();

private:
    std::function<void(const QString&)> m_box;
    std::function<bool(const QString&)> m_ask;
    std::function<QString(const Shell::FileRequest&)> m_chooser;
};
