// DefinitionView: the core's definitions written as a small HTML document in the palette's
// colours, and the links of its synonyms followed.
#include "definition_view.h"

#include <QEvent>
#include <QPalette>
#include <utility>

#include "latin1_text.h"
#include "query_rules.h"

namespace quorvel {
namespace {

const QString kLinkScheme = QStringLiteral("define");

QString Escaped(std::string_view latin1) {
    return FromLatin1(latin1).toHtmlEscaped();
}

// The colour of what is said about a sense rather than what it means: the text colour a little
// more than halfway to the background, so it follows a dark palette too.
QString QuietColour(const QPalette& palette) {
    const QColor text = palette.color(QPalette::Text);
    const QColor base = palette.color(QPalette::Base);
    const auto mix = [](int a, int b) { return (a * 55 + b * 45) / 100; };
    return QColor(mix(text.red(), base.red()), mix(text.green(), base.green()),
                  mix(text.blue(), base.blue()))
        .name();
}

QString WordLink(const std::string& word) {
    QUrl link;
    link.setScheme(kLinkScheme);
    link.setPath(FromLatin1(word));
    return QStringLiteral("<a href=\"%1\">%2</a>")
        .arg(link.toString(QUrl::FullyEncoded).toHtmlEscaped(), Escaped(word));
}

// One numbered sense: the gloss, the examples in the quiet colour, then a line of synonyms.
QString SenseHtml(const Sense& sense, const QString& quiet) {
    QString html = QStringLiteral("<li style=\"margin-bottom:4px\">") + Escaped(sense.gloss);
    if (!sense.examples.empty()) {
        html += QStringLiteral("<span style=\"color:%1\">").arg(quiet);
        for (std::size_t i = 0; i < sense.examples.size(); ++i)
            html += (i == 0 ? QStringLiteral(": \u201C") : QStringLiteral("; \u201C")) +
                    Escaped(sense.examples[i]) + QStringLiteral("\u201D");
        html += QStringLiteral("</span>");
    }
    for (std::size_t i = 0; i < sense.synonyms.size(); ++i) {
        html += i == 0 ? QStringLiteral("<br><span style=\"color:%1\">also</span> ").arg(quiet)
                       : QStringLiteral(", ");
        html += WordLink(sense.synonyms[i]);
    }
    return html + QStringLiteral("</li>");
}

// The word in bold, then each base form and part of speech with its senses. The words of a
// phrase after the first stand a little apart.
QString WordHtml(const std::string& word, const WordDefinition& found, const QString& quiet,
                 bool first) {
    QString html = QStringLiteral("<p style=\"margin-top:%1px; font-size:large\"><b>%2</b></p>")
                       .arg(first ? 0 : 16)
                       .arg(Escaped(word));
    if (found.entries.empty()) {
        return html + QStringLiteral("<p style=\"color:%1\">No definition of %2.</p>")
                          .arg(quiet, Escaped(word));
    }
    for (const Entry& entry : found.entries) {
        html +=
            QStringLiteral("<p style=\"margin-top:6px; margin-bottom:2px\"><b>%1</b> <i>%2</i></p>")
                .arg(Escaped(entry.baseForm), Escaped(PartOfSpeechName(entry.partOfSpeech)));
        html += QStringLiteral("<ol style=\"margin-top:0px\">");
        for (const Sense& sense : entry.senses)
            html += SenseHtml(sense, quiet);
        html += QStringLiteral("</ol>");
    }
    return html;
}

// "Definitions need WordNet's data (...), which is not in /usr/share/wordnet."
QString MissingHtml(const WordNetMissing& missing) {
    QString message = FromLatin1(missing.what());
    if (!message.isEmpty()) message[0] = message[0].toUpper();
    return QStringLiteral("<p>%1.</p>").arg(message.toHtmlEscaped());
}

}  // namespace

DefinitionView::DefinitionView(QWidget* parent) : DefinitionView(WordNetDirectory(), parent) {}

DefinitionView::DefinitionView(std::string wordNetDirectory, QWidget* parent)
    : QTextBrowser(parent), definitions_(std::move(wordNetDirectory)) {
    setOpenLinks(false);
    setAccessibleName(tr("Definitions"));
    document()->setDefaultStyleSheet(QStringLiteral("a { text-decoration: none; }"));
    connect(this, &QTextBrowser::anchorClicked, this, &DefinitionView::followLink);
}

void DefinitionView::showDefinitions(const QString& word) {
    showDefinitionsOfWords(word.trimmed().isEmpty() ? QStringList() : QStringList{word});
}

void DefinitionView::showDefinitionsOfWords(const QStringList& words) {
    words_.clear();
    for (const QString& word : words) {
        if (!word.trimmed().isEmpty()) words_.append(word.trimmed());
    }
    render();
}

void DefinitionView::render() {
    const QString quiet = QuietColour(palette());
    QString html;
    try {
        for (const QString& word : std::as_const(words_)) {
            const std::string shown = UpperCaseLatin1(ToLatin1(word));
            html += WordHtml(shown, definitions_.Lookup(shown), quiet, html.isEmpty());
        }
    } catch (const WordNetMissing& missing) {
        html = MissingHtml(missing);
    }
    setHtml(html);
}

void DefinitionView::followLink(const QUrl& link) {
    if (link.scheme() != kLinkScheme) return;
    const QString word = link.path();
    showDefinitions(word);
    Q_EMIT synonymActivated(word);
}

void DefinitionView::changeEvent(QEvent* event) {
    QTextBrowser::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !words_.isEmpty()) render();
}

std::vector<Neighbour> DefinitionView::neighboursOf(std::span<const std::string> words) {
    try {
        return definitions_.Neighbours(words);
    } catch (const WordNetMissing&) {
        return {};
    }
}

}  // namespace quorvel
