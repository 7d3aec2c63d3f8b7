#pragma once

#include <QString>

// Protection of the passwords kept in the server files.
//
// A protected value is "enc1:" + base64(nonce | secret box) where the box is libsodium's
// crypto_secretbox of the password's UTF-8 bytes under a random per-user key. The key lives in
// $XDG_CONFIG_HOME/orvane/ftp.key (~/.config when the variable is unset); its folder is made
// with mode 0700 and the file is created exclusively with mode 0600 the first time a password
// is protected. Reading never creates the key.
//
// A stored value without the "enc1:" prefix is an old plain password and is read as it is, so
// files written by hand still load; a protected value that does not open (another user's key,
// a damaged value, no key file) reads as empty. Passwords are never logged.

// The key file's path.
QString FtpPasswordKeyFile();

// The protected form of a password; false with the reason when the key cannot be read or made
// (the caller must then write nothing: the password is never stored in the clear).
bool ProtectFtpPassword(const QString &password, QString &protectedValue, QString &error);

// The password of a stored value (see above).
QString UnprotectFtpPassword(const QString &storedValue);
