#pragma once

// The user's answer to the next file dialog of either program: `path` chosen and confirmed.
// Arm it before the key or command that shows the dialog.

#include "tzqdialogs.h"

#include <QFileDialog>

inline void ChooseInNextFileDialog(const QString &path)
{
    TZqFileDialog::SetShowHook([path](QFileDialog *d) {
        const QString chosen = path; // the hook (and its copy of the path) goes now
        TZqFileDialog::SetShowHook(nullptr);
        d->selectFile(chosen);
        QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
    });
}

// The user's answer to the next file dialog of either program: "Storno".
inline void CancelNextFileDialog()
{
    TZqFileDialog::SetShowHook([](QFileDialog *d) {
        TZqFileDialog::SetShowHook(nullptr);
        QMetaObject::invokeMethod(d, "reject", Qt::DirectConnection);
    });
}
