#pragma once

#include "lumofiledialog.h"
#include "msgbox.h"

#include <QList>
#include <QStringList>

// Scripted message boxes: every box is recorded and answered from a queue (then `answer`).
struct Boxes {
    QList<MsgBox::Request> shown;
    QList<MsgBox::Result> queue;
    MsgBox::Result answer = MsgBox::mrOk;
    Boxes()
    {
        MsgBox::setAnswerer([this](const MsgBox::Request &r) {
            shown.append(r);
            return queue.isEmpty() ? answer : queue.takeFirst();
        });
    }
    ~Boxes() { MsgBox::setAnswerer(nullptr); }
    QStringList texts() const
    {
        QStringList t;
        for (const auto &r : shown)
            t.append(r.text);
        return t;
    }
};

// Scripted file dialogs: each use takes the next answer (an empty list cancels) and
// records the proposal it was offered.
struct Dialogs {
    QList<QStringList> answers;
    QStringList proposals;
    Dialogs()
    {
        LumoFileDialog::setAnswerer([this](bool, const QString &proposal) {
            proposals << proposal;
            return answers.isEmpty() ? QStringList() : answers.takeFirst();
        });
    }
    ~Dialogs() { LumoFileDialog::setAnswerer(nullptr); }
};
