// The main window as the user first sees it: its start state, its fixed size, the access
// keys of its pages, the height of its fields, the keyboard order of its fields, Ctrl+Tab
// between pages, and a field's input being read before a button acts on it.

#include "WindowTest.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QResizeEvent>
#include <QTabBar>
#include <QWindow>
#include <QtMath>

#include <cstdlib>
#include <memory>
#include <utility>

namespace {

QString FocusName()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

void ClickTab(vcl::TPageControl* control, int tab)
{
    QTabBar* tabs = control->TabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
}

// The rows of the field's picture that hold ink (text), given the background colour.
std::pair<int, int> InkRows(const QImage& image, const QColor& background, int inset)
{
    int top = -1;
    int bottom = -1;
    for (int y = inset; y < image.height() - inset; ++y) {
        for (int x = inset; x < image.width() - inset; ++x) {
            const QColor c = image.pixelColor(x, y);
            const int diff = std::abs(c.red() - background.red()) +
                             std::abs(c.green() - background.green()) +
                             std::abs(c.blue() - background.blue());
            if (diff > 200) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    return {top, bottom};
}

// The frame and inner margin of a field, above and below its text line.
constexpr int kFieldBorder = 7;

} // namespace

class MainWindowTest : public quorvex::test::WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    void startState()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Quorvex version 1.000"));
        QCOMPARE(form->PageControl1->ActivePage(), form->TabSheet1);
        QCOMPARE(form->PageControl2->ActivePageIndex(), 0);
        QCOMPARE(form->PageControl3->ActivePage(), form->TabSheet4);
        QCOMPARE(form->BtnNext->Caption(), QStringLiteral("&Start"));
        QVERIFY(form->BtnNext->isEnabled());
        QVERIFY(form->BtnNext->hasFocus());
        QVERIFY(!form->BtnBack->isEnabled());
        QVERIFY(!form->BtnCalc->isEnabled());
        QVERIFY(form->BtnClear->isEnabled());
        QVERIFY(form->Shape_1->isHidden());
        QCOMPARE(form->Shape_1->y(), 30);

        const QList<TKvAlignNumEdit*> fields = form->findChildren<TKvAlignNumEdit*>();
        QCOMPARE(fields.size(), 21);
        for (const TKvAlignNumEdit* field : fields) {
            QVERIFY2(field->Text() == QStringLiteral("0"), qPrintable(field->objectName()));
            QCOMPARE(field->Value(), 0.0);
            QCOMPARE(field->Width(), 77);
        }
        QCOMPARE(form->EdtLoanPrice->Mask(), QStringLiteral(",##0.00"));
        QCOMPARE(form->EdtLeaseTerm->Mask(), QStringLiteral(",##0"));
        QVERIFY(watch->dialogs.empty());
        quorvex::test::SaveScreenshot(form.get(), QStringLiteral("start"));
    }

