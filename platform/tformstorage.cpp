#include "tformstorage.h"

#include "exception.h"
#include "guarded.h"
#include "msgbox.h"
#include "storedlist.h"
#include "tinifile.h"
#include "tregistry.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSplitter>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

class IniTarget : public TStorageTarget
{
public:
    IniTarget(const QString &file, const QString &section) : m_ini(file), m_section(section) {}
    TIniFile &ini() { return m_ini; }

    QString read(const QString &key, const QString &def) const override { return m_ini.ReadString(m_section, key, def); }
    QString readRaw(const QString &key, const QString &def) const override
    {
        return m_ini.ReadStringRaw(m_section, key, def);
    }
    bool exists(const QString &key) const override { return m_ini.ValueExists(m_section, key); }
    void write(const QString &key, const QString &value) override { m_ini.WriteString(m_section, key, value); }

    QStringList readList(const QString &name, bool &present) const override
    {
        const QString section = m_section + QLatin1Char('.') + name;
        const TIniReadScope scope(m_ini);
        const qint64 count = StoredListCount(m_ini.ValueExists(section, QStringLiteral("Count"))
                                                 ? m_ini.ReadString(section, QStringLiteral("Count"), QString())
                                                 : QString());
        const QStringList items =
            ReadStoredList(m_ini.ReadSection(section), QStringLiteral("Item"), 0, count,
                           [&](const QString &key) { return m_ini.ReadStringRaw(section, key, QString()); });
        present = StoredListPresent(count, items);
        return items;
    }
    void writeList(const QString &name, const QStringList &items) override
    {
        const QString section = m_section + QLatin1Char('.') + name;
        m_ini.EraseSection(section);
        m_ini.WriteInteger(section, QStringLiteral("Count"), int(items.size()));
        for (int i = 0; i < items.size(); ++i)
            m_ini.WriteString(section, QStringLiteral("Item%1").arg(i), items[i]);
    }

private:
    TIniFile m_ini;
    QString m_section;
};

class RegistryTarget : public TStorageTarget
{
public:
    explicit RegistryTarget(const QString &key) : m_key(key) {}

    QString read(const QString &name, const QString &def) const override
    {
        TRegistry reg;
        if (!reg.OpenKeyReadOnly(m_key) || !reg.ValueExists(name))
            return def;
        return reg.ReadString(name).trimmed();
    }
    bool exists(const QString &name) const override
    {
        TRegistry reg;
        return reg.OpenKeyReadOnly(m_key) && reg.ValueExists(name);
    }
    void write(const QString &name, const QString &value) override
    {
        TRegistry reg;
        if (reg.OpenKey(m_key, true))
            reg.WriteString(name, value);
    }
    QStringList readList(const QString &name, bool &present) const override
    {
        TRegistry reg;
        QStringList items;
        present = false;
        if (!reg.OpenKeyReadOnly(m_key + QLatin1Char('.') + name))
            return items;
        const qint64 count = StoredListCount(reg.ValueExists(QStringLiteral("Count")) ? reg.ReadString(QStringLiteral("Count"))
                                                                                        : QString());
        items = ReadStoredList(reg.GetValueNames(), QStringLiteral("Item"), 0, count,
                               [&reg](const QString &key) { return reg.ReadString(key); });
        present = StoredListPresent(count, items);
        return items;
    }
    void writeList(const QString &name, const QStringList &items) override
    {
        TRegistry reg;
        reg.DeleteKey(m_key + QLatin1Char('.') + name);
        if (!reg.OpenKey(m_key + QLatin1Char('.') + name, true))
            return;
        reg.WriteString(QStringLiteral("Count"), QString::number(items.size()));
        for (int i = 0; i < items.size(); ++i)
            reg.WriteString(QStringLiteral("Item%1").arg(i), items[i]);
    }

private:
    QString m_key;
};

