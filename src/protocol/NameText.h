#pragma once

#include <QByteArray>
#include <QString>

namespace NameText {

// A name as shown or edited: the bank files pad names with blanks, which
// would otherwise push rows wider than their lists and scroll edit fields.
// Only trailing blanks go; the stored bytes keep their padding.
QByteArray shown(const QByteArray& name);
// The same for a text already on its way to the screen.
QString shown(const QString& name);

} // namespace NameText
