#include "Accessible.h"

#include "AccessibleEvents.h"
#include "TImage.h"
#include "TLabel.h"
#include "TPanel.h"
#include "TShape.h"
#include "TTabSheet.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QVariant>

#include <algorithm>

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

// A label reads its text through the text interface, as screen readers read static text: a
// value label so reads its figure, while its name is the caption of its row.
class AccessibleLabel : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit AccessibleLabel(TLabel* label)
        : QAccessibleWidget(label, label->IsLink() ? QAccessible::Link : QAccessible::StaticText)
    {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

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
            return namingLabel(l) != nullptr ? shown() : QString();
        case QAccessible::Description:
            // A value is described by its figure, which screen readers speak with the name.
            if (l->accessibleDescription().isEmpty() && namingLabel(l) != nullptr) {
                return shown();
            }
            return QAccessibleWidget::text(t);
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // A caption is the label of the control it names.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto list = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && label()->buddy() != nullptr) {
            if (QAccessibleInterface* named =
                    QAccessible::queryAccessibleInterface(label()->buddy())) {
                list.append({named, QAccessible::Labelled});
            }
        }
        return list;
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

    // Read-only text: no caret, no selection.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override
    {
        const QString all = shown();
        start = std::clamp(start, 0, static_cast<int>(all.size()));
        end = end < 0 ? static_cast<int>(all.size())
                      : std::clamp(end, start, static_cast<int>(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QRect characterRect(int offset) const override
    {
        // One line of text in the label's font; a wrapped label answers with its whole box.
        const TLabel* l = label();
        const QRect box = l->contentsRect();
        QRect rect = box;
        if (!l->wordWrap()) {
            const QFontMetrics metrics(l->font());
            const QString all = shown();
            const int width = metrics.horizontalAdvance(all);
            const int left = (l->alignment() & Qt::AlignRight) ? box.right() - width : box.left();
            const QString before = all.left(offset);
            const int charWidth = offset < all.size() ? metrics.horizontalAdvance(all[offset]) : 0;
            rect = QRect(left + metrics.horizontalAdvance(before), box.top(), charWidth,
                         metrics.height());
        }
        return QRect(l->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    TLabel* label() const { return static_cast<TLabel*>(widget()); }
    QString shown() const { return spoken(label()->Caption()); }
};

// The controls of a container in the order they are seen: line by line from the top, each
// line from the left. A control starts a new line unless its middle lies within the height
// of the first control of the line it would join.
QList<QWidget*> ScreenOrder(QList<QWidget*> widgets)
{
    std::stable_sort(widgets.begin(), widgets.end(), [](const QWidget* a, const QWidget* b) {
        return a->geometry().top() < b->geometry().top();
    });
    QList<QWidget*> ordered;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        const QRect first = widgets[lineStart]->geometry();
        const int middle = widgets[i]->geometry().center().y();
        if (i > lineStart && (middle < first.top() || middle > first.bottom())) {
            lineStart = i;
        }
        if (lineStart == i) {
            ordered.append(widgets[i]);
            continue;
        }
        // Within a line, by the left edge.
        auto at = ordered.begin() + lineStart;
        while (at != ordered.end() && (*at)->geometry().left() <= widgets[i]->geometry().left()) {
            ++at;
        }
        ordered.insert(at, widgets[i]);
    }
    return ordered;
}

// A container whose decorative children are left out, and whose children are read in the
// order they are seen.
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
        return ScreenOrder(list);
    }
};

// A page whose tab is hidden has only its own name to tell it: it is read as a named group,
// which screen readers speak as the focus moves into it.
class AccessiblePage : public QAccessibleWidget
{
public:
    explicit AccessiblePage(TTabSheet* page) : QAccessibleWidget(page, QAccessible::Client) {}
    QAccessible::Role role() const override
    {
        return static_cast<const TTabSheet*>(widget())->TabVisible() ? QAccessible::Client
                                                                     : QAccessible::Pane;
    }
};

// A control's helper drawn over it (a focus mark): nothing to read.
class AccessibleHidden : public QAccessibleWidget
{
public:
    explicit AccessibleHidden(QWidget* widget) : QAccessibleWidget(widget) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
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
    if (className == QLatin1String("vcl::TTabSheet")) {
        return new AccessiblePage(static_cast<TTabSheet*>(object));
    }
    if (className == QLatin1String("vcl::FocusMark") ||
        className == QLatin1String("vcl::LineCover")) {
        return new AccessibleHidden(static_cast<QWidget*>(object));
    }
    if (className == QLatin1String("vcl::TAnnouncer")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    if (className == QLatin1String("vcl::TForm")) {
        // The main window is a frame, titled by its caption.
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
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
    InstallAccessibleEvents();
}

} // namespace vcl
