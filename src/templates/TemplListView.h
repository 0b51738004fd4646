#pragma once

#include <QByteArray>

#include <functional>

// One template kind's list as its window shows it. Rows mirror the store:
// row i shows record i. The template store writes the rows; only the moves
// set the selection, which the window then handles as a click on that row.
class TemplListView {
public:
    virtual ~TemplListView() = default;
    virtual void clearRows() = 0;
    virtual void addRow(const QByteArray& number, const QByteArray& name) = 0;
    virtual void setRow(int row, const QByteArray& number, const QByteArray& name) = 0;
    virtual int rowCount() const = 0;
    // -1 when no row is selected.
    virtual int selectedRow() const = 0;
    virtual void selectRow(int row) = 0;
    // Sets the window's kind and shows it (the drum-beat window within its editor).
    virtual void showTempl(int kind) = 0;
};

// The list views by template kind; a window registers itself when it is
// created, and a factory lets SHOWTempl create it on first use.
namespace TemplListSlots {

// The registered view of the kind, or nullptr; never creates one.
TemplListView* peek(int kind);
// The registered view, created through the kind's factory when there is one.
TemplListView* get(int kind);
bool available(int kind);
void set(int kind, TemplListView* view);
void clear(int kind, TemplListView* view);
void setFactory(int kind, std::function<TemplListView*()> factory);

} // namespace TemplListSlots
