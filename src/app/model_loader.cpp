// The page's model read on a worker, and the table of the words' commonness made after it.
#include "model_loader.h"

#include <QFile>
#include <QSettings>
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

ModelChoice ChosenModel() {
    const QSettings settings(QStringLiteral("quorvel"), QStringLiteral("quorvel"));
    const QString named = settings.value(QLatin1String(kLanguageModelSetting)).toString();
    if (named.isEmpty()) return {.path = LanguageModelPath(), .named = false};
    return {.path = QFile::encodeName(named).toStdString(), .named = true};
}

// What the worker hands over to the window's thread, under the mutex.
struct ModelLoader::Handover {
    std::mutex mutex;
    bool readEnded = false;
    bool loaded = false;
    QString why;  // without the model: why
    std::optional<std::vector<float>> table;
};

ModelLoader::ModelLoader(QObject* parent) : QObject(parent) {}

ModelLoader::~ModelLoader() = default;

void ModelLoader::Start(const std::string& path, const WordIndex& index) {
    Stop();
    if (!model_) model_.emplace(path);
    if (state_ == State::Unasked) state_ = State::Reading;
    handover_ = std::make_unique<Handover>();
    worker_ = std::jthread([this, &index](std::stop_token stop) { Run(stop, index); });
}

void ModelLoader::Stop() {
    worker_ = std::jthread();  // asks the worker to stop, and joins it
    handover_.reset();
}

void ModelLoader::Run(std::stop_token stop, const WordIndex& index) {
    bool loaded = false;
    QString why;
    try {
        loaded = model_->Load();  // at once after the first time
        if (!loaded) why = QString::fromLocal8Bit(model_->MissingMessage());
    } catch (const LanguageModelError& e) {
        why = QString::fromLocal8Bit(e.what());
    }
    {
        const std::lock_guard lock(handover_->mutex);
        handover_->readEnded = true;
        handover_->loaded = loaded;
        handover_->why = why;
    }
    QMetaObject::invokeMethod(this, "Drain", Qt::QueuedConnection);
    if (!loaded) return;
    std::optional<std::vector<float>> table = Table(stop, index);
    if (!table) return;
    {
        const std::lock_guard lock(handover_->mutex);
        handover_->table = std::move(table);
    }
    QMetaObject::invokeMethod(this, "Drain", Qt::QueuedConnection);
}

// The commonness of every word of `index` by rank; nullopt when stopped first.
std::optional<std::vector<float>> ModelLoader::Table(std::stop_token stop,
                                                     const WordIndex& index) const {
    std::vector<float> byRank(index.Count(), kNoCommonness);
    for (std::size_t rank = 0; rank < byRank.size(); ++rank) {
        if (rank % kWordsBetweenLooks == 0 && stop.stop_requested()) return std::nullopt;
        const std::optional<double> perMillion = OccurrencesPerMillion(*model_, index.Word(rank));
        if (perMillion) byRank[rank] = static_cast<float>(*perMillion);
    }
    return byRank;
}

void ModelLoader::Drain() {
    if (!handover_) return;  // stopped since: what it handed over is not wanted
    bool readEnded = false;
    bool loaded = false;
    QString why;
    std::optional<std::vector<float>> table;
    {
        const std::lock_guard lock(handover_->mutex);
        readEnded = handover_->readEnded;
        loaded = handover_->loaded;
        why = handover_->why;
        table.swap(handover_->table);
    }
    if (readEnded && state_ == State::Reading) {
        state_ = loaded ? State::Ready : State::Unavailable;
        Q_EMIT ReadEnded(why);
    }
    if (table) Q_EMIT TableMade(*table);
}

}  // namespace quorvel
