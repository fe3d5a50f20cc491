#include "ProgramWindows.h"

#include "MainWindow.h"
#include "ui/analysis/AnalysisWindow.h"
#include "ui/clients/ClientRecordWindow.h"
#include "ui/progress/ProgressWindow.h"
#include "ui/settings/AppearanceWindow.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/settings/DataLocationWindow.h"
#include "ui/settings/LanguageWindow.h"
#include "ui/windows/Look.h"
#include "ui/windows/ProgramRestart.h"

#include <QCoreApplication>

namespace orvex {

ProgramWindows::ProgramWindows(AppContext &context, Look &look, CurrentClient &client)
    : m_main(std::make_unique<MainWindow>(context, look, client))
    , m_record(std::make_unique<ClientRecordWindow>(context, look, client))
    , m_settings(std::make_unique<SettingsWindow>(context, look, client))
    , m_language(std::make_unique<LanguageWindow>(context, look, client))
    , m_appearance(std::make_unique<AppearanceWindow>(context, look, client))
    , m_analysis(std::make_unique<AnalysisWindow>(context, look, client))
    , m_dataLocation(std::make_unique<DataLocationWindow>(context, look, client))
    , m_progress(std::make_unique<ProgressWindow>(context, look, client))
    , m_backupCommands(context, [&look] { return look.language; },
                       [this] {
                           // A fresh start reads the restored data, so nothing stale is shown or saved.
                           ProgramRestart::request(QCoreApplication::arguments().mid(1));
                           m_main->endProgram();
                       })
{
    // The secondary windows belong to the main window: one task-bar entry, kept in front of it.
    for (QWidget *window : std::initializer_list<QWidget *>{m_record.get(), m_settings.get(), m_language.get(),
                                                            m_appearance.get(), m_analysis.get(),
                                                            m_dataLocation.get(), m_progress.get()})
        window->setParent(m_main.get(), window->windowFlags() | Qt::Window);
    m_main->setRecordWindow(m_record.get());
    m_record->setClientLoader([main = m_main.get()] { main->loadClient(); });
    m_main->setSettingsWindow(m_settings.get());
    MainWindow *main = m_main.get();
    const auto endProgram = [main] { main->endProgram(); };
    m_settings->setMainCommands({[main] { main->applySettings(); }, [main] { main->quit(); }, endProgram});
    m_settings->setAppearanceWindow(m_appearance.get());
    m_settings->setLanguageWindow(m_language.get());
    m_settings->setBackupCommands(&m_backupCommands);
    m_appearance->setProgramEnd(endProgram);
    m_language->setProgramEnd(endProgram);
    m_settings->setDataLocationWindow(m_dataLocation.get());
    m_dataLocation->setRestart([endProgram](const QStringList &arguments) {
        ProgramRestart::request(arguments);
        endProgram();
    });
    m_main->setAnalysisWindow(m_analysis.get());
    m_main->setReportPrinter(&m_printer);
    m_analysis->setReportPrinter(&m_printer);
    m_analysis->setListRefresher([main = m_main.get()] { main->fillResultLists(); });
    m_analysis->setExportSwitch([main = m_main.get()](bool enabled) { main->enableExport(enabled); });
    m_main->setProgressWindow(m_progress.get());
    m_analysis->setProgressOpener([progress = m_progress.get()](std::optional<Progress::Frequency> frequency) {
        progress->open(frequency);
    });
    m_main->show();
}

ProgramWindows::~ProgramWindows() = default;

} // namespace orvex
