#pragma once

#include <QString>
#include <cstdint>

// The version record of a program file, filled from the version block the build embeds in
// each program. All fields stay zero or empty until filled; a file without a block gives an
// invalid, empty record.
struct TFileVersionRecord
{
    bool Valid = false; // both the fixed values and the translation entry were found
    // signature, structure version, file version (MS, LS), product version (MS, LS),
    // flags mask, flags, operating system, file type, file subtype, file date (MS, LS)
    uint32_t FixedInfo[13] = {};
    int32_t Major = 0;
    int32_t Minor = 0;
    int32_t Release = 0;
    int32_t Build = 0;
    QString CompanyName;
    QString FileDescription;
    QString FileVersion;
    QString InternalName;
    QString LegalCopyright;
    QString LegalTrademarks;
    QString OriginalFilename;
    QString ProductName;
    QString ProductVersion;
    QString Comments;
    uint16_t Language = 0;
    uint16_t CodePage = 0;
};

// Fills the record from any file (cleared first).
void GetVersionInfo(const QString &fileName, TFileVersionRecord &rec);
// Fills the record from the running program's file.
void GetAppVersionInfo(TFileVersionRecord &rec);
