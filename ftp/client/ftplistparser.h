#pragma once

#include "ftpservertype.h"

#include <QString>

// Reading one line of a remote folder listing (the data of LIST) into an entry.
// Pure text functions: no socket, no widget, no state of their own. The only state, the
// first half of a VMS entry that the server wrapped onto two lines, belongs to the caller
// (one per client, emptied when a listing starts) and is passed in as keptLine.
//
// Formats handled, by server type:
// - UNIX-style ("ls -l" output of UNIX, ULTRIX, U5000, SINTFTPD servers and any server
//   whose SYST reply names no known system, proftpd and vsftpd included): owners named or
//   numeric, dates with a time or a year, an optional "[RWCEAFMS]" rights field (Novell)
//   in place of the link count. A line starting "-" or "f" is a file, "d" or "l" a folder
//   (a symbolic link counts as a folder, so it can be entered); the "total" line and
//   anything else gives no entry.
// - VMS (Multinet and UCX): "NAME.EXT;version size date time [owner] (rights)"; a name
//   ending in ".DIR" is a folder; a name too long for its column stands alone on a line and
//   its data follow on the next.
// - VM: "NAME TYPE format lrecl records blocks date time ...", every line an entry.
// - VM/VPS: like VM, with header and summary lines ("totals:", track counts) skipped.
// - Every other type (MVS, Mac, Clix, QVT, NCSA, Chameleon, auto-detect): no entries.
//
// Fields are separated by blanks (spaces); runs of blanks count as one.

// Parses one listing line (without its CR LF) by the rules of serverType.
// Returns true when the line is an entry; then name, size, date and isFolder describe it.
// On false the out-arguments hold nothing meaningful (some may have been written).
// Never throws and accepts any text, however malformed. An entry always has a non-empty
// name. Under the VMS rules keptLine holds at most one earlier line: an entry wraps onto two
// lines at most.
// A UNIX-style name is the whole rest of the line after the date, inner blanks kept.
bool ParseListLine(TFTPServerType serverType, const QString &line, QString &name, QString &size,
                   QString &date, bool &isFolder, QString &keptLine);

// Field n (0 = first) of text after every run of blanks is collapsed to one blank.
// A field is returned only when a blank follows it: the last field of a text is never
// returned (empty instead), and a text that begins with a blank has an empty field 0.
// A negative n reads as 0.
QString GetField(const QString &text, int n);

// The entry name of a UNIX-style line (at most 999 characters). The date is the first three
// fields from field 3 on that read as a month abbreviation (English), a day (1 to 31) and a
// time ("hh:mm") or a four-digit year; the name is the rest of the line from the first
// character after the date that is not a blank, as it came (runs of blanks inside kept).
// A symbolic link's " -> target" and trailing blanks are cut off. Where no such date is
// found (a listing in another language or layout), the name is the text after the last blank
// of what is left (the whole text when it has no blank).
QString ExtractUnixName(const QString &line);
