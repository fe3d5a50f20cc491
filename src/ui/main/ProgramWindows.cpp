#include "ProgramWindows.h"

#include "MainWindow.h"
#include "ui/analysis/AnalysisWindow.h"
#include "ui/clients/ClientRecordWindow.h"
#include "ui/settings/AppearanceWindow.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/settings/LanguageWindow.h"

namespace orvex {

ProgramWindows::ProgramWindows(AppContext &context, Session &session)
    : m_main(std::make_unique<MainWindow>(context, session))
    , m_record(std::make_unique<ClientRecordWindow>(context, session))
    , m_settings(std::make_unique<SettingsWindow>(context, session))
    , m_language(std::make_unique<LanguageWindow>(context, session))
    , m_appearance(std::make_unique<AppearanceWindow>(context, session))
    , m_analysis(std::make_unique<AnalysisWindow>(context, session))
{
    m_main->setRecordWindow(m_record.get());
    m_record->setClientLoader([main = m_main.get()] { main->NactiklientClick(); });
    m_main->setSettingsWindow(m_settings.get());
    m_main->setAnalysisWindow(m_analysis.get());
    m_main->show();
}

ProgramWindows::~ProgramWindows() = default;

} // namespace orvex
