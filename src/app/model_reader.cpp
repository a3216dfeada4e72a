// The model's choice, its read on the worker, and the hand-over of how it ended.
#include "model_reader.h"

#include <QFile>
#include <QSettings>
#include <utility>

namespace quorvel {

ModelChoice ChosenModel() {
    const QSettings settings(QStringLiteral("quorvel"), QStringLiteral("quorvel"));
    const QString named = settings.value(QLatin1String(kLanguageModelSetting)).toString();
    if (named.isEmpty()) return {.path = LanguageModelPath(), .named = false};
    return {.path = QFile::encodeName(named).toStdString(), .named = true};
}

ModelReader::ModelReader(QObject* parent) : QObject(parent) {}

ModelReader::~ModelReader() = default;

const ModelChoice& ModelReader::Choice() {
    if (!choice_) choice_ = ChosenModel();
    return *choice_;
}

bool ModelReader::RanksList(bool english) {
    return Choice().named || english;
}

void ModelReader::Read() {
    if (model_) return;
    model_.emplace(Choice().path);
    worker_ = std::jthread([this] {
        std::string failure;
        try {
            if (!model_->Load()) failure = model_->MissingMessage();
        } catch (const LanguageModelError& e) {
            failure = e.what();
        }
        {
            const std::lock_guard lock(mutex_);
            read_ = true;
            failure_ = std::move(failure);
        }
        // A call by name: Qt makes its event itself, so no object of ours crosses the threads.
        QMetaObject::invokeMethod(this, "Drain", Qt::QueuedConnection);
    });
}

void ModelReader::Drain() {
    {
        const std::lock_guard lock(mutex_);
        if (!read_ || ended_) return;
        ready_ = failure_.empty();
        why_ = QString::fromLocal8Bit(failure_);
    }
    ended_ = true;
    Q_EMIT ReadEnded();
}

}  // namespace quorvel
