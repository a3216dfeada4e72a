// The text box that takes long lists of lines fast.
#include "text_box.h"

#include <QEvent>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>
#include <vector>

namespace quorvel {

namespace {

// The text for the document and how many lines each of its blocks holds. CR LF ends a line. A
// line break ends the block (LF) once the block holds kLinesPerBlock lines or kCharactersPerBlock
// characters, so that long paragraphs keep blocks of their own; the other line breaks are line
// separators. Any other byte is its own Latin-1 character; a lone CR or LF, which the document
// takes as a block break, ends the block too.
struct Blocked {
    QString text;
    std::vector<int> lines;
};

Blocked BlockedText(std::string_view text) {
    Blocked out{QString(static_cast<qsizetype>(text.size()), Qt::Uninitialized), {}};
    QChar* to = out.text.data();
    int inBlock = 1;
    const QChar* blockStart = to;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool crLf = c == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        if (crLf) ++i;
        if (crLf && inBlock < TextBox::kLinesPerBlock &&
            to - blockStart < TextBox::kCharactersPerBlock) {
            *to++ = QChar(QChar::LineSeparator);
            ++inBlock;
        } else if (crLf || c == '\r' || c == '\n') {
            *to++ = QLatin1Char('\n');
            out.lines.push_back(inBlock);
            inBlock = 1;
            blockStart = to;
        } else {
            *to++ = QLatin1Char(c);
        }
    }
    out.lines.push_back(inBlock);
    out.text.truncate(to - out.text.data());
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

bool TextBox::event(QEvent* event) {
    const bool handled = QPlainTextEdit::event(event);
    if (event->type() == QEvent::Paint) DrawFrameOnDevicePixels();
    return handled;
}

// At a scale factor such as 1.25, 1.5 or 1.75 the style's frame line, one pixel of the layout,
// falls between device pixels: along the bottom and the right it lies under the box's contents and
// scroll bar, which are drawn over it, and on a box placed between two device pixels the top line
// falls outside the box. Drawn as an image of the frame at scale 1, each of its pixels fills the
// device pixels it covers, which the contents leave free. Only the frame's four edges are drawn
// so: the whole image, scaled, would cost more than the rest of the box. At whole scale factors
// the style's frame shows whole and is left alone.
void TextBox::DrawFrameOnDevicePixels() {
    const qreal scale = devicePixelRatioF();
    if (scale == std::floor(scale)) return;
    QImage frame(size(), QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    {
        QPainter painter(&frame);
        drawFrame(&painter);
    }
    const int w = width(), h = height(), f = frameWidth();
    QPainter painter(this);
    for (const QRect& edge :
         {QRect(0, 0, w, f), QRect(0, h - f, w, f), QRect(0, 0, f, h), QRect(w - f, 0, f, h)}) {
        painter.drawImage(edge, frame, edge);
    }
}

void TextBox::SetLatin1Lines(std::string_view text) {
    const Blocked blocked = BlockedText(text);
    QTextDocument* doc = document();
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);  // also drops the history of what was typed before
    // Put in at the box's cursor, as setPlainText puts it, a text takes the cursor along to its
    // end, and the cursor's move back to the start lays out every block on the way to find where it
    // was: 11 ms of a 17 ms keystroke over a big list. So a long text goes in after a blank that
    // the cursor stays before, and the blank goes after it; a short one, which is laid out whole
    // as soon as it shows anyway, is spared the blank's own changes to the document.
    const bool shortText = text.size() <= kShortText;
    if (!shortText) {
        doc->setPlainText(QStringLiteral(" "));
        setTextCursor(QTextCursor(doc));
    }
    {
        QTextCursor edit(doc);
        edit.beginEditBlock();
        if (shortText) {
            doc->setPlainText(blocked.text);
        } else {
            edit.movePosition(QTextCursor::End);
            edit.insertText(blocked.text);
            QTextCursor(doc).deleteChar();
        }
        // The layout counts a block it has not laid out as one line; tell it the real number,
        // inside the edit so that it sees the numbers when the edit ends.
        auto lines = blocked.lines.begin();
        for (QTextBlock b = doc->begin(); b.isValid() && lines != blocked.lines.end(); b = b.next())
            b.setLineCount(*lines++);
        edit.endEditBlock();
    }
    if (shortText) setTextCursor(QTextCursor(doc));
    doc->setUndoRedoEnabled(undo);
    doc->setModified(false);
}

}  // namespace quorvel
