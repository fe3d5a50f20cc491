#pragma once

#include <QWidget>

namespace orvex {

class AppContext;
struct Session;

// The client record window: enters, checks, saves, loads and deletes client records.
// Created hidden at program start, after the main window.
class TForm2 : public QWidget
{
    Q_OBJECT

public:
    TForm2(AppContext &context, Session &session, QWidget *parent = nullptr);

private:
    AppContext &m_context;
    Session &m_session;
};

} // namespace orvex
