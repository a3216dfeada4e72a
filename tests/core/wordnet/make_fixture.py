#!/usr/bin/env python3
"""Writes the small WordNet 3.0 database beside this script that the definition tests read: the
index, data and exception files of each part of speech, in WordNet's formats (see wndb(5) and
wninput(5)), with every synset at the byte offset its line names. Run it after changing a synset.
"""
from pathlib import Path

HERE = Path(__file__).resolve().parent

# Each part of speech's synsets in order: (synset type, words, gloss), and the synset's pointers to
# others when it has any: (symbol, part of speech, the other's first word). A word's senses come in
# the order of its synsets here, the most used first, as WordNet orders them. An adjective's word
# may carry where it stands: "(a)".
SYNSETS = {
    'noun': [
        ('n', ['aardvark'], 'nocturnal burrowing mammal of the grasslands of Africa that feeds '
         'on termites'),
        ('n', ['box'], 'a (usually rectangular) container; may have a lid; "he rummaged through '
         'a box of spare parts"'),
        ('n', ['dog', 'domestic_dog', 'Canis_familiaris'], 'a member of the genus Canis that has '
         'been domesticated by man since prehistoric times; "the dog barked all night"'),
        ('n', ['frump', 'dog'], 'a dull unattractive unpleasant girl or woman; "she got a '
         'reputation as a frump"; "she\'s a real dog"'),
        ('n', ['goose'], 'web-footed long-necked typically gregarious migratory aquatic birds'),
        ('n', ['fathead', 'goose', 'goof'], 'a man who is a stupid incompetent fool'),
        ('n', ['morse', 'morse_code'], 'a telegraph code in which letters and numbers are '
         'represented by strings of dots and dashes'),
        ('n', ['justification'], 'a statement in explanation of some action or belief; "the '
         'justification of barbarous means by holy ends"- H.J.Muller'),
        ('n', ['run', 'running'], 'the act of running; traveling on foot at a fast pace; "he '
         'broke into a run"; "his daily run keeps him fit"'),
        ('n', ['shoplifter', 'lifter'], 'a thief who steals goods that are in a store',
         [('@', 'noun', 'thief'), ('+', 'verb', 'pilfer')]),
        ('n', ['thief', 'stealer'], 'a criminal who takes property belonging to someone else'),
        ('n', ['wolf'], 'any of various predatory carnivorous canine mammals'),
        ('n', ['woman', 'adult_female'], 'an adult female person'),
        ('n', ['zebra'], 'any of several fleet black-and-white striped African equines'),
    ],
    'verb': [
        ('v', ['bake'], 'cook and make edible by putting in a hot oven; "bake the potatoes"'),
        ('v', ['chase', 'dog', 'tail'], 'go after with the intent to catch; "the dog chased the '
         'rabbit"'),
        ('v', ['pilfer', 'purloin'], 'make off with belongings of others',
         [('@', 'verb', 'steal'), ('+', 'noun', 'shoplifter')]),
        ('v', ['run'], 'move fast by using one\'s feet, with one foot off the ground at any given '
         'time; "Don\'t run--you\'ll be out of breath"; "The children ran to the store"'),
        ('v', ['steal'], 'take without the owner\'s consent'),
        ('v', ['walk'], 'use one\'s feet to advance; advance by steps'),
    ],
    'adj': [
        ('a', ['good'], 'having desirable or positive qualities; "good news from the hospital"'),
        ('s', ['full', 'good'], 'having the normally expected amount; "gives good measure"'),
        ('a', ['large', 'big'], 'above average in size or number or quantity'),
        ('a', ['running(a)'], '(of fluids) moving or issuing in a stream; "hovels without '
         'running water"'),
        ('a', ['tall'], 'great in vertical dimension'),
    ],
    'adv': [
        ('r', ['well', 'good'], 'in a good or proper or satisfactory manner; "the children '
         'behaved well"'),
    ],
}

# The exception lists: an inflected form, then its base forms. Some base forms are not in the
# database: the lists are as long as WordNet's shortest (adv.exc), since the library's binary
# search misses lines of a file of two or three.
EXCEPTIONS = {
    'noun': ['aardwolves aardwolf', 'children child', 'feet foot', 'geese goose', 'mice mouse',
             'teeth tooth', 'wolves wolf'],
    'verb': ['ate eat', 'began begin', 'flew fly', 'ran run', 'running run', 'swam swim',
             'went go'],
    'adj': ['best good', 'better good', 'bigger big', 'hotter hot', 'worse bad',
            'sadder sad', 'wetter wet'],
    'adv': ['best well', 'better well', 'deeper deeply', 'farther far', 'further far',
            'harder hard', 'hardest hard'],
}

POS_LETTER = {'noun': 'n', 'verb': 'v', 'adj': 'a', 'adv': 'r'}

# Every index and data file opens with lines that begin with two blanks, as WordNet's own do:
# the library's binary search never reads the first line of a file.
HEADER = ('  1 A small WordNet 3.0 database for the definition tests.  \n'
          '  2 Written by make_fixture.py.  \n')


def lemma(word):
    return word.split('(')[0].lower()


def synset_line(offset, synset, verb, offsets):
    synset_type, words, gloss = synset[:3]
    pointers = synset[3] if len(synset) > 3 else []
    listed = ' '.join(f'{word} 0' for word in words)
    pointed = ''.join(f' {symbol} {offsets[(part, first)]:08d} {POS_LETTER[part]} 0000'
                      for symbol, part, first in pointers)
    frames = ' 01 + 02 00' if verb else ''  # a verb's sentence frames: "Somebody ----s"
    return (f'{offset:08d} 00 {synset_type} {len(words):02x} {listed} {len(pointers):03d}'
            f'{pointed}{frames} | {gloss}  \n')


def data_of(part, synsets, offsets):
    """The part's data file, and where each of its synsets starts, by its first word."""
    data = HEADER
    starts = {}
    for synset in synsets:
        offset = len(data.encode('ascii'))
        starts[(part, synset[1][0])] = offset
        data += synset_line(offset, synset, part == 'verb', offsets)
    return data, starts


def write_part(part, synsets, offsets):
    data, _ = data_of(part, synsets, offsets)
    senses = {}  # lemma: the offsets of its synsets, in order
    for synset in synsets:
        for word in synset[1]:
            senses.setdefault(lemma(word), []).append(offsets[(part, synset[1][0])])
    (HERE / f'data.{part}').write_bytes(data.encode('ascii'))
    index = HEADER
    for word in sorted(senses):
        offsets = senses[word]
        index += (f'{word} {POS_LETTER[part]} {len(offsets)} 0 {len(offsets)} 0 ' +
                  ' '.join(f'{o:08d}' for o in offsets) + '  \n')
    (HERE / f'index.{part}').write_bytes(index.encode('ascii'))
    exceptions = ''.join(line + '\n' for line in sorted(EXCEPTIONS[part]))
    (HERE / f'{part}.exc').write_bytes(exceptions.encode('ascii'))


# A pointer names its target's offset in eight digits, so that the offsets do not depend on where
# the targets are: a first pass with every offset 0 finds them.
OFFSETS = {}
PLACEHOLDERS = {(part, synset[1][0]): 0 for part, synsets in SYNSETS.items() for synset in synsets}
for part, synsets in SYNSETS.items():
    OFFSETS.update(data_of(part, synsets, PLACEHOLDERS)[1])
for part, synsets in SYNSETS.items():
    write_part(part, synsets, OFFSETS)
