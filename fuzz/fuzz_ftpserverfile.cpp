// FTP server files "FTP/<name>.ftp" with their stored passwords.
#include "ftppassword.h"
#include "ftpserverfile.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool keyMade = [] {
        Fuzz::folder();
        QString stored, error;
        return ProtectFtpPassword(QStringLiteral("heslo"), stored, error);
    }();
    Fuzz::require(keyMade);

    const QString folder = Fuzz::folder() + QStringLiteral("FTP/");
    Fuzz::writeFile(QStringLiteral("FTP/fuzz.ftp"), Fuzz::bytes(data, size));
    ListFtpServerEntries(folder);
    const TFtpServerEntry entry = LoadFtpServerEntry(folder, QStringLiteral("fuzz"));
    Fuzz::require(IsValidFtpEntryName(QStringLiteral("fuzz")));

    // The value as stored, and as a protected value that does not open.
    UnprotectFtpPassword(Fuzz::text(data, size));
    UnprotectFtpPassword(QStringLiteral("enc1:") + QString::fromLatin1(Fuzz::bytes(data, size).toBase64()));
    UnprotectFtpPassword(QStringLiteral("enc1:") + Fuzz::text(data, size));

    // A password protected and read back is the same.
    QString stored, error;
    const QString password = Fuzz::text(data, qMin<size_t>(size, 64));
    Fuzz::require(ProtectFtpPassword(password, stored, error));
    Fuzz::require(UnprotectFtpPassword(stored) == password);
    (void)entry;
    return 0;
}
