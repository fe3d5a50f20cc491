#pragma once

#include "core/results/ResultsRecord.h"

#include <QString>

namespace orvex {

// Appearance settings read at start-up: window name, heading, logo and four colours (0 = not set).
struct Appearance
{
    QString NameWindowT;   // window name
    QString NadpisWindowT; // heading above the frequencies (read, not shown by this program)
    QString AdrLogoT;      // logo picture path
    quint32 WindowsColorT = 0;    // window
    quint32 FrekvencyColor1T = 0; // band lists
    quint32 FrekvencyColor2T = 0; // output list, its edits and the scan/setting button glow
    quint32 TlacitkoColorT = 0;   // glow of the other command buttons
};

// State shared by the windows: the language and look chosen at start-up, and the current client.
// The main window owns it; the other windows read it and the record window hands a saved client over.
struct Session
{
    int Languagem = 0;       // current language: 0 cs, 1 en, 2 de, 3 sv, 4 ru
    int ScaleFontTXT = 8;    // point size of command buttons and group titles
    int ScaleFontTXTSec = 8; // point size of edits and labels
    int VychoziCasT = 5;     // default minutes of an output entry
    Appearance appearance;

    // Current client.
    QString PRSAdresaAkt;  // record file path; empty when no client is current
    QString PRSAdresaData; // results file path
    QString PRSAdresaDBZ;  // register directory, ends with a backslash
    quint8 PRSKamKoukam = 0; // set to 1 by a save in the record window

    // What the load learnt from the current client's record file.
    QString SoubAdrdat;      // results file path
    QString SoubAdrdatIdent; // results base name: the client's identity in the scan registers
    QString PodadrJm;        // export sub-directory name
    QString ExportFr;        // export file prefix
    bool AnmimalNE = true;   // "animal no": a person

    VysledkyklientSc KlientdataSc; // the current client's results record
    int Aktz = 1;                  // slot the result lists and the analysis window show
    QString DatumKleint;           // date and time of that measurement, at most 40 characters
};

} // namespace orvex
