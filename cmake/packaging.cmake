# SPDX-License-Identifier: GPL-3.0-or-later
# `make package`: a Debian package of the installed layout, for /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME parlavo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Parlavo developers")
# The project has no public address; the maintainer field names it without inventing
# one (lintian's complaint about the missing address is accepted in cmake/lintian-overrides).
set(CPACK_PACKAGE_CONTACT "The Parlavo developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tutor for the conjugation of Spanish verbs")
# Lines of at most 72 characters, as Debian control fields want them.
set(CPACK_PACKAGE_DESCRIPTION
    "Parlavo asks English-speaking learners of Spanish for one conjugated\n"
    "verb form at a time, checks every letter as it is typed and records each\n"
    "correct answer with its score and time. It has 53 ready-made tests,\n"
    "tests of single common verbs, tests built from any mix of tenses,\n"
    "persons and kinds of verb, a conjugator for over a thousand verbs,\n"
    "tables of regular endings, statistics of the results by person, tense,\n"
    "verb and day, a summary at the end of each test and reviews of the forms\n"
    "answered wrongly or due for practice again.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# A Debian revision, so the package's changelog is changelog.Debian.gz as policy asks.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
# The libraries come from the binary itself; the window's fonts are looked up by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# Speech is a separate program run when a form is said; without it no speaker is shown.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "espeak-ng")
# The package carries no debug information.
set(CPACK_STRIP_FILES ON)
include(CPack)
