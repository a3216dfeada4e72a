// Files dragged onto the window: which drags are the window's to judge, and which file of a drag
// it loads as its word list.
#pragma once

#include <QString>
#include <optional>
#include <string>

class QMimeData;

namespace quorvel {

// Whether a drag carries at least one file of this computer (a folder counts). Such a drag is the
// window's wherever it passes, over an edit field too; text and remote addresses are the fields'.
bool CarriesLocalFiles(const QMimeData& data);

// The file a drag carries when it is exactly one file of this computer (a folder too); nothing for
// text, for several files or for a remote address.
std::optional<QString> DraggedFile(const QMimeData& data);

// `file` as the system's calls take its name: its bytes in the file system's encoding.
std::string SystemFileName(const QString& file);

}  // namespace quorvel
