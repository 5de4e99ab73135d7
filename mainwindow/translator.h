#pragma once

class QCoreApplication;

// Makes Qt's own texts (the text area's context menu) speak Esperanto, the
// language of the whole window. The catalogue is compiled into the program.
// Returns false only if the catalogue could not be loaded.
bool installEsperantoTranslation(QCoreApplication &application);
