// A runtime directory of its own for a Qt program under test or benchmark, where the session gives
// none (XDG_RUNTIME_DIR unset, as under ctest from a plain console, a container or ssh). Without
// one Qt warns "XDG_RUNTIME_DIR not set" at every start and falls back to a directory in the
// system's temporary folder that every such run shares.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

namespace quorvel::support {

// Made before the QApplication and kept until after it: sets XDG_RUNTIME_DIR, when unset, to a
// new directory of mode 0700 that it removes again. A runtime directory the session gives is left
// as it is, since a real display may need what it holds.
class PrivateRuntimeDir {
  public:
    PrivateRuntimeDir() {
        if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
        dir_.emplace(QDir::tempPath() + QStringLiteral("/quorvel-runtime-XXXXXX"));
        if (dir_->isValid()) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir_->path()));
    }

  private:
    std::optional<QTemporaryDir> dir_;
};

}  // namespace quorvel::support