    // The window opens where it was designed when the screen has room for it there. The
    // test screen (800 x 600, or 1280 x 1024 in a second run) decides which case is met: on
    // the smaller one, or at a large scale, it moves left just as far as it must to be whole,
    // so its buttons and results are never out of reach.
    void openedWholeOnScreen()
    {
        const QRect room = form->screen()->availableGeometry();
        const QRect frame = form->frameGeometry();
        QVERIFY2(room.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4 outside %5x%6")
                                                      .arg(frame.x())
                                                      .arg(frame.y())
                                                      .arg(frame.width())
                                                      .arg(frame.height())
                                                      .arg(room.width())
                                                      .arg(room.height())));
        if (room.contains(QRect(QPoint(323, 104), frame.size()))) {
            QCOMPARE(form->pos(), QPoint(323, 104));
        } else {
            QCOMPARE(frame.right(), room.right());
            QCOMPARE(form->pos().y(), 104);
        }
    }

    void fixedSize()
    {
        const QSize client(600, 393);
        QCOMPARE(form->size(), client);
        QCOMPARE(form->minimumSize(), client);
        QCOMPARE(form->maximumSize(), client);
        QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
        form->resize(800, 600);
        QCOMPARE(form->size(), client);
        form->resize(300, 200);
        QCOMPARE(form->size(), client);
        form->showMaximized();
        QCoreApplication::processEvents();
        QCOMPARE(form->size(), client);
        QVERIFY(!form->isMaximized());
    }

    // Requests from outside the window (a window manager that ignores the size hints, or
    // none at all) cannot change its client area, nor stretch what it lays out.
    void outsideResizeKeepsClientSize_data()
    {
        QTest::addColumn<QSize>("requested");
        QTest::newRow("larger") << QSize(900, 700);
        QTest::newRow("smaller") << QSize(300, 200);
    }
    void outsideResizeKeepsClientSize()
    {
        QFETCH(QSize, requested);
        const QSize client(600, 393);
        form->windowHandle()->resize(requested);
        QTRY_COMPARE(form->size(), client);
        QCOMPARE(form->PageControl1->geometry(), QRect(0, 41, 600, 352));

        QResizeEvent outside(requested, form->size());
        QCoreApplication::sendEvent(form.get(), &outside);
        QCOMPARE(form->PageControl1->geometry(), QRect(0, 41, 600, 352));
        form->setWindowState(Qt::WindowMaximized);
        QCoreApplication::processEvents();
        QTRY_COMPARE(form->size(), client);
        QCOMPARE(form->Panel1->geometry(), QRect(0, 0, 600, 41));
    }

    void accessKeysSelectPages()
    {
        QTest::keyClick(form.get(), Qt::Key_U, Qt::AltModifier);
        QCOMPARE(form->PageControl1->ActivePage(), form->TabSheet2);
        QCOMPARE(form->PageControl3->ActivePage(), form->TabSheet4);
        QTest::keyClick(form.get(), Qt::Key_O, Qt::AltModifier);
        QCOMPARE(form->PageControl1->ActivePage(), form->TabSheet3);
        QTest::keyClick(form.get(), Qt::Key_L, Qt::AltModifier);
        QCOMPARE(form->PageControl1->ActivePage(), form->TabSheet1);
        QCOMPARE(form->PageControl2->ActivePageIndex(), 0);
        QVERIFY(watch->dialogs.empty());
    }

    // Every field's height follows its font once its page is shown (input and result boxes
    // alike), and its text sits in the middle of the box, at any scale of the screen.
    void fieldHeights_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name :
             {"EdtMSRP",        "EdtCapCost",      "EdtDownPayment", "EdtTradeIn",
              "EdtRebates",     "EdtLeaseTerm",    "EdtResidual",    "EdtResidualPct",
              "EdtMoneyFactor", "EdtInterestRate", "EdtLoanPrice",   "EdtLoanDown",
              "EdtLoanYears",   "EdtLoanRate",     "EdtLoanMonthly", "EdtLoanTotal",
              "EdtAffMonthly",  "EdtAffYears",     "EdtAffRate",     "EdtAffDown",
              "EdtAffPrice"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }
    void fieldHeights()
    {
        QFETCH(QString, name);
        TKvAlignNumEdit* field = form->findChild<TKvAlignNumEdit*>(name);
        QVERIFY(field != nullptr);
        if (form->TabSheet2->isAncestorOf(field)) {
            QTest::keyClick(form.get(), Qt::Key_U, Qt::AltModifier);
            if (form->TabSheet5->isAncestorOf(field)) {
                ClickTab(form->PageControl3, 1);
            }
        } else {
            // The wizard's pages change only under program control.
            for (int p = 0; p < form->PageControl2->PageCount(); ++p) {
                if (form->PageControl2->Pages(p)->isAncestorOf(field)) {
                    form->PageControl2->setActivePageIndex(p);
                }
            }
        }
        QVERIFY(field->isVisible());
        QCOMPARE(field->Height(), QFontMetrics(field->font()).height() + kFieldBorder);
        QCOMPARE(field->Width(), 77);

        // Digits alone: their ink is as far from the top of the text line as from its bottom.
        field->setText(QStringLiteral("8888"));
        const QImage image = field->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const auto [top, bottom] =
            InkRows(image, field->palette().color(QPalette::Base), qRound(3 * ratio));
        QVERIFY2(top > 0, "no text on show");
        const int above = top;
        const int below = image.height() - 1 - bottom;
        QVERIFY2(std::abs(above - below) <= qCeil(ratio),
                 qPrintable(QStringLiteral("%1 pixels above the text, %2 below (scale %3)")
                                .arg(above)
                                .arg(below)
                                .arg(ratio)));
    }

    // Ctrl+Tab and Ctrl+Shift+Tab switch the pages of the page control holding the focus,
    // running the same change handler as a tab click; the wizard has no tabs of its own.
    void ctrlTabSwitchesPages()
    {
        QVERIFY(form->BtnNext->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(form->PageControl1->ActivePage(), form->TabSheet2);
        QCOMPARE(form->PageControl2->ActivePageIndex(), 0);

        // Inside the calculators the sub-pages switch, and the focus goes to the first field.
        QTest::mouseClick(form->EdtLoanPrice, Qt::LeftButton);
        QTest::keyClick(form->EdtLoanPrice, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(form->PageControl3->ActivePage(), form->TabSheet5);
        QCOMPARE(form->PageControl1->ActivePage(), form->TabSheet2);
        QVERIFY(form->EdtAffMonthly->hasFocus());
        QTest::keyClick(form->EdtAffMonthly, Qt::Key_Backtab,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(form->PageControl3->ActivePage(), form->TabSheet4);
        QVERIFY(form->EdtLoanPrice->hasFocus());
        QCOMPARE(watch->beeps, 0);

        // Outside them the top pages switch, wrapping round.
        QTest::mouseClick(form->Memo2->viewport(), Qt::LeftButton);
        QVERIFY(form->Memo2->hasFocus());
        QTest::keyClick(form->Memo2, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(form->PageControl1->ActivePage(), form->TabSheet3);
        QTest::mouseClick(form->RichEdit1->viewport(), Qt::LeftButton);
        QVERIFY(form->RichEdit1->hasFocus());
        QTest::keyClick(form->RichEdit1, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(form->PageControl1->ActivePage(), form->TabSheet2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(form->PageControl1->ActivePage(), form->TabSheet3);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(form->PageControl1->ActivePage(), form->TabSheet1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(form->PageControl1->ActivePage(), form->TabSheet3);
        QVERIFY(watch->dialogs.empty());
    }

    // Tab goes through the inputs, then Calculate and Clear; the result fields are skipped.
    // Shift+Tab goes back the same way.
    void buyingKeyboardOrder_data()
    {
        QTest::addColumn<int>("calculator");
        QTest::addColumn<QStringList>("order");

        QTest::newRow("Monthly Payment")
            << 0 << QStringList{QStringLiteral("EdtLoanPrice"),  QStringLiteral("EdtLoanDown"),
                                QStringLiteral("EdtLoanYears"),  QStringLiteral("EdtLoanRate"),
                                QStringLiteral("BtnTabSht34_1"), QStringLiteral("BtnTabSht34_2")};
        QTest::newRow("Affordable Vehicle")
            << 1 << QStringList{QStringLiteral("EdtAffMonthly"), QStringLiteral("EdtAffYears"),
                                QStringLiteral("EdtAffRate"),    QStringLiteral("EdtAffDown"),
                                QStringLiteral("BtnTabSht35_1"), QStringLiteral("BtnTabSht35_2")};
    }
    void buyingKeyboardOrder()
    {
        QFETCH(int, calculator);
        QFETCH(QStringList, order);

        QTest::keyClick(form.get(), Qt::Key_U, Qt::AltModifier);
        QCOMPARE(form->PageControl1->ActivePage(), form->TabSheet2);
        if (calculator == 0) {
            QTest::mouseClick(form->EdtLoanPrice, Qt::LeftButton);
        } else {
            // Choosing the page puts the focus into its first field.
            ClickTab(form->PageControl3, 1);
            QCOMPARE(form->PageControl3->ActivePage(), form->TabSheet5);
        }
        QCOMPARE(FocusName(), order.front());
        quorvex::test::SaveScreenshot(form.get(),
                                      QStringLiteral("buying-") + QString::number(calculator));

        for (qsizetype i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(FocusName(), order[i]);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!FocusName().startsWith(QStringLiteral("Edt")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        for (qsizetype i = order.size() - 1; i > 0; --i) {
            QCOMPARE(FocusName(), order[i]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        }
        QCOMPARE(FocusName(), order.front());
        QVERIFY(watch->dialogs.empty());
    }

    // On lease step 5 the explanation comes before the two fields.
    void residualStepKeyboardOrder()
    {
        form->PageControl2->setActivePageIndex(5);
        QCOMPARE(form->MemoTabSht6_1->TabOrder(), 0);
        QCOMPARE(form->EdtResidual->TabOrder(), 1);
        QCOMPARE(form->EdtResidualPct->TabOrder(), 2);

        QTest::mouseClick(form->EdtResidual, Qt::LeftButton);
        QVERIFY(form->EdtResidual->hasFocus());
        QTest::keyClick(form->EdtResidual, Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(form->MemoTabSht6_1->hasFocus());
        QTest::keyClick(form->MemoTabSht6_1, Qt::Key_Tab);
        QVERIFY(form->EdtResidual->hasFocus());
        QTest::keyClick(form->EdtResidual, Qt::Key_Tab);
        QVERIFY(form->EdtResidualPct->hasFocus());
    }

    // Enter in a field moves on along the same keyboard order.
    void enterFollowsKeyboardOrder()
    {
        QTest::keyClick(form.get(), Qt::Key_U, Qt::AltModifier);
        QTest::mouseClick(form->EdtLoanPrice, Qt::LeftButton);
        QTest::keyClicks(form->EdtLoanPrice, QStringLiteral("20000"));
        QTest::keyClick(form->EdtLoanPrice, Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(form->EdtLoanDown->hasFocus());
        QCOMPARE(form->EdtLoanPrice->Text(), QStringLiteral("20,000.00"));
        QTest::mouseClick(form->EdtLoanRate, Qt::LeftButton);
        QTest::keyClick(form->EdtLoanRate, Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(form->BtnTabSht34_1->hasFocus());
        QCOMPARE(watch->beeps, 2);
        QVERIFY(watch->dialogs.empty());
    }

    // A button pressed while a field has the focus first takes the focus, so the field reads
    // its text before the button's handler runs; when reading fails the button does nothing.
    void buttonReadsFieldFirst_data()
    {
        QTest::addColumn<bool>("byMouse");
        QTest::addColumn<QString>("typed");

        QTest::newRow("access key, number") << false << QStringLiteral("25000");
        QTest::newRow("access key, bad text") << false << QStringLiteral("1.2.3");
        QTest::newRow("click, number") << true << QStringLiteral("25000");
        QTest::newRow("click, bad text") << true << QStringLiteral("1.2.3");
    }
    void buttonReadsFieldFirst()
    {
        QFETCH(bool, byMouse);
        QFETCH(QString, typed);
        const bool bad = typed == QStringLiteral("1.2.3");

        QTest::keyClick(form.get(), Qt::Key_S, Qt::AltModifier);
        QCOMPARE(form->PageControl2->ActivePageIndex(), 1);
        QVERIFY(form->EdtMSRP->hasFocus());
        QTest::keyClicks(form->EdtMSRP, typed);
        QCOMPARE(form->EdtMSRP->Value(), 0.0);

        if (byMouse) {
            QTest::mouseClick(form->BtnNext, Qt::LeftButton);
        } else {
            QTest::keyClick(form->EdtMSRP, Qt::Key_N, Qt::AltModifier);
        }

        if (!bad) {
            QVERIFY(watch->dialogs.empty());
            QCOMPARE(form->PageControl2->ActivePageIndex(), 2);
            QCOMPARE(form->EdtMSRP->Value(), 25000.0);
            QCOMPARE(form->LblVal_1->Caption(), QStringLiteral("25,000.00"));
            QVERIFY(form->EdtCapCost->hasFocus());
            return;
        }
        QCOMPARE(watch->dialogs.size(), size_t{1});
        QCOMPARE(watch->dialogs[0].title, QStringLiteral("Quorvex"));
        QCOMPARE(watch->dialogs[0].icon, QMessageBox::Critical);
        QCOMPARE(watch->dialogs[0].text,
                 QStringLiteral("'1.2.3' is not a valid floating point value."));
        QCOMPARE(form->PageControl2->ActivePageIndex(), 1);
        QCOMPARE(form->LblVal_1->Caption(), QString());
        QCOMPARE(form->EdtMSRP->Text(), QStringLiteral("1.2.3"));
        QCOMPARE(form->EdtMSRP->Value(), 0.0);
        QCOMPARE(form->Shape_1->y(), 30);

        // Once the user is back in the window, the mended text goes through.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(form->EdtMSRP->Text(), QStringLiteral("1.2.3"));
        QTest::mouseClick(form->EdtMSRP, Qt::LeftButton);
        QVERIFY(form->EdtMSRP->hasFocus());
        QTest::keyClicks(form->EdtMSRP, QStringLiteral("25000"));
        QTest::keyClick(form->EdtMSRP, Qt::Key_N, Qt::AltModifier);
        QCOMPARE(watch->dialogs.size(), size_t{1});
        QCOMPARE(form->PageControl2->ActivePageIndex(), 2);
        QCOMPARE(form->LblVal_1->Caption(), QStringLiteral("25,000.00"));
    }
};

QUORVEX_TEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
