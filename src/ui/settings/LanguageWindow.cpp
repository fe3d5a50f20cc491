#include "LanguageWindow.h"

#include "ui/windows/DesignFont.h"

namespace orvex {

LanguageWindow::LanguageWindow(AppContext &context, Session &session, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_session(session)
{
    setObjectName(QStringLiteral("Form9"));
    setFont(designFont(8));
    // The dialog has no caption text.
    resize(296, 420);
}

} // namespace orvex