QList<int> fourInts(const QString &text, bool &ok)
{
    QList<int> v;
    const QStringList parts = text.split(QLatin1Char(','));
    ok = parts.size() == 4;
    for (const QString &p : parts) {
        bool one = false;
        v << p.trimmed().toInt(&one);
        ok = ok && one;
    }
    return v;
}

} // namespace

QString BoolToStr(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

bool StrToBoolDef(const QString &text, bool def)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok ? n != 0 : def;
}

// ---------------------------------------------------------------------------------------

TFormPlacement::TFormPlacement(QWidget *form) : QObject(form), m_form(form)
{
    if (form) {
        form->installEventFilter(this);
        FormClassName = QString::fromLatin1(form->metaObject()->className());
        // A dialog ended by OK or Storno is hidden without a close event.
        if (auto *dialog = qobject_cast<QDialog *>(form))
            connect(dialog, &QDialog::finished, this, Guarded(this, &TFormPlacement::onDialogFinished));
    }
}

TFormPlacement::~TFormPlacement() = default;

std::unique_ptr<TStorageTarget> TFormPlacement::openTarget() const
{
    if (UseRegistry)
        return std::make_unique<RegistryTarget>(RegistryKey);
    return std::make_unique<IniTarget>(IniFileName, IniSection);
}

bool TFormPlacement::eventFilter(QObject *watched, QEvent *event)
{
    // A close the window system asks for (the title bar's close box, Alt+F4, the window
    // manager) comes as a spontaneous close event and writes like any other close; a
    // spontaneous show or hide is only a minimising or restoring by the window system.
    if (watched != m_form || !Active || (event->spontaneous() && event->type() != QEvent::Close))
        return QObject::eventFilter(watched, event);
    try {
        switch (event->type()) {
        case QEvent::Show:
            m_closing = false;
            m_savedSinceShow = false;
            if (!ReadOnFirstShowOnly || !m_loaded)
                Load();
            break;
        case QEvent::Close:
            // The hide that follows an accepted close is the moment to write; a refused close
            // is followed by none. A hide without a close (to the tray, or by a destructor,
            // when the form's members are gone) writes nothing.
            m_closing = true;
            break;
        case QEvent::Hide:
            if (m_closing && m_loaded && !m_savedSinceShow)
                save(false);
            m_closing = false;
            break;
        default:
            break;
        }
    } catch (const Exception &e) {
        // The form shows and closes all the same; the user learns that nothing was kept.
        MsgBox::error(e.Message);
    }
    return QObject::eventFilter(watched, event);
}

void TFormPlacement::onDialogFinished()
{
    if (!Active || !m_loaded || m_savedSinceShow)
        return;
    try {
        save(false);
    } catch (const Exception &e) {
        MsgBox::error(e.Message);
    }
}

void TFormPlacement::RestoreFormPlacement()
{
    if (!m_form)
        return;
    const auto target = openTarget();
    bool ok = false;
    const QList<int> norm = fourInts(target->read(QStringLiteral("NormPos"), QString()), ok);
    if (ok && norm[2] > norm[0] && norm[3] > norm[1]) {
        // The rectangle is the client area's (without the frame the window manager adds):
        // set as such, the window manager puts the client back exactly there, however wide
        // its frame, where a frame position given before the frame exists would be counted
        // twice.
        m_form->setGeometry(OnScreen(QRect(QPoint(norm[0], norm[1]), QPoint(norm[2] - 1, norm[3] - 1))));
    }
    bool okCmd = false;
    const int showCmd = target->read(QStringLiteral("ShowCmd"), QString()).toInt(&okCmd);
    if (okCmd && showCmd == 3)
        m_form->setWindowState(m_form->windowState() | Qt::WindowMaximized);
}

