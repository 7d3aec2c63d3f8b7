#pragma once

#include <QString>

// A folder path with the path separator "/" appended, unless it is empty or already ends
// in "/". Only the last character counts: "a\" gets "/" too (a backslash is an ordinary
// character here).
QString AddBackslash(const QString &path);
