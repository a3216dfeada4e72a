// The answers' tree: devices at the top, their answers under them, each group in the model's order.
#include "crossword_results_model.h"

#include <QFont>
#include <algorithm>
#include <numeric>
#include <utility>

#include "latin1_text.h"

namespace quorvel {
namespace {

// A device's row has no parent; an answer's row carries its device's slot, plus one.
constexpr quintptr kDeviceRow = 0;

}  // namespace

// Replaces everything under a model reset, so views drop their indexes, selection and open groups.
// The sort key and the tooltips are kept, and the new answers are sorted by the key last given to
// sort().
void CrosswordResultsModel::SetRows(std::vector<AnswerRow> rows) {
    beginResetModel();
    for (std::vector<AnswerRow>& group : groups_)
        group.clear();
    // The device's enum value is used as the array slot with no range check, so the values must
    // run from 0 in the order of kDevices, which GroupData indexes with the same slot.
    for (AnswerRow& row : rows)
        groups_[SlotOf(row.device)].push_back(std::move(row));
    auto before = [this](const AnswerRow& a, const AnswerRow& b) { return Before(a, b); };
    for (std::vector<AnswerRow>& group : groups_)
        std::sort(group.begin(), group.end(), before);
    endResetModel();
}

// Announces the answers as insertions instead of a reset, so a view keeps its selection and open
// groups while more come in. The rows are first parted by device, because each insertion may cover
// only one parent.
void CrosswordResultsModel::AddRows(std::vector<AnswerRow> rows) {
    std::array<std::vector<AnswerRow>, kGroups> added;
    for (AnswerRow& row : rows)
        added[SlotOf(row.device)].push_back(std::move(row));
    for (std::size_t slot = 0; slot < kGroups; ++slot) {
        std::vector<AnswerRow>& more = added[slot];
        if (more.empty()) continue;
        std::vector<AnswerRow>& group = groups_[slot];
        if (group.empty()) {  // the device's row comes, with its answers
            // Counted afresh for each slot, since an earlier turn of the loop may have added a
            // top-level row. If slots 0 and 3 have answers and slot 2 gets its first, its row is 1
            // and slot 3 moves to row 2.
            const int at = GroupRow(slot);
            beginInsertRows({}, at, at);
            group = std::move(more);
            endInsertRows();
            // Sorting waits until the insertion has ended, because a layout change must not be
            // nested inside it.
            SortGroup(slot);
            continue;
        }
        // The new answers after the old ones, then the two runs merged into the group's order.
        const auto old = static_cast<int>(group.size());
        // The last row is inclusive: 3 answers added to 5 are announced as rows 5 to 7. `more` is
        // not empty here, so the range is never reversed.
        beginInsertRows(GroupIndex(slot), old, old + static_cast<int>(more.size()) - 1);
        std::move(more.begin(), more.end(), std::back_inserter(group));
        endInsertRows();
        SortGroup(slot);
    }
}

// Sorts a list of row numbers and leaves the answers where they are, so that Reorder can tell
// where each one went.
void CrosswordResultsModel::SortGroup(std::size_t slot) {
    const std::vector<AnswerRow>& group = groups_[slot];
    auto before = [this, &group](int a, int b) { return Before(group[a], group[b]); };
    std::vector<int> order(group.size());
    std::iota(order.begin(), order.end(), 0);
    // A group already in order sends no layout signals. Answers with equal keys count as in order,
    // and the stable sort below leaves them in their present sequence.
    if (std::is_sorted(order.begin(), order.end(), before)) return;
    std::stable_sort(order.begin(), order.end(), before);
    Reorder(slot, order);
}

// `order` must name each row of the group exactly once, as its answers are moved out one by one.
void CrosswordResultsModel::Reorder(std::size_t slot, const std::vector<int>& order) {
    const QPersistentModelIndex parent(GroupIndex(slot));
    Q_EMIT layoutAboutToBeChanged({parent}, QAbstractItemModel::VerticalSortHint);
    // The inverse of `order`: where each old row ends up. With order {2, 0, 1}, old row 2 comes
    // first, so newPlace is {1, 2, 0}.
    std::vector<int> newPlace(order.size());
    std::vector<AnswerRow> sorted;
    sorted.reserve(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        newPlace[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
        sorted.push_back(std::move(groups_[slot][static_cast<std::size_t>(order[i])]));
    }
    groups_[slot] = std::move(sorted);
    QModelIndexList before, after;
    // Read only after layoutAboutToBeChanged, since views and selection models may make persistent
    // indexes in answer to that signal.
    for (const QModelIndex& i : persistentIndexList()) {
        // Device rows carry id 0 and other groups another slot, so both are passed over. Sorting
        // never empties or fills a group, so no top-level row moves.
        if (i.internalId() != slot + 1) continue;
        before << i;
        after << createIndex(newPlace[static_cast<std::size_t>(i.row())], i.column(), slot + 1);
    }
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({parent}, QAbstractItemModel::VerticalSortHint);
}

// The column number is the AnswerKey itself. Only answers move, within their groups; the key and
// direction are remembered for rows that come later.
void CrosswordResultsModel::sort(int column, Qt::SortOrder order) {
    key_ = static_cast<AnswerKey>(column);
    descending_ = order == Qt::DescendingOrder;
    for (std::size_t slot = 0; slot < kGroups; ++slot)
        SortGroup(slot);
}

// The sorts need a strict ordering here: an answer must not come before itself or its equal.
bool CrosswordResultsModel::Before(const AnswerRow& a, const AnswerRow& b) const {
    return AnswerRowBefore(a, b, key_, descending_);
}

void CrosswordResultsModel::SetCommonness(const std::function<float(const AnswerRow&)>& common) {
    const int column = static_cast<int>(AnswerKey::Common);
    for (std::size_t slot = 0; slot < kGroups; ++slot) {
        std::vector<AnswerRow>& group = groups_[slot];
        if (group.empty()) continue;
        for (AnswerRow& row : group)
            row.common = common(row);
        const QModelIndex parent = GroupIndex(slot);
        // Sent while the rows are still in their old places, before any sorting. The group is not
        // empty, so the last row is at least 0.
        Q_EMIT dataChanged(index(0, column, parent),
                           index(static_cast<int>(group.size()) - 1, column, parent));
        // New values can upset the order only when the model is sorted by them.
        if (key_ == AnswerKey::Common) SortGroup(slot);
    }
}

// A tip may be set for a device that has no row yet; it is kept by slot and outlasts new searches.
void CrosswordResultsModel::SetDeviceToolTip(Device device, const QString& tip) {
    tips_[SlotOf(device)] = tip;
}

std::size_t CrosswordResultsModel::AnswerCount() const {
    std::size_t count = 0;
    for (const std::vector<AnswerRow>& group : groups_)
        count += group.size();
    return count;
}

// With groups of 2, 0 and 5 answers, slot 2 is at row 1. For an empty group this is the row it
// would take, and GroupRow(kGroups) is the number of top-level rows.
int CrosswordResultsModel::GroupRow(std::size_t slot) const {
    return static_cast<int>(std::count_if(groups_.begin(), groups_.begin() + slot,
                                          [](const auto& group) { return !group.empty(); }));
}

std::size_t CrosswordResultsModel::SlotAt(int row) const {
    for (std::size_t slot = 0; slot < kGroups; ++slot) {
        // Empty groups must be tested first, so that they don't use up a count. With sizes 2, 0
        // and 5, row 1 passes slot 0, skips slot 1 and gives slot 2. A row out of range ends at
        // kGroups.
        if (!groups_[slot].empty() && row-- == 0) return slot;
    }
    return kGroups;
}

QModelIndex CrosswordResultsModel::GroupIndex(std::size_t slot) const {
    return createIndex(GroupRow(slot), 0, kDeviceRow);
}

// The row is not checked against the group's size, so the index must belong to the model's present
// state.
const AnswerRow* CrosswordResultsModel::RowAt(const QModelIndex& index) const {
    if (!index.isValid() || index.internalId() == kDeviceRow) return nullptr;
    return &groups_[index.internalId() - 1][static_cast<std::size_t>(index.row())];
}

QModelIndex CrosswordResultsModel::IndexOf(Device device, const std::string& shown) const {
    const std::size_t slot = SlotOf(device);
    const std::vector<AnswerRow>& group = groups_[slot];
    const auto at = std::find_if(group.begin(), group.end(),
                                 [&shown](const AnswerRow& row) { return row.shown == shown; });
    if (at == group.end()) return {};
    return createIndex(static_cast<int>(at - group.begin()), 0, slot + 1);
}

std::string CrosswordResultsModel::Text(const QModelIndexList& indexes) const {
    // Marks answers before writing any: a selected row can bring one index per column, and its
    // device's row may be selected too, yet its text must appear once.
    std::array<std::vector<bool>, kGroups> chosen;
    for (std::size_t slot = 0; slot < kGroups; ++slot)
        chosen[slot].assign(groups_[slot].size(), false);
    for (const QModelIndex& i : indexes) {
        if (!i.isValid()) continue;
        if (i.internalId() != kDeviceRow) {
            chosen[i.internalId() - 1][static_cast<std::size_t>(i.row())] = true;
        } else if (const std::size_t slot = SlotAt(i.row()); slot < kGroups) {
            chosen[slot].assign(groups_[slot].size(), true);
        }
    }
    std::string text;
    for (std::size_t slot = 0; slot < kGroups; ++slot) {
        for (std::size_t row = 0; row < groups_[slot].size(); ++row)
            if (chosen[slot][row]) text += AnswerRowText(groups_[slot][row]);
    }
    return text;
}

std::string CrosswordResultsModel::Text() const {
    std::string text;
    for (const std::vector<AnswerRow>& group : groups_) {
        for (const AnswerRow& row : group)
            text += AnswerRowText(row);
    }
    return text;
}

QModelIndex CrosswordResultsModel::index(int row, int column, const QModelIndex& parent) const {
    // rowCount is 0 for an answer and for a device's later columns, so any parent that gets past
    // this is a device's row with answers, and SlotAt below finds its slot.
    if (row < 0 || column < 0 || column >= kAnswerKeys || row >= rowCount(parent)) return {};
    if (!parent.isValid()) return createIndex(row, column, kDeviceRow);
    return createIndex(row, column, SlotAt(parent.row()) + 1);
}

QModelIndex CrosswordResultsModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == kDeviceRow) return {};
    // The id holds the slot and not the top-level row, so it stays right when another device's row
    // appears above; the row is worked out anew here.
    return GroupIndex(child.internalId() - 1);
}

int CrosswordResultsModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return GroupRow(kGroups);
    // Only a device's row has rows under it, and only in its first column.
    if (parent.internalId() != kDeviceRow || parent.column() != 0) return 0;
    const std::size_t slot = SlotAt(parent.row());
    return slot < kGroups ? static_cast<int>(groups_[slot].size()) : 0;
}

int CrosswordResultsModel::columnCount(const QModelIndex& /*parent*/) const {
    return kAnswerKeys;
}

QVariant CrosswordResultsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (const AnswerRow* row = RowAt(index))
        return AnswerData(*row, static_cast<AnswerKey>(index.column()), role);
    const std::size_t slot = SlotAt(index.row());
    return slot < kGroups ? GroupData(slot, index.column(), role) : QVariant();
}

QVariant CrosswordResultsModel::GroupData(std::size_t slot, int column, int role) const {
    if (column != 0) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return FromLatin1(DeviceName(kDevices[slot])) + QStringLiteral(" (") +
                   QString::number(groups_[slot].size()) + QLatin1Char(')');
        case Qt::ToolTipRole:
            return tips_[slot];
        case Qt::FontRole: {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        default:
            return {};
    }
}

QVariant CrosswordResultsModel::AnswerData(const AnswerRow& row, AnswerKey key, int role) const {
    const bool number = key == AnswerKey::Level || key == AnswerKey::Common;
    // Must come before the test below, which turns away every role but the text ones.
    if (role == Qt::TextAlignmentRole && number)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    // Has no default, so that a compiler can warn when a key is added without its text.
    switch (key) {
        case AnswerKey::Answer:
            return FromLatin1(row.shown);
        case AnswerKey::Device:
            return FromLatin1(DeviceName(row.device));
        case AnswerKey::Level:
            return FromLatin1(LevelText(row.level));
        case AnswerKey::Common:
            return FromLatin1(PerMillionText(row.common));
        case AnswerKey::Source:
            return FromLatin1(row.source);
    }
    return {};
}

QVariant CrosswordResultsModel::headerData(int section, Qt::Orientation orientation,
                                           int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kAnswerKeys) return {};
    const auto key = static_cast<AnswerKey>(section);
    if (role == Qt::DisplayRole) {
        // Titles and tips are looked up by column, so both arrays must keep the order of
        // AnswerKey's values.
        static const char* const kTitles[kAnswerKeys] = {"Answer", "Device", "Level", "Common",
                                                         "From"};
        return QString::fromLatin1(kTitles[section]);
    }
    if (role == Qt::InitialSortOrderRole)  // the commonest first
        return key == AnswerKey::Common ? Qt::DescendingOrder : Qt::AscendingOrder;
    if (role == Qt::ToolTipRole) {
        static const char* const kTips[kAnswerKeys] = {
            "The answer as it fills the light", "The wordplay that gives it",
            "How common its rarest word is: 10 the commonest words, 50 those of a desk "
            "dictionary",
            "How often its rarest word occurs in a million words of English, by the language "
            "model (empty until the model is read, and for words it lacks)",
            "The words of the clue it comes from, the letters it takes in upper case"};
        return QString::fromLatin1(kTips[section]);
    }
    return {};
}

}  // namespace quorvel
