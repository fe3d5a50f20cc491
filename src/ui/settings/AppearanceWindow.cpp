#include "AppearanceWindow.h"

namespace orvex {

AppearanceWindow::AppearanceWindow(AppContext &context, Look &look, CurrentClient &client, QWidget *parent)
    : DesignedWindow({"TForm28", QSize(482, 487), CatalogueWindow::Appearance}, context, look, client, parent)
{
    setWindowTitle(QStringLiteral("Global Settings"));
}

} // namespace orvex
