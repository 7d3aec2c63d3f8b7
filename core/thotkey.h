#pragma once

#include "shortcuts.h"

#include <QLineEdit>

// A hot-key box: it takes the next key pressed. A key without modifier, or with Shift alone,
// becomes Alt plus the key (Shift dropped), so a tray shortcut never steals plain typing.
class THotKey : public QLineEdit
{
    Q_OBJECT
public:
    explicit THotKey(QWidget *parent = nullptr);
    TShortCut HotKey() const { return m_hotKey; }
    void SetHotKey(TShortCut hotKey);
    // The rule above applied to a shortcut number.
    static TShortCut Normalize(TShortCut shortCut);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    TShortCut m_hotKey = 0;
};
