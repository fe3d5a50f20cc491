// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/SettingFiles.h"

#include <QtTest>

using namespace orvex;

// Lets SettingFile be a column type of the data table, which QTest::addColumn needs.
Q_DECLARE_METATYPE(orvex::SettingFile)

// The names, kinds and defaults of the settings, state and hand-over files, written out as the
// companion programs know them. Everywhere else the program only compares a file with the constant
// that made it, so a changed name would go unnoticed but for this table.
class TestSettingFiles : public QObject
{
    Q_OBJECT

private slots:
    void namesAsTheCompanionProgramsReadThem_data();
    void namesAsTheCompanionProgramsReadThem();
};

// Each row is named by the file name it expects, so a failing row names the file at once.
void TestSettingFiles::namesAsTheCompanionProgramsReadThem_data()
{
    QTest::addColumn<SettingFile>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("defaultValue");
    QTest::addColumn<QString>("defaultLine");
    // Kinds go in as int because the column is int. The test casts file.kind the same way before
    // comparing.
    constexpr int Flag = int(SettingKind::Flag);
    constexpr int Byte = int(SettingKind::Byte);
    constexpr int Integer = int(SettingKind::Integer);
    constexpr int Line = int(SettingKind::Line);
    // defaultValue and defaultLine default to 0 and an empty string, so a row that gives only a
    // name and a kind also checks that the setting has no default of either sort.
    const auto row = [](const SettingFile &file, const char *name, int kind, int defaultValue = 0,
                        const QString &defaultLine = QString()) {
        QTest::newRow(name) << file << QString::fromLatin1(name) << kind << defaultValue << defaultLine;
    };
    // Byte settings carry numeric defaults, for instance 8 for FontScale and 80 for Limit. A row
    // that gives 0 states that the default is zero.
    row(Setting::FontScale, "datFontScale.dat", Byte, 8);
    row(Setting::Limit, "datLimitSc.dat", Byte, 80);
    row(Setting::BatchLayout, "datDavkaSuS.dat", Byte, 0);
    row(Setting::DefaultMinutes, "datBasicC.dat", Byte, 5);
    row(Setting::PlusMinutes, "datPricisC.dat", Byte, 0);
    row(Setting::ExportMinutes, "datPlusRife.dat", Byte, 0);
    row(Setting::Sensitivity, "datCSc.dat", Byte, 50);
    row(Setting::ComPort, "COM_Nr.dat", Line);
    row(Setting::ExportDir, "0cestaEx.txt", Line);
    row(Setting::ExportSubdirs, "0podadr.txt", Flag);
    // RegisterDir is the only row with a default line, a folder path ending in a backslash. Every
    // other Line row expects an empty one.
    row(Setting::RegisterDir, "0cestaDBZ.txt", Line, 0, QStringLiteral("C:\\OrvexTherapy\\ODBZ5\\"));
    row(Setting::YearFirst, "YearFirs.dat", Flag);
    row(Setting::ProtocolSummary, "ProtokolSUMA.dat", Flag);
    row(Setting::SAfterDate, "PosF.dat", Flag);
    row(Setting::SAtEnd, "PosF2.dat", Flag);
    row(Setting::ExportDrellix, "datPrgDrellix.dat", Flag);
    row(Setting::ExportZentar, "datPrgZentar.dat", Flag);
    row(Setting::SortOutputs, "datOutputSet.dat", Flag);
    row(Setting::OpenLast, "datOpenLast.dat", Flag);
    row(Setting::AsciiNames, "datBezDiakrit.dat", Flag);
    row(Setting::DarkColor, "DarkColor.dat", Flag);
    row(Setting::SmallerWindows, "ScaleWindows.dat", Flag);
    row(Setting::SlowPc, "Slowpc.dat", Flag);
    row(Setting::Electrodes, "datE.dat", Flag);
    row(Setting::NewFirmware, "datNewVesion.dat", Flag);
    row(Setting::MethodHidden, "datMtdVsbl.dat", Flag);
    // Language is the only Integer setting in the table, with default 0.
    row(Setting::Language, "dLangv.dat", Integer, 0);
    // The .dll and .DLL endings are part of these names and are compared as they stand, letter
    // case included.
    row(Setting::Appearance, "GlobalSettingSc.dll", Line);
    row(Setting::AppearanceRecordWindow, "GlobalSetting.dll", Flag);
    row(Setting::Variant, "ZAzazav.DLL", Flag);
    row(Setting::CurrentRecord, "AdresaAkt.txt", Line);
    row(Setting::CurrentRecordShared, "AdresaAktRIR.txt", Line);
    row(Setting::LastExport, "AdresaAktFQ.txt", Line);
    row(Setting::CurrentResults, "DatKlCest.txt", Line);
    row(Setting::Animal, "datAnimal.dat", Flag);
    row(Setting::RunMarker, "RunOrvexScan.dat", Flag);
    row(Setting::SummaryScratch, "SUMAsumScan.txt", Line);
    row(Setting::LastExportOld, "AdresaAktFQSc.txt", Flag);
    row(Setting::LikeLast, "LikeLast1.dat", Flag);
    row(Setting::FrequencyEdit, "qFqEdit.dat", Flag);
    row(Setting::BaseSensitivity, "zSitl2Sc.dll", Line);
    row(Setting::RepeatGapUnits, "zPocHOD.dll", Line);
    row(Setting::MaxMeasurements, "zPocEntrSc.dll", Line);
    row(Setting::FreshScanRegister, "customerSc.dat", Flag);
    row(Setting::DayScanRegister, "DataHodAlSc.dat", Flag);
    row(Setting::RegisterDay, "DataHodNSc.dat", Flag);
    row(Setting::RegisterDayText, "DataHodinovSc.dat", Line);
    row(Setting::PathogenList, "DBZ_Ptg.txt", Line);
    row(Setting::Trace, "CKontrol.txt", Flag);
}

void TestSettingFiles::namesAsTheCompanionProgramsReadThem()
{
    QFETCH(SettingFile, file);
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(int, defaultValue);
    QFETCH(QString, defaultLine);
    // Letter case included: new files keep the case the program gives them.
    QCOMPARE(file.path.section(QLatin1Char('\\'), -1), name);
    QCOMPARE(int(file.kind), kind);
    // Flag and Line rows expect 0 here because row leaves the value at its default.
    QCOMPARE(file.defaultValue, defaultValue);
    QCOMPARE(file.defaultLine, defaultLine);
}

// No QCoreApplication is made, since the checks only read constant data.
QTEST_APPLESS_MAIN(TestSettingFiles)
#include "tst_settingfiles.moc"
