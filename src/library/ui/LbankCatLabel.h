#pragma once

#include <QLabel>

#include <functional>

class QMimeData;

// A label of the library's category column (name, count, the arrow): tells
// presses and releases by its index, turns navy under the mouse when asked,
// and takes drops when it has a drop handler.
class LbankCatLabel : public QLabel {
    Q_OBJECT
public:
    using DropHandler = std::function<void(const QMimeData* data, QObject* source)>;

    LbankCatLabel(int index, const QString& text, QWidget* parent);

    int index() const { return m_index; }
    // Navy (000080) while the mouse is over it, black otherwise.
    void setHoverColours(bool on) { m_hover = on; }
    // Accepts drags that carry mimeType and hands their drops to handler.
    void setDropHandler(const QString& mimeType, DropHandler handler);
    void setTextColour(const QColor& c);
    QColor textColour() const;

signals:
    void pressed(int index);
    void released(int index);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int m_index;
    bool m_hover = false;
    QString m_mimeType;
    DropHandler m_drop;
};
