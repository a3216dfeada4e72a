// A Dialogs double for the window tests: it records every box instead of opening it.
#pragma once

#include <QApplication>
#include <QCursor>
#include <QString>
#include <QStringList>
#include <vector>

#include "dialogs.h"

namespace quorvel::fakes {

class RecordingDialogs final : public Dialogs {
  public:
    QStringList errors;
    QStringList messages;
    // The application's cursor while each box was up (Qt::ArrowCursor for none set).
    std::vector<Qt::CursorShape> cursors;
    // What the file chooser answers (empty: nothing chosen), and the captions it was asked with.
    QString fileToOpen;
    QString fileToSave;
    QStringList fileQuestions;

    void ShowError(const QString& text) override {
        errors << text;
        Record();
    }
    void ShowMessage(const QString& text) override {
        messages << text;
        Record();
    }

    QString AskFileToOpen(const QString& caption) override {
        fileQuestions << caption;
        return fileToOpen;
    }
    QString AskFileToSave(const QString& caption, const QString& /*suggested*/) override {
        fileQuestions << caption;
        return fileToSave;
    }

  private:
    void Record() {
        const QCursor* cursor = QApplication::overrideCursor();
        cursors.push_back(cursor ? cursor->shape() : Qt::ArrowCursor);
    }
};

}  // namespace quorvel::fakes
