#pragma once

#include <QString>
#include <QStringList>

// Text routines of the companion editor that need no widgets.
namespace LumoText {

// The lower-case Czech letters; Invert case upper-cases exactly these.
QString CzechLowerAlphabet();

// Every character of CzechLowerAlphabet() becomes upper case, every other character lower
// case. One character maps to one character, so the length never changes.
QString InvertCase(const QString &text);
// Upper and lower case, one character for one character (never "ß" -> "SS").
QString UpperCase(const QString &text);
QString LowerCase(const QString &text);

// The name Save As proposes for an editor whose Save As path is `editorHint`: its file name
// ("Bez názvu." when there is none) up to and including the first "." followed by "Txt";
// a name without "." gives "Txt" alone.
QString SaveAsProposal(const QString &editorHint);
// A chosen name without "." in its file name gets the text-file extension ".txt".
QString CompleteSaveName(const QString &name);

// The clean-up of text imported from the T602 word processor, line by line: the first
// character of the windows-1250 byte 0x8D ("Ť"), the first "@LH" with the two characters after it, the first character
// 0x13 and the first "@HE" are removed, each once per line and in this order.
QStringList CleanT602Lines(const QStringList &lines);

// "The date,the time" in the locale's short date and long time formats, no blank.
QString DateTimeStamp();

} // namespace LumoText
