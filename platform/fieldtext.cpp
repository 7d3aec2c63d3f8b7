#include "fieldtext.h"

#include <QPlainTextEdit>
#include <QTextDocument>

QString FieldText(const QTextDocument *document)
{
    // The raw text keeps the no-break space; its block and line separators become breaks.
    QString text = document->toRawText();
    for (QChar &c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    return text;
}

QString FieldText(const QPlainTextEdit *memo)
{
    return FieldText(memo->document());
}
