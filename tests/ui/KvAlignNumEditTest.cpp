// The numeric entry field as the user meets it: three fields in a row on a small window,
// reached by Tab, Shift+Tab, Enter and the mouse, typed into and pasted into.

#include "TestSupport.h"

#include "ui/KvAlignNumEdit.h"

#include "vcl/LocaleSettings.h"
#include "vcl/TForm.h"
#include "vcl/TPanel.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QPalette>
#include <QScreen>

#include <cstdint>
#include <limits>
#include <memory>

using quorvex::test::UserWatch;

namespace {

// Reads the application palette at call time, so the expected colour follows the desktop theme in
// use instead of a fixed RGB value. The tests pair clWindow with the Base role and clInfoBk with
// ToolTipBase.
QColor AppColor(QPalette::ColorRole role)
{
    return QGuiApplication::palette().color(role);
}

// The colour the field is painted with, left of its right-aligned text.
QColor PaintedBackground(QWidget* field)
{
    // grab() renders the widget on request, so the sample needs no wait for a screen repaint. The
    // point four pixels in must stay inside the frame and clear of the text; a text that fills the
    // field would put a glyph under it.
    return field->grab().toImage().pixelColor(4, field->height() / 2);
}

} // namespace

// Qt Test runs init() before and cleanup() after each test function, and again for each row of its
// _data companion, so no value, text or focus carries over between rows. Most tests drive b from
// its neighbours: Tab from a enters it, Tab again moves on to c and makes b read its text.
class KvAlignNumEditTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        form = std::make_unique<vcl::TForm>();
        form->setClientSize(300, 120);
        // Nothing here deletes the panel or the fields: they are handed a parent and only the form
        // is reset in cleanup(). The raw pointers are therefore good only from init() to
        // cleanup().
        auto* panel = new vcl::TPanel(form.get());
        panel->setBounds(0, 0, 300, 120);
        // Creation order matters, since the tests expect Tab to go from the first field to the
        // second and then the third. The tops are 10, 40 and 70, so the 16-pixel fields do not
        // overlap and a click in the middle of one reaches that one.
        for (int i = 0; i < 3; ++i) {
            fields[i] = new TKvAlignNumEdit(panel);
            fields[i]->setBounds(20, 10 + 30 * i, 100, 16);
        }
        a = fields[0];
        b = fields[1];
        c = fields[2];
        form->show();
        // A widget has the keyboard focus only in an active window, so the wait must come before
        // setFocus(). If either check fails here, Qt Test skips the test body.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // The user starts in the first field; the field under test is the second.
        a->setFocus(Qt::OtherFocusReason);
        QVERIFY(a->hasFocus());
        // Created last, so that the beeps and dialogs it records belong to the test body and not
        // to the setup.
        watch = std::make_unique<UserWatch>();
    }
    void cleanup()
    {
        // The watch goes before the form, so nothing the fields do while being destroyed is
        // recorded.
        watch.reset();
        form.reset();
        // The separators are not part of the form and outlive it. Without this reset, the German
        // ones set in keyFilterFollowsDecimalSymbol() would reach later tests, which expect "." as
        // the decimal symbol.
        vcl::ReadSeparators(QLocale::c());
    }

    // Checks the state before any entry. The first text is "0" and not "0.00", so it does not come
    // from the mask.
    void construction()
    {
        // A separate field without a parent, because init() has already set the width of a, b and
        // c to 100 and they could not show the default width.
        TKvAlignNumEdit field;
        QCOMPARE(field.Text(), QStringLiteral("0"));
        QCOMPARE(field.Mask(), QStringLiteral(",##0.00"));
        QCOMPARE(field.Value(), 0.0);
        QCOMPARE(field.NormalColor(), vcl::clWindow);
        QCOMPARE(field.FocusedColor(), vcl::clInfoBk);
        QCOMPARE(field.Width(), 100);
        field.setMask(QStringLiteral(",##0"));
        QCOMPARE(field.Text(), QStringLiteral("0"));
        field.setMask(QStringLiteral(",##0.00"));
        // Writing the value the field already holds still formats the text: 0 over 0 turns "0"
        // into "0.00". Changing the mask alone did not.
        field.setValue(0);
        QCOMPARE(field.Text(), QStringLiteral("0.00"));
        // alignment() returns combined flags, so the test looks for the right-aligned bit and
        // ignores the vertical part.
        QVERIFY(b->alignment() & Qt::AlignRight);
    }

    // "shown" is expected both as the text and as the selection right after entry; "left" and
    // "leftShown" are Value() and Text() once Tab has left the field again.
    void entry_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<bool>("byMouse");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("left");
        QTest::addColumn<QString>("leftShown");

        const QString money = QStringLiteral(",##0.00");
        QTest::newRow("zero by Tab is emptied")
            << 0.0 << money << false << QString() << 0.0 << QStringLiteral("0.00");
        QTest::newRow("zero by click is emptied")
            << 0.0 << money << true << QString() << 0.0 << QStringLiteral("0.00");
        // Negative zero compares equal to zero, so it takes the same path: emptied on entry, and
        // shown as "0.00" without a sign on leaving.
        QTest::newRow("negative zero is emptied")
            << -0.0 << money << false << QString() << 0.0 << QStringLiteral("0.00");
        QTest::newRow("value by Tab, all selected")
            << 1234.5 << money << false << QStringLiteral("1,234.50") << 1234.5
            << QStringLiteral("1,234.50");
        QTest::newRow("value by click, all selected")
            << 1234.5 << money << true << QStringLiteral("1,234.50") << 1234.5
            << QStringLiteral("1,234.50");
        // A new mask shows from the next entry by keyboard; leaving reads the shown text.
        QTest::newRow("new mask by Tab")
            << 1234.5 << QStringLiteral("#0") << false << QStringLiteral("1235") << 1235.0
            << QStringLiteral("1235");
        // The click keeps "1,234.50", so leaving reads 1234.5 and only then formats it as "1235".
        // In the Tab row the mask is applied on entry, the rounded "1235" is what gets read, and
        // the half is lost from the value.
        QTest::newRow("new mask by click keeps the text")
            << 1234.5 << QStringLiteral("#0") << true << QStringLiteral("1,234.50") << 1234.5
            << QStringLiteral("1235");
    }
    void entry()
    {
        QFETCH(double, value);
        QFETCH(QString, mask);
        QFETCH(bool, byMouse);
        QFETCH(QString, shown);
        QFETCH(double, left);
        QFETCH(QString, leftShown);

        // The value goes in before the mask, so the text is still made with the default mask. The
        // other way round, setValue() would show "1235" at once and the row for a new mask by
        // click would have no old text to keep.
        b->setValue(value);
        b->setMask(mask);
        QCOMPARE(PaintedBackground(b), AppColor(QPalette::Base));
        if (byMouse) {
            QTest::mouseClick(b, Qt::LeftButton);
        } else {
            QTest::keyClick(a, Qt::Key_Tab);
        }
        QVERIFY(b->hasFocus());
        QCOMPARE(b->Text(), shown);
        // An empty expected text also means an empty selection; QCOMPARE treats a null and an
        // empty QString as equal.
        QCOMPARE(b->selectedText(), shown);
        QCOMPARE(b->Color(), vcl::clInfoBk);
        QCOMPARE(PaintedBackground(b), AppColor(QPalette::ToolTipBase));

        // Leaving is what makes the field read its text, format the result and go back to the
        // normal colour, so the checks below belong after this key.
        QTest::keyClick(b, Qt::Key_Tab);
        QVERIFY(c->hasFocus());
        QCOMPARE(b->Value(), left);
        QCOMPARE(b->Text(), leftShown);
        QCOMPARE(b->Color(), vcl::clWindow);
        QCOMPARE(PaintedBackground(b), AppColor(QPalette::Base));
        QVERIFY(watch->dialogs.empty());
    }

    // A new normal colour shows at once unless the field is disabled; a new focused colour
    // shows at once only while the field has the focus.
    void colourProperties()
    {
        b->setNormalColor(vcl::clAqua);
        QCOMPARE(b->Color(), vcl::clAqua);
        b->setEnabled(false);
        // Red is stored but not shown while the field is disabled. Enabling it does not bring red
        // up either: aqua stays until the field has been entered and left, which the last checks
        // of this test show.
        b->setNormalColor(vcl::clRed);
        QCOMPARE(b->Color(), vcl::clAqua);
        // Needed before the Tab below, since Qt passes over disabled widgets when moving the
        // focus.
        b->setEnabled(true);
        b->setFocusedColor(vcl::clLime);
        QCOMPARE(b->Color(), vcl::clAqua);

        QTest::keyClick(a, Qt::Key_Tab);
        QCOMPARE(b->Color(), vcl::clLime);
        // The VCL name clLime is full green (0, 255, 0), which is Qt::green; clGreen would be the
        // darker shade.
        QCOMPARE(PaintedBackground(b), QColor(Qt::green));
        b->setFocusedColor(vcl::clYellow);
        QCOMPARE(b->Color(), vcl::clYellow);
        QTest::keyClick(b, Qt::Key_Tab);
        QCOMPARE(b->Color(), vcl::clRed);
        QCOMPARE(PaintedBackground(b), QColor(Qt::red));
    }

    // An empty text reads as zero without an error. The field goes from "0" to empty on entry and
    // to "0.00" on leaving.
    void emptyFieldLeftShowsZero()
    {
        QTest::keyClick(a, Qt::Key_Tab);
        QCOMPARE(b->Text(), QString());
        QTest::keyClick(b, Qt::Key_Tab);
        QCOMPARE(b->Text(), QStringLiteral("0.00"));
        QCOMPARE(b->Value(), 0.0);
    }

    // Texts that cannot be typed arrive by pasting; the field reads the number in them and
    // leaves them on show.
    void pastedText_data()
    {
        // "value" is the number read on leaving; "formatted" is the text expected only after a
        // later entry by keyboard, since until then the pasted text stays.
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("formatted");

        QTest::newRow("letter after the number")
            << QStringLiteral("1234.5x") << 1234.5 << QStringLiteral("1,234.50");
        // A sign behind the digits is ignored, so the result is 12 and not -12.
        QTest::newRow("trailing sign") << QStringLiteral("12-") << 12.0 << QStringLiteral("12.00");
        // Reading passes over the blank and goes on; stopping there would give 1 instead of 1000.
        QTest::newRow("blank inside")
            << QStringLiteral("1 000") << 1000.0 << QStringLiteral("1,000.00");
        QTest::newRow("currency sign")
            << QStringLiteral("$100") << 100.0 << QStringLiteral("100.00");
    }
    // Follows one pasted text through leaving, a click, leaving again and a return by Shift+Tab.
    // Only the last step replaces it with the formatted value.
    void pastedText()
    {
        QFETCH(QString, pasted);
        QFETCH(double, value);
        QFETCH(QString, formatted);

        QGuiApplication::clipboard()->setText(pasted);
        // The value is zero, so entry empties the field and the paste lands in an empty text. That
        // is why the text can be compared with the whole pasted string.
        QTest::keyClick(a, Qt::Key_Tab);
        QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(b->Text(), pasted);
        // The paste is not held to the key filter: it brings in letters, blanks and signs that
        // would beep if typed.
        QCOMPARE(watch->beeps, 0);

        QTest::keyClick(b, Qt::Key_Tab);
        QCOMPARE(b->Value(), value);
        QCOMPARE(b->Text(), pasted);

        // A click keeps the text and selects it.
        QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(b->hasFocus());
        QCOMPARE(b->Text(), pasted);
        QCOMPARE(b->selectedText(), pasted);

        // The second leave reads the same text once more and must again leave it unformatted.
        QTest::keyClick(b, Qt::Key_Tab);
        QCOMPARE(b->Text(), pasted);
        // Coming back by keyboard shows the value through the mask.
        QTest::keyClick(c, Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(b->hasFocus());
        QCOMPARE(b->Text(), formatted);
        QCOMPARE(b->selectedText(), formatted);
        QVERIFY(watch->dialogs.empty());
    }

    // Only a held left button keeps the text on entry: entered with the right button, a
    // field holding a pasted text shows its value through the mask, all of it selected.
    void mouseEntry_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QString>("shown");
        QTest::newRow("left button keeps the text") << Qt::LeftButton << QStringLiteral("1234.5x");
        QTest::newRow("right button shows the value")
            << Qt::RightButton << QStringLiteral("1,234.50");
    }
    void mouseEntry()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QString, shown);

        // This sets up a field whose text "1234.5x" and value 1234.5 differ, so what appears on
        // the next entry tells whether the text was kept or the value was formatted.
        QGuiApplication::clipboard()->setText(QStringLiteral("1234.5x"));
        QTest::keyClick(a, Qt::Key_Tab);
        QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(b, Qt::Key_Tab);
        QVERIFY(c->hasFocus());
        QCOMPARE(b->Value(), 1234.5);

        // The right button also opens the edit menu; the user closes it with Escape.
        QTimer::singleShot(0, this, [] {
            // The call is queued before the click, so it can run as soon as events are processed,
            // even if the menu holds up the click. With the left button no popup is open, and the
            // pointer is null.
            if (QWidget* menu = QApplication::activePopupWidget()) {
                QTest::keyClick(menu, Qt::Key_Escape);
            }
        });
        QTest::mouseClick(b, button);
        QVERIFY(b->hasFocus());
        QCOMPARE(b->Text(), shown);
        QCOMPARE(b->selectedText(), shown);
        QCOMPARE(b->Color(), vcl::clInfoBk);
        QVERIFY(watch->dialogs.empty());
    }

    // There is no limit on the text's length: a paste of 100,000 characters arrives whole,
    // and leaving reads all of it.
    void longPasteIsKeptWhole()
    {
        const QString number = QStringLiteral("12345.6789");
        // The padding is 99,990 zeros before the ten characters of the number. With the digits
        // that count at the very end, a cut at any length would change the value read; QLineEdit's
        // default limit of 32,767 would leave zeros alone.
        const QString pasted = QString(100000 - number.size(), QLatin1Char('0')) + number;
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(a, Qt::Key_Tab);
        QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(b->Text().size(), qsizetype{100000});
        QCOMPARE(b->Text(), pasted);
        QTest::keyClick(b, Qt::Key_Tab);
        QCOMPARE(b->Value(), 12345.6789);
        // Only the text is rounded to two places. Value() keeps 12345.6789 because it was read
        // from the pasted text, before the formatting.
        QCOMPARE(b->Text(), QStringLiteral("12,345.68"));
        QVERIFY(watch->dialogs.empty());
    }

    // A field holds one line: of a pasted text with line breaks (cells copied from a
    // spreadsheet) only the first line arrives, where the caret is, so no digit of a hidden
    // line joins the number read.
    void pastedLines_data()
    {
        QTest::addColumn<QString>("typed"); // before the paste, the caret left of its last digit
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("shiftInsert");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");

        // If the line break were merely dropped, the two cells would join to 250005000.
        QTest::newRow("two cells") << QString() << QStringLiteral("25000\n5000") << false
                                   << QStringLiteral("25000") << 25000.0;
        QTest::newRow("one cell, Windows line end")
            << QString() << QStringLiteral("12345.67\r\n") << true << QStringLiteral("12345.67")
            << 12345.67;
        // The caret stands between 1 and 9, so "00" gives "1009"; the 77 on the second line is
        // dropped.
        QTest::newRow("into the middle") << QStringLiteral("19") << QStringLiteral("00\r\n77\n")
                                         << false << QStringLiteral("1009") << 1009.0;
        // The first line is empty, so nothing is inserted and -89 does not arrive. Leaving the
        // empty field then reads zero.
        QTest::newRow("a line break first")
            << QString() << QStringLiteral("\n-89") << false << QString() << 0.0;
    }
    void pastedLines()
    {
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(bool, shiftInsert);
        QFETCH(QString, text);
        QFETCH(double, value);

        QTest::keyClick(a, Qt::Key_Tab);
        QTest::keyClicks(b, typed);
        if (!typed.isEmpty()) {
            // Moves the caret from the end to just before the last digit, so the paste goes into
            // the middle of the text.
            QTest::keyClick(b, Qt::Key_Left);
        }
        QGuiApplication::clipboard()->setText(pasted);
        if (shiftInsert) {
            // The second common paste shortcut must cut the text at the line break just as Ctrl+V
            // does.
            QTest::keyClick(b, Qt::Key_Insert, Qt::ShiftModifier);
        } else {
            QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(b->Text(), text);
        QTest::keyClick(b, Qt::Key_Tab);
        QCOMPARE(b->Value(), value);
        QVERIFY(!b->Text().contains(QLatin1Char('\n')) && !b->Text().contains(QLatin1Char('\r')));
        QVERIFY(watch->dialogs.empty());
    }

    // The conversion error quotes the kept text. Pasting 10,000 decimal points gives a box
    // no wider than the screen, showing the start and the end of the text around an
    // ellipsis, the whole message under its details button; Enter or Escape closes it.
    void longErrorMessage_data()
    {
        QTest::addColumn<Qt::Key>("closeKey");
        QTest::newRow("Escape") << Qt::Key_Escape;
        QTest::newRow("Enter") << Qt::Key_Return;
    }
    void longErrorMessage()
    {
        QFETCH(Qt::Key, closeKey);
        const QString pasted(10000, QLatin1Char('.'));
        const QString message =
            QLatin1Char('\'') + pasted + QStringLiteral("' is not a valid floating point value.");
        // The box exists only while the error is on show, so what the checks need is copied here
        // as plain values. This object must outlive the box, because the callbacks write to it by
        // reference.
        struct Seen
        {
            QString text;
            QString details;
            QRect frame;
            QRect ok;
            QRect screen;
            bool closed = false;
        } seen;
        vcl::Application()->setDialogObserver([&seen, closeKey](QMessageBox& box) {
            // The zero timer puts the work off until the box handles events, when its layout and
            // place on the screen can be measured. With the box as context object, the call is
            // dropped if the box is destroyed first.
            QTimer::singleShot(0, &box, [&seen, &box, closeKey] {
                seen.text = box.text();
                seen.details = box.detailedText();
                seen.frame = box.frameGeometry();
                QAbstractButton* ok = box.button(QMessageBox::Ok);
                // The button's rectangle is mapped to global coordinates, the same system as the
                // screen geometry it is later compared with.
                seen.ok = QRect(ok->mapToGlobal(QPoint()), ok->size());
                seen.screen = box.screen()->availableGeometry();
                quorvex::test::SaveScreenshot(&box, QStringLiteral("long_error_box"));
                QTest::keyClick(&box, closeKey);
                seen.closed = !box.isVisible();
                // If the key did not close the box, it is closed here so that the test can go on.
                // "closed" stays false, and the test fails on that check instead of hanging.
                if (!seen.closed) {
                    box.done(0);
                }
            });
        });

        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(a, Qt::Key_Tab);
        QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
        // Leaving starts the failing read, and the box opens and closes during this key click, so
        // "seen" is filled in when it returns.
        QTest::keyClick(b, Qt::Key_Tab);

        QVERIFY(seen.closed);
        QCOMPARE(seen.details, message);
        QVERIFY2(seen.frame.width() <= seen.screen.width(),
                 qPrintable(QStringLiteral("box %1 wide").arg(seen.frame.width())));
        // Checks that the OK button can be reached by the mouse, which the width of the box alone
        // would not prove.
        QVERIFY(seen.screen.contains(seen.ok));
        QVERIFY(seen.text.startsWith(QStringLiteral("'...")));
        QVERIFY(seen.text.endsWith(QStringLiteral("' is not a valid floating point value.")));
        // This is the single ellipsis character. Three full stops could not be told apart from the
        // pasted points around them.
        QVERIFY(seen.text.contains(QChar(0x2026)));
        QCOMPARE(b->Text(), pasted);
    }

    // An empty message marks a row in which the read succeeds and no box is expected.
    void failedExit_data()
    {
        QTest::addColumn<double>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");

        QTest::newRow("two decimal points")
            << 7.0 << QStringLiteral("1.2.3")
            << QStringLiteral("'1.2.3' is not a valid floating point value.");
        QTest::newRow("lone minus") << 0.0 << QStringLiteral("-")
                                    << QStringLiteral("'-' is not a valid floating point value.");
        QTest::newRow("lone plus over a value")
            << 7.0 << QStringLiteral("+")
            << QStringLiteral("'+' is not a valid floating point value.");
        // A point without digits is accepted as zero and replaces the 7, while a sign without
        // digits is an error.
        QTest::newRow("lone point is zero") << 7.0 << QStringLiteral(".") << QString();
    }
    // A failed read changes neither the value nor the text, but the focus still moves on: the
    // normal colour is back and the field does not take the focus again.
    void failedExit()
    {
        QFETCH(double, before);
        QFETCH(QString, typed);
        QFETCH(QString, message);

        b->setValue(before);
        QTest::keyClick(a, Qt::Key_Tab);
        // Entry has selected the old text or emptied the field, so the typed characters replace it
        // completely.
        QTest::keyClicks(b, typed);
        QCOMPARE(b->Text(), typed);
        QCOMPARE(watch->beeps, 0);
        // Counting starts after the field has been entered, so only the leave below can add to it.
        int exits = 0;
        connect(b, &vcl::TCustomEdit::Exit, this, [&exits] { ++exits; });
        QTest::keyClick(b, Qt::Key_Tab);

        // The exit notification comes only after a successful read.
        QCOMPARE(exits, message.isEmpty() ? 1 : 0);
        if (message.isEmpty()) {
            QVERIFY(watch->dialogs.empty());
            QCOMPARE(b->Value(), 0.0);
            QCOMPARE(b->Text(), QStringLiteral("0.00"));
            return;
        }
        QCOMPARE(watch->dialogs.size(), size_t{1});
        QCOMPARE(watch->dialogs[0].title, QStringLiteral("Quorvex"));
        QCOMPARE(watch->dialogs[0].icon, QMessageBox::Critical);
        QCOMPARE(watch->dialogs[0].text, message);
        QCOMPARE(b->Value(), before);
        QCOMPARE(b->Text(), typed);
        QCOMPARE(b->Color(), vcl::clWindow);
        QVERIFY(userReturnsToWindow());
        QVERIFY(!b->hasFocus());
        QCOMPARE(b->Text(), typed);
        QCOMPARE(b->Value(), before);
        // Coming back to the window must not repeat the error: the count is still the one box from
        // the failed exit.
        QCOMPARE(watch->dialogs.size(), size_t{1});
    }

    // After a failed exit the next entry shows the earlier value (by keyboard), or keeps the
    // text (by mouse); a lone sign or a zero value empties the field.
    void entryAfterFailedExit_data()
    {
        QTest::addColumn<double>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byMouse");
        QTest::addColumn<QString>("shown");

        QTest::newRow("minus, zero, Tab") << 0.0 << QStringLiteral("-") << false << QString();
        QTest::newRow("minus, zero, click") << 0.0 << QStringLiteral("-") << true << QString();
        QTest::newRow("minus, value, Tab")
            << 7.0 << QStringLiteral("-") << false << QStringLiteral("7.00");
        // A kept text that is only a sign is emptied, although the value is still 7. By Tab the
        // same state shows "7.00", because the value replaces the sign first.
        QTest::newRow("minus, value, click") << 7.0 << QStringLiteral("-") << true << QString();
        QTest::newRow("points, value, Tab")
            << 7.0 << QStringLiteral("1.2.3") << false << QStringLiteral("7.00");
        QTest::newRow("points, value, click")
            << 7.0 << QStringLiteral("1.2.3") << true << QStringLiteral("1.2.3");
        // A zero value empties the field even on a click, so "1.2.3" is not kept here as it is in
        // the row with the value 7.
        QTest::newRow("points, zero, click") << 0.0 << QStringLiteral("1.2.3") << true << QString();
    }
    void entryAfterFailedExit()
    {
        QFETCH(double, before);
        QFETCH(QString, typed);
        QFETCH(bool, byMouse);
        QFETCH(QString, shown);

        b->setValue(before);
        QTest::keyClick(a, Qt::Key_Tab);
        QTest::keyClicks(b, typed);
        QTest::keyClick(b, Qt::Key_Tab);
        QCOMPARE(watch->dialogs.size(), size_t{1});
        QVERIFY(userReturnsToWindow());
        QVERIFY(!b->hasFocus());
        // After the failure b is without the focus, and clicking c gives a known start. Shift+Tab
        // from there leads to b, and a click on b is a real entry.
        QTest::mouseClick(c, Qt::LeftButton);
        QVERIFY(c->hasFocus());

        if (byMouse) {
            QTest::mouseClick(b, Qt::LeftButton);
        } else {
            QTest::keyClick(c, Qt::Key_Tab, Qt::ShiftModifier);
        }
        QVERIFY(b->hasFocus());
        QCOMPARE(b->Text(), shown);
        QCOMPARE(b->Color(), vcl::clInfoBk);
        QCOMPARE(watch->dialogs.size(), size_t{1});
    }

    void keyFilter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<QChar>("key");
        QTest::addColumn<QString>("after");

        // A null string, told apart from an empty one by isNull() in keyFilter(), marks a refused
        // key: the text stays as it was and one beep is expected.
        const QString same; // the text is left as it was
        QTest::newRow("digit") << QStringLiteral("12") << 2 << false << QChar(u'7')
                               << QStringLiteral("127");
        QTest::newRow("decimal point")
            << QStringLiteral("12") << 2 << false << QChar(u'.') << QStringLiteral("12.");
        // The filter does not count decimal points. A text such as "1.2.3" can be typed and fails
        // only when the field is left.
        QTest::newRow("second decimal point")
            << QStringLiteral("1.2") << 3 << false << QChar(u'.') << QStringLiteral("1.2.");
        QTest::newRow("backspace")
            << QStringLiteral("12") << 2 << false << QChar(u'\b') << QStringLiteral("1");
        QTest::newRow("minus at the start")
            << QStringLiteral("12") << 0 << false << QChar(u'-') << QStringLiteral("-12");
        QTest::newRow("plus at the start")
            << QStringLiteral("12") << 0 << false << QChar(u'+') << QStringLiteral("+12");
        // The caret is at 2, yet the sign is accepted, because the selection it replaces starts at
        // 0.
        QTest::newRow("minus over a selection from the start")
            << QStringLiteral("12") << 2 << true << QChar(u'-') << QStringLiteral("-");
        // Only the position decides, not a sign already there, so "--12" can be typed.
        QTest::newRow("minus before a minus")
            << QStringLiteral("-12") << 0 << false << QChar(u'-') << QStringLiteral("--12");
        QTest::newRow("minus after a digit")
            << QStringLiteral("12") << 1 << false << QChar(u'-') << same;
        QTest::newRow("minus at the end")
            << QStringLiteral("12") << 2 << false << QChar(u'-') << same;
        QTest::newRow("plus at the end")
            << QStringLiteral("12") << 2 << false << QChar(u'+') << same;
        // The grouping comma is refused as a typed character, although the mask itself puts commas
        // into the text.
        QTest::newRow("comma") << QStringLiteral("12") << 2 << false << QChar(u',') << same;
        QTest::newRow("letter") << QStringLiteral("12") << 2 << false << QChar(u'e') << same;
        QTest::newRow("letter over a selection")
            << QStringLiteral("12") << 2 << true << QChar(u'x') << same;
        QTest::newRow("space") << QStringLiteral("12") << 2 << false << QChar(u' ') << same;
    }
    void keyFilter()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(bool, selectAll);
        QFETCH(QChar, key);
        QFETCH(QString, after);

        QTest::keyClick(a, Qt::Key_Tab);
        // Set after the entry, because entering would have emptied the zero field or formatted its
        // value over this text.
        b->setText(text);
        b->setCursorPosition(caret);
        if (selectAll) {
            // selectAll() moves the caret to the end. The select-all rows therefore give 2, the
            // length of "12", as the caret, which keeps the position check below valid.
            b->selectAll();
        }
        const QString selected = b->selectedText();
        QTest::keyClick(b, key.toLatin1());
        const bool rejected = after.isNull();
        QCOMPARE(b->Text(), rejected ? text : after);
        QCOMPARE(watch->beeps, rejected ? 1 : 0);
        if (rejected) {
            // A refused key must not act halfway: the selection it would have replaced and the
            // caret both stay.
            QCOMPARE(b->selectedText(), selected);
            QCOMPARE(b->cursorPosition(), caret);
        }
        // Neither setText() nor typing touches the value, which is read only on leaving.
        QCOMPARE(b->Value(), 0.0);
        QVERIFY(watch->dialogs.empty());
    }

    // The key filter follows the regional decimal symbol: with "," as the decimal symbol
    // and "." for grouping, the comma is typed and the point is refused.
    void keyFilterFollowsDecimalSymbol()
    {
        // Only the separators change; the mask keeps its ",##0.00" spelling. Its comma and point
        // stand for grouping and decimals, so 12.5 comes out as "12,50".
        vcl::ReadSeparators(QLocale(QLocale::German, QLocale::Germany));
        QTest::keyClick(a, Qt::Key_Tab);
        QTest::keyClicks(b, QStringLiteral("12,5"));
        QCOMPARE(watch->beeps, 0);
        QTest::keyClick(b, '.');
        QCOMPARE(watch->beeps, 1);
        QCOMPARE(b->Text(), QStringLiteral("12,5"));
        QTest::keyClick(b, Qt::Key_Tab);
        QCOMPARE(b->Value(), 12.5);
        QCOMPARE(b->Text(), QStringLiteral("12,50"));
    }

    // "from" and "to" are indexes into fields[], top to bottom. From the last field Enter goes
    // round to the first.
    void enterMovesFocus_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<int>("to");

        QTest::newRow("Enter") << 0 << false << 1;
        QTest::newRow("Enter in the last field wraps") << 2 << false << 0;
        QTest::newRow("Shift+Enter") << 1 << true << 0;
        QTest::newRow("keypad Enter") << 1 << false << 2;
    }
    void enterMovesFocus()
    {
        QFETCH(int, from);
        QFETCH(bool, shift);
        QFETCH(int, to);

        TKvAlignNumEdit* field = fields[from];
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(field, QStringLiteral("42"));
        // The key is chosen by the row's name, so a renamed row would press the main Enter key
        // without any failure to show it.
        const bool keypad = QByteArray(QTest::currentDataTag()).startsWith("keypad");
        QTest::keyClick(field, keypad ? Qt::Key_Enter : Qt::Key_Return,
                        shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(watch->beeps, 1);
        // Lets a queued focus change take place before it is checked. The beep count is compared
        // on both sides: Enter beeps once, and the move and the read add nothing.
        QCoreApplication::processEvents();
        QVERIFY(fields[to]->hasFocus());
        QCOMPARE(field->Value(), 42.0);
        QCOMPARE(field->Text(), QStringLiteral("42.00"));
        QCOMPARE(watch->beeps, 1);
    }

    // The fraction is cut off towards zero: -2.7 gives -2, where rounding down would give -3.
    // Values outside the 32-bit range stop at its ends, since converting such a double directly to
    // int is undefined in C++.
    void valueAsIntRead_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");

        constexpr auto max = std::numeric_limits<std::int32_t>::max();
        constexpr auto min = std::numeric_limits<std::int32_t>::min();
        QTest::newRow("36.9") << 36.9 << 36;
        QTest::newRow("-2.7") << -2.7 << -2;
        QTest::newRow("0.99") << 0.99 << 0;
        QTest::newRow("1e12") << 1e12 << max;
        QTest::newRow("-1e12") << -1e12 << min;
        // The value is above the largest int by a fraction only, and cutting the fraction off
        // gives exactly that int.
        QTest::newRow("just below the top") << 2147483647.9 << max;
    }
    void valueAsIntRead()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        b->setValue(value);
        QCOMPARE(b->ValueAsInt(), expected);
    }

    void valueAsIntWrite_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");

        QTest::newRow(",##0") << QStringLiteral(",##0") << 36 << QStringLiteral("36");
        QTest::newRow(",##0.00") << QStringLiteral(",##0.00") << 36 << QStringLiteral("36.00");
        QTest::newRow("grouped") << QStringLiteral(",##0") << -1234567
                                 << QStringLiteral("-1,234,567");
    }
    void valueAsIntWrite()
    {
        QFETCH(QString, mask);
        QFETCH(int, value);
        QFETCH(QString, shown);
        // The mask comes first here because writing a value formats it with the mask in force at
        // that moment.
        b->setMask(mask);
        b->setValueAsInt(value);
        QCOMPARE(b->Text(), shown);
        // The comparison can be exact, since a double holds every 32-bit integer without rounding.
        QCOMPARE(b->Value(), static_cast<double>(value));
    }

    // A typed number reaches Value only when the focus leaves; a value written meanwhile
    // replaces the typing.
    void typingAndValue()
    {
        QTest::keyClick(a, Qt::Key_Tab);
        QTest::keyClicks(b, QStringLiteral("42"));
        QCOMPARE(b->Value(), 0.0);
        QTest::keyClick(b, Qt::Key_Tab);
        QCOMPARE(b->Value(), 42.0);
        QCOMPARE(b->Text(), QStringLiteral("42.00"));

        QTest::keyClick(c, Qt::Key_Tab, Qt::ShiftModifier);
        QTest::keyClicks(b, QStringLiteral("99"));
        // Written while the field has the focus, the value shows at once and the typed 99 is gone.
        // Leaving then reads "5.00", so the typing cannot come back.
        b->setValue(5);
        QCOMPARE(b->Text(), QStringLiteral("5.00"));
        QVERIFY(b->hasFocus());
        QTest::keyClick(b, Qt::Key_Tab);
        QCOMPARE(b->Value(), 5.0);
        QCOMPARE(b->Text(), QStringLiteral("5.00"));
    }

private:
    // After a message box the user is back in the window (the desktop activates it again).
    bool userReturnsToWindow()
    {
        form->activateWindow();
        return QTest::qWaitForWindowActive(form.get());
    }

    // Members are destroyed in reverse order, so the watch declared after the form goes first here
    // too, as in cleanup().
    std::unique_ptr<vcl::TForm> form;
    std::unique_ptr<UserWatch> watch;
    // a, b and c point to the same three objects as this array, which serves the tests that pick a
    // field by index.
    TKvAlignNumEdit* fields[3] = {};
    TKvAlignNumEdit* a = nullptr;
    TKvAlignNumEdit* b = nullptr;
    TKvAlignNumEdit* c = nullptr;
};

QUORVEX_TEST_MAIN(KvAlignNumEditTest)
#include "KvAlignNumEditTest.moc"
