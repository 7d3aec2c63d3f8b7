#pragma once

#include <QString>

// A short Czech text for an error code of the FTP client (TStarFtp's FtpError), as the FTP
// panel writes it into its log. An unknown code gives the text of the unknown error.
QString FtpErrorText(int code);
