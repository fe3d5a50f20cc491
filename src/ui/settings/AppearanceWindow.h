#pragma once

#include <QWidget>

namespace orvex {

class AppContext;
struct Session;

// The appearance window: window bar text, logo and colours for the next start.
// Created hidden at program start, after the main window.
class AppearanceWindow : public QWidget
{
    Q_OBJECT

public:
    AppearanceWindow(AppContext &context, Session &session, QWidget *parent = nullptr);

private:
    AppContext &m_context;
    Session &m_session;
};

} // namespace orvex
