#pragma once

#include <QString>

class QPlainTextEdit;
class QTextDocument;

// The text of a multi-line field exactly as the user typed or pasted it: every line break
// (also one typed with Shift+Enter) is "\n", and every other character stays as it is, the
// no-break space included. The toolkit's plain text turns a no-break space into a blank, so
// a field whose text goes into a document or is searched for is read here instead.
QString FieldText(const QPlainTextEdit *memo);
QString FieldText(const QTextDocument *document);
