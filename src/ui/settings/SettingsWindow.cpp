#include "SettingsWindow.h"

#include "core/text/Catalogue.h"
#include "ui/windows/Session.h"
#include "ui/windows/DesignFont.h"

namespace orvex {

SettingsWindow::SettingsWindow(AppContext &context, Session &session, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_session(session)
{
    setObjectName(QStringLiteral("Form8"));
    setFont(designFont(8));
    setWindowTitle(Catalogue::instance().text(400, session.Languagem, CatalogueWindow::Settings));
    resize(669, 441);
}

} // namespace orvex
