#pragma once

#include "lumofiledialog.h"
#include "msgbox.h"
#include "scriptedboxes.h"

#include <QList>
#include <QStringList>

// Scripted message boxes: every box is recorded and answered from the script (then `rest`).
using Boxes = ScriptedBoxes;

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
