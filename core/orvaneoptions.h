#pragma once

#include <QString>

class TIniFile;

// The HTML editor's options as the program uses them. Each member's initializer is the
// option's default: the value before orvane.ini is read and for a key the file lacks.
struct OrvaneOptions {
    bool UpperTags = false;         // generated markup in upper case
    bool HexColors = false;         // colours always as "#rrggbb"
    int AlignTagKind = 0;           // aligned text: 0 <P ALIGN=...>, 1 <DIV ALIGN=...>
    bool UseCenterTag = true;       // centring with <CENTER>, else <DIV ALIGN="CENTER">
    bool CloseParagraphs = true;    // an aligned paragraph ends with </P>
    bool SaveBeforePreview = true;  // the document is saved before the preview shows it
    QString IndentText = QStringLiteral("\t"); // one indent step of the block commands
    QString LinkSlash = QStringLiteral("/");   // the folder separator of generated links
    bool NewFromTemplate = true;    // a new document starts from the page template
    int TrayHotKey = 32856;         // the tray command's shortcut as stored (Alt+X)
    QString OpenFolder;             // the file dialogs' and the file panel's first folder
};

// One indent step: a TAB for the first choice, otherwise `blanks` blanks (none for 0 or less).
QString IndentStep(int choice, int blanks);

// The options as section "Options" of orvane.ini holds them (the settings dialog stores its
// controls there). A yes/no option is on when its stored text, upper-cased, is "TRUE"
// ("True" and "true" are on; "1" or "yes" are off); a missing key gives the default.
OrvaneOptions ReadOrvaneOptions(const TIniFile &ini);

// A yes/no option in the form the markup routines take it: "TRUE" or "FALSE".
QString MarkupFlag(bool on);
