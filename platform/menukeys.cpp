#include "menukeys.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWindow>

namespace {

const char kWantedKey[] = "userItemKey";

bool keyOwnedByOther(QWidget *window, const QKeySequence &key, const QAction *except)
{
    const QList<QAction *> actions = window->findChildren<QAction *>();
    for (const QAction *a : actions)
        if (a != except && a->shortcuts().contains(key))
            return true;
    return false;
}

// Whether Alt+letter opens a menu of the window's menu bar.
bool isAccessKey(QWidget *window, const QKeySequence &key)
{
    const QList<QMenuBar *> bars = window->findChildren<QMenuBar *>();
    for (const QMenuBar *bar : bars)
        for (const QAction *a : bar->actions())
            if (a->isVisible() && QKeySequence::mnemonic(a->text()) == key)
                return true;
    return false;
}

// The one enabled action of the window whose shortcut is `key` (menus' own items excluded);
// nullptr when none or more than one has it.
QAction *itemOwning(QWidget *window, const QKeySequence &key)
{
    QAction *found = nullptr;
    const QList<QAction *> actions = window->findChildren<QAction *>();
    for (QAction *a : actions) {
        if (a->menu() || !a->isEnabled() || a->shortcutContext() == Qt::WidgetShortcut || !a->shortcuts().contains(key))
            continue;
        if (found)
            return nullptr;
        found = a;
    }
    return found;
}

// A control whose keys type text into it: an editable text box, memo, spin box or combo box.
// A hot-key field (a key-sequence edit, or a read-only box that takes keys as keys) and the
// other controls (menus pick their items by letter with Alt held) do not count.
bool typesText(const QWidget *w)
{
    for (const QWidget *p = w; p; p = p->parentWidget())
        if (qobject_cast<const QKeySequenceEdit *>(p))
            return false;
    if (auto *line = qobject_cast<const QLineEdit *>(w))
        return !line->isReadOnly();
    if (auto *memo = qobject_cast<const QPlainTextEdit *>(w))
        return !memo->isReadOnly();
    if (auto *rich = qobject_cast<const QTextEdit *>(w))
        return !rich->isReadOnly();
    if (auto *spin = qobject_cast<const QAbstractSpinBox *>(w))
        return !spin->isReadOnly();
    if (auto *combo = qobject_cast<const QComboBox *>(w))
        return combo->isEditable();
    return false;
}

// An Alt combination (Shift or not) that reaches a text control as a key press: every
// shortcut, menu item and access key is served before a control sees its key, so nothing
// owns this one. Whatever the key, it must not type its character into a field or a document
// (where it would replace the selection); keys without text (arrows, function keys) go on.
bool isUnownedAltKey(QObject *watched, const QKeyEvent *ke)
{
    const Qt::KeyboardModifiers mods = ke->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods != Qt::AltModifier || ke->text().isEmpty())
        return false;
    auto *w = qobject_cast<QWidget *>(watched);
    return w && typesText(w);
}

} // namespace

QString KeyOwnerName(QWidget *window, const QKeySequence &key, const QList<QAction *> &userItems)
{
    if (key.isEmpty())
        return QString();
    const QList<QAction *> actions = window->findChildren<QAction *>();
    for (const QAction *a : actions)
        if (!a->menu() && !userItems.contains(a) && a->shortcuts().contains(key))
            return (a->text().isEmpty() ? a->objectName() : a->text()).remove(u'&');
    return QString();
}

namespace {

class AccessKeyArbiter : public QObject
{
public:
    explicit AccessKeyArbiter(QWidget *window) : QObject(window), m_window(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress) {
            auto *ke = static_cast<QKeyEvent *>(e);
            if (m_swallow != 0) {
                // The press that follows the served key: it must not reach the focused control.
                const bool served = ke->key() == m_swallow;
                m_swallow = 0;
                if (served)
                    return true;
            }
            return isUnownedAltKey(watched, ke);
        }
        if (e->type() != QEvent::ShortcutOverride || !inWindow(watched))
            return false;
        auto *ke = static_cast<QKeyEvent *>(e);
        const Qt::KeyboardModifiers mods = ke->modifiers() & ~Qt::KeypadModifier;
        if (!(mods & Qt::AltModifier) || (mods & (Qt::ControlModifier | Qt::MetaModifier)))
            return false;
        const QKeySequence key(ke->keyCombination());
        if (!isAccessKey(m_window, key))
            return false;
        QAction *item = itemOwning(m_window, key);
        if (!item)
            return false;
        // Served as a shortcut event, so whatever gates the item's key (a shut menu) applies.
        bool ran = false;
        const QMetaObject::Connection c = connect(item, &QAction::triggered, this, [&ran] { ran = true; });
        QShortcutEvent se(key, 0);
        QCoreApplication::sendEvent(item, &se);
        disconnect(c);
        if (!ran)
            return false;
        ke->accept(); // the shortcut map (and so the menu bar) does not see the key
        m_swallow = ke->key();
        return true;
    }

private:
    bool inWindow(QObject *o) const
    {
        if (!m_window)
            return false;
        if (auto *w = qobject_cast<QWidget *>(o))
            return w->window() == m_window;
        if (auto *win = qobject_cast<QWindow *>(o))
            return win == m_window->windowHandle();
        return false;
    }

    QPointer<QWidget> m_window;
    int m_swallow = 0;
};

class HotKeyClearer : public QObject
{
public:
    explicit HotKeyClearer(QKeySequenceEdit *edit) : QObject(edit), m_edit(edit) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride)
            return false;
        auto *ke = static_cast<QKeyEvent *>(e);
        if ((ke->key() != Qt::Key_Backspace && ke->key() != Qt::Key_Delete)
            || (ke->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (e->type() == QEvent::ShortcutOverride) {
            ke->accept(); // the key is the field's own, not a command's
            return true;
        }
        m_edit->setKeySequence(QKeySequence());
        emit m_edit->editingFinished();
        return true;
    }

private:
    QKeySequenceEdit *m_edit;
};

} // namespace

void SetUserItemKey(QWidget *window, QAction *item, const QKeySequence &key)
{
    item->setProperty(kWantedKey, key);
    item->setShortcut(!key.isEmpty() && !keyOwnedByOther(window, key, item) ? key : QKeySequence());
}

void SettleUserItemKeys(QWidget *window, const QList<QAction *> &items)
{
    for (QAction *item : items)
        item->setShortcut(QKeySequence());
    for (QAction *item : items)
        SetUserItemKey(window, item, item->property(kWantedKey).value<QKeySequence>());
}

void ServeItemKeysBeforeAccessKeys(QWidget *window)
{
    qApp->installEventFilter(new AccessKeyArbiter(window));
}

void ClearHotKeyWithBackspace(QKeySequenceEdit *edit)
{
    auto *clearer = new HotKeyClearer(edit);
    edit->installEventFilter(clearer);
    for (QLineEdit *inner : edit->findChildren<QLineEdit *>())
        inner->installEventFilter(clearer);
}
