// The component layer under the window: keyboard order, page switching, the general report
// of errors and the message dialog.

#include "TestSupport.h"

#include "core/Errors.h"
#include "vcl/Dialogs.h"
#include "vcl/Feedback.h"
#include "vcl/TApplication.h"
#include "vcl/TCustomEdit.h"
#include "vcl/TForm.h"
#include "vcl/TLabel.h"
#include "vcl/TMemo.h"
#include "vcl/TPageControl.h"
#include "vcl/TPanel.h"
#include "vcl/TTabSheet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTabBar>
#include <QTextDocument>

#include <memory>
#include <stdexcept>
#include <utility>

using quorvex::test::UserWatch;

namespace {

// A named edit below the parent's other children.
vcl::TCustomEdit* NewEdit(QWidget* parent, const QString& name)
{
    const int top =
        4 + 26 * static_cast<int>(
                     parent->findChildren<vcl::TCustomEdit*>(Qt::FindDirectChildrenOnly).size());
    auto* edit = new vcl::TCustomEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(10, top, 80, 22);
    return edit;
}

// The names of the controls Tab visits from the focused one, n steps.
QStringList TabWalk(int steps, bool forward = true)
{
    QStringList names;
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                        forward ? Qt::NoModifier : Qt::ShiftModifier);
        names << QApplication::focusWidget()->objectName();
    }
    return names;
}

// The controls that put work off until first shown, and the ways they are first shown.
enum class Kind
{
    Label,
    Edit,
    Memo
};
enum class Route
{
    WithWindow,     // on a page shown with the window
    PreparedHidden, // on a page not shown, made ready once the window's first frame is out
    ShownLater      // added to a page not shown after that, then shown
};

const QString kText = QStringLiteral("Some words to lay out\nand a second line");

vcl::TControl* NewControl(Kind kind, QWidget* parent)
{
    switch (kind) {
    case Kind::Label:
        return new vcl::TLabel(parent);
    case Kind::Edit:
        return new vcl::TCustomEdit(parent);
    case Kind::Memo:
        return new vcl::TMemo(parent);
    }
    return nullptr;
}

// Sets text, font and colours in steps, as the window's layout does.
void Configure(vcl::TControl* control)
{
    control->setBounds(10, 10, 200, 80);
    if (auto* label = qobject_cast<vcl::TLabel*>(control->Widget())) {
        label->setCaption(kText);
    } else if (auto* edit = qobject_cast<vcl::TCustomEdit*>(control->Widget())) {
        edit->setText(kText.section(QLatin1Char('\n'), 0, 0));
        edit->setColor(vcl::clYellow);
    } else if (auto* memo = qobject_cast<vcl::TMemo*>(control->Widget())) {
        memo->setLines(kText);
        memo->setColor(vcl::clInfoBk);
    }
    control->setFontName(QStringLiteral("Arial"));
    control->setFontHeight(16);
    control->setFontStyle(vcl::fsBold);
    control->setFontColor(vcl::clNavy);
}

// What the put-off work decides: the size, the colours and, for a memo, its laid-out text.
QString Looks(const QWidget* widget)
{
    QStringList looks{QStringLiteral("%1x%2").arg(widget->width()).arg(widget->height())};
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::Base}) {
        looks << widget->palette().color(role).name();
    }
    if (const auto* memo = qobject_cast<const vcl::TMemo*>(widget)) {
        looks << memo->toPlainText() << memo->document()->defaultFont().toString();
    }
    return looks.join(QLatin1Char('|'));
}

QStringList Names(const QList<vcl::TControl*>& controls)
{
    QStringList names;
    for (const vcl::TControl* control : controls) {
        names << control->Widget()->objectName();
    }
    return names;
}

} // namespace

class ComponentTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        form = std::make_unique<vcl::TForm>();
        form->setClientSize(400, 300);
        watch = std::make_unique<UserWatch>();
    }
    void cleanup()
    {
        watch.reset();
        form.reset();
    }

    // A new control comes last; giving one place n moves those from n onwards back.
    void tabOrderInserts()
    {
        auto* panel = new vcl::TPanel(form.get());
        panel->setBounds(0, 0, 400, 300);
        NewEdit(panel, QStringLiteral("designed"));
        auto* first = NewEdit(panel, QStringLiteral("first"));
        QCOMPARE(Names(vcl::TControl::TabList(panel)),
                 (QStringList{QStringLiteral("designed"), QStringLiteral("first")}));
        first->setTabOrder(0);
        auto* second = NewEdit(panel, QStringLiteral("second"));
        QCOMPARE(second->TabOrder(), 2);
        second->setTabOrder(1);
        auto* last = NewEdit(panel, QStringLiteral("last"));
        QCOMPARE(Names(vcl::TControl::TabList(panel)),
                 (QStringList{QStringLiteral("first"), QStringLiteral("second"),
                              QStringLiteral("designed"), QStringLiteral("last")}));
        last->setTabOrder(99);
        QCOMPARE(last->TabOrder(), 3);
        QCOMPARE(first->TabOrder(), 0);

        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::mouseClick(first, Qt::LeftButton);
        QCOMPARE(TabWalk(3), (QStringList{QStringLiteral("second"), QStringLiteral("designed"),
                                          QStringLiteral("last")}));
    }

    // Tab visits a panel's controls at the panel's place, skips what cannot take the focus,
    // and wraps round; Shift+Tab walks back.
    void tabSkipsAndWraps()
    {
        auto* outer = new vcl::TPanel(form.get());
        outer->setBounds(0, 0, 400, 300);
        auto* a = NewEdit(outer, QStringLiteral("a"));
        auto* inner = new vcl::TPanel(outer);
        inner->setBounds(0, 100, 400, 100);
        NewEdit(inner, QStringLiteral("inner1"));
        NewEdit(inner, QStringLiteral("notStop"))->setTabStop(false);
        NewEdit(inner, QStringLiteral("disabled"))->setEnabled(false);
        NewEdit(inner, QStringLiteral("hidden"))->setVisible(false);
        NewEdit(inner, QStringLiteral("inner2"));
        NewEdit(outer, QStringLiteral("z"));
        a->setTabOrder(1); // after the inner panel
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));

        QTest::mouseClick(a, Qt::LeftButton);
        QVERIFY(a->hasFocus());
        const QStringList forward{QStringLiteral("z"), QStringLiteral("inner1"),
                                  QStringLiteral("inner2"), QStringLiteral("a")};
        QCOMPARE(TabWalk(4), forward);
        QCOMPARE(TabWalk(4, false), (QStringList{QStringLiteral("inner2"), QStringLiteral("inner1"),
                                                 QStringLiteral("z"), QStringLiteral("a")}));
    }

    // Labels and edits take their colours when first shown, or, on a page not shown, once
    // the window's first frame is out; a control added to a shown window takes them at once.
    void coloursWhenShown()
    {
        auto* shown = new vcl::TLabel(form.get());
        shown->setCaption(QStringLiteral("shown"));
        shown->setFontColor(vcl::clRed);
        auto* edit = NewEdit(form.get(), QStringLiteral("edit"));
        edit->setColor(vcl::clYellow);
        edit->setFontColor(vcl::clBlue);
        auto* hidden = new vcl::TLabel(form.get());
        hidden->setFontColor(vcl::clNavy);
        hidden->setVisible(false);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(shown->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(edit->palette().color(QPalette::Base), QColor(255, 255, 0));
        QCOMPARE(edit->palette().color(QPalette::Text), QColor(0, 0, 255));
        QTRY_COMPARE(hidden->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        auto* later = new vcl::TLabel(form.get());
        later->setFontColor(vcl::clNavy);
        later->show();
        QCOMPARE(later->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    }

    // What a label, an edit or a memo puts off until first shown (font, text, size, colours)
    // comes out as it would have been done at once, whichever way the control is first
    // shown: with the window, made ready on a page not shown, or shown later.
    void putOffComesOutTheSame_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Route>("route");
        const std::pair<const char*, Kind> kinds[] = {
            {"label", Kind::Label}, {"edit", Kind::Edit}, {"memo", Kind::Memo}};
        const std::pair<const char*, Route> routes[] = {{"with the window", Route::WithWindow},
                                                        {"prepared hidden", Route::PreparedHidden},
                                                        {"shown later", Route::ShownLater}};
        for (const auto& [kindName, kind] : kinds) {
            for (const auto& [routeName, route] : routes) {
                QTest::addRow("%s %s", kindName, routeName) << kind << route;
            }
        }
    }
    void putOffComesOutTheSame()
    {
        QFETCH(Kind, kind);
        QFETCH(Route, route);
        auto* page = new vcl::TPanel(form.get());
        page->setBounds(0, 0, 400, 300);
        page->setVisible(route == Route::WithWindow);
        // Its colour shows when the window has made its hidden pages ready.
        auto* witness = new vcl::TLabel(page);
        witness->setFontColor(vcl::clRed);
        vcl::TControl* control = nullptr;
        if (route != Route::ShownLater) {
            control = NewControl(kind, page);
            Configure(control);
        }
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTRY_COMPARE(witness->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        // Done at once: shown before anything is set.
        vcl::TControl* atOnce = NewControl(kind, form.get());
        atOnce->Widget()->show();
        Configure(atOnce);
        if (route == Route::ShownLater) {
            control = NewControl(kind, page);
            Configure(control);
            if (const auto* memo = qobject_cast<const vcl::TMemo*>(control->Widget())) {
                QCOMPARE(memo->Lines(), kText);
            }
            page->show();
        }
        QCOMPARE(Looks(control->Widget()), Looks(atOnce->Widget()));
        page->show();
        QCOMPARE(Looks(control->Widget()), Looks(atOnce->Widget()));
    }

    // Only the user's switch raises the change event: a tab click or an access key, never
    // a page selected by the program, nor a click on the page already shown.
    void pageChangeOnlyByUser()
    {
        auto* pages = new vcl::TPageControl(form.get());
        pages->setBounds(0, 0, 400, 300);
        const QStringList captions{QStringLiteral("&One"), QStringLiteral("&Two"),
                                   QStringLiteral("T&hree")};
        QList<vcl::TCustomEdit*> edits;
        for (const QString& caption : captions) {
            auto* sheet = new vcl::TTabSheet(pages);
            sheet->setCaption(caption);
            pages->addPage(sheet);
            edits << NewEdit(sheet, caption);
        }
        int changes = 0;
        QList<int> seen;
        connect(pages, &vcl::TPageControl::Change, this, [&] {
            ++changes;
            seen << pages->ActivePageIndex();
        });
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));

        pages->setActivePageIndex(2);
        QCOMPARE(pages->ActivePageIndex(), 2);
        QCOMPARE(pages->TabBar()->currentIndex(), 2);
        QVERIFY(edits[2]->isVisible());
        QVERIFY(!edits[0]->isVisible());
        pages->setActivePage(pages->Pages(0));
        QCOMPARE(changes, 0);

        QTabBar* tabs = pages->TabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QCOMPARE(changes, 1);
        QCOMPARE(seen.last(), 1);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QCOMPARE(changes, 1);

        QTest::keyClick(form.get(), Qt::Key_H, Qt::AltModifier);
        QCOMPARE(pages->ActivePageIndex(), 2);
        QCOMPARE(changes, 2);
        QCOMPARE(seen.last(), 2);

        // The focus on a page that goes away moves to the new page's first control.
        QTest::mouseClick(edits[2], Qt::LeftButton);
        QTest::keyClick(edits[2], Qt::Key_O, Qt::AltModifier);
        QCOMPARE(pages->ActivePageIndex(), 0);
        QVERIFY(edits[0]->hasFocus());
        QCOMPARE(changes, 3);
    }

    void errorBoxText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");

        QTest::newRow("letter") << QStringLiteral("Floating point division by zero")
                                << QStringLiteral("Floating point division by zero.");
        QTest::newRow("digit") << QStringLiteral("Error 42") << QStringLiteral("Error 42.");
        QTest::newRow("apostrophe-quoted")
            << QStringLiteral("'1.2.3' is not a valid floating point value")
            << QStringLiteral("'1.2.3' is not a valid floating point value.");
        QTest::newRow("already a full stop") << QStringLiteral("Done.") << QStringLiteral("Done.");
        QTest::newRow("question mark comes after it")
            << QStringLiteral("Why?") << QStringLiteral("Why?.");
        QTest::newRow("closing parenthesis comes before it")
            << QStringLiteral("(none)") << QStringLiteral("(none)");
        QTest::newRow("comma comes before it") << QStringLiteral("a,") << QStringLiteral("a,");
        QTest::newRow("minus comes before it") << QStringLiteral("a-") << QStringLiteral("a-");
        QTest::newRow("slash comes after it") << QStringLiteral("a/") << QStringLiteral("a/.");
        QTest::newRow("blank comes before it") << QStringLiteral("a ") << QStringLiteral("a ");
        QTest::newRow("empty") << QString() << QString();
    }
    void errorBoxText()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(vcl::ErrorBoxText(message), shown);
    }

    // An error escaping a guarded handler is shown once in the report box; a silent abort
    // shows nothing. Either way the handler ends there.
    void guardReports_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");

        QTest::newRow("conversion error")
            << false << QStringLiteral("'-' is not a valid floating point value")
            << QStringLiteral("'-' is not a valid floating point value.");
        QTest::newRow("ends in a full stop")
            << false << QStringLiteral("Stop.") << QStringLiteral("Stop.");
        QTest::newRow("silent abort") << true << QString() << QString();
    }
    void guardReports()
    {
        QFETCH(bool, silent);
        QFETCH(QString, message);
        QFETCH(QString, shown);

        QList<QMessageBox::StandardButtons> buttons;
        vcl::Application()->setDialogObserver([&](QMessageBox& box) {
            buttons << box.standardButtons();
            watch->dialogs.push_back({box.windowTitle(), box.text(), box.icon()});
            QTimer::singleShot(0, &box, [&box] {
                QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
            });
        });
        const int before = vcl::Application()->ErrorsReported();
        bool reachedEnd = false;
        const bool completed = vcl::Guard([&] {
            if (silent) {
                throw quorvex::EAbort();
            }
            throw quorvex::EConvertError(message.toStdString());
            reachedEnd = true;
        });
        QVERIFY(!completed);
        QVERIFY(!reachedEnd);
        if (silent) {
            QVERIFY(watch->dialogs.empty());
            QCOMPARE(vcl::Application()->ErrorsReported(), before);
            return;
        }
        QCOMPARE(vcl::Application()->ErrorsReported(), before + 1);
        QCOMPARE(watch->dialogs.size(), size_t{1});
        QCOMPARE(watch->dialogs[0].title, QStringLiteral("Quorvex"));
        QCOMPARE(watch->dialogs[0].icon, QMessageBox::Critical);
        QCOMPARE(watch->dialogs[0].text, shown);
        QCOMPARE(buttons, QList<QMessageBox::StandardButtons>{QMessageBox::Ok});
        QVERIFY(vcl::Guard([] {}));
    }

    void dialogLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lines");

        QTest::newRow("carriage returns")
            << QStringLiteral("one\rtwo\rthree") << QStringLiteral("one\ntwo\nthree");
        QTest::newRow("at the end") << QStringLiteral("one\r") << QStringLiteral("one\n");
        QTest::newRow("two in a row") << QStringLiteral("a\r\rb") << QStringLiteral("a\n\nb");
        QTest::newRow("line feed kept") << QStringLiteral("a\nb") << QStringLiteral("a\nb");
        QTest::newRow("plain") << QStringLiteral("no break") << QStringLiteral("no break");
    }
    void dialogLines()
    {
        QFETCH(QString, text);
        QFETCH(QString, lines);
        QCOMPARE(vcl::DialogLines(text), lines);
    }

    void messageDlgKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");

        QTest::newRow("warning") << int{vcl::mtWarning} << QStringLiteral("Warning")
                                 << int{QMessageBox::Warning};
        QTest::newRow("error") << int{vcl::mtError} << QStringLiteral("Error")
                               << int{QMessageBox::Critical};
    }
    void messageDlgKinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(int, icon);

        vcl::MessageDlg(QStringLiteral("first line\rsecond line"),
                        static_cast<vcl::TMsgDlgType>(kind));
        QCOMPARE(watch->dialogs.size(), size_t{1});
        QCOMPARE(watch->dialogs[0].title, title);
        QCOMPARE(int{watch->dialogs[0].icon}, icon);
        QCOMPARE(watch->dialogs[0].text, QStringLiteral("first line\nsecond line"));
    }

    // A posted Tab moves the focus only once the events before it are handled.
    void postedTabMovesLater()
    {
        auto* panel = new vcl::TPanel(form.get());
        panel->setBounds(0, 0, 400, 300);
        auto* a = NewEdit(panel, QStringLiteral("a"));
        auto* b = NewEdit(panel, QStringLiteral("b"));
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::mouseClick(a, Qt::LeftButton);
        vcl::PostKeyDown(a, Qt::Key_Tab, Qt::NoModifier);
        QVERIFY(a->hasFocus());
        QCoreApplication::processEvents();
        QVERIFY(b->hasFocus());
        vcl::PostKeyDown(b, Qt::Key_Tab, Qt::ShiftModifier);
        QCoreApplication::processEvents();
        QVERIFY(a->hasFocus());
    }

private:
    std::unique_ptr<vcl::TForm> form;
    std::unique_ptr<UserWatch> watch;
};

QUORVEX_TEST_MAIN(ComponentTest)
#include "ComponentTest.moc"
