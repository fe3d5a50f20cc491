// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvex {

// Fixed directories shared with the companion programs.
namespace Dirs {
inline const QString Data = QStringLiteral("C:\\DuzIdUzu9");                 // settings and state
inline const QString ClientData = QStringLiteral("C:\\DuzIdUzu9\\ClientDatFull"); // results files
inline const QString TextScratch = QStringLiteral("C:\\DuzIdUzu9\\datVTXT");
inline const QString Documents = QStringLiteral("C:\\DuzIdUzu9\\PicWorvet");
inline const QString Therapy = QStringLiteral("C:\\OrvexTherapy");           // shared with the therapy program
inline const QString DefaultRegister = Therapy + QStringLiteral("\\ODBZ5");   // the client register
inline const QString Companion = QStringLiteral("C:\\WinOrvet");             // variant icons

// A per-client file of the client data directory: results base name + ".scp" (or ".dat", ".dtt").
inline QString clientDataFile(const QString &baseName, const QString &extension)
{
    return ClientData + QLatin1Char('\\') + baseName + extension;
}
} // namespace Dirs

// What a settings file holds. Flag: presence only. Byte: one unsigned byte. Integer: one signed
// 32-bit little-endian value. Line: text lines in the code page, CR LF.
enum class SettingKind { Flag, Byte, Integer, Line };

struct SettingFile
{
    QString path;
    SettingKind kind;
    qint32 defaultValue = 0;  // byte and integer files
    QString defaultLine = {}; // line files
};

// Every settings, state and hand-over file of the data directory, with its kind and default.
namespace Setting {
inline QString data(const char *name) { return Dirs::Data + QLatin1Char('\\') + QLatin1String(name); }

// Edited in the settings window.
inline const SettingFile FontScale{data("datFontScale.dat"), SettingKind::Byte, 8};
inline const SettingFile Limit{data("datLimitSc.dat"), SettingKind::Byte, 80};
inline const SettingFile BatchLayout{data("datDavkaSuS.dat"), SettingKind::Byte, 0};
inline const SettingFile DefaultMinutes{data("datBasicC.dat"), SettingKind::Byte, 5};
inline const SettingFile PlusMinutes{data("datPricisC.dat"), SettingKind::Byte, 0};
inline const SettingFile ExportMinutes{data("datPlusRife.dat"), SettingKind::Byte, 0};
inline const SettingFile Sensitivity{data("datCSc.dat"), SettingKind::Byte, 50};
inline const SettingFile ComPort{data("COM_Nr.dat"), SettingKind::Line};
inline const SettingFile ExportDir{data("0cestaEx.txt"), SettingKind::Line};
inline const SettingFile ExportSubdirs{data("0podadr.txt"), SettingKind::Flag};
inline const SettingFile RegisterDir{data("0cestaDBZ.txt"), SettingKind::Line, 0,
                                     Dirs::DefaultRegister + QLatin1Char('\\')};
inline const SettingFile YearFirst{data("YearFirs.dat"), SettingKind::Flag};
inline const SettingFile ProtocolSummary{data("ProtokolSUMA.dat"), SettingKind::Flag};
inline const SettingFile SAfterDate{data("PosF.dat"), SettingKind::Flag};
inline const SettingFile SAtEnd{data("PosF2.dat"), SettingKind::Flag};
inline const SettingFile ExportDrellix{data("datPrgDrellix.dat"), SettingKind::Flag};
inline const SettingFile ExportZentar{data("datPrgZentar.dat"), SettingKind::Flag};
inline const SettingFile SortOutputs{data("datOutputSet.dat"), SettingKind::Flag};
inline const SettingFile OpenLast{data("datOpenLast.dat"), SettingKind::Flag};
inline const SettingFile AsciiNames{data("datBezDiakrit.dat"), SettingKind::Flag};
inline const SettingFile DarkColor{data("DarkColor.dat"), SettingKind::Flag};
inline const SettingFile SmallerWindows{data("ScaleWindows.dat"), SettingKind::Flag};
inline const SettingFile SlowPc{data("Slowpc.dat"), SettingKind::Flag};
inline const SettingFile Electrodes{data("datE.dat"), SettingKind::Flag};
inline const SettingFile NewFirmware{data("datNewVesion.dat"), SettingKind::Flag};
inline const SettingFile MethodHidden{data("datMtdVsbl.dat"), SettingKind::Flag}; // present = box clear

// Appearance and language.
inline const SettingFile Language{data("dLangv.dat"), SettingKind::Integer, 0};
inline const SettingFile Appearance{data("GlobalSettingSc.dll"), SettingKind::Line};
inline const SettingFile AppearanceRecordWindow{data("GlobalSetting.dll"), SettingKind::Flag};
inline const SettingFile Variant{data("ZAzazav.DLL"), SettingKind::Flag};

// Current client and hand-over to the companion programs.
inline const SettingFile CurrentRecord{data("AdresaAkt.txt"), SettingKind::Line};
inline const SettingFile CurrentRecordShared{data("AdresaAktRIR.txt"), SettingKind::Line};
inline const SettingFile LastExport{data("AdresaAktFQ.txt"), SettingKind::Line};
inline const SettingFile CurrentResults{data("DatKlCest.txt"), SettingKind::Line};
inline const SettingFile Animal{data("datAnimal.dat"), SettingKind::Flag};
inline const SettingFile RunMarker{data("RunOrvexScan.dat"), SettingKind::Flag};
inline const SettingFile SummaryScratch{data("SUMAsumScan.txt"), SettingKind::Line};
// Only ever deleted: left by companion programs.
inline const SettingFile LastExportOld{data("AdresaAktFQSc.txt"), SettingKind::Flag};
inline const SettingFile LikeLast{data("LikeLast1.dat"), SettingKind::Flag};
inline const SettingFile FrequencyEdit{data("qFqEdit.dat"), SettingKind::Flag};

// Scan tuning and repeat-measurement state.
inline const SettingFile BaseSensitivity{data("zSitl2Sc.dll"), SettingKind::Line};
inline const SettingFile RepeatGapUnits{data("zPocHOD.dll"), SettingKind::Line};
inline const SettingFile MaxMeasurements{data("zPocEntrSc.dll"), SettingKind::Line};
inline const SettingFile FreshScanRegister{data("customerSc.dat"), SettingKind::Flag};
inline const SettingFile DayScanRegister{data("DataHodAlSc.dat"), SettingKind::Flag};
inline const SettingFile RegisterDay{data("DataHodNSc.dat"), SettingKind::Flag};
inline const SettingFile RegisterDayText{data("DataHodinovSc.dat"), SettingKind::Line};

// Backup of the practice: the days after which the start reminds of it (0: never), and the date
// (YYYY-MM-DD) of the last backup.
inline const SettingFile BackupReminderDays{data("datBackupDays.dat"), SettingKind::Byte, 7};
inline const SettingFile LastBackup{data("datLastBackup.txt"), SettingKind::Line};

// Installed with the program, only ever read.
inline const SettingFile PathogenList{data("DBZ_Ptg.txt"), SettingKind::Line};

// Switch of the step trace of scan and export.
inline const SettingFile Trace{QStringLiteral("C:\\OrvexTherapy\\CKontrol.txt"), SettingKind::Flag};
} // namespace Setting

} // namespace orvex
