#include "AccessibleEvents.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace vcl {
namespace {

class AccessibleEvents : public QObject
{
public:
    explicit AccessibleEvents(QObject* parent) : QObject(parent) {}
    ~AccessibleEvents() override
    {
        QAccessible::installUpdateHandler(nullptr);
        s_instance = nullptr;
    }
    AccessibleEvents(const AccessibleEvents&) = delete;
    AccessibleEvents& operator=(const AccessibleEvents&) = delete;

    // Qt takes a plain function as its update handler, so the one instance is kept here.
    static AccessibleEvents* s_instance;

    static void handle(QAccessibleEvent* event)
    {
        if (s_instance == nullptr || s_instance->keep(event)) {
            forward(event);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && qobject_cast<QLineEdit*>(watched) != nullptr) {
            m_entering = watched;
            QTimer::singleShot(0, this, [this] { m_entering = nullptr; });
        } else if (event->type() == QEvent::Shortcut &&
                   qobject_cast<QAbstractButton*>(watched) != nullptr) {
            m_passing = watched;
            m_passingHeld = false;
            // Once the access key's work is done, the held news is sent if still true.
            QTimer::singleShot(0, this, [this] { finishPassing(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void forward(QAccessibleEvent* event)
    {
        // Without a handler the event goes to the platform's bridge as usual.
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(&AccessibleEvents::handle);
    }

    bool keep(QAccessibleEvent* event)
    {
        QObject* object = event->object();
        if (object == nullptr) {
            return true;
        }
        switch (event->type()) {
        case QAccessible::NameChanged:
            if (object->inherits("vcl::TLabel")) {
                labelTextChanged(event);
                return false;
            }
            return true;
        case QAccessible::Focus:
            if (object == m_passing) {
                m_passingHeld = true;
                return false;
            }
            if (object == m_entering) {
                m_entering = nullptr;
            }
            // The focus has moved on: the button it passed through is not announced.
            m_passingHeld = false;
            return true;
        case QAccessible::ObjectShow:
            // An announcement comes after the news of where the focus is, which is sent
            // first when it has stayed on the button.
            if (object->inherits("vcl::TAnnouncer")) {
                finishPassing();
            }
            return true;
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
        case QAccessible::TextCaretMoved:
        case QAccessible::TextSelectionChanged:
            return object != m_entering;
        default:
            return true;
        }
    }

    // A label's caption changed: its text (a value label's figure, and with it the
    // description) changed, which the toolkit sends only as a change of name.
    void labelTextChanged(QAccessibleEvent* event)
    {
        forward(event);
        QObject* label = event->object();
        QAccessibleInterface* iface = event->accessibleInterface();
        QAccessibleTextInterface* text = iface ? iface->textInterface() : nullptr;
        if (text == nullptr) {
            return;
        }
        const QString now = text->text(0, -1);
        const QString before = m_labelTexts.value(label);
        if (now == before) {
            return;
        }
        if (!m_labelTexts.contains(label)) {
            connect(label, &QObject::destroyed, this,
                    [this](QObject* gone) { m_labelTexts.remove(gone); });
        }
        m_labelTexts.insert(label, now);
        QAccessibleTextUpdateEvent update(label, 0, before, now);
        forward(&update);
        QAccessibleEvent description(label, QAccessible::DescriptionChanged);
        forward(&description);
    }

    void finishPassing()
    {
        auto* passing = qobject_cast<QWidget*>(m_passing.data());
        const bool held = m_passingHeld;
        m_passing.clear();
        m_passingHeld = false;
        if (held && passing != nullptr && passing->hasFocus()) {
            QAccessibleEvent focus(passing, QAccessible::Focus);
            forward(&focus);
        }
    }

    QHash<QObject*, QString> m_labelTexts;
    QPointer<QObject> m_entering;
    QPointer<QObject> m_passing;
    bool m_passingHeld = false;
};

AccessibleEvents* AccessibleEvents::s_instance = nullptr;

} // namespace

void InstallAccessibleEvents()
{
    if (AccessibleEvents::s_instance != nullptr || qApp == nullptr) {
        return;
    }
    AccessibleEvents::s_instance = new AccessibleEvents(qApp);
    qApp->installEventFilter(AccessibleEvents::s_instance);
    QAccessible::installUpdateHandler(&AccessibleEvents::handle);
}

} // namespace vcl
