#pragma once

#include "msgbox.h"

#include <QList>
#include <QStringList>

// Message boxes for tests: every box is recorded instead of shown and answered from the
// script, then with `rest` for every further box. The screen comes back when the object dies.
struct ScriptedBoxes {
    QList<MsgBox::Request> shown;
    QList<MsgBox::Result> script;
    MsgBox::Result rest = MsgBox::mrOk;

    explicit ScriptedBoxes(MsgBox::Result otherwise = MsgBox::mrOk)
        : rest(otherwise)
    {
        MsgBox::setAnswerer([this](const MsgBox::Request &r) {
            shown.append(r);
            return script.isEmpty() ? rest : script.takeFirst();
        });
    }
    ~ScriptedBoxes() { MsgBox::setAnswerer(nullptr); }
    ScriptedBoxes(const ScriptedBoxes &) = delete;
    ScriptedBoxes &operator=(const ScriptedBoxes &) = delete;

    QStringList texts() const
    {
        QStringList t;
        for (const auto &r : shown)
            t.append(r.text);
        return t;
    }
    QStringList captions() const
    {
        QStringList c;
        for (const auto &r : shown)
            c.append(r.caption);
        return c;
    }
};
