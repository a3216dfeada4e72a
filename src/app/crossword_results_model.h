// The Crossword page's results: a tree model of the answers grouped under their devices, in the
// devices' order, each group sortable by any column.
#pragma once

#include <QAbstractItemModel>
#include <QString>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "crossword_rows.h"
#include "cryptic.h"

namespace quorvel {

// A device that found answers is a top-level row ("Hidden (3)"), its answers the rows under it;
// a device that found none has no row. The columns are the answers' keys (AnswerKey).
class CrosswordResultsModel : public QAbstractItemModel {
    Q_OBJECT

  public:
    using QAbstractItemModel::QAbstractItemModel;

    // The answers of a new search, of any devices: each device's in the order the model is sorted
    // in, whatever order they come in.
    void SetRows(std::vector<AnswerRow> rows);
    // More answers of the same search, merged into their devices' order.
    void AddRows(std::vector<AnswerRow> rows);
    // Each answer's commonness anew, by `common`.
    void SetCommonness(const std::function<float(const AnswerRow&)>& common);
    // What a device's row says when pointed at.
    void SetDeviceToolTip(Device device, const QString& tip);

    std::size_t AnswerCount() const;
    // The answer at `index`; nullptr for a device's row.
    const AnswerRow* RowAt(const QModelIndex& index) const;
    // The first column of the answer `shown` of `device`; invalid when there is none.
    QModelIndex IndexOf(Device device, const std::string& shown) const;
    // The answers of `indexes` (a device's row standing for all its answers), each once, in the
    // order shown, as text to copy (AnswerRowText); and all of them.
    std::string Text(const QModelIndexList& indexes) const;
    std::string Text() const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

  private:
    static constexpr std::size_t kGroups = std::size(kDevices);

    static std::size_t SlotOf(Device device) { return static_cast<std::size_t>(device); }
    bool Before(const AnswerRow& a, const AnswerRow& b) const;
    // The top-level row of the device in `slot`, counting the devices with answers before it.
    int GroupRow(std::size_t slot) const;
    // The slot of the device in top-level row `row`.
    std::size_t SlotAt(int row) const;
    QModelIndex GroupIndex(std::size_t slot) const;
    QVariant GroupData(std::size_t slot, int column, int role) const;
    QVariant AnswerData(const AnswerRow& row, AnswerKey key, int role) const;
    // Puts the answers of `slot` in the order `order` gives (their old places, in their new
    // order), keeping the selection and the current row on their rows.
    void Reorder(std::size_t slot, const std::vector<int>& order);
    void SortGroup(std::size_t slot);

    std::array<std::vector<AnswerRow>, kGroups> groups_;
    std::array<QString, kGroups> tips_;
    AnswerKey key_ = AnswerKey::Answer;
    bool descending_ = false;
};

}  // namespace quorvel
