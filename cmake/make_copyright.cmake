# Writes the Debian copyright file (machine-readable format 1.0) of the package: the program under
# the MIT licence of LICENSE, the word list under SCOWL's notice, and the libraries the programs
# link in: WordNet's under WordNet's licence, sphinxbase under CMU's. The texts are taken from their files, so the package
# always carries the notices the source tree holds.
#   cmake -DSOURCE_DIR=... -DOUTPUT=... -P make_copyright.cmake

# A licence text as a copyright file holds it: each line led by a blank, an empty line as " .".
function(quorvel_license_body file out_var)
    file(STRINGS ${file} lines)
    set(body "")
    foreach(line IN LISTS lines)
        if(line STREQUAL "")
            string(APPEND body " .\n")
        else()
            string(APPEND body " ${line}\n")
        endif()
    endforeach()
    set(${out_var} "${body}" PARENT_SCOPE)
endfunction()

quorvel_license_body(${SOURCE_DIR}/LICENSE mit_body)
quorvel_license_body(${SOURCE_DIR}/resources/engwords-COPYRIGHT.txt scowl_body)
quorvel_license_body(${SOURCE_DIR}/resources/wordnet-LICENSE.txt wordnet_body)
quorvel_license_body(${SOURCE_DIR}/resources/sphinxbase-LICENSE.txt sphinxbase_body)

file(WRITE ${OUTPUT}
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Quorvel

Files: *
Copyright: 2026 Quorvel developers
License: MIT

Files: usr/bin/quorvel usr/bin/quorvel-find
Copyright: 2026 Quorvel developers
 2006 Princeton University
 1994-2015 Carnegie Mellon University
License: MIT and WordNet-3.0 and BSD-2-clause-CMU
Comment: Both programs carry WordNet 3.0's library (Debian's wordnet-dev), linked in to look up
 what words mean; the programs that rank answers carry CMU Sphinx's sphinxbase library (Debian's
 libsphinxbase-dev), linked in to read and score a language model. Neither WordNet's data nor
 the language model is in this package: they come from Debian's wordnet-base and
 pocketsphinx-en-us.

Files: resources/engwords.txt resources/engwords-levels.txt
Copyright: 2000-2020 the authors of SCOWL, as its notice below names them
License: SCOWL
 The built-in word list of Quorvel is derived from SCOWL (Spell Checker
 Oriented Word Lists), version 2020.12.07, as Debian packages it.
 .
${scowl_body}
License: MIT
${mit_body}
License: WordNet-3.0
${wordnet_body}
License: BSD-2-clause-CMU
${sphinxbase_body}")
