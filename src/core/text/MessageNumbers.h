// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The catalogue numbers of every text the program shows, each named once. The numbers of what a
// failure shows are the values of Problem and FileFault (core/platform/Error.h).
namespace orvex::Msg {

// Captions.
inline constexpr int Birthdate = 8;              // "Birthdate: ", in the protocols
inline constexpr int Date = 9;                   // "Date: ", in the protocols
inline constexpr int TotalTime = 12;            // "Oweral time: "
inline constexpr int TimeInMinutes = 15;
inline constexpr int Minutes = 16;               // " min.", after a number
inline constexpr int Protocol = 26;
inline constexpr int PersonName = 29;           // "Name and surname:"
inline constexpr int AnimalName = 30;           // "Name and type or animal character:"
inline constexpr int LastMeasurement = 31;
inline constexpr int FromDate = 32;
inline constexpr int MeasurementCount = 34;
inline constexpr int SelectedMeasurement = 35;
inline constexpr int FindingsCount = 39;
inline constexpr int MeasurementData = 40;
inline constexpr int Save = 48;
inline constexpr int Birth = 150;
inline constexpr int Day = 151;
inline constexpr int Month = 152;
inline constexpr int Year = 153;
inline constexpr int Residence = 154;
inline constexpr int Note = 155;
inline constexpr int CurrentLocation = 156;
inline constexpr int Sensitivity = 158;
inline constexpr int Overview = 159;
inline constexpr int Graph = 160;
inline constexpr int FrequencyHeading = 162;     // above a column of frequencies
inline constexpr int Frequency = 164;            // "Frequency:"
inline constexpr int RirGenerator = 172;
inline constexpr int NewCommand = 201;
inline constexpr int OpenCommand = 202;
inline constexpr int SettingCommand = 203;
inline constexpr int EndCommand = 205;
inline constexpr int SaveCommand = 207;
inline constexpr int SettingTitle = 400;
inline constexpr int Close = 803;
inline constexpr int Limit = 427;
inline constexpr int DeleteCommand = 440;
inline constexpr int Relevancy = 1006;
inline constexpr int TransferCommand = 1009;
inline constexpr int DeleteAllCommand = 1010;
inline constexpr int DeleteOneCommand = 1013;
inline constexpr int RecordWindowTitle = 2001; // "New"
inline constexpr int RecordEnd = 2002;
inline constexpr int RecordSave = 2003;
inline constexpr int Telephone = 2006;
inline constexpr int Email = 2007;
inline constexpr int PathogensCommand = 2708;

// The captions the protocols write. Other programs read them, so they keep their bytes; the screen
// has its own entry where its wording differs (TotalTimeShown).
inline constexpr int ProtocolTexts[] = {Birthdate, Date, TotalTime, Minutes, Protocol, FindingsCount, Frequency};

// Captions that the windows used to show in one language only.
inline constexpr int TotalTimeShown = 3001;      // on screen; the protocols keep TotalTime
inline constexpr int EditCommand = 3002;
inline constexpr int ScanCommand = 3003;
inline constexpr int PlusMinutesCaption = 3004;
inline constexpr int ExportMinutesCaption = 3005;
inline constexpr int PcSettings = 3006;
inline constexpr int RegisterCommand = 3007;     // changes the client register folder
inline constexpr int AppearanceCommand = 3008;
inline constexpr int ComPortCaption = 3009;
inline constexpr int SAtEndCaption = 3010;
inline constexpr int UpdateCaption = 3011;       // before the download page
inline constexpr int ProgramFull = 3012;
inline constexpr int HertzRange = 3013;          // %1 to %2 Hz
inline constexpr int KilohertzRange = 3014;      // %1 to %2 kHz
inline constexpr int NameDeleteLast = 3015;
inline constexpr int NameZoom = 3016;
inline constexpr int NameDownloadPage = 3017;
inline constexpr int NameListColour = 3018;
inline constexpr int NameOutputColour = 3019;
inline constexpr int NameRangeChoice = 3020;
inline constexpr int NameBlocksChoice = 3021;
inline constexpr int NameMethodChoice = 3022;
inline constexpr int ZoomCaption = 3023;
inline constexpr int NameMeasurementChoice = 3024;
inline constexpr int Hertz = 3025;               // the units as the language writes them
inline constexpr int Kilohertz = 3026;
inline constexpr int Megahertz = 3027;
inline constexpr int LanguageNames = 3030;       // 3030 to 3034: each language in its own words

// What a load or a scan shows instead of its codes (core/text/CodeTexts); %1 the code.
inline constexpr int NoClientToLoad = 3100;
inline constexpr int NoResultsFileNamed = 3101;
inline constexpr int ScanOnlyShown = 3102;
inline constexpr int ScanMeasurementNotStored = 3103;
inline constexpr int ResultsNotFoundScanGoesOn = 3104;
inline constexpr int ResultsMissingNoStore = 3105;
inline constexpr int ResultsMissingNoShow = 3106;
inline constexpr int StepReadingRecord = 3120;
inline constexpr int StepReadingMeasurements = 3121;
inline constexpr int StepCheckingRecent = 3122;
inline constexpr int StepNewDay = 3123;
inline constexpr int StepCheckingGap = 3124;
inline constexpr int StepPreparing = 3125;
inline constexpr int StepMeasuring = 3126;
inline constexpr int StepStoring = 3127;
inline constexpr int StepCreatingResults = 3128;

// Messages and questions.
inline constexpr int ScanDone = 51;
inline constexpr int RecordMissing = 54;         // the record of the current client does not exist
inline constexpr int CurrentNotDeletable = 56;
inline constexpr int AlreadyRunning = 100;       // question at start-up
inline constexpr int ReallyQuit = 101;           // question
inline constexpr int ScanTooSoon = 107;
inline constexpr int BadDay = 118;
inline constexpr int BadMonth = 119;
inline constexpr int BadYear = 120;
inline constexpr int UseOpenNextTime = 121;
inline constexpr int BadPhone = 123;
inline constexpr int BadEmail = 124;
inline constexpr int HoldElectrodes = 426;
inline constexpr int ReallyDelete = 2040;        // a client, after its name
inline constexpr int ReallyDeleteAll = 2709;     // the analysis window's output list
inline constexpr int ReallyAddAll = 2710;        // every finding beyond every range

// The companion programs (%1 the program or page).
inline constexpr int GeneratorMissing = 9304;

// The client finder.
inline constexpr int FinderTitle = 9501;         // "Clients"
inline constexpr int FinderSearch = 9502;
inline constexpr int SortByName = 9503;
inline constexpr int SortByMeasurement = 9504;
inline constexpr int FinderFirstColumn = 9505;   // + column: surname, first name, birth date, town,
                                                 // last measurement, person or animal
inline constexpr int FinderOpen = 9511;
inline constexpr int FinderOtherFile = 9512;
inline constexpr int FinderCancel = 9513;
inline constexpr int FinderReading = 9514;
inline constexpr int FinderCount = 9515;         // %1 clients shown
inline constexpr int FinderPerson = 9516;
inline constexpr int FinderAnimal = 9517;
inline constexpr int FinderNoMeasurement = 9518;

// The report of a measurement.
inline constexpr int ReportTitle = 9520;
inline constexpr int ReportClient = 9521;
inline constexpr int ReportBirth = 9522;
inline constexpr int ReportMeasurement = 9523;
inline constexpr int ReportBand = 9524;          // %1 band, %2 its range
inline constexpr int ReportFindings = 9525;      // %1 limit
inline constexpr int ReportProgramme = 9526;
inline constexpr int ReportTotal = 9527;         // %1 minutes
inline constexpr int ReportNoFindings = 9528;
inline constexpr int ReportNoEntries = 9529;
inline constexpr int Report = 9530;              // "Report"
inline constexpr int ReportSaved = 9531;         // %1 the file's name, %2 its folder
inline constexpr int ReportPage = 9532;          // %1 page number
inline constexpr int NoMeasurementOpen = 9533;   // the report has nothing to show
inline constexpr int ReportPathogens = 9534;

// The program's own texts.
inline constexpr int CloseOverview = 9609;       // "Close Overview", in the word order of each language

// The progress over time.
inline constexpr int Progress = 9850;               // "Progress": command, window and report page
inline constexpr int ProgressTitle = 9851;
inline constexpr int ProgressFindings = 9852;       // %1 limit
inline constexpr int ProgressMinutes = 9853;
inline constexpr int ProgressStrength = 9854;       // %1 frequency, %2 limit
inline constexpr int ShowCommand = 9855;
inline constexpr int ColumnNumber = 9856;
inline constexpr int ColumnDate = 9857;
inline constexpr int ColumnBand = 9858;             // %1 band
inline constexpr int ColumnMinutes = 9859;
inline constexpr int ColumnStrength = 9860;         // %1 frequency
inline constexpr int NoBandFrequency = 9861;        // %1 the text typed
inline constexpr int NameFollowedFrequency = 9862;
inline constexpr int NameProgressTable = 9863;
inline constexpr int NameFindingsGraph = 9864;
inline constexpr int NameMinutesGraph = 9865;
inline constexpr int NameStrengthGraph = 9866;
inline constexpr int ChooseFrequency = 9867;
inline constexpr int NameColumnHeadings = 9868;
inline constexpr int NameRowHeadings = 9869;
inline constexpr int NameSelectAll = 9870;

// Names a screen reader gives the controls.
inline constexpr int NameFirstName = 9540;
inline constexpr int NameSurname = 9541;
inline constexpr int NameLetter = 9542;
inline constexpr int NameBirthDay = 9543;
inline constexpr int NameBirthMonth = 9544;
inline constexpr int NameBirthYear = 9545;
inline constexpr int NameAddress1 = 9546;
inline constexpr int NameAddress2 = 9547;
inline constexpr int NameNote1 = 9548;
inline constexpr int NameNote2 = 9549;
inline constexpr int NamePhone = 9550;
inline constexpr int NameEmail = 9551;
inline constexpr int NameBandList = 9552;      // %1 band, %2 its range
inline constexpr int NameBandCount = 9553;     // %1 band
inline constexpr int NameProgramme = 9554;
inline constexpr int NameProgrammeCount = 9555;
inline constexpr int NameSensitivity = 9556;
inline constexpr int NamePlusMinutes = 9557;
inline constexpr int NameExportMinutes = 9558;
inline constexpr int NameSaved = 9559;
inline constexpr int NameLocationNote = 9560;
inline constexpr int NameToday = 9561;
inline constexpr int NameLimit = 9562;
inline constexpr int NameTotalTime = 9563;
inline constexpr int NameMeasurement = 9564;
inline constexpr int NamePersonOrAnimal = 9565; // the record window's person / animal switch
inline constexpr int NameChosenFindings = 9566;
inline constexpr int NamePathogens = 9567;
inline constexpr int NamePathogenOrder = 9568;
inline constexpr int NameHistoryPage = 9569;
inline constexpr int NameHistoryItem = 9570;   // %1 item of the page
inline constexpr int NameInsertOne = 9571;
inline constexpr int NameInsertShown = 9572;
inline constexpr int NameInsertAll = 9573;
inline constexpr int NameSortFindingsByRelevancy = 9574;
inline constexpr int NameSortFindingsByFrequency = 9575;
inline constexpr int NameSortProgrammeByRelevancy = 9576;
inline constexpr int NameSortProgrammeByFrequency = 9577;
inline constexpr int NameEntryMinutes = 9578;
inline constexpr int NameDefaultMinutes = 9579;
inline constexpr int NameFontSize = 9580;
inline constexpr int NameExportDirectory = 9581;
inline constexpr int NameRegisterDirectory = 9582;
inline constexpr int NameComPort = 9583;
inline constexpr int NameSAfterDate = 9584;
inline constexpr int NameBlocksByTime = 9585;  // the program layouts "X", "[" and "Σ", in this order
inline constexpr int NameColour = 9588;        // + item 0 to 15 of an appearance colour choice
inline constexpr int NameNoZoom = 9604;
inline constexpr int NameChosenCount = 9605;
inline constexpr int NameAllCount = 9606;
inline constexpr int NameChosenMinutes = 9607;
inline constexpr int NameAllMinutes = 9608;
// Commands whose caption is a sign, an abbreviation or fixed in one language.
inline constexpr int NameNewClient = 9610;
inline constexpr int NameEditClient = 9611;
inline constexpr int NameDeleteClient = 9612;
inline constexpr int NameStartScan = 9613;
inline constexpr int NameFrequencyTool = 9614;
inline constexpr int NameGenerator = 9615;
inline constexpr int NameAppearance = 9616;
inline constexpr int NameChangeRegisterDirectory = 9617;
inline constexpr int NameSettingsHelp = 9618;
inline constexpr int NameExportDirectoryInfo = 9619;
inline constexpr int NamePcScreenInfo = 9620;
inline constexpr int NameScanAdvice = 9621;
inline constexpr int NameSAtEnd = 9622;
inline constexpr int NameTransfer = 9623;

// Backup and restore of the practice.
inline constexpr int BackupCommand = 9820;
inline constexpr int RestoreCommand = 9821;
inline constexpr int BackupDone = 9822;        // %1 archive, %2 clients, %3 measurements
inline constexpr int RestoreHolds = 9823;      // %1 date of the backup, %2 clients, %3 measurements
inline constexpr int RestoreReplaces = 9824;   // followed by the folders, one a line
inline constexpr int RestoreKeeps = 9825;      // followed by the dated folders, one a line
inline constexpr int RestoreQuestion = 9826;
inline constexpr int RestoreDone = 9827;
inline constexpr int BackupReminderDays = 9828; // %1 days since the last backup
inline constexpr int BackupReminderNever = 9829;
inline constexpr int BackupReminderSetting = 9830; // caption and spoken name of the days field
inline constexpr int RestoreNeedsYes = 9831;   // command line without --yes
inline constexpr int BackupFileFilter = 9832;
inline constexpr int RestoreNowHolds = 9954;   // %1 clients, %2 measurements of the data in use
inline constexpr int RestoreNotInBackup = 9955; // followed by the clients the backup lacks, one a line
inline constexpr int AllFilesFilter = 9956;
inline constexpr int BackupDoneUnencrypted = 9293; // follows BackupDone for an archive without encryption
inline constexpr int BackupReminderUnencrypted = 9288; // %1 date of the last backup

// The passphrase of an encrypted backup, in the windows and on the command line.
inline constexpr int BackupNeedsPassphrase = 9266;  // command line without a terminal to ask on
inline constexpr int PassphrasesDiffer = 9267;
inline constexpr int PassphrasePrompt = 9268;
inline constexpr int PassphraseRepeatPrompt = 9269;
inline constexpr int BackupWindowTitle = 9275;
inline constexpr int PassphraseCaption = 9276;
inline constexpr int PassphraseRepeatCaption = 9277;
inline constexpr int StrengthTooShort = 9278;       // %1 the least length
inline constexpr int StrengthWeak = 9279;
inline constexpr int StrengthFair = 9280;
inline constexpr int StrengthStrong = 9281;
inline constexpr int NoEncryptionChoice = 9282;
inline constexpr int NoEncryptionMeaning = 9283;
inline constexpr int PassphraseKeepNote = 9284;
inline constexpr int BackUpNow = 9285;
inline constexpr int RestorePassphraseQuestion = 9286; // %1 the archive
inline constexpr int RestoreNow = 9287;
inline constexpr int NameStrength = 9295;           // spoken name of the strength indication
inline constexpr int Cancel = 9704;

// The privacy of the data location (the data location window).
inline constexpr int LocationOpenToOthers = 9289;
inline constexpr int MakePrivate = 9290;
inline constexpr int MakePrivateQuestion = 9291;    // %1 the place
inline constexpr int LocationPrivate = 9292;

// Counted nouns: their plural forms separated by "|" (PluralForms).
inline constexpr int CountClients = 9960;
inline constexpr int CountMeasurements = 9961;

// Answers and questions around saved files.
inline constexpr int OpenFolder = 9957;
inline constexpr int PrintCommand = 9958;
inline constexpr int ReportReplaceQuestion = 9959; // %1 the file's name, %2 its folder
inline constexpr int LanguageRestartQuestion = 9964;
inline constexpr int LocationOverridden = 9963;   // %1 the location in use, %2 what chose it
inline constexpr int LocationQuestionOverridden = 9962; // %1 the new place, %2 the current one, %3 what overrides

// The command line's help and errors; Qt's own texts of it are mapped in QtTranslations.
inline constexpr int ApplicationDescription = 9900;
inline constexpr int DataOptionHelp = 9901;     // DIR, the option's value
inline constexpr int BackupOptionHelp = 9902;   // FILE, the option's value
inline constexpr int RestoreOptionHelp = 9903;  // FILE, the option's value
inline constexpr int YesOptionHelp = 9904;
inline constexpr int OptionRepeated = 9905;     // %1 the option's name
inline constexpr int OptionNeedsArchive = 9906; // %1 the option's name
inline constexpr int BackupOrRestore = 9907;
inline constexpr int YesConfirms = 9908;
inline constexpr int PassphraseFileOptionHelp = 9270; // PFILE, the option's value
inline constexpr int NoEncryptionOptionHelp = 9271;
inline constexpr int NoEncryptionOnlyForBackup = 9272;
inline constexpr int PassphraseFileNeedsArchive = 9273;
inline constexpr int NoEncryptionOrPassphrase = 9274;
inline constexpr int UnknownArgument = 9909;    // %1 the argument
inline constexpr int DataFolderMissing = 9350;  // %1 the folder of --data

// The settings window.
inline constexpr int ScanAdvice = 41;            // how often to scan
inline constexpr int WrongComPort = 122;
inline constexpr int ExportPathHelp = 403;       // how to enter the export directory
inline constexpr int DirectoryPath = 405;
inline constexpr int DirectoryExample = 406;
inline constexpr int InfoCommand = 408;          // "Info": the buttons that explain a setting
inline constexpr int ExportSubdirs = 410;
inline constexpr int ImportDrellix = 412;
inline constexpr int ImportZentar = 413;
inline constexpr int SettingsSensitivity = 416;
inline constexpr int MeasurementMethod = 417;
inline constexpr int SettingsSave = 418;
inline constexpr int SettingsClose = 419;        // the appearance window's too
inline constexpr int Telemetric = 422;
inline constexpr int Electrodes = 423;
inline constexpr int NewFirmware = 428;
inline constexpr int NoSpecialCharacters = 430;
inline constexpr int SmallerWindows = 431;
inline constexpr int SlowerPc = 432;
inline constexpr int ComputerSetup = 433;        // display settings the windows need
inline constexpr int ShowLastData = 434;
inline constexpr int FontSize = 435;
inline constexpr int DarkColour = 436;
inline constexpr int ProtocolSummary = 437;
inline constexpr int SortOutputs = 441;
inline constexpr int YearFirst = 442;
inline constexpr int NewFirmwareQuestion = 807;
inline constexpr int RegisterMovedQuestion = 808;
inline constexpr int DocumentNotOpened = 9402;   // %1 the document or address
inline constexpr int LanguageChoice = 9403;      // what the language picture opens, for screen readers
inline constexpr int DialogOk = 9703;            // the language window's OK, as Qt's own

// The appearance window.
inline constexpr int WindowBarText = 2701;
inline constexpr int HeadingText = 2702;         // the text above the frequencies
inline constexpr int LogoPath = 2703;
inline constexpr int MainWindowColour = 2704;
inline constexpr int SideWindowColour = 2705;
inline constexpr int DefaultLook = 2706;
inline constexpr int ButtonColour = 2707;

// The data location window.
inline constexpr int DataLocationTitle = 9760;   // "Data and code page"
inline constexpr int DataLocationPlace = 9761;   // "Data location:"
inline constexpr int ChooseAnotherLocation = 9762;
inline constexpr int NewEmptyLocation = 9763;
inline constexpr int CodePage = 9764;
inline constexpr int AutomaticCodePage = 9765;   // %1 the code page of the locale
inline constexpr int UseAndRestart = 9766;
inline constexpr int FoundPrefix = 9767;         // %1 clients, %2 measurements
inline constexpr int FoundCopied = 9768;
inline constexpr int FoundDrives = 9769;
inline constexpr int FoundEmpty = 9770;
inline constexpr int LocationQuestion = 9771;    // %1 the new place, %2 the current one
inline constexpr int DataLocationCommand = 9772; // "Data…" in the settings window
inline constexpr int RestartFailed = 9773;
inline constexpr int CodePageQuestion = 9774;    // %1 the code page
inline constexpr int NameDataLocation = 9775;
inline constexpr int NameCodePage = 9776;
inline constexpr int NameLocationFound = 9777;

} // namespace orvex::Msg
