#pragma once

// The backdrop at the right end of the main window's lower row: panel skin,
// frames behind the effect-order and foot-switch labels that stand on it, and
// a two-coloured separator under the effect-order row. It only draws.

#include <QImage>
#include <QWidget>

class FXOClass : public QWidget {
    Q_OBJECT
public:
    explicit FXOClass(QWidget* parent = nullptr);

    void Event_Open();
    void Event_Paint(QPainter& g);
    void InitBack();
    void init_BUFF();

    QImage BUFF;
    int gWidth = 0;
    int gHeight = 0;

protected:
    void paintEvent(QPaintEvent* e) override;
};
