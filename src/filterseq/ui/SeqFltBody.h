#pragma once

#include <QWidget>

// The filter-sequencer window's backdrop: the blue ground, the frames of the
// two bars and their step numbers.
class SeqFltBody : public QWidget {
    Q_OBJECT
public:
    explicit SeqFltBody(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
};
