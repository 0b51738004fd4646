/*
 * Builds the playlist grid's cell editor: a black-on-white line edit that passes every change the
 * user types, with the row it was opened on, to the handler given at construction.
 */
#include "playlist/ui/PlaylistNameDelegate.h"

#include <QLineEdit>

PlaylistNameDelegate::PlaylistNameDelegate(QObject* parent, int rowHeight, EditHandler onEdit)
    : ListCellDelegate(parent, rowHeight), m_onEdit(std::move(onEdit))
{
}

QWidget* PlaylistNameDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                            const QModelIndex& index) const
{
    auto* edit = new QLineEdit(parent);
    edit->setStyleSheet("QLineEdit { color: black; background: white; }");
    const int row = index.row();
    // textEdited fires for the user's typing only, not for programmatic setText.
    connect(edit, &QLineEdit::textEdited, edit, [this, row](const QString& text) {
        if (m_onEdit)
            m_onEdit(row, text);
    });
    return edit;
}
