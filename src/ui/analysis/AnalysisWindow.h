#pragma once

#include <QWidget>

class QLabel;

namespace orvex {

class AppContext;
struct Session;

// The analysis window: measurement history, graph, findings and the output list.
// Created hidden at program start, after the main window. Until the full analysis is in place it
// shows which measurement of the current client it would open on.
class AnalysisWindow : public QWidget
{
    Q_OBJECT

public:
    AnalysisWindow(AppContext &context, Session &session, QWidget *parent = nullptr);

    QString FATisk(int index) const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    AppContext &m_context;
    Session &m_session;
    QLabel *m_summary;
};

} // namespace orvex
