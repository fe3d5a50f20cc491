#pragma once

#include "ui/windows/DesignedWindow.h"

class QLabel;

namespace orvex {

// The analysis window: measurement history, graph, findings and the output list.
// Created hidden at program start, after the main window. Until the full analysis is in place it
// shows which measurement of the current client it shows, and follows the current client.
class AnalysisWindow : public DesignedWindow
{
    Q_OBJECT

public:
    AnalysisWindow(AppContext &context, Look &look, CurrentClient &client, QWidget *parent = nullptr);

private:
    void showMeasurement();

    QLabel *m_summary;
};

} // namespace orvex
