#include "display/DisplayGuard.h"

#include <QByteArray>
#include <QFileInfo>
#include <QMessageLogContext>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace quorvex::display {
namespace {

struct HeldMessage
{
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// A message handler is a plain function, so what it needs lives here; the font configuration
// thread may log while the toolkit connects, hence the lock.
struct Held
{
    std::mutex mutex;
    QtMessageHandler previous = nullptr;
    QByteArray program;
    std::vector<HeldMessage> messages;
};

Held& held()
{
    static Held state;
    return state;
}

// Restores the handler that was in place and hands it what was held back. The caller holds
// the lock.
void passOnHeld(Held& state)
{
    qInstallMessageHandler(state.previous);
    for (const HeldMessage& message : std::exchange(state.messages, {})) {
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(),
                                         message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

bool namesDisplay(const QString& text)
{
    return text.contains(QLatin1String("display"), Qt::CaseInsensitive);
}

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    Held& state = held();
    const std::lock_guard lock(state.mutex);
    state.messages.push_back({type, QByteArray(context.file), context.line,
                              QByteArray(context.function), QByteArray(context.category), text});
    if (type != QtFatalMsg) {
        return;
    }
    // The platform plugin names the display it could not reach ("could not connect to
    // display", "Failed to create wl_display"); any other fatal fault keeps Qt's own words,
    // and Qt aborts once the handler returns.
    bool noDisplay = false;
    for (const HeldMessage& message : state.messages) {
        noDisplay = noDisplay || namesDisplay(message.text);
    }
    if (!noDisplay) {
        passOnHeld(state);
        return;
    }
    std::fprintf(stderr,
                 "%s: cannot connect to a display; to run without one, use: xvfb-run -a %s\n",
                 state.program.constData(), state.program.constData());
    std::fflush(stderr);
    // The application object is half built: nothing of it may run on the way out.
    std::_Exit(1);
}

} // namespace

DisplayGuard::DisplayGuard(const char* program)
{
    Held& state = held();
    const std::lock_guard lock(state.mutex);
    state.program = QFileInfo(QString::fromLocal8Bit(program)).fileName().toLocal8Bit();
    if (state.program.isEmpty()) {
        state.program = QByteArrayLiteral("quorvex");
    }
    state.previous = qInstallMessageHandler(hold);
}

DisplayGuard::~DisplayGuard()
{
    Release();
}

void DisplayGuard::Release()
{
    if (m_released) {
        return;
    }
    m_released = true;
    Held& state = held();
    const std::lock_guard lock(state.mutex);
    passOnHeld(state);
}

} // namespace quorvex::display
