#pragma once

#include <QWidget>

class QListWidget;

// The list picker that drops down under the effect-type or amp-model label
// and lists every value of that preset parameter by name. Choosing a row sets
// the parameter at once; the picker stays open for the next try.
class Selector : public QWidget {
    Q_OBJECT
public:
    static Selector* instance();

    // Fills the list for A____A::ListTag and shows the picker with its top-left
    // corner at the screen point (x, y). parent is the calling window.
    void ShowMe(QWidget* parent, int x, int y);

    // Rows and size of the list for a parameter: 0 effect types, 11 amp models;
    // an empty list for any other parameter.
    struct ListShape {
        int rows = 0;
        int width = 0;
        int height = 0;
    };
    static ListShape shapeFor(int listTag);

    QListWidget* FMList = nullptr;

    void FMList_DoubleClick();
    void FMList_Change();
    void Event_Deactivate();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    Selector();
};
