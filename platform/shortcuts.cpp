/*
 * Converts shortcuts between three forms: the stored integer (a key code in the low byte with
 * modifier bits above it), a Qt key sequence, and a text such as "Ctrl+F2". The three helpers do
 * the work. They handle letters, digits, function keys and numpad digits by range arithmetic and
 * all other keys through kKeys. Key_Minus and Key_Slash each appear twice in kKeys, and vkOf
 * returns the first entry that matches, so a Qt minus key converts to the "Num -" code.
 */
#include "shortcuts.h"

namespace {

// One row pairs a key code with its Qt key and the name used in the text form.
struct KeyName {
    int vk;
    Qt::Key key;
    const char *name;
};

// Keys with a fixed name; letters, digits and function keys are handled by range.
const KeyName kKeys[] = {
    {0x08, Qt::Key_Backspace, "BkSp"},
    {0x09, Qt::Key_Tab, "Tab"},
    {0x0D, Qt::Key_Return, "Enter"},
    {0x1B, Qt::Key_Escape, "Esc"},
    {0x20, Qt::Key_Space, "Space"},
    {0x21, Qt::Key_PageUp, "PgUp"},
    {0x22, Qt::Key_PageDown, "PgDn"},
    {0x23, Qt::Key_End, "End"},
    {0x24, Qt::Key_Home, "Home"},
    {0x25, Qt::Key_Left, "Left"},
    {0x26, Qt::Key_Up, "Up"},
    {0x27, Qt::Key_Right, "Right"},
    {0x28, Qt::Key_Down, "Down"},
    {0x2D, Qt::Key_Insert, "Ins"},
    {0x2E, Qt::Key_Delete, "Del"},
    {0x6A, Qt::Key_Asterisk, "Num *"},
    {0x6B, Qt::Key_Plus, "Num +"},
    {0x6D, Qt::Key_Minus, "Num -"},
    {0x6F, Qt::Key_Slash, "Num /"},
    {0xBA, Qt::Key_Semicolon, ";"},
    {0xBB, Qt::Key_Equal, "="},
    {0xBC, Qt::Key_Comma, ","},
    {0xBD, Qt::Key_Minus, "-"},
    {0xBE, Qt::Key_Period, "."},
    {0xBF, Qt::Key_Slash, "/"},
    {0xC0, Qt::Key_QuoteLeft, "`"},
    {0xDB, Qt::Key_BracketLeft, "["},
    {0xDC, Qt::Key_Backslash, "\\"},
    {0xDD, Qt::Key_BracketRight, "]"},
    {0xDE, Qt::Key_Apostrophe, "'"},
};

// Keypad Enter and Backtab fold onto the codes of Return and Tab. For function keys, Key_F5 gives
// 0x70 + 4 = 0x74. A result of 0 means the key has no code, and callers treat that as no shortcut.
int vkOf(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 0x41 + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return 0x30 + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 0x70 + (qtKey - Qt::Key_F1);
    if (qtKey == Qt::Key_Enter)
        return 0x0D;
    if (qtKey == Qt::Key_Backtab)
        return 0x09;
    for (const KeyName &k : kKeys)
        if (k.key == qtKey)
            return k.vk;
    return 0;
}

// Numpad codes 0x60 to 0x69 map onto the same Qt digit keys as the top row: 0x63 gives Key_0 + 3 =
// Key_3. Converting back to a code therefore loses the numpad.
int qtKeyOf(int vk)
{
    if (vk >= 0x41 && vk <= 0x5A)
        return Qt::Key_A + (vk - 0x41);
    if (vk >= 0x30 && vk <= 0x39)
        return Qt::Key_0 + (vk - 0x30);
    if (vk >= 0x60 && vk <= 0x69)
        return Qt::Key_0 + (vk - 0x60);
    if (vk >= 0x70 && vk <= 0x87)
        return Qt::Key_F1 + (vk - 0x70);
    for (const KeyName &k : kKeys)
        if (k.vk == vk)
            return k.key;
    return 0;
}

// Letter and digit codes are used directly as the character. Function keys are counted from 0x6F,
// so 0x70 gives "F1". Numpad 0x65 gives "Num 5".
QString keyName(int vk)
{
    if ((vk >= 0x41 && vk <= 0x5A) || (vk >= 0x30 && vk <= 0x39))
        return QString(QChar(vk));
    if (vk >= 0x60 && vk <= 0x69)
        return QStringLiteral("Num %1").arg(vk - 0x60);
    if (vk >= 0x70 && vk <= 0x87)
        return QStringLiteral("F%1").arg(vk - 0x6F);
    for (const KeyName &k : kKeys)
        if (k.vk == vk)
            return QString::fromLatin1(k.name);
    return QString();
}

} // namespace

