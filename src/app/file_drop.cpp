// The drags that bring a word list file, judged from what they carry.
#include "file_drop.h"

#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <algorithm>

namespace quorvel {

bool CarriesLocalFiles(const QMimeData& data) {
    const QList<QUrl> urls = data.urls();
    return std::any_of(urls.cbegin(), urls.cend(),
                       [](const QUrl& url) { return url.isLocalFile(); });
}

std::optional<QString> DraggedFile(const QMimeData& data) {
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
    return urls.front().toLocalFile();
}

std::string SystemFileName(const QString& file) {
    return QFile::encodeName(file).toStdString();
}

}  // namespace quorvel
