#pragma once

#include <QWidget>

namespace orvex {

class AppContext;
struct Session;

// The settings window: edits the settings files.
// Created hidden at program start, after the main window.
class TForm8 : public QWidget
{
    Q_OBJECT

public:
    TForm8(AppContext &context, Session &session, QWidget *parent = nullptr);

private:
    AppContext &m_context;
    Session &m_session;
};

} // namespace orvex
