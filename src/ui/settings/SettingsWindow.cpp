#include "SettingsWindow.h"

namespace orvex {

SettingsWindow::SettingsWindow(AppContext &context, Look &look, CurrentClient &client, QWidget *parent)
    : DesignedWindow({"TForm8", QSize(669, 441), CatalogueWindow::Settings}, context, look, client, parent)
{
    setWindowTitle(FATisk(400));
}

} // namespace orvex
