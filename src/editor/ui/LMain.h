#pragma once

#include "editor/LMainView.h"

#include <QLabel>
#include <QMainWindow>

// The main editor window.
class LMain : public QMainWindow, public LMainView {
    Q_OBJECT
public:
    static LMain* instance();

    void setStatus(const QByteArray& text) override;

private:
    LMain();
    QLabel* m_status = nullptr;
};
