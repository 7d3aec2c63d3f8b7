#pragma once

#include <QByteArray>
#include <QString>

// Conversion of Czech accented letters between five character sets, letter by letter. Shared
// by both programs' conversion dialog; free of widgets.
//
// Rows are numbered from 1 in the order of the dialog's lists: 1 Windows 1250, 2 Kamenický,
// 3 Latin 2 (code page 852), 4 ISO 8859-2, 5 ASCII (the plain letter). Every row lists the
// 30 letters in the same order: á Á č Č ď Ď é É ě Ě í Í ň Ň ó Ó ř Ř š Š ť Ť ú Ú ů Ů ý Ý ž Ž.
enum { LetterRows = 5, LetterColumns = 30 };
extern const unsigned char LetterTable[LetterRows][LetterColumns];

// The working table the conversion reads, filled from LetterTable.
struct TConversionTable {
    unsigned char rows[LetterRows][LetterColumns];
};
void InitConversionTable(TConversionTable &table);

// One byte from set `source` to set `target` (rows from 1): bytes below 128 and bytes of no
// letter of the source row keep their code; a row outside 1..5 changes nothing.
unsigned char PrevestZnak(const TConversionTable &table, int source, int target, unsigned char byte);
// Every byte of the text, in place.
void Prevest(const TConversionTable &table, int source, int target, QByteArray &text);
// A document text held as Unicode: each character is taken as its windows-1250 byte,
// converted and shown again through windows-1250. Characters with no windows-1250 byte stay
// as they are.
QString PrevestText(const TConversionTable &table, int source, int target, const QString &text);
