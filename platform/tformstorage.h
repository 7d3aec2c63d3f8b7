#pragma once

#include "vclvalues.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QAbstractButton;
class QAction;
class QComboBox;
class QLineEdit;
class QWidget;
class TIniFile;

// Where a form storage keeps its keys: a section of an INI file, or a registry key.
class TStorageTarget
{
public:
    virtual ~TStorageTarget() = default;
    virtual QString read(const QString &key, const QString &def) const = 0;
    // Read as written, with no blanks removed (string-list items).
    virtual QString readRaw(const QString &key, const QString &def) const { return read(key, def); }
    virtual bool exists(const QString &key) const = 0;
    virtual void write(const QString &key, const QString &value) = 0;
    // A string list of its own: the INI form uses section "<section>.<name>".
    virtual QStringList readList(const QString &name, bool &present) const = 0;
    virtual void writeList(const QString &name, const QStringList &items) = 0;
};

// A component that stores itself through a form's storage (recent files, tool bar layout),
// in a section named "<storage section>\<form class name><suffix>".
class TLinkedStorage
{
public:
    virtual ~TLinkedStorage() = default;
    virtual QString sectionSuffix() const = 0;
    virtual void LoadFrom(TIniFile &ini, const QString &section) = 0;
    virtual void SaveTo(TIniFile &ini, const QString &section) = 0;
};

// Keeps a form's window placement in its section: Flags, ShowCmd, PixelsPerInch,
// MinMaxPos, NormPos and Visible. Reads each time the form is shown (before the form's own
// show handler); writes when the form closes (after its close question has let it close, or
// when a dialog ends with OK or Storno) and, if the form's destructor asks for it with
// SaveOnDestroy, when it is destroyed. It writes only after it has read at least once, and
// never into a file that was refused (TIniFile::Refused: not a regular file, or too large).
class TFormPlacement : public QObject
{
    Q_OBJECT
public:
    explicit TFormPlacement(QWidget *form);
    ~TFormPlacement() override;

    QString IniFileName;
    QString IniSection;
    bool Active = true;
    // Keep the keys as values of a registry key (HKEY_CURRENT_USER) instead of a file.
    bool UseRegistry = false;
    QString RegistryKey;
    // Read on the first show only (a window coming back from hiding keeps this run's state).
    bool ReadOnFirstShowOnly = false;
    // Off: the placement keys (Flags ... NormPos, Visible) are neither read nor written; for a
    // dialog that shares its section with a window whose placement lives there.
    bool StorePlacement = true;
    // The form's class name, used for linked sections ("TMainForm").
    QString FormClassName;

    void addLinked(TLinkedStorage *linked) { m_linked.append(linked); }

    // NormPos holds the client area's rectangle of the normal window (left, top, right,
    // bottom, right and bottom exclusive), without the window manager's frame.
    void RestoreFormPlacement();
    void SaveFormPlacement();
    // The rectangle moved onto the available area of the screen it is mostly on, or of the
    // nearest screen.
    static QRect OnScreen(const QRect &rect);
    // Reads (writes) the whole section now.
    virtual void Load();
    virtual void Save();
    // For a form's destructor: writes with Visible "1" when the section was read before.
    void SaveOnDestroy();

    bool hasLoaded() const { return m_loaded; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    std::unique_ptr<TStorageTarget> openTarget() const;
    virtual void loadProperties(TStorageTarget &) {}
    virtual void saveProperties(TStorageTarget &) {}

    QPointer<QWidget> m_form;

private:
    void save(bool destroying);
    void onDialogFinished();

    QList<TLinkedStorage *> m_linked;
    bool m_loaded = false;
    bool m_closing = false;
    bool m_savedSinceShow = false;
};

// Form storage: the placement plus a fixed list of control properties, stored under the key
// "<control>_<property>" in the order they are added. A value nobody changed stays as it was
// stored: a single key whose control still holds what the last read left in it is not written
// again (a stored "abc" that no number control can take, "true" for "True", a blank
// around a value), so closing without a change leaves those keys byte for byte. Restoring a value does what setting the
// property did on the original platform: check boxes and radio buttons run their click
// handler, edits and combo boxes their change handler; menu check marks, visibility, sizes
// and tab settings are only set (their click handlers toggle and would undo the value).
class TFormStorage : public TFormPlacement
{
    Q_OBJECT
public:
    using TFormPlacement::TFormPlacement;

    using BoolGet = std::function<bool()>;
    using BoolSet = std::function<void(bool)>;
    using IntGet = std::function<int()>;
    using IntSet = std::function<void(int)>;
    using StrGet = std::function<QString()>;
    using StrSet = std::function<void(const QString &)>;
    using ListGet = std::function<QStringList()>;
    using ListSet = std::function<void(const QStringList &)>;
    using FontGet = std::function<TFontRecord()>;
    using FontSet = std::function<void(const TFontRecord &)>;

    // Generic properties; the setter does all that restoring must do.
    void addBoolean(const QString &key, BoolGet get, BoolSet set);
    void addInteger(const QString &key, IntGet get, IntSet set);
    // Texts are written with leading and trailing blanks removed.
    void addString(const QString &key, StrGet get, StrSet set);
    // A string list in its own section; restored only when it holds at least one item.
    void addStrings(const QString &key, ListGet get, ListSet set);
    // Seven keys: key + Charset, Color, Height, Name, Pitch, Size, Style.
    void addFont(const QString &key, FontGet get, FontSet set);

    // Conveniences for controls, keyed by the control's object name.
    void addChecked(QAbstractButton *button, std::function<void()> onClick = {});
    void addActionChecked(QAction *action);
    void addText(QLineEdit *edit, std::function<void()> onChange = {});
    void addComboText(QComboBox *combo, std::function<void()> onChange = {});
    void addVisible(QWidget *widget);
    void addWidth(QWidget *widget);
    void addHeight(QWidget *widget);
    // A pane's extent (width or height along `o`), for a pane of a splitter: the stored value
    // is given to the pane once its splitter is laid out with the pane shown (a pane on a page
    // that is not shown, or in a hidden panel, has no size of its own yet), and it is written
    // back as stored until the user moves the splitter: layouts that resize the window or show
    // a page never change it. `stored` is told the value read. With none stored, a pane never
    // laid out shown is written with `unshown` (its size hint when that is not given). A pane
    // outside a splitter is resized. A pane that is not made yet when the value is read (a page
    // built on its first show) is written as read, or with `unshown` when none was read; it
    // takes the value read once PanesMade() is called after it is made.
    void addExtent(const QString &key, std::function<QWidget *()> pane, Qt::Orientation o,
                   std::function<void(int)> stored = {}, std::function<int()> unshown = {});
    // Panes of addExtent() made since the values were read take them now.
    void PanesMade();

protected:
    void loadProperties(TStorageTarget &target) override;
    void saveProperties(TStorageTarget &target) override;

private:
    struct Item {
        QString key;
        // A single key's value as it is written (lists and fonts have none).
        std::function<QString()> text;
        std::function<void(TStorageTarget &)> load;
        std::function<void(TStorageTarget &)> save;
        bool storedAtLoad = false;
        QString afterLoad;
    };
    void addScalar(const QString &key, std::function<QString()> text, std::function<void(TStorageTarget &)> load);
    QList<Item> m_items;
    // For each pane read before it was made: gives it its value; false while it is not made.
    QList<std::function<bool()>> m_unmadePanes;
};

// "True"/"False" as the settings store Booleans; reading accepts any letter case.
QString BoolToStr(bool value);
bool StrToBoolDef(const QString &text, bool def);
