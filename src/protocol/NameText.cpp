/*
 * Scans back from the end past blanks; an all-blank name gives an empty result, and inner blanks
 * stay.
 */
#include "protocol/NameText.h"

namespace NameText {

QByteArray shown(const QByteArray& name)
{
    qsizetype n = name.size();
    while (n > 0 && name.at(n - 1) == ' ')
        --n;
    return name.left(n);
}

QString shown(const QString& name)
{
    qsizetype n = name.size();
    while (n > 0 && name.at(n - 1) == QLatin1Char(' '))
        --n;
    return name.left(n);
}

} // namespace NameText
