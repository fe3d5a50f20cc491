#pragma once

#include <QWidget>

namespace orvex {

class AppContext;
struct Session;

// The language window: stores the chosen language for the next start.
// Created hidden at program start, after the main window.
class LanguageWindow : public QWidget
{
    Q_OBJECT

public:
    LanguageWindow(AppContext &context, Session &session, QWidget *parent = nullptr);

private:
    AppContext &m_context;
    Session &m_session;
};

} // namespace orvex
