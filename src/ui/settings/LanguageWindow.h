#pragma once

#include "ui/windows/DesignedWindow.h"

namespace orvex {

// The language window: stores the chosen language for the next start.
// Created hidden at program start, after the main window.
class LanguageWindow : public DesignedWindow
{
    Q_OBJECT

public:
    LanguageWindow(AppContext &context, Look &look, CurrentClient &client, QWidget *parent = nullptr);
};

} // namespace orvex
