#include "TApplication.h"

#include "Accessible.h"
#include "Dialogs.h"
#include "FontMap.h"
#include "LocaleSettings.h"
#include "ThemeColors.h"

#include "core/Errors.h"

#include <QApplication>
#include <QEvent>
#include <QStyleFactory>

namespace vcl {
namespace {

TApplication* s_instance = nullptr;

} // namespace

TApplication::TApplication()
{
    Q_ASSERT(s_instance == nullptr);
    s_instance = this;
    qApp->installEventFilter(this);
}

TApplication::~TApplication()
{
    m_mainForm.reset();
    s_instance = nullptr;
}

TApplication* Application()
{
    return s_instance;
}

void TApplication::Initialize()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    InstallFontSubstitutions();
    ReadSystemSeparators();
    WatchThemeChanges(qApp);
    InstallAccessibility();
}

void TApplication::setTitle(const QString& title)
{
    m_title = title;
}

void TApplication::setMainForm(std::unique_ptr<QWidget> form)
{
    if (!m_mainForm) {
        m_mainForm = std::move(form);
    }
}

int TApplication::Run()
{
    if (m_mainForm) {
        m_mainForm->show();
    }
    return QApplication::exec();
}

QString ErrorBoxText(const QString& message)
{
    return QString::fromStdString(quorvex::ErrorReportText(message.toStdString()));
}

void TApplication::HandleException(const std::exception& error)
{
    ++m_errorsReported;
    ShowErrorBox(m_title, ErrorBoxText(QString::fromUtf8(error.what())));
}

void TApplication::reportCurrentException() noexcept
{
    try {
        throw;
    } catch (const quorvex::EAbort&) {
        // A silent abort ends its handler and shows nothing.
    } catch (const std::exception& error) {
        try {
            HandleException(error);
        } catch (...) {
            // Showing the report failed (out of memory): nothing more can be done.
        }
    } catch (...) {
        try {
            const std::runtime_error unknown("Unknown error");
            HandleException(unknown);
        } catch (...) {
        }
    }
}

bool TApplication::eventFilter(QObject* watched, QEvent* event)
{
    // The system announces new regional settings to the application object.
    if (event->type() == QEvent::LocaleChange && watched == qApp) {
        ReadSystemSeparators();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vcl
