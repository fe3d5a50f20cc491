#include "LanguageWindow.h"

namespace orvex {

LanguageWindow::LanguageWindow(AppContext &context, Look &look, CurrentClient &client, QWidget *parent)
    : DesignedWindow({"TForm9", QSize(296, 420), CatalogueWindow::Main}, context, look, client, parent)
{
    // The dialog has no caption text.
}

} // namespace orvex
