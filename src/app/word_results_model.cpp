// The results' model, its orders, and the drawing of blanks.
#include "word_results_model.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <numeric>

#include "latin1_text.h"

namespace quorvel {

// Holds the rows found and serves them as a flat table whose columns are the keys in columns_; a
// delegate paints words so that the letters of blanks stand out. SetRows replaces the rows,
// AddRows merges more into them, and sort and SortBy store the key and direction that Before reads
// in every comparison. The merge in AddRows counts on rows_ being in that order already, so a
// change to the key, or to a value sorted by, needs a new sort. SortBy and the merge build the new
// rows first and hand them to Reorder with a map from old to new places.
void WordResultsModel::SetRows(std::vector<FoundRow> rows, quint64 found) {
    // The searches give their rows in the usual order already: most of the time nothing to sort.
    auto before = [this](const FoundRow& a, const FoundRow& b) { return Before(a, b); };
    if (!std::is_sorted(rows.begin(), rows.end(), before))
        std::sort(rows.begin(), rows.end(), before);
    // The reset makes views drop their selection and indexes, so it suits a new search, while
    // AddRows goes without one.
    beginResetModel();
    rows_ = std::move(rows);
    found_ = found;
    endResetModel();
}

// Takes a further batch in any order and keeps the whole table in the current order. The count is
// taken over even when the batch is empty.
void WordResultsModel::AddRows(std::vector<FoundRow> rows, quint64 found) {
    found_ = found;
    auto before = [this](const FoundRow& a, const FoundRow& b) { return Before(a, b); };
    std::sort(rows.begin(), rows.end(), before);
    if (rows.empty()) return;
    // Both lists are sorted, so comparing the first new row with the last one shown is enough. A
    // tie counts as after, which leaves the rows shown where they are.
    if (rows_.empty() || !before(rows.front(), rows_.back())) {  // all after the rows shown
        // The last row number is inclusive: 3 rows shown and 2 new ones give 3 to 4.
        beginInsertRows({}, static_cast<int>(rows_.size()),
                        static_cast<int>(rows_.size() + rows.size() - 1));
        std::move(rows.begin(), rows.end(), std::back_inserter(rows_));
        endInsertRows();
        return;
    }
    std::vector<FoundRow> merged;
    merged.reserve(rows_.size() + rows.size());
    // Indexed by a row's old place, giving its place in the merged list. With scores 9, 7, 4 shown
    // from the highest and 8, 3 arriving, the merge is 9, 8, 7, 4, 3 and newPlace is 0, 2, 3.
    std::vector<int> newPlace(rows_.size());
    std::size_t old = 0;
    for (FoundRow& row : rows) {
        // Old rows go first until one must stand after the new row; on a tie the old row stays
        // ahead.
        while (old < rows_.size() && !before(row, rows_[old])) {
            newPlace[old] = static_cast<int>(merged.size());
            merged.push_back(std::move(rows_[old++]));
        }
        merged.push_back(std::move(row));
    }
    for (; old < rows_.size(); ++old) {
        newPlace[old] = static_cast<int>(merged.size());
        merged.push_back(std::move(rows_[old]));
    }
    Reorder(std::move(merged), newPlace);
}

// The rows and their sort key stay as they are, since the order is held as a key and not as a
// column number.
void WordResultsModel::SetColumns(std::span<const RowKey> columns) {
    beginResetModel();
    columns_.assign(columns.begin(), columns.end());
    endResetModel();
}

int WordResultsModel::ColumnOf(RowKey key) const {
    const auto at = std::find(columns_.begin(), columns_.end(), key);
    return at == columns_.end() ? -1 : static_cast<int>(at - columns_.begin());
}

// Uses each row's rank as its place in the table: rank 2 takes byRank[2], while with 3 entries a
// rank of 3 is skipped and the row keeps the value it had.
void WordResultsModel::FillCommonness(std::span<const float> byRank) {
    bool filled = false;
    for (FoundRow& row : rows_) {
        if (row.rank >= byRank.size()) continue;  // a phrase, or the rank of another index
        row.common = byRank[row.rank];
        filled = true;
    }
    // The values are stored even when the column is not shown. Past this check at least one row
    // exists, so the last row number below is valid.
    const int column = ColumnOf(RowKey::Common);
    if (!filled || column < 0) return;
    Q_EMIT dataChanged(index(0, column), index(rowCount() - 1, column));
    // New values can break the order they are sorted by, which the merge in AddRows relies on.
    if (key_ == RowKey::Common) SortBy(key_, descending_);
}

void WordResultsModel::sort(int column, Qt::SortOrder order) {
    SortBy(KeyOf(column), order == Qt::DescendingOrder);
}

void WordResultsModel::SortBy(RowKey key, bool descending) {
    key_ = key;
    descending_ = descending;
    // Row numbers are sorted instead of the rows, so that each row's old place stays known; the
    // rows move only once all comparisons are done.
    std::vector<int> order_(rows_.size());
    std::iota(order_.begin(), order_.end(), 0);
    std::sort(order_.begin(), order_.end(),
              [this](int a, int b) { return Before(rows_[a], rows_[b]); });
    std::vector<FoundRow> sorted;
    sorted.reserve(rows_.size());
    std::vector<int> newPlace(rows_.size());
    for (std::size_t i = 0; i < order_.size(); ++i) {
        // Turns the order round: order_ tells which old row comes to place i, newPlace where an
        // old row goes. An order of 2, 0, 1 gives newPlace 1, 2, 0.
        newPlace[order_[i]] = static_cast<int>(i);
        sorted.push_back(std::move(rows_[order_[i]]));
    }
    Reorder(std::move(sorted), newPlace);
}

void WordResultsModel::Reorder(std::vector<FoundRow> rows, const std::vector<int>& newPlace) {
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& i : before)
        after << index(newPlace[i.row()], i.column());
    rows_ = std::move(rows);
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// The title is announced for section 0, so the word column has to come first in the columns set.
void WordResultsModel::SetWordTitle(const QString& title) {
    if (title == wordTitle_) return;
    wordTitle_ = title;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, 0);
}