QRect TFormPlacement::OnScreen(const QRect &rect)
{
    // The screen the rectangle is mostly on, else the one nearest to it, else the primary one.
    QScreen *best = nullptr;
    qint64 bestArea = 0;
    qint64 bestDistance = -1;
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect shared = screen->availableGeometry().intersected(rect);
        const qint64 area = shared.isEmpty() ? 0 : qint64(shared.width()) * shared.height();
        const QPoint d = screen->availableGeometry().center() - rect.center();
        const qint64 distance = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
        if (area > bestArea || (bestArea == 0 && (bestDistance < 0 || distance < bestDistance))) {
            best = screen;
            bestArea = std::max(bestArea, area);
            bestDistance = distance;
        }
    }
    if (!best)
        best = QGuiApplication::primaryScreen();
    if (!best)
        return rect;
    const QRect area = best->availableGeometry();
    if (area.contains(rect))
        return rect;
    // Made no larger than the screen (a rectangle stored from a window that something had
    // widened would open it off the screen), then moved, the least it takes, until it lies
    // on the screen whole.
    QRect r = rect;
    r.setSize(r.size().boundedTo(area.size()));
    r.moveLeft(std::max(area.left(), std::min(r.left(), area.right() + 1 - r.width())));
    r.moveTop(std::max(area.top(), std::min(r.top(), area.bottom() + 1 - r.height())));
    return r;
}

void TFormPlacement::SaveFormPlacement()
{
    if (!m_form)
        return;
    const auto target = openTarget();
    // The client area's rectangle of the normal (not maximised, not minimised) window.
    const QRect normal = m_form->isMaximized() || m_form->isMinimized() ? m_form->normalGeometry() : m_form->geometry();
    int showCmd = 1;
    if (m_form->isMinimized())
        showCmd = 2;
    else if (m_form->isMaximized())
        showCmd = 3;
    target->write(QStringLiteral("Flags"), QStringLiteral("0"));
    target->write(QStringLiteral("ShowCmd"), QString::number(showCmd));
    target->write(QStringLiteral("PixelsPerInch"), QString::number(m_form->logicalDpiY()));
    target->write(QStringLiteral("MinMaxPos"), QStringLiteral("-1,-1,-1,-1"));
    target->write(QStringLiteral("NormPos"), QStringLiteral("%1,%2,%3,%4")
                                                 .arg(normal.left())
                                                 .arg(normal.top())
                                                 .arg(normal.left() + normal.width())
                                                 .arg(normal.top() + normal.height()));
}

void TFormPlacement::Load()
{
    // The configuration file is looked at once for all of the form's settings.
    std::optional<TIniFile> file;
    std::optional<TIniReadScope> scope;
    if (!UseRegistry)
        scope.emplace(file.emplace(IniFileName));
    m_loaded = true;
    if (StorePlacement)
        RestoreFormPlacement();
    auto target = openTarget();
    if (!UseRegistry) {
        auto *ini = static_cast<IniTarget *>(target.get());
        for (TLinkedStorage *l : m_linked)
            l->LoadFrom(ini->ini(), IniSection + QLatin1Char('\\') + FormClassName + l->sectionSuffix());
    }
    loadProperties(*target);
}

void TFormPlacement::Save()
{
    save(false);
}

void TFormPlacement::SaveOnDestroy()
{
    if (Active && m_loaded)
        save(true);
}

void TFormPlacement::save(bool destroying)
{
    m_savedSinceShow = true;
    if (UseRegistry) {
        if (StorePlacement) {
            SaveFormPlacement();
            RegistryTarget(RegistryKey).write(QStringLiteral("Visible"), destroying ? QStringLiteral("1") : QStringLiteral("0"));
        }
        auto target = openTarget();
        saveProperties(*target);
        return;
    }
    TIniFile ini(IniFileName);
    // A file that was not read (not a regular file, or too large) is left as it is: the
    // program said so when it started without it.
    if (ini.Refused())
        return;
    TIniBatch batch(ini);
    if (StorePlacement)
        SaveFormPlacement();
    IniTarget target(IniFileName, IniSection);
    if (StorePlacement)
        target.write(QStringLiteral("Visible"), destroying ? QStringLiteral("1") : QStringLiteral("0"));
    for (TLinkedStorage *l : m_linked)
        l->SaveTo(ini, IniSection + QLatin1Char('\\') + FormClassName + l->sectionSuffix());
    saveProperties(target);
    batch.Commit();
}

