// DefinitionView: what a word means, from WordNet, set as a dictionary sets it, with each synonym
// a link that looks that word up.
#pragma once

#include <QStringList>
#include <QTextBrowser>
#include <QUrl>
#include <span>
#include <string>
#include <vector>

#include "definitions.h"

namespace quorvel {

// A read-only view of words' definitions: each word in bold, then for each base form and part of
// speech (in italics) the numbered senses, the most used first: the gloss, the examples in a
// quieter colour, the synonyms as links. Activating a link (click, or Tab and Enter) shows that
// word's definitions and emits synonymActivated. A word WordNet does not know, and WordNet's data
// missing, each show a line that says so. The view owns the program's Definitions, which opens
// WordNet's data at the first word shown, never before; it is used from the GUI thread only.
class DefinitionView : public QTextBrowser {
    Q_OBJECT

  public:
    explicit DefinitionView(QWidget* parent = nullptr);
    // Over the WordNet data in `wordNetDirectory` instead of WordNetDirectory()'s.
    DefinitionView(std::string wordNetDirectory, QWidget* parent = nullptr);

    // The words near a phrase's `words` in WordNet (Definitions::Neighbours), from the view's own
    // Definitions; none when WordNet's data is missing, which the view says when a word is shown.
    std::vector<Neighbour> neighboursOf(std::span<const std::string> words);

  public Q_SLOTS:
    // Shows the definitions of `word`, upper-cased as the program shows words; an empty word
    // empties the view.
    void showDefinitions(const QString& word);
    // Shows the definitions of each of `words` (a phrase's), one after the other.
    void showDefinitionsOfWords(const QStringList& words);

  Q_SIGNALS:
    // A synonym's link was activated; the view shows its definitions already.
    void synonymActivated(const QString& word);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void followLink(const QUrl& link);
    void render();

    Definitions definitions_;
    QStringList words_;  // what the view shows, kept to set it again when the palette changes
};

}  // namespace quorvel
