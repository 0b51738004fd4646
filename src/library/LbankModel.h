#pragma once

// The library list's rows: the entries of the current category, read from the
// store. The row count and category are taken at each reload, so the list
// stays consistent while a command changes the store and redraws at its end.

#include <QAbstractTableModel>

class LbankModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColNumber = 0, ColPreset = 1, ColIndex = 2, ColDrum = 3, ColumnCount = 4 };

    explicit LbankModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // One reset: the current category and its count as they stand now.
    void reload();
    // A name of the entry at row changed in the store.
    void rowChanged(int row);
    int category() const { return m_cat; }
    // The cell text as the list shows it.
    QByteArray cellText(int row, int column) const;

private:
    int m_cat = 0;
    int m_rows = 0;
};
