#pragma once

// Starts the HTML editor inside a test the way main() starts it: the application title, the
// proofing tools of the build's engine module, the window made with the command-line
// arguments and shown, then the command-line documents opened. The program folder is the
// test's own (TestEnv); write its orvane.ini before the start to start a later run.

#include "proofingtools.h"
#include "testenv.h"
#include "tmainform.h"

#include <QApplication>
#include <QStringList>

#include <memory>

inline std::unique_ptr<TMainForm> StartOrvane(const QStringList &args = {})
{
    qApp->setApplicationDisplayName(QStringLiteral("Orvane"));
    RegisterProofingTools(TestEnv::buildAppDir() + SpellEngineModuleName());
    auto form = std::make_unique<TMainForm>(args);
    form->show();
    form->OpenCommandLine(args);
    QApplication::processEvents();
    return form;
}
