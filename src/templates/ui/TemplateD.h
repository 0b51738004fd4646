#pragma once

#include "templates/ui/TemplWindow.h"

#include <array>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSlider;

// "Step Templates and Functions": filter-step templates (applied while
// "Auto Send" is ticked), the step functions, the chords over a From/To
// range and Undo.
class TemplateD : public TemplWindow {
    Q_OBJECT
public:
    static TemplateD* instance();
    static TemplateD* existing();

    ~TemplateD() override;

    // A click on a row (-1 below the last one).
    void List1_CellClick(int row);
    void List2_CellClick(int row);
    void qSv_ValueChanged(int index);
    void BevelButton1_Action();

    QCheckBox* AutoL = nullptr;
    QListWidget* List1 = nullptr; // chords
    QListWidget* List2 = nullptr; // functions
    std::array<QSlider*, 2> qSv{};
    std::array<QLabel*, 2> Qsp{};
    QPushButton* BevelButton1 = nullptr;

protected:
    bool autoSend() const override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    explicit TemplateD(QWidget* parent);
    QListWidget* buildList(const QRect& r, const QStringList& items);
    void buildRange();
};
