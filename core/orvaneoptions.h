#pragma once

#include <QString>

#include <variant>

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

// An option that one key of its own holds: every member but the indent step.
using OrvaneOptionMember = std::variant<bool OrvaneOptions::*, int OrvaneOptions::*, QString OrvaneOptions::*>;

// The key of section "Options" that holds `member`; ReadOrvaneOptions reads it from there.
QString OrvaneOptionKey(OrvaneOptionMember member);

// The text that the key of `member` holds for `options`, in the form ReadOrvaneOptions reads
// back: a yes/no option as "True" or "False", a number in decimal, a text without leading and
// trailing blanks. The settings dialog stores its option controls as these texts.
QString OrvaneOptionText(const OrvaneOptions &options, OrvaneOptionMember member);

// The indent step is stored as the settings dialog shows it: the kind chosen (0 a TAB, else
// blanks) under the first key and the number of blanks, as typed, under the second.
QString IndentChoiceKey();
QString IndentBlanksKey();

// A yes/no option in the form the markup routines take it: "TRUE" or "FALSE".
QString MarkupFlag(bool on);