// ---------------------------------------------------------------------------------------

void TFormStorage::loadProperties(TStorageTarget &target)
{
    for (Item &item : m_items) {
        item.load(target);
        // What the value would be written as now: a save that finds it so leaves the stored
        // text as it is (a value the control could not take, or wrote in another spelling).
        item.storedAtLoad = item.text && target.exists(item.key);
        if (item.storedAtLoad)
            item.afterLoad = item.text();
    }
}

void TFormStorage::saveProperties(TStorageTarget &target)
{
    for (const Item &item : m_items) {
        if (item.storedAtLoad && item.text() == item.afterLoad && target.exists(item.key))
            continue;
        item.save(target);
    }
}

void TFormStorage::addScalar(const QString &key, std::function<QString()> text, std::function<void(TStorageTarget &)> load)
{
    Item item;
    item.key = key;
    item.load = std::move(load);
    item.text = text;
    item.save = [key, text](TStorageTarget &t) { t.write(key, text()); };
    m_items.append(item);
}

void TFormStorage::addBoolean(const QString &key, BoolGet get, BoolSet set)
{
    addScalar(key, [get] { return BoolToStr(get()); },
              [key, set](TStorageTarget &t) {
                  if (t.exists(key))
                      set(StrToBoolDef(t.read(key, QString()), false));
              });
}

void TFormStorage::addInteger(const QString &key, IntGet get, IntSet set)
{
    addScalar(key, [get] { return QString::number(get()); },
              [key, set](TStorageTarget &t) {
                  bool ok = false;
                  const int v = t.read(key, QString()).toInt(&ok);
                  if (ok)
                      set(v);
              });
}

void TFormStorage::addString(const QString &key, StrGet get, StrSet set)
{
    addScalar(key, [get] { return get().trimmed(); },
              [key, set](TStorageTarget &t) {
                  if (t.exists(key))
                      set(t.read(key, QString()));
              });
}

void TFormStorage::addStrings(const QString &key, ListGet get, ListSet set)
{
    Item item;
    item.key = key;
    item.load = [key, set](TStorageTarget &t) {
        bool present = false;
        const QStringList items = t.readList(key, present);
        if (present)
            set(items);
    };
    item.save = [key, get](TStorageTarget &t) { t.writeList(key, get()); };
    m_items.append(item);
}

void TFormStorage::addFont(const QString &key, FontGet get, FontSet set)
{
    Item item;
    item.key = key;
    item.load = [key, get, set](TStorageTarget &t) {
        // Each key present replaces its part of the current font.
        TFontRecord r = get();
        bool any = false;
        auto num = [&](const char *suffix, int &field) {
            bool ok = false;
            const int v = t.read(key + QLatin1String(suffix), QString()).toInt(&ok);
            if (ok) {
                field = v;
                any = true;
            }
        };
        auto text = [&](const char *suffix, QString &field) {
            if (t.exists(key + QLatin1String(suffix))) {
                field = t.read(key + QLatin1String(suffix), QString());
                any = true;
            }
        };
        num("Charset", r.Charset);
        num("Color", r.Color);
        num("Height", r.Height);
        text("Name", r.Name);
        text("Pitch", r.Pitch);
        num("Size", r.Size);
        text("Style", r.Style);
        if (any)
            set(r);
    };
    item.save = [key, get](TStorageTarget &t) {
        const TFontRecord r = get();
        t.write(key + QLatin1String("Charset"), QString::number(r.Charset));
        t.write(key + QLatin1String("Color"), QString::number(r.Color));
        t.write(key + QLatin1String("Height"), QString::number(r.Height));
        t.write(key + QLatin1String("Name"), r.Name);
        t.write(key + QLatin1String("Pitch"), r.Pitch);
        t.write(key + QLatin1String("Size"), QString::number(r.Size));
        t.write(key + QLatin1String("Style"), r.Style);
    };
    m_items.append(item);
}