// Compares the text exactly as shown, so the same word with its blanks on other letters is a
// different row. Gives the first match, or -1.
int WordResultsModel::RowOf(const std::string& shown) const {
    const auto at = std::find_if(rows_.begin(), rows_.end(),
                                 [&shown](const FoundRow& row) { return row.shown == shown; });
    return at == rows_.end() ? -1 : static_cast<int>(at - rows_.begin());
}

bool WordResultsModel::Before(const FoundRow& a, const FoundRow& b) const {
    return RowBefore(a, b, key_, descending_);
}

// A selection has one index for each cell, so rows repeat: rows 4 and 1 selected across three
// columns give six indexes but two lines, row 1 first. Sorting puts the text in table order and
// brings the repeats together, which unique needs.
std::string WordResultsModel::Text(const QModelIndexList& indexes) const {
    std::vector<std::size_t> which;
    which.reserve(indexes.size());
    for (const QModelIndex& i : indexes)
        which.push_back(static_cast<std::size_t>(i.row()));
    std::sort(which.begin(), which.end());
    which.erase(std::unique(which.begin(), which.end()), which.end());
    return RowsText(rows_, which, columns_);
}

int WordResultsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int WordResultsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

// Length and score go out as values and the other columns as text; everything but the word is
// aligned right.
QVariant WordResultsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const FoundRow& row = rows_[static_cast<std::size_t>(index.row())];
    const RowKey key = KeyOf(index.column());
    if (role == Qt::TextAlignmentRole && key != RowKey::Word)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    switch (key) {
        case RowKey::Word:
            return FromLatin1(row.shown);
        case RowKey::Length:
            return row.length;
        case RowKey::Score:
            return row.score;
        case RowKey::Level:
        case RowKey::Common:
        case RowKey::Rating:
            return FromLatin1(CellText(row, key));
    }
    return {};
}

QVariant WordResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    const RowKey key = KeyOf(section);
    // The key's number picks the entry in both tables below, so a new RowKey needs its title and
    // tip at the same place in each.
    const auto at = static_cast<std::size_t>(key);
    if (role == Qt::DisplayRole) {
        static const char* const kTitles[kRowKeys] = {"",      "Length", "Score",
                                                      "Level", "Common", "Rating"};
        return key == RowKey::Word ? wordTitle_ : QString::fromLatin1(kTitles[at]);
    }
    // Words from A, levels from the commonest, numbers from the highest.
    if (role == Qt::InitialSortOrderRole) {
        return key == RowKey::Word || key == RowKey::Level ? Qt::AscendingOrder
                                                           : Qt::DescendingOrder;
    }
    if (role == Qt::ToolTipRole) {
        static const char* const kTips[kRowKeys] = {
            "The word; the letters that blanks stand for are in lower case",
            "How many characters the word has (a phrase: how many letters)",
            "The score at the tiles' values of the classic crossword board game; blanks count 0",
            "How common the word is: 10 the commonest words, 50 those of a desk dictionary",
            "How often the word occurs in a million words of English, after the language model; "
            "empty where the model lacks it",
            "How good the phrase is, the higher the better: how natural its words are together, "
            "how common they are, and how near in meaning to your letters' words"};
        return QString::fromLatin1(kTips[at]);
    }
    return {};
}

// Picks a red that shows against the background: the dark one from lightness 129 up, as on white
// (255), the light one at 128 and below, as on black (0).
QColor BlankLettersDelegate::BlankColor(const QColor& base) {
    return base.lightness() > 128 ? QColor(200, 30, 30) : QColor(255, 120, 110);
}

void BlankLettersDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const std::string shown = ToLatin1(index.data().toString());
    // Compares the column's number with the key's own value, so the word column must stand at that
    // place. Words without blanks take the ordinary drawing.
    if (index.column() != static_cast<int>(RowKey::Word) ||
        std::none_of(shown.begin(), shown.end(),
                     [](char c) { return ShownAsBlank(static_cast<unsigned char>(c)); })) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    item.text.clear();  // the background, the selection and the focus, without the text
    const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

    // The same inset Qt's common style gives an item's text, so that these words line up with
    // those drawn the ordinary way.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
    QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget)
                     .adjusted(margin, 0, -margin, 0);
    const bool selected = item.state.testFlag(QStyle::State_Selected);
    const QColor plain = item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    // On a selected row the letters lie on the highlight colour, so the red is chosen against that
    // and not against the base.
    const QColor blank =
        BlankColor(item.palette.color(selected ? QPalette::Highlight : QPalette::Base));
    // The view draws its other cells with the same painter, so the font and pen set here must be
    // undone.
    painter->save();
    painter->setFont(item.font);
    const QFontMetrics metrics(item.font);
    for (const char c : shown) {
        // Latin-1 codes equal the first 256 of Unicode, but the byte must be made unsigned first:
        // é is 0xE9, and widened from a signed char it would become 0xFFE9.
        const QString letter = QChar(char16_t{static_cast<unsigned char>(c)});
        painter->setPen(ShownAsBlank(static_cast<unsigned char>(c)) ? blank : plain);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, letter);
        // Moves only the left edge by the letter's width, so the next letter follows on and the
        // right edge of the cell stays put.
        text.setLeft(text.left() + metrics.horizontalAdvance(letter));
    }
    painter->restore();
}

}  // namespace quorvel
