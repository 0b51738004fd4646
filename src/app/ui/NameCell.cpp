/*
 * Puts a stored name's shown form, from NameText, into a tree item's cell text and its tool tip
 * alike.
 */
#include "app/ui/NameCell.h"

#include "protocol/NameText.h"

#include <QTreeWidgetItem>

namespace NameCell {

void set(QTreeWidgetItem* item, int column, const QByteArray& name)
{
    const QString shown = QString::fromLatin1(NameText::shown(name));
    item->setText(column, shown);
    item->setToolTip(column, shown);
}

} // namespace NameCell
