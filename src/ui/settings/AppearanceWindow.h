#pragma once

#include "ui/windows/DesignedWindow.h"

namespace orvex {

// The appearance window: colours, window name and logo for every window.
// Created hidden at program start, after the main window.
class AppearanceWindow : public DesignedWindow
{
    Q_OBJECT

public:
    AppearanceWindow(AppContext &context, Look &look, CurrentClient &client, QWidget *parent = nullptr);
};

} // namespace orvex
