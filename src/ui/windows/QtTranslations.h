#pragma once

class QCoreApplication;

namespace orvex {

// Loads Qt's own translations for the program's language (0 cs, 1 en, 2 de, 3 sv, 4 ru), so that
// the file dialogs and the standard buttons speak it too. False when none is installed for it;
// English needs none.
bool installQtTranslations(QCoreApplication &app, int language);

} // namespace orvex
