// TextBox, the window's multi-line text box: a QPlainTextEdit that takes long lists of lines fast.
#pragma once

#include <QPlainTextEdit>
#include <string_view>

namespace quorvel {

// A plain text box whose whole text is replaced at once by lists of many thousand lines, on every
// keystroke. QTextDocument pays for every block (paragraph) it holds, about a microsecond each to
// insert and as much again to format and to drop, so a list of 15,000 words would cost tens of
// milliseconds as one block a line. Here every few dozen lines share a block, held apart by line
// separators (U+2028), which the document treats as line breaks within a paragraph: what the box
// shows, toPlainText() and a copy are the same as with one block a line. Each block is told how
// many lines it holds before it is first laid out, so the scroll bar spans the whole list at once.
// In a font of fixed pitch the text is laid out without shaping, which such a font does not need
// (it has no kerning or ligatures for these characters) and which is most of the cost of laying
// out the lines that show after each keystroke. At a scale factor that is not whole, the box draws
// its frame again so that the frame shows whole (see DrawFrameOnDevicePixels). Everything else
// (selection, editing, undo of typed text, menus) is QPlainTextEdit's own.
class TextBox : public QPlainTextEdit {
    Q_OBJECT

  public:
    using QPlainTextEdit::QPlainTextEdit;

    // Replaces the text by `text`, a Latin-1 text whose lines end with CR LF, as setPlainText
    // would: the undo history is dropped and the cursor is at the start.
    void SetLatin1Lines(std::string_view text);

    // How many lines share a block at most, and after how many characters a block ends.
    static constexpr int kLinesPerBlock = 32;
    static constexpr int kCharactersPerBlock = 512;
    // A text of this many characters at most is short: about a screenful of the boxes.
    static constexpr std::size_t kShortText = 4096;

  protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void DrawFrameOnDevicePixels();
};

}  // namespace quorvel
