#pragma once

#include <QWidget>

namespace orvex {

class AppContext;
struct Session;

// The settings window: edits the settings files.
// Created hidden at program start, after the main window.
class SettingsWindow : public QWidget
{
    Q_OBJECT

public:
    SettingsWindow(AppContext &context, Session &session, QWidget *parent = nullptr);

private:
    AppContext &m_context;
    Session &m_session;
};

} // namespace orvex
