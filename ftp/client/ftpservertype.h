#pragma once

// The remote system an FTP server runs on. The client sets it from the SYST reply at every
// login, and it chooses the rules the listing parser reads a LIST line with. The numeric
// values are fixed (0 to 15, in this order): callers may store them as numbers.
enum TFTPServerType : int {
    ftpstDefault = 0,
    ftpstAutoDetect = 1,
    ftpstUNIX = 2,
    ftpstULTRIX = 3,
    ftpstU5000 = 4,
    ftpstSINTFTPD = 5,
    ftpstVmsMultinet = 6,
    ftpstVmsUcx = 7,
    ftpstMVS = 8,
    ftpstMacFtpd = 9,
    ftpstClix = 10,
    ftpstQVT = 11,
    ftpstNCSA = 12,
    ftpstChameleon = 13,
    ftpstVM = 14,
    ftpstVMVPS = 15,
};

// Number of server types; every value from 0 to FtpServerTypeCount - 1 is a valid type.
inline constexpr int FtpServerTypeCount = 16;
