#include "AppearanceWindow.h"

#include "ui/windows/DesignFont.h"

namespace orvex {

AppearanceWindow::AppearanceWindow(AppContext &context, Session &session, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_session(session)
{
    setObjectName(QStringLiteral("Form28"));
    setFont(designFont(8));
    setWindowTitle(QStringLiteral("Global Settings"));
    resize(482, 487);
}

} // namespace orvex
