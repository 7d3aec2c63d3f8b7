#pragma once

#include <QComboBox>
#include <QStringList>

// The installed font families by the names a page can give in face="...": each family once,
// without the foundry that the toolkit adds where two foundries make fonts of one family
// ("C059 [urw]" is "C059"), in the toolkit's order; private (hidden) families are left out.
QStringList FontFamilyNames();

// An editable drop-down of those names.
class TFontComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TFontComboBox(QWidget *parent = nullptr);
};
