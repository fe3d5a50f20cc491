#include "DesignedWindow.h"

#include "ErrorText.h"
#include "Look.h"
#include "core/files/SettingFiles.h"
#include "ui/windows/AppContext.h"
#include "ui/windows/DesignFont.h"
#include "ui/windows/WindowScaling.h"

#include <QIcon>

namespace orvex {

namespace {

constexpr int SmallScale = 75;
constexpr int DesignScale = 96;

} // namespace

DesignedWindow::DesignedWindow(const Design &design, AppContext &context, Look &look, CurrentClient &client,
                               QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_look(look)
    , m_client(client)
    , m_catalogueWindow(design.catalogueWindow)
{
    setObjectName(QLatin1String(design.formName));
    setFont(designFont(8));
    setAutoFillBackground(true);
    resize(design.size);
}

QString DesignedWindow::FATisk(int index) const
{
    return Catalogue::instance().text(index, m_look.Languagem, m_catalogueWindow);
}

void DesignedWindow::report(const Error &error) const
{
    m_context.dialogs().information(errorText(error, m_look.Languagem));
}

void DesignedWindow::setWindowColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    // Captions stay readable on the dark colours.
    pal.setColor(QPalette::WindowText, color.lightness() < 100 ? Qt::white : Qt::black);
    setPalette(pal);
}

void DesignedWindow::applyVariantLook(const VariantColors &colors, const QString &variantIcon)
{
    Settings &settings = m_context.settings();
    const bool variant = settings.flag(Setting::Variant);
    const bool dark = settings.flag(Setting::DarkColor);
    setWindowColor(variant ? (dark ? colors.variantDark : colors.variant) : (dark ? colors.dark : colors.normal));
    if (variant && m_context.files().exists(variantIcon))
        setWindowIcon(QIcon(m_context.files().nativePath(variantIcon)));
}

bool DesignedWindow::applySmallerWindows()
{
    if (!m_context.settings().flag(Setting::SmallerWindows))
        return false;
    WindowScaling::scaleBy(this, SmallScale, DesignScale);
    WindowScaling::centreOnScreen(this);
    return true;
}

} // namespace orvex
