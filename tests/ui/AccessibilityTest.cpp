// What a screen reader finds in the window: Qt's accessibility tree walked over every
// control, checked against the names and roles a user should hear.

#include "WindowTest.h"

#include <QAccessible>
#include <QHash>
#include <QRegularExpression>
#include <QTabBar>

#include <memory>

namespace {

// Every interface of the tree under `root`, by the name of its object (unnamed Qt parts are
// kept under their class name with a running number).
void Walk(QAccessibleInterface* node, QList<QAccessibleInterface*>& out)
{
    out.append(node);
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i)) {
            Walk(child, out);
        }
    }
}

QAccessibleInterface* Of(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Roles of controls a user acts on or reads.
bool IsRead(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::StaticText:
    case QAccessible::Link:
    case QAccessible::EditableText:
    case QAccessible::Button:
    case QAccessible::Graphic:
    case QAccessible::PageTab:
        return true;
    default:
        return false;
    }
}

} // namespace

class AccessibilityTest : public quorvex::test::WindowTest
{
    Q_OBJECT

private Q_SLOTS:
    // Nothing a user reads or acts on is unnamed, padded, or a bare number; decoration is
    // left out, and the banner is read once.
    void everyControlHasAMeaningfulName()
    {
        QList<QAccessibleInterface*> tree;
        Walk(Of(form.get()), tree);
        QStringList objects;
        int banners = 0;
        for (QAccessibleInterface* node : tree) {
            const QString object = node->object() ? node->object()->objectName() : QString();
            objects.append(object);
            const QString name = node->text(QAccessible::Name);
            if (node->role() == QAccessible::StaticText && name == QStringLiteral("Quorvex")) {
                ++banners;
            }
            if (!IsRead(node->role())) {
                continue;
            }
            const QString where = object + QStringLiteral(": '") + name + QLatin1Char('\'');
            QVERIFY2(!name.isEmpty(), qPrintable(where));
            QVERIFY2(name == name.simplified(), qPrintable(where));
            QVERIFY2(!name.contains(QLatin1Char('&')), qPrintable(where));
            static const QRegularExpression number(QStringLiteral("^[0-9]+$"));
            QVERIFY2(!number.match(name).hasMatch(), qPrintable(where));
        }
        QCOMPARE(banners, 1);
        for (const char* hidden :
             {"Label42", "Label43", "LblTabSht2_1", "LblTabSht3_1", "LblTabSht4_1", "LblTabSht5_1",
              "LblTabSht6_1", "LblTabSht7_1", "LblTabSht8_1", "LblTabSht9_1", "Shape1", "Shape2",
              "Shape3", "Shape4", "Shape_1"}) {
            QVERIFY2(!objects.contains(QLatin1String(hidden)), hidden);
        }
        // Every field, result and value label is in the tree.
        for (const auto* field : form->findChildren<TKvAlignNumEdit*>()) {
            QVERIFY2(objects.contains(field->objectName()), qPrintable(field->objectName()));
        }
        for (int row = 1; row <= 10; ++row) {
            QVERIFY(objects.contains(QStringLiteral("LblVal_%1").arg(row)));
        }
    }

