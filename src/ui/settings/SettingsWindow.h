#pragma once

#include "ui/windows/DesignedWindow.h"

namespace orvex {

// The settings window: edits the settings files.
// Created hidden at program start, after the main window.
class SettingsWindow : public DesignedWindow
{
    Q_OBJECT

public:
    SettingsWindow(AppContext &context, Look &look, CurrentClient &client, QWidget *parent = nullptr);
};

} // namespace orvex