void TFormStorage::addChecked(QAbstractButton *button, std::function<void()> onClick)
{
    QPointer<QAbstractButton> b(button);
    addBoolean(button->objectName() + QStringLiteral("_Checked"),
               [b] { return b && b->isChecked(); },
               [b, onClick](bool v) {
                   if (!b)
                       return;
                   b->setChecked(v);
                   if (onClick)
                       onClick();
               });
}

void TFormStorage::addActionChecked(QAction *action)
{
    QPointer<QAction> a(action);
    addBoolean(action->objectName() + QStringLiteral("_Checked"),
               [a] { return a && a->isChecked(); },
               [a](bool v) {
                   if (a)
                       a->setChecked(v);
               });
}

void TFormStorage::addText(QLineEdit *edit, std::function<void()> onChange)
{
    QPointer<QLineEdit> e(edit);
    addString(edit->objectName() + QStringLiteral("_Text"),
              [e] { return e ? e->text() : QString(); },
              [e, onChange](const QString &v) {
                  if (!e)
                      return;
                  e->setText(v);
                  if (onChange)
                      onChange();
              });
}

void TFormStorage::addComboText(QComboBox *combo, std::function<void()> onChange)
{
    QPointer<QComboBox> c(combo);
    addString(combo->objectName() + QStringLiteral("_Text"),
              [c] { return c ? c->currentText() : QString(); },
              [c, onChange](const QString &v) {
                  if (!c)
                      return;
                  if (c->isEditable())
                      c->setEditText(v);
                  else
                      c->setCurrentIndex(c->findText(v));
                  if (onChange)
                      onChange();
              });
}

void TFormStorage::addVisible(QWidget *widget)
{
    QPointer<QWidget> w(widget);
    addBoolean(widget->objectName() + QStringLiteral("_Visible"),
               [w] { return w && !w->isHidden(); },
               [w](bool v) {
                   if (w)
                       w->setVisible(v);
               });
}

void TFormStorage::addWidth(QWidget *widget)
{
    QPointer<QWidget> w(widget);
    addInteger(widget->objectName() + QStringLiteral("_Width"),
               [w] { return w ? w->width() : 0; },
               [w](int v) {
                   if (w && v > 0)
                       w->resize(v, w->height());
               });
}

void TFormStorage::addHeight(QWidget *widget)
{
    QPointer<QWidget> w(widget);
    addInteger(widget->objectName() + QStringLiteral("_Height"),
               [w] { return w ? w->height() : 0; },
               [w](int v) {
                   if (w && v > 0)
                       w->resize(w->width(), v);
               });
}