QKeySequence ShortCutToKeySequence(TShortCut shortCut)
{
    // Only the low byte is the key. The modifier bits are tested separately below.
    const int key = qtKeyOf(shortCut & 0xFF);
    if (shortCut == 0 || key == 0)
        return QKeySequence();
    int mods = 0;
    if (shortCut & scShift)
        mods |= Qt::SHIFT;
    if (shortCut & scCtrl)
        mods |= Qt::CTRL;
    if (shortCut & scAlt)
        mods |= Qt::ALT;
    return QKeySequence(key | mods);
}

TShortCut KeySequenceToShortCut(const QKeySequence &sequence)
{
    if (sequence.isEmpty())
        return 0;
    // Only the first chord of the sequence is kept, and Meta is not carried over.
    const QKeyCombination combo = sequence[0];
    const int vk = vkOf(combo.key());
    if (vk == 0)
        return 0;
    int result = vk;
    const Qt::KeyboardModifiers mods = combo.keyboardModifiers();
    if (mods & Qt::ShiftModifier)
        result |= scShift;
    if (mods & Qt::ControlModifier)
        result |= scCtrl;
    if (mods & Qt::AltModifier)
        result |= scAlt;
    return result;
}

QString ShortCutToText(TShortCut shortCut)
{
    // Modifiers are written in the order Shift, Ctrl, Alt.
    const QString name = keyName(shortCut & 0xFF);
    if (shortCut == 0 || name.isEmpty())
        return QString();
    QString text;
    if (shortCut & scShift)
        text += QStringLiteral("Shift+");
    if (shortCut & scCtrl)
        text += QStringLiteral("Ctrl+");
    if (shortCut & scAlt)
        text += QStringLiteral("Alt+");
    return text + name;
}

TShortCut TextToShortCut(const QString &text)
{
    QString rest = text;
    int mods = 0;
    // Repeats until no prefix matches, so prefixes are accepted in any order, in any case and
    // repeated. A prefix with nothing after it is not stripped, so "Ctrl+" stays whole and reads
    // as 0.
    for (bool found = true; found;) {
        found = false;
        const struct {
            const char *prefix;
            int flag;
        } prefixes[] = {{"Shift+", scShift}, {"Ctrl+", scCtrl}, {"Alt+", scAlt}};
        for (const auto &p : prefixes) {
            if (rest.startsWith(QLatin1String(p.prefix), Qt::CaseInsensitive) && rest.size() > int(strlen(p.prefix))) {
                mods |= p.flag;
                rest.remove(0, int(strlen(p.prefix)));
                found = true;
            }
        }
    }
    // Tries every code from 1 to 255 and takes the first one whose name matches. For "Ctrl+Num 5",
    // rest "Num 5" matches 0x65, giving 0x65 | scCtrl = 0x4065.
    for (int vk = 1; vk < 256; ++vk)
        if (!rest.isEmpty() && keyName(vk).compare(rest, Qt::CaseInsensitive) == 0)
            return vk | mods;
    return 0;
}
