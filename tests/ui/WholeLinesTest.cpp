// Every scrolling text shows whole lines only, at the start, part way down and at the end,
// and its last line can still be scrolled into full view: nothing is lost.

#include "WindowTest.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <QtMath>

#include <functional>

namespace {

QRect LineAt(QAbstractScrollArea* text, int y)
{
    const QPoint at(text->viewport()->width() / 2, y);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(text)) {
        return plain->cursorRect(plain->cursorForPosition(at));
    }
    auto* rich = qobject_cast<QTextEdit*>(text);
    return rich->cursorRect(rich->cursorForPosition(at));
}

// Whether any pixel of `band` (in the view's coordinates) differs from the view's colour:
// some of a line's text shows there.
bool ShowsText(QAbstractScrollArea* text, const QImage& shot, const QRect& band)
{
    const QColor base = text->viewport()->palette().color(text->viewport()->backgroundRole());
    // Clear of the focus mark drawn round the edge.
    const QRect inside = band.intersected(text->viewport()->rect().adjusted(4, 3, -4, -3));
    if (inside.isEmpty()) {
        return false;
    }
    // The picture is in device pixels; only those wholly within the band count.
    const double ratio = shot.devicePixelRatio();
    const QRectF logical = QRectF(inside).translated(text->viewport()->geometry().topLeft());
    const int left = qCeil(logical.left() * ratio);
    const int right = qFloor((logical.left() + logical.width()) * ratio) - 1;
    const int top = qCeil(logical.top() * ratio);
    const int bottom = qFloor((logical.top() + logical.height()) * ratio) - 1;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (shot.pixelColor(x, y).rgb() != base.rgb()) {
                return true;
            }
        }
    }
    return false;
}

// No line shows cut by the bottom or the top edge of the view.
void CheckWholeLines(QAbstractScrollArea* text, const QString& where)
{
    QCoreApplication::processEvents();
    const QImage shot = text->grab().toImage();
    const int height = text->viewport()->height();
    const QRect bottom = LineAt(text, height - 1);
    if (bottom.bottom() >= height && bottom.top() > 0) {
        QVERIFY2(!ShowsText(text, shot, QRect(0, bottom.top(), text->width(), height)),
                 qPrintable(where + QStringLiteral(": a line is cut by the bottom edge")));
    }
    const QRect top = LineAt(text, 0);
    if (top.top() < 0 && top.bottom() < height - 1) {
        QVERIFY2(!ShowsText(text, shot, QRect(0, 0, text->width(), top.bottom() + 1)),
                 qPrintable(where + QStringLiteral(": a line is cut by the top edge")));
    }
}

} // namespace

class WholeLinesTest : public quorvex::test::WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void scrollingTexts_data()
    {
        QTest::addColumn<QString>("text");
        for (const char* name : {"MemoTabSht1_1", "MemoTabSht6_1", "MemoTabSht8_1", "MemoTabSht9_1",
                                 "Memo2", "RichEdit1"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }
    void scrollingTexts()
    {
        QFETCH(QString, text);
        auto* area = form->findChild<QAbstractScrollArea*>(text);
        QVERIFY(area != nullptr);
        // Shows the page that holds the text.
        for (QWidget* w = area; w != nullptr; w = w->parentWidget()) {
            auto* page = qobject_cast<vcl::TTabSheet*>(w);
            auto* control = page ? qobject_cast<vcl::TPageControl*>(page->parentWidget()) : nullptr;
            if (control != nullptr) {
                control->setActivePage(page);
            }
        }
        QTRY_VERIFY(area->isVisible());
        area->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(area->hasFocus());
        QCoreApplication::processEvents();
        const int range = area->verticalScrollBar()->maximum();
        CheckWholeLines(area, text + QStringLiteral(" at the start"));

        QTest::keyClick(area, Qt::Key_PageDown);
        CheckWholeLines(area, text + QStringLiteral(" a page down"));

        // At the end the last line shows whole.
        QTest::keyClick(area, Qt::Key_End, Qt::ControlModifier);
        CheckWholeLines(area, text + QStringLiteral(" at the end"));
        QCoreApplication::processEvents();
        const QRect last = LineAt(area, area->viewport()->height() - 1);
        const QRect end = qobject_cast<QPlainTextEdit*>(area)
                              ? qobject_cast<QPlainTextEdit*>(area)->cursorRect()
                              : qobject_cast<QTextEdit*>(area)->cursorRect();
        QVERIFY2(end.top() >= 0 && end.bottom() < area->viewport()->height(),
                 qPrintable(text + QStringLiteral(": the last line is out of view")));
        QVERIFY2(ShowsText(area, area->grab().toImage(),
                           QRect(0, last.top(), area->viewport()->width(), last.height())),
                 qPrintable(text + QStringLiteral(": the last line is covered")));
        QCOMPARE(area->verticalScrollBar()->maximum(), range);
    }
};

QUORVEX_TEST_MAIN(WholeLinesTest)
#include "WholeLinesTest.moc"
