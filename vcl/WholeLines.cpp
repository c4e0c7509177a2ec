#include "WholeLines.h"

#include <QEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

namespace vcl {

// Covers the cut lines at the edges of a text's view; drawn on the text control itself,
// above its view (the view's own children move as it scrolls).
class LineCover : public QWidget
{
    Q_OBJECT
public:
    explicit LineCover(QAbstractScrollArea* text) : QWidget(text), m_text(text)
    {
        setObjectName(QStringLiteral("LineCover"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        text->installEventFilter(this);
        connect(text->verticalScrollBar(), &QScrollBar::valueChanged, this, &LineCover::later);
        if (auto* plain = qobject_cast<QPlainTextEdit*>(text)) {
            connect(plain, &QPlainTextEdit::textChanged, this, &LineCover::later);
        } else if (auto* rich = qobject_cast<QTextEdit*>(text)) {
            connect(rich, &QTextEdit::textChanged, this, &LineCover::later);
        }
        setGeometry(0, 0, 0, 0);
        show();
        later();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_text) {
            switch (event->type()) {
            case QEvent::Show:
            case QEvent::Resize:
            case QEvent::FontChange:
            case QEvent::LayoutRequest:
                later();
                break;
            default:
                break;
            }
        }
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QWidget* view = m_text->viewport();
        for (const QRect& band : m_bands) {
            painter.fillRect(band, view->palette().color(view->backgroundRole()));
        }
    }

private:
    void later()
    {
        if (!m_queued) {
            m_queued = true;
            QTimer::singleShot(0, this, &LineCover::place);
        }
    }

    QRect lineAt(int y) const
    {
        const QPoint at(m_text->viewport()->width() / 2, y);
        if (auto* plain = qobject_cast<QPlainTextEdit*>(m_text)) {
            return plain->cursorRect(plain->cursorForPosition(at));
        }
        if (auto* rich = qobject_cast<QTextEdit*>(m_text)) {
            return rich->cursorRect(rich->cursorForPosition(at));
        }
        return {};
    }

    void place()
    {
        m_queued = false;
        const QWidget* view = m_text->viewport();
        const int height = view->height();
        QList<QRect> bands;
        // The line at the bottom edge, when it reaches past it.
        const QRect bottom = lineAt(height - 1);
        if (bottom.isValid() && bottom.top() > 0 && bottom.bottom() >= height) {
            bands.append(QRect(0, bottom.top(), view->width(), height - bottom.top()));
        }
        const QRect top = lineAt(0);
        if (top.isValid() && top.top() < 0 && top.bottom() < height - 1) {
            bands.append(QRect(0, 0, view->width(), top.bottom() + 1));
        }
        setGeometry(view->geometry());
        raise();
        for (QWidget* sibling : m_text->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // A focus mark stays above the cover.
            if (sibling->objectName() == QStringLiteral("FocusMark")) {
                sibling->raise();
            }
        }
        if (bands != m_bands) {
            m_bands = bands;
            update();
        }
    }

    QAbstractScrollArea* m_text;
    QList<QRect> m_bands;
    bool m_queued = false;
};

namespace {

// Makes the cover when the text is first shown: until then there is nothing to cover, and
// the window starts sooner without it.
class CoverWhenShown : public QObject
{
public:
    explicit CoverWhenShown(QAbstractScrollArea* text) : QObject(text), m_text(text)
    {
        text->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_text && event->type() == QEvent::Show) {
            m_text->removeEventFilter(this);
            new LineCover(m_text);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractScrollArea* m_text;
};

} // namespace

void ShowWholeLines(QAbstractScrollArea* text)
{
    new CoverWhenShown(text);
}

} // namespace vcl

#include "WholeLines.moc"
