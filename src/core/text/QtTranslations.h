// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <memory>

class QTranslator;

namespace orvex {

// Qt's own texts in the program's language (0 cs, 1 en, 2 de, 3 sv, 4 ru) while the object lives:
// Qt's translation where one is installed, and over it the catalogue's texts of the standard
// buttons, the file dialog and the command line's help and errors, which Qt lacks for some
// languages (Swedish "Yes" and "No", say).
// A language without a catalogue column leaves Qt's texts in English.
class QtTranslations
{
public:
    explicit QtTranslations(int language);
    ~QtTranslations();
    Q_DISABLE_COPY_MOVE(QtTranslations)

private:
    std::unique_ptr<QTranslator> m_qt;        // none: Qt has no translation for the language
    std::unique_ptr<QTranslator> m_catalogue; // none: no such language
};

} // namespace orvex
