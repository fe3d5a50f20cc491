#pragma once

#include <QWidget>

namespace orvex {

class AppContext;
struct Session;

// The analysis window: measurement history, graph, findings and the output list.
// Created hidden at program start, after the main window.
class TForm27 : public QWidget
{
    Q_OBJECT

public:
    TForm27(AppContext &context, Session &session, QWidget *parent = nullptr);

private:
    AppContext &m_context;
    Session &m_session;
};

} // namespace orvex
