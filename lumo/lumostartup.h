#pragma once

#include <QStringList>

namespace Lumo {
class TMainForm;

// Opens the command-line files of a first start (absolute names), in order, after the
// window's own untitled document: a missing file is created empty first; each is opened
// under its full path and added to the recent files. Raises Exception when a missing file
// cannot be created. A file that exists but cannot be read is reported and the others
// still open.
void OpenCommandLineFiles(TMainForm *form, const QStringList &arguments);

} // namespace Lumo
