#pragma once

#include <QString>

class QFileDialog;

// Qt's own file dialog, in the language of the window it opens on: the system's dialog would speak the
// system's language, and Qt has no Malay of its own. acceptText names what the dialog's button does.
void useProgramWords(QFileDialog* dialog, const QString& acceptText);
