// The text box that takes long lists of lines fast.
#include "text_box.h"

#include <QEvent>
#include <QFontInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace quorvel {

namespace {

// The text for the document: CR LF ends a line. A line break ends the block (LF) once the block
// holds kLinesPerBlock lines or kCharactersPerBlock characters, so that long paragraphs keep
// blocks of their own; the other line breaks are line separators. Any other byte, a lone CR or LF
// too, is its own Latin-1 character, which the document itself then takes as a block break.
QString BlockedText(std::string_view text) {
    QString out(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar* to = out.data();
    int inBlock = 0;
    const QChar* blockStart = to;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            if (++inBlock == TextBox::kLinesPerBlock ||
                to - blockStart >= TextBox::kCharactersPerBlock) {
                *to++ = QLatin1Char('\n');
                inBlock = 0;
                blockStart = to;
            } else {
                *to++ = QChar(QChar::LineSeparator);
            }
            continue;
        }
        *to++ = QLatin1Char(c);
    }
    out.truncate(to - out.data());
    return out;
}

}  // namespace

void TextBox::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() != QEvent::FontChange) return;
    QFont shown = font();
    if ((shown.styleStrategy() & QFont::PreferNoShaping) || !QFontInfo(shown).fixedPitch()) return;
    shown.setStyleStrategy(QFont::PreferNoShaping);
    setFont(shown);  // comes back here once, and stops at the first test
}

void TextBox::SetLatin1Lines(std::string_view text) {
    QTextDocument* doc = document();
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);  // also drops the history of what was typed before
    {
        QTextCursor edit(doc);
        edit.beginEditBlock();
        doc->setPlainText(BlockedText(text));
        // The layout counts a block it has not laid out as one line; tell it the real number,
        // inside the edit so that it sees the numbers when the edit ends.
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            b.setLineCount(1 + static_cast<int>(b.text().count(QChar(QChar::LineSeparator))));
        edit.endEditBlock();
    }
    doc->setUndoRedoEnabled(undo);
    doc->setModified(false);
    setTextCursor(QTextCursor(doc));
}

}  // namespace quorvel
