/*
 * Replaces the mark typed by the keypad's decimal key with the locale's separator, through an
 * event filter that the widget owns: it swallows the original key press and sends the widget a
 * second one.
 */
#include "KeypadDecimal.h"

#include "LocaleSeparators.h"

#include "core/NumText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QObject>
#include <QWidget>

#include <optional>
#include <string>

namespace quorvex::offers {

namespace {

class KeypadDecimalFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) {
            return QObject::eventFilter(watched, event);
        }
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (!(key->modifiers() & Qt::KeypadModifier)) {
            return false;
        }
        const std::optional<std::string> decimal =
            KeypadDecimalText(key->text().toStdString(), SeparatorsOf(QLocale()));
        // The key sent below passes through this filter again; it already carries the separator,
        // so this test lets it reach the field.
        if (!decimal || QString::fromStdString(*decimal) == key->text()) {
            return false;
        }
        // The same key typing the separator: the field inserts it as it inserts any
        // character typed, with its undo step and its edit signal.
        QKeyEvent typed(key->type(), key->key(), key->modifiers(), QString::fromStdString(*decimal),
                        key->isAutoRepeat(), static_cast<quint16>(key->count()));
        QCoreApplication::sendEvent(watched, &typed);
        // Swallows the original press, or the field would get both marks.
        return true;
    }
};

} // namespace

void InstallKeypadDecimal(QWidget* widget)
{
    widget->installEventFilter(new KeypadDecimalFilter(widget));
}

} // namespace quorvex::offers
