#pragma once

#include <QImage>
#include <QWidget>

// Holds the place of the tempo, volume and outputs panel until that panel
// exists: the panel skin, the grey frame around the tempo source and a knob
// well under each caption. It edits nothing.
class MainPanelStandIn : public QWidget {
    Q_OBJECT
public:
    // frame: the tempo frame in panel coordinates; wells: the wells' top-left corners.
    MainPanelStandIn(QWidget* parent, QRect frame, QList<QPoint> wells);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage m_buff;
    QRect m_frame;
    QList<QPoint> m_wells;
};
