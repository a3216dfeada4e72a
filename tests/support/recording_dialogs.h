// A Dialogs double for the window tests: it records every box instead of opening it.
#pragma once

#include <QApplication>
#include <QCursor>
#include <QString>
#include <QStringList>
#include <vector>

#include "Dialogs.h"

class RecordingDialogs final : public Dialogs {
  public:
    QStringList errors;
    QStringList messages;

    void ShowError(const QString& text) override { errors << text; }
    void ShowMessage(const QString& text) override { messages << text; }
};
