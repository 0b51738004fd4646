/*
 * Serves the current library category to a Qt table view, reading names straight from
 * Tarq_Lib_Module on each request. The category and row count are copied only in reload, between
 * beginResetModel and endResetModel, so the row count the view knows never changes under it;
 * rowChanged repaints the name columns of a single row.
 */
#include "library/LbankModel.h"

#include "library/LibraryLayout.h"
#include "library/Tarq_Lib_Module.h"

LbankModel::LbankModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

int LbankModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: no index has children.
    return parent.isValid() ? 0 : m_rows;
}

int LbankModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QByteArray LbankModel::cellText(int row, int column) const
{
    if (row < 0 || row >= m_rows)
        return {};
    switch (column) {
    case ColNumber:
        return LibraryLayout::rowNumberText(row);
    case ColIndex:
        return QByteArray::number(row);
    case ColPreset:
    case ColDrum:
        // Checked against the live count as well, since the store can shrink after reload; a
        // missing entry shows blank.
        if (row < Tarq_Lib_Module::LIB_SIZE[m_cat])
            if (const Tarq_ProgPtr e = Tarq_Lib_Module::libEntry(m_cat, row))
                return column == ColPreset ? e->Name : e->NameDr;
        return {};
    default:
        return {};
    }
}

QVariant LbankModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    // Names from the bank file come padded with blanks to 50 bytes; shown
    // whole they end in an ellipsis. The stored bytes keep their padding.
    QByteArray text = cellText(index.row(), index.column());
    qsizetype n = text.size();
    // Trailing blanks and NUL bytes are cut, so "Bass" padded to 50 bytes shows as "Bass".
    while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\0'))
        --n;
    text.truncate(n);
    return QString::fromLatin1(text);
}

QVariant LbankModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Indexed by the Column values, so section 2 is the index column "u".
    static const char* const heads[] = {"No.", "Preset", "u", "Drum Beat"};
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(heads[section]) : QVariant();
}

Qt::ItemFlags LbankModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

void LbankModel::reload()
{
    beginResetModel();
    m_cat = A____A::Cur_Cat;
    m_rows = Tarq_Lib_Module::LIB_SIZE[m_cat];
    endResetModel();
}

void LbankModel::rowChanged(int row)
{
    // Columns 1 to 3, the two names and the index between them; rows outside the count are
    // ignored.
    if (row >= 0 && row < m_rows)
        emit dataChanged(index(row, ColPreset), index(row, ColDrum));
}