    void namesAndRoles_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        const auto row = [](const char* object, QAccessible::Role role, const char* name) {
            QTest::newRow(object) << QString::fromLatin1(object) << static_cast<int>(role)
                                  << QString::fromLatin1(name);
        };
        const auto edit = QAccessible::EditableText;
        row("EdtMSRP", edit, "MSRP");
        row("EdtCapCost", edit, "Capitalized Cost");
        row("EdtDownPayment", edit, "Down payment");
        row("EdtTradeIn", edit, "Trade-in credit");
        row("EdtRebates", edit, "Rebates, etc");
        row("EdtLeaseTerm", edit, "Lease Term");
        row("EdtResidual", edit, "Residual Value");
        row("EdtResidualPct", edit, "Percent of MSRP");
        row("EdtMoneyFactor", edit, "Money Factor");
        row("EdtInterestRate", edit, "Interest Rate (%)");
        row("EdtLoanPrice", edit, "Price of Vehicle");
        row("EdtLoanDown", edit, "Down Payment");
        row("EdtLoanYears", edit, "Length of Loan (Years)");
        row("EdtLoanRate", edit, "Annual Interest Rate (%)");
        row("EdtLoanMonthly", edit, "Monthly Payment");
        row("EdtLoanTotal", edit, "Total Cost");
        row("EdtAffMonthly", edit, "Monthly Payment that you can afford");
        row("EdtAffYears", edit, "Length of Loan (years)");
        row("EdtAffRate", edit, "Annual Interest Rate (%)");
        row("EdtAffDown", edit, "Down Payment");
        row("EdtAffPrice", edit, "The Price of the vehicle you can afford is");
        const auto text = QAccessible::StaticText;
        row("LblVal_1", text, "MSRP");
        row("LblVal_2", text, "Capitalized Cost");
        row("LblVal_3", text, "Cap Cost Reduction");
        row("LblVal_4", text, "Lease Term (Months)");
        row("LblVal_5", text, "Residual Value");
        row("LblVal_6", text, "Money Factor");
        row("LblVal_7", text, "Sales Taxes");
        row("LblVal_8", text, "Depreciation Fee");
        row("LblVal_9", text, "Finance (Lease) Fee");
        row("LblVal_10", text, "Monthly Lease Payment");
        row("Label44", text, "Quorvex");
        // A title that captions its step's field reads as the caption: its page, a named
        // group read as the focus moves in, gives the step.
        row("LblTabSht2_2", text, "MSRP");
        row("TabSheet_2", QAccessible::Pane, "Step 1: MSRP");
        row("LblTabSht6_2", text, "Step 5: Residual Value");
        row("Label16", text, "Step 8: Calculation");
        row("TabSheet_6", QAccessible::Pane, "Step 5: Residual Value");
        row("TabSheet4", QAccessible::Client, "Monthly Payment");
        row("MemoTabSht1_1", edit, "About the lease calculator");
        row("MemoTabSht6_1", edit, "About the residual value");
        row("MemoTabSht8_1", edit, "About sales taxes");
        row("MemoTabSht9_1", edit, "About the calculation");
        row("Memo2", edit, "Buying advice");
        row("RichEdit1", text, "Disclaimer and licence");
        row("Image1", QAccessible::Graphic, "Sports car");
        row("Image4", QAccessible::Graphic, "Auto Loan");
        row("Image2", QAccessible::Graphic, "Quorvex");
        row("BtnNext", QAccessible::Button, "Start");
        row("BtnTabSht35_2", QAccessible::Button, "Clear");
        for (const char* link :
             {"LblURL_0", "LblURL_0a", "LblURL_1", "LblURL_2", "LblURL_2a", "LblURL_3", "LblURL_3a",
              "LblURL_4", "LblURL_5", "LblURL_6", "LblURL_7", "LblURL_8", "LblURL_9", "LblURL_10",
              "LblURL_11", "LblURL_12"}) {
            QTest::newRow(link) << QString::fromLatin1(link) << static_cast<int>(QAccessible::Link)
                                << QString();
        }
    }
    void namesAndRoles()
    {
        QFETCH(QString, object);
        QFETCH(int, role);
        QFETCH(QString, name);
        auto* widget = form->findChild<QWidget*>(object);
        QVERIFY(widget != nullptr);
        QAccessibleInterface* node = Of(widget);
        QVERIFY(node != nullptr);
        QCOMPARE(static_cast<int>(node->role()), role);
        if (role == QAccessible::Link) {
            // A link is named by the host or address it shows, and can be pressed.
            const auto* link = qobject_cast<vcl::TLabel*>(widget);
            QCOMPARE(node->text(QAccessible::Name), link->Caption());
            QVERIFY(node->state().focusable);
            QVERIFY(node->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
        } else {
            QCOMPARE(node->text(QAccessible::Name), name);
        }
        if (role == QAccessible::Graphic) {
            QVERIFY(!node->text(QAccessible::Description).isEmpty());
        }
        if (object.startsWith(QStringLiteral("Memo")) || object == QStringLiteral("RichEdit1")) {
            QVERIFY(node->state().readOnly);
        }
    }

    // Each field is labelled by its caption, each result value by its row's caption, which it
    // follows in the tree.
    void relations()
    {
        for (auto* field : form->findChildren<TKvAlignNumEdit*>()) {
            const auto labels = Of(field)->relations(QAccessible::Label);
            QVERIFY2(labels.size() == 1, qPrintable(field->objectName()));
            const auto* caption = qobject_cast<vcl::TLabel*>(labels.front().first->object());
            QVERIFY(caption != nullptr);
            QCOMPARE(caption->Caption().simplified(), field->accessibleName());
            // And the caption is the label for the field.
            const auto named =
                Of(const_cast<vcl::TLabel*>(caption))->relations(QAccessible::Labelled);
            QVERIFY2(named.size() == 1 && named.front().first->object() == field,
                     qPrintable(field->objectName()));
        }
        QAccessibleInterface* panel = Of(form->Panel3);
        for (int row = 1; row <= 10; ++row) {
            auto* caption = form->findChild<vcl::TLabel*>(QStringLiteral("LblRslt_%1").arg(row));
            auto* value = form->findChild<vcl::TLabel*>(QStringLiteral("LblVal_%1").arg(row));
            QCOMPARE(panel->indexOfChild(Of(value)), panel->indexOfChild(Of(caption)) + 1);
            const auto labels = Of(value)->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.front().first->object(), caption);
        }
    }

    // "MSRP, 25,000.00": a value label is read with its caption, the value as its value.
    void valueReadWithCaption()
    {
        QTest::keyClick(form->BtnNext, Qt::Key_Space);
        QVERIFY(form->EdtMSRP->hasFocus());
        QTest::keyClicks(form->EdtMSRP, QStringLiteral("25000"));
        QTest::keyClick(form->BtnNext, Qt::Key_N, Qt::AltModifier);
        QCOMPARE(form->LblVal_1->Caption(), QStringLiteral("25,000.00"));
        QAccessibleInterface* value = Of(form->LblVal_1);
        QCOMPARE(value->text(QAccessible::Name), QStringLiteral("MSRP"));
        QCOMPARE(value->text(QAccessible::Value), QStringLiteral("25,000.00"));
        // Screen readers read the figure as the label's text and its description; a row not
        // yet filled reads empty, not as its caption.
        QVERIFY(value->textInterface() != nullptr);
        QCOMPARE(value->textInterface()->text(0, -1), QStringLiteral("25,000.00"));
        QCOMPARE(value->text(QAccessible::Description), QStringLiteral("25,000.00"));
        QAccessibleInterface* empty = Of(form->LblVal_2);
        QCOMPARE(empty->textInterface()->text(0, -1), QString());
        QCOMPARE(empty->text(QAccessible::Description), QString());
    }

    // The top-level and loan tabs are read without the spaces that widen them.
    void tabNames()
    {
        const auto names = [](vcl::TPageControl* control) {
            QStringList list;
            QAccessibleInterface* tabs = Of(control->TabBar());
            for (int i = 0; i < tabs->childCount(); ++i) {
                if (tabs->child(i)->role() == QAccessible::PageTab) {
                    list.append(tabs->child(i)->text(QAccessible::Name));
                }
            }
            return list;
        };
        QCOMPARE(names(form->PageControl1),
                 QStringList({QStringLiteral("Leasing"), QStringLiteral("Buying"),
                              QStringLiteral("About")}));
        QCOMPARE(names(form->PageControl3), QStringList({QStringLiteral("Monthly Payment"),
                                                         QStringLiteral("Affordable Vehicle")}));
    }

    // Message boxes stay the standard ones: announced as alerts with their text.
    void messageBoxesAreAnnouncedWithTheirText()
    {
        QString announced;
        int role = 0;
        vcl::Application()->setDialogObserver([&](QMessageBox& box) {
            QAccessibleInterface* node = Of(&box);
            role = node->role();
            announced = node->text(QAccessible::Value);
            QTimer::singleShot(0, &box, [&box] {
                QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
            });
        });
        QTest::keyClick(form.get(), Qt::Key_U, Qt::AltModifier);
        QTest::keyClick(form->BtnTabSht34_1, Qt::Key_Space);
        QCOMPARE(role, static_cast<int>(QAccessible::AlertMessage));
        QCOMPARE(announced, QStringLiteral("You must enter the Price of vehicle."));
    }
};

QUORVEX_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
