#include "Accessible.h"

#include "TImage.h"
#include "TLabel.h"
#include "TPanel.h"
#include "TShape.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>

namespace vcl {
namespace {

const char* const kDecorative = "vclDecorative";

QString spoken(const QString& caption)
{
    return QString(caption).remove(QLatin1Char('&')).simplified();
}

// The label whose buddy this label is: the caption it is read with.
const TLabel* namingLabel(const TLabel* label)
{
    if (label->parentWidget() == nullptr) {
        return nullptr;
    }
    for (const TLabel* other :
         label->parentWidget()->findChildren<const TLabel*>(Qt::FindDirectChildrenOnly)) {
        if (other->buddy() == label) {
            return other;
        }
    }
    return nullptr;
}

class AccessibleLabel : public QAccessibleWidget
{
public:
    explicit AccessibleLabel(TLabel* label)
        : QAccessibleWidget(label, label->IsLink() ? QAccessible::Link : QAccessible::StaticText)
    {}

    QAccessible::Role role() const override
    {
        return label()->IsLink() ? QAccessible::Link : QAccessible::StaticText;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = !label()->IsLink();
        s.linked = label()->IsLink();
        s.invisible = s.invisible || IsDecorative(label());
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        const TLabel* l = label();
        switch (t) {
        case QAccessible::Name:
            if (!l->accessibleName().isEmpty()) {
                return l->accessibleName();
            }
            if (const TLabel* caption = namingLabel(l)) {
                return spoken(caption->Caption());
            }
            return spoken(l->Caption());
        case QAccessible::Value:
            return namingLabel(l) != nullptr ? spoken(l->Caption()) : QString();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (label()->IsLink()) {
            names.prepend(pressAction());
        }
        return names;
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && label()->IsLink()) {
            label()->Activate();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    TLabel* label() const { return static_cast<TLabel*>(widget()); }
};

// A container whose decorative children are left out.
class AccessiblePanel : public QAccessibleWidget
{
public:
    explicit AccessiblePanel(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}

    int childCount() const override { return static_cast<int>(shown().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = shown();
        if (index < 0 || index >= children.size()) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(children[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == nullptr || !child->object() || !child->object()->isWidgetType()) {
            return -1;
        }
        return static_cast<int>(shown().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> shown() const
    {
        QList<QWidget*> list;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w != nullptr && !w->isWindow() && !IsDecorative(w)) {
                list.append(w);
            }
        }
        return list;
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    if (className == QLatin1String("vcl::TLabel")) {
        return new AccessibleLabel(static_cast<TLabel*>(object));
    }
    if (className == QLatin1String("vcl::TPanel")) {
        return new AccessiblePanel(static_cast<QWidget*>(object));
    }
    if (className == QLatin1String("vcl::TImage")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    return nullptr;
}

} // namespace

void SetDecorative(QWidget* widget)
{
    widget->setProperty(kDecorative, true);
}

bool IsDecorative(const QWidget* widget)
{
    return widget->property(kDecorative).toBool() || qobject_cast<const TShape*>(widget) != nullptr;
}

void InstallAccessibility()
{
    QAccessible::installFactory(factory);
}

} // namespace vcl
