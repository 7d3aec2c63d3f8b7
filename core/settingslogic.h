#pragma once

#include "orvaneoptions.h"

#include <QList>
#include <QString>
#include <QStringList>

// The widget-free part of the settings dialog: what its OK gives the main window, the
// file-mask filter text, the memo line rules and the file-type association records.

// The lines a memo holds for a text are TextConversions::SplitLines of it (a last empty line
// not counted, as a memo's line list counts them); the template texts hold their lines as
// TextConversions::JoinLines gives them (every line followed by CR LF).
// The text a memo shows for lines: every line followed by a line break, so the lines read
// back the same (a last empty line included).
QString MemoTextOf(const QStringList &lines);

// One indent step: a TAB for the first choice, otherwise `blanks` converted to an integer
// that many blanks (none for 0 or less). Raises EConvertError when `blanks` is no integer.
QString IndentStepText(int choice, const QString &blanks);

// The filter text of the mask box: name "|" mask pairs joined by "|", no "|" at the end.
// Only as many pairs as both lists have.
QString BuildMaskFilter(const QStringList &names, const QStringList &masks);

// The entry selected after deleting entry `deleted` from a list that still holds `count`
// entries: the one before it, the first when the first was deleted, -1 when none is left.
int IndexAfterDelete(int deleted, int count);

// A browser path as typed or chosen: a text that begins with a double quote loses its first
// and its last character ("\"/opt/my browser/run\"" gives "/opt/my browser/run").
QString StripBrowserQuotes(const QString &text);

// What the settings dialog's OK sets in the main window, from the dialog's values.
struct TSettingsInput {
    QStringList headLines;
    QStringList footLines;
    OrvaneOptions options;           // as the dialog shows them; the indent step comes from below
    int indentChoice = 0;            // 0 TAB, 1 blanks
    QString indentBlanks = QStringLiteral("3");
    QStringList filterNames;
    QStringList filterMasks;
    bool autoIndent = true;
};

struct TSettingsOptions {
    QString FTemplateHead;
    QString FTemplateFoot;
    OrvaneOptions Options;     // the window's options with the dialog's values
    QString Filter;            // the mask box's filter list
    QString IndentCaption;     // lblIndent: "1" automatic indentation on, "0" off
};

// `current` are the window's options: those the dialog's OK does not set (the open folder) keep
// their values. Raises EConvertError (before anything is computed for the caller to apply)
// when the number of blanks is no integer and blanks are chosen.
TSettingsOptions ComputeSettingsOptions(const TSettingsInput &input, const OrvaneOptions &current = {});

// File-type associations ------------------------------------------------------------------

// One default value under HKEY_CLASSES_ROOT: the key path (from the root, no leading "\")
// and the value written.
struct TAssociationRecord {
    QString key;
    QString value;
};

// The four records for extension `ext` (typed without a dot): ".ext" = "extfile",
// "extfile" = "EXT soubor", "extfile\DefaultIcon" = the program, and
// "extfile\shell\open\command" = the quoted program, a blank and "%1" in quotes. Removing
// (associate false) keeps type and description and blanks the program.
QList<TAssociationRecord> AssociationRecords(const QString &ext, const QString &program, bool associate);

// Writes the records in order under HKEY_CLASSES_ROOT, each key created when missing. A key
// that cannot be opened or created raises ERegistryException before anything is written
// into it (never into another key); a value that cannot be written raises the registry's
// "Failed to set data for ..." error.
void WriteAssociationRecords(const QList<TAssociationRecord> &records);
