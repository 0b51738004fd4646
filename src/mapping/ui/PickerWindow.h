#pragma once

// A small list window that hands a clicked row straight back to the
// controller-map editor and stays up; a double click or another window
// becoming active hides it. Closing it with its close box deletes it.

#include <QStringList>
#include <QWidget>

#include <functional>

class QTreeWidget;

class PickerWindow : public QWidget {
    Q_OBJECT
public:
    PickerWindow(const QString& title, int width, int height, int maxWidth, const QStringList& headings);

    // Fills the list: one row per pair of texts.
    void fill(const QList<QStringList>& rows);
    // Selects the row of a value; none when the list has no such row.
    void selectValue(int row);
    int selectedRow() const;
    void showPicker();

    std::function<void(int row)> onPick;
    QTreeWidget* list() const { return m_list; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QTreeWidget* m_list;
};
