// The table of the words' commonness, made on a worker after the model's read.
#include "commonness_table.h"

#include <mutex>
#include <utility>

#include "ranking.h"
#include "word_games.h"

namespace quorvel {
namespace {

// The table's words are looked up this many at a time between looks at the stop token (a lookup
// costs about a microsecond).
constexpr std::size_t kWordsBetweenLooks = 4096;

}  // namespace

// What the worker hands over to the window's thread, under the mutex.
struct CommonnessTable::Handover {
    std::mutex mutex;
    std::optional<std::vector<float>> table;
};

CommonnessTable::CommonnessTable(ModelReader& reader, QObject* parent)
    : QObject(parent), reader_(reader) {
    connect(&reader_, &ModelReader::ReadEnded, this, &CommonnessTable::ModelRead);
}

CommonnessTable::~CommonnessTable() = default;

void CommonnessTable::Start(const WordIndex& index) {
    Stop();
    waiting_ = &index;
    reader_.Read();
    if (reader_.Ended()) ModelRead();
}

void CommonnessTable::Stop() {
    waiting_ = nullptr;
    worker_ = std::jthread();  // asks the worker to stop, and joins it
    handover_.reset();
}

void CommonnessTable::ModelRead() {
    const WordIndex* index = std::exchange(waiting_, nullptr);
    const LanguageModel* model = reader_.Model();
    if (index == nullptr || model == nullptr) return;
    handover_ = std::make_unique<Handover>();
    worker_ = std::jthread([this, index, model](std::stop_token stop) {
        std::optional<std::vector<float>> table = Table(stop, *index, *model);
        if (!table) return;
        {
            const std::lock_guard lock(handover_->mutex);
            handover_->table = std::move(table);
        }
        QMetaObject::invokeMethod(this, "Drain", Qt::QueuedConnection);
    });
}

std::optional<std::vector<float>> CommonnessTable::Table(std::stop_token stop,
                                                         const WordIndex& index,
                                                         const LanguageModel& model) {
    std::vector<float> byRank(index.Count(), kNoCommonness);
    for (std::size_t rank = 0; rank < byRank.size(); ++rank) {
        if (rank % kWordsBetweenLooks == 0 && stop.stop_requested()) return std::nullopt;
        const std::optional<double> perMillion = OccurrencesPerMillion(model, index.Word(rank));
        if (perMillion) byRank[rank] = static_cast<float>(*perMillion);
    }
    return byRank;
}

void CommonnessTable::Drain() {
    if (!handover_) return;  // stopped since: what it handed over is not wanted
    std::optional<std::vector<float>> table;
    {
        const std::lock_guard lock(handover_->mutex);
        table.swap(handover_->table);
    }
    if (table) Q_EMIT TableMade(*table);
}

}  // namespace quorvel
