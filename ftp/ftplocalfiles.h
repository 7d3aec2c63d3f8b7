#pragma once

#include <QString>
#include <QStringList>

// The local side of the FTP page: the files an upload sends and the folder a download
// fills. The main window's file panel implements it, so the FTP panel needs nothing else of
// the window.
class FtpLocalFiles
{
public:
    virtual ~FtpLocalFiles() = default;
    // The captions of the selected files, in list order.
    virtual QStringList SelectedFileNames() const = 0;
    virtual QString Folder() const = 0;
};
