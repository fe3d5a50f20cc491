/*
 * Builds the program's six windows in member order, then wires the record, settings and analysis
 * windows to the main window before showing it. The record window's client loader calls back into
 * the main window.
 */
#include "MainWindows.h"

#include "TForm1.h"
#include "ui/analysis/TForm27.h"
#include "ui/clients/TForm2.h"
#include "ui/settings/TForm28.h"
#include "ui/settings/TForm8.h"
#include "ui/settings/TForm9.h"

namespace orvex {

MainWindows::MainWindows(AppContext &context, Session &session)
    : m_main(std::make_unique<TForm1>(context, session))
    , m_record(std::make_unique<TForm2>(context, session))
    , m_settings(std::make_unique<TForm8>(context, session))
    , m_language(std::make_unique<TForm9>(context, session))
    , m_appearance(std::make_unique<TForm28>(context, session))
    , m_analysis(std::make_unique<TForm27>(context, session))
{
    m_main->setRecordWindow(m_record.get());
    // The lambda holds a plain pointer to the main window. Members are destroyed in reverse order,
    // so the record window goes before the window it calls.
    m_record->setClientLoader([main = m_main.get()] { main->NactiklientClick(); });
    m_main->setSettingsWindow(m_settings.get());
    m_main->setAnalysisWindow(m_analysis.get());
    m_main->show();
}

MainWindows::~MainWindows() = default;

} // namespace orvex
