#pragma once

#include <memory>

namespace orvex {

class AppContext;
struct Session;
class TForm1;
class TForm2;
class TForm8;
class TForm9;
class TForm27;
class TForm28;

// The program's six windows, created in the fixed order: the main window first (its start-up
// routine runs while it is created), then the record, settings, language, appearance and analysis
// windows, all hidden. Only the main window is shown.
class MainWindows
{
public:
    MainWindows(AppContext &context, Session &session);
    ~MainWindows();

    TForm1 &main() const { return *m_main; }
    TForm2 &recordWindow() const { return *m_record; }
    TForm8 &settingsWindow() const { return *m_settings; }
    TForm9 &languageWindow() const { return *m_language; }
    TForm28 &appearanceWindow() const { return *m_appearance; }
    TForm27 &analysisWindow() const { return *m_analysis; }

private:
    // Destroyed in reverse order of creation.
    std::unique_ptr<TForm1> m_main;
    std::unique_ptr<TForm2> m_record;
    std::unique_ptr<TForm8> m_settings;
    std::unique_ptr<TForm9> m_language;
    std::unique_ptr<TForm28> m_appearance;
    std::unique_ptr<TForm27> m_analysis;
};

} // namespace orvex
