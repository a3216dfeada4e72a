// The model's read on its worker, and the hand-over of how it ended.
#include "model_reader.h"

#include <utility>

namespace quorvel {

ModelReader::ModelReader(std::string path, QObject* parent)
    : QObject(parent), model_(std::move(path)) {}

ModelReader::~ModelReader() = default;

void ModelReader::Read() {
    if (std::exchange(asked_, true)) return;
    worker_ = std::jthread([this] {
        std::string failure;
        try {
            if (!model_.Load()) failure = model_.MissingMessage();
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
        why_ = QString::fromLatin1(failure_);
    }
    ended_ = true;
    Q_EMIT ReadEnded();
}

}  // namespace quorvel
