#pragma once

#include "app/ui/ListCellDelegate.h"

#include <functional>

// The playlist's cells in the dark-list look; the name editor reports every
// change of its text, so the entry follows the name while it is typed.
class PlaylistNameDelegate : public ListCellDelegate {
    Q_OBJECT
public:
    using EditHandler = std::function<void(int row, const QString& text)>;
    PlaylistNameDelegate(QObject* parent, int rowHeight, EditHandler onEdit);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

private:
    EditHandler m_onEdit;
};
