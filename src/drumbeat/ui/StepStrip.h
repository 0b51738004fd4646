#pragma once

#include <QWidget>

// A row of sixteen step numbers over one bar of the step grid, centred in
// cells of 20 pixels.
class StepStrip : public QWidget {
    Q_OBJECT
public:
    StepStrip(int firstNumber, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int m_first;
};