namespace {

// What a stored pane extent needs between the read and the write.
struct ExtentState {
    int stored = 0;        // the value read; 0 when none
    bool moved = false;    // the user moved the splitter since
    bool applied = false;  // the splitter took the value
    bool laidOut = false;  // the pane has been laid out shown since the read
};

// Gives the pane its stored extent when its splitter is laid out with the pane shown; true
// once the pane has it (a window still smaller than it will be may leave the other panes
// too little room: the next layout tries again).
bool applyExtent(QWidget *pane, QSplitter *splitter, int value)
{
    if (!pane->isVisible() || !splitter->isVisible())
        return false;
    QList<int> sizes = splitter->sizes();
    const int index = splitter->indexOf(pane);
    int total = 0;
    for (int s : sizes)
        total += s;
    if (index < 0 || sizes.size() < 2 || total <= value)
        return false;
    // The neighbour that follows (or precedes, for the last one) gives or takes the space.
    const int other = index + 1 < sizes.size() ? index + 1 : index - 1;
    sizes[other] += sizes[index] - value;
    sizes[index] = value;
    splitter->setSizes(sizes);
    return splitter->sizes().value(index) == value;
}

// Watches a splitter's pane from the read on: whether the user moves the splitter, whether
// the pane is laid out shown, and until then gives it the stored value.
class ExtentWatch : public QObject
{
public:
    ExtentWatch(QWidget *pane, QSplitter *splitter, std::shared_ptr<ExtentState> state)
        : QObject(pane), m_pane(pane), m_splitter(splitter), m_state(std::move(state))
    {
        pane->installEventFilter(this);
        // Only the user's dragging moves a splitter this way; setSizes() does not.
        connect(splitter, &QSplitter::splitterMoved, this, [this] { m_state->moved = true; });
    }
    void tryApply()
    {
        if (m_pane->isVisible() && m_splitter->isVisible() && m_splitter->sizes().value(m_splitter->indexOf(m_pane)) > 0)
            m_state->laidOut = true;
        if (!m_state->applied && m_state->stored > 0)
            m_state->applied = applyExtent(m_pane, m_splitter, m_state->stored);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_pane && (event->type() == QEvent::Show || event->type() == QEvent::Resize)
            && (!m_state->applied || !m_state->laidOut)) {
            // After the layout that sent the event has ended.
            QMetaObject::invokeMethod(this, [this] { tryApply(); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_pane;
    QSplitter *m_splitter;
    std::shared_ptr<ExtentState> m_state;
};

} // namespace

void TFormStorage::addExtent(const QString &key, std::function<QWidget *()> pane, Qt::Orientation o,
                             std::function<void(int)> stored, std::function<int()> unshown)
{
    auto state = std::make_shared<ExtentState>();
    auto along = [o](const QSize &size) { return o == Qt::Horizontal ? size.width() : size.height(); };
    auto splitterOf = [o](QWidget *w) {
        auto *splitter = w ? qobject_cast<QSplitter *>(w->parentWidget()) : nullptr;
        return splitter && splitter->orientation() == o ? splitter : nullptr;
    };
    auto text = [state, pane, along, splitterOf, unshown] {
        QWidget *w = pane();
        if (!w) {
            // Not made yet: as read, or as it would be made.
            const int kept = state->stored > 0 ? state->stored : unshown ? unshown() : 0;
            return QString::number(kept > 0 ? kept : 0);
        }
        if (!splitterOf(w))
            return QString::number(along(w->size()));
        if (state->stored > 0 && !state->moved)
            return QString::number(state->stored);
        // A pane never laid out shown has no size of its own: the one it is designed with.
        if (!state->laidOut && !w->isVisible()) {
            const int designed = unshown ? unshown() : along(w->sizeHint());
            if (designed > 0)
                return QString::number(designed);
        }
        return QString::number(along(w->size()));
    };
    // Gives the pane the value read; false while the pane is not made.
    auto give = [key, state, pane, o, splitterOf]() {
        QWidget *w = pane();
        if (!w)
            return false;
        QSplitter *splitter = splitterOf(w);
        if (!splitter) {
            if (state->stored > 0)
                w->resize(o == Qt::Horizontal ? QSize(state->stored, w->height()) : QSize(w->width(), state->stored));
            return true;
        }
        auto *watch = static_cast<ExtentWatch *>(
            w->findChild<QObject *>(QStringLiteral("storedExtent_") + key, Qt::FindDirectChildrenOnly));
        if (!watch) {
            watch = new ExtentWatch(w, splitter, state);
            watch->setObjectName(QStringLiteral("storedExtent_") + key);
        }
        watch->tryApply();
        return true;
    };
    addScalar(key, text, [this, key, state, stored, give](TStorageTarget &t) {
        bool ok = false;
        const int v = t.read(key, QString()).toInt(&ok);
        state->moved = false;
        state->applied = false;
        state->stored = ok && v > 0 ? v : 0;
        if (state->stored > 0 && stored)
            stored(state->stored);
        if (!give())
            m_unmadePanes.append(give);
    });
}

void TFormStorage::PanesMade()
{
    // Taken first: giving a value may make another pane, which calls this again.
    const QList<std::function<bool()>> unmade = std::exchange(m_unmadePanes, {});
    for (const std::function<bool()> &give : unmade)
        if (!give())
            m_unmadePanes.append(give);
}
