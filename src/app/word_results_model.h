// The word games page's results: a table model over the rows of a find, sortable by any column,
// and the delegate that draws the letters blanks stand for in a colour of their own.
#pragma once

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <span>
#include <string>
#include <vector>

#include "word_games.h"

namespace quorvel {

class WordResultsModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    // Its columns are rows' keys (RowKey): kPlainColumns unless told.
    using QAbstractTableModel::QAbstractTableModel;

    // The columns shown, the word's first.
    void SetColumns(std::span<const RowKey> columns);
    // The key of a column, and the column of a key (-1 when it is not shown).
    RowKey KeyOf(int column) const { return columns_[static_cast<std::size_t>(column)]; }
    int ColumnOf(RowKey key) const;

    // The rows of a new find, of `found` in all; they take the order the model is sorted in.
    void SetRows(std::vector<FoundRow> rows, quint64 found);
    // More rows of the same find, merged into the order; `found` so far.
    void AddRows(std::vector<FoundRow> rows, quint64 found);
    void Clear() { SetRows({}, 0); }
    // How common the rows' words are, by their ranks (FoundRow::rank), now known: the rows take
    // it, and are sorted again when sorted by it.
    void FillCommonness(std::span<const float> byRank);

    // The first column's title: "Word" unless told ("Phrase").
    void SetWordTitle(const QString& title);
    // The row that shows `shown`, or -1.
    int RowOf(const std::string& shown) const;

    quint64 Found() const { return found_; }
    const std::vector<FoundRow>& Rows() const { return rows_; }
    // The rows of `indexes` (any columns), in the order shown, as text to copy: the columns shown.
    std::string Text(const QModelIndexList& indexes) const;
    // Every row, as Text.
    std::string Text() const { return RowsText(rows_, columns_); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

  private:
    void SortBy(RowKey key, bool descending);
    bool Before(const FoundRow& a, const FoundRow& b) const;
    // Puts `rows` in place of the model's, `newPlace` giving each old row's new place, keeping
    // the selection and the current row on their rows.
    void Reorder(std::vector<FoundRow> rows, const std::vector<int>& newPlace);

    std::vector<FoundRow> rows_;
    std::vector<RowKey> columns_{std::begin(kPlainColumns), std::end(kPlainColumns)};
    quint64 found_ = 0;
    QString wordTitle_ = QStringLiteral("Word");
    RowKey key_ = RowKey::Length;
    bool descending_ = true;
};

// Draws a word with the letters that blanks stand for (lower case) in the blank colour.
class BlankLettersDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The colour of a blank's letter over `base`, the row's background: a red that reads on
    // light and dark palettes alike.
    static QColor BlankColor(const QColor& base);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

}  // namespace quorvel
