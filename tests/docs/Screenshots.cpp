// Makes the README's pictures with the program itself: drives the real window with keys and
// clicks, as a user would, to a lease deal halfway through, a Buying page result and the
// About page, and saves each as a PNG in the folder given. Exits with 1 when a page does not
// reach the state its picture is meant to show, so the pictures cannot quietly go wrong.

#include "TestSupport.h"

#include "quorvex/Version.h"
#include "ui/QuorvexMainUnit.h"
#include "vcl/LocaleSettings.h"
#include "vcl/TApplication.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTest>

#include <cstdio>

namespace {

class Tour
{
public:
    explicit Tour(TForm1& form) : m_form(form) {}

    void typeInto(TKvAlignNumEdit* field, const char* text) const
    {
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(field, QString::fromLatin1(text));
        settle();
    }
    void accessKey(Qt::Key key) const
    {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        settle();
    }
    void click(QWidget* button) const
    {
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }
    bool save(const QDir& folder, const char* name, bool reached) const
    {
        const QString path = folder.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
        if (!reached) {
            std::fprintf(stderr, "%s: the window did not reach the state to show\n", name);
            return false;
        }
        QTest::qWait(50);
        if (!m_form.grab().save(path)) {
            std::fprintf(stderr, "%s: cannot write\n", qPrintable(path));
            return false;
        }
        std::printf("%s\n", qPrintable(path));
        return true;
    }

private:
    void settle() const
    {
        QCoreApplication::processEvents();
        if (!m_form.isActiveWindow()) {
            m_form.activateWindow();
        }
        // A window that stays inactive shows in its picture; the state checks catch the rest.
        static_cast<void>(QTest::qWaitForWindowActive(&m_form));
    }

    TForm1& m_form;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication::setApplicationName(QStringLiteral("Quorvex"));
    QApplication::setApplicationVersion(QString::fromLatin1(quorvex::kVersion));
    QApplication qtApp(argc, argv);
    if (QApplication::arguments().size() != 2) {
        std::fputs("usage: quorvex_screenshots FOLDER\n", stderr);
        return 2;
    }
    QDir folder(QApplication::arguments().at(1));
    folder.mkpath(QStringLiteral("."));

    vcl::TApplication application;
    application.Initialize();
    application.setTitle(QStringLiteral("Quorvex"));
    // The pictures show the English separators, whatever the machine's regional settings.
    vcl::ReadSeparators(QLocale::c());

    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowActive(&form)) {
        std::fputs("the window did not open\n", stderr);
        return 1;
    }
    const quorvex::test::UserWatch watch;
    const Tour tour(form);
    bool ok = true;

    // Leasing: the deal entered up to the money factor, the results panel filled so far.
    tour.accessKey(Qt::Key_S);
    tour.typeInto(form.EdtMSRP, "32500");
    tour.accessKey(Qt::Key_N);
    tour.typeInto(form.EdtCapCost, "30900");
    tour.accessKey(Qt::Key_N);
    tour.typeInto(form.EdtDownPayment, "2500");
    tour.typeInto(form.EdtTradeIn, "1500");
    tour.accessKey(Qt::Key_N);
    tour.typeInto(form.EdtLeaseTerm, "36");
    tour.accessKey(Qt::Key_N);
    tour.typeInto(form.EdtResidualPct, "58");
    tour.accessKey(Qt::Key_N);
    tour.typeInto(form.EdtInterestRate, "5.4");
    ok &= tour.save(folder, "leasing",
                    form.PageControl2->ActivePage() == form.TabSheet_7 && watch.dialogs.empty());

    // Buying: a monthly payment worked out.
    tour.accessKey(Qt::Key_U);
    tour.typeInto(form.EdtLoanPrice, "25000");
    tour.typeInto(form.EdtLoanDown, "5000");
    tour.typeInto(form.EdtLoanYears, "5");
    tour.typeInto(form.EdtLoanRate, "6.5");
    tour.click(form.BtnTabSht34_1);
    ok &=
        tour.save(folder, "buying",
                  form.EdtLoanMonthly->Text() == QStringLiteral("391.32") && watch.dialogs.empty());

    // About.
    tour.accessKey(Qt::Key_O);
    ok &= tour.save(folder, "about", form.PageControl1->ActivePage() == form.TabSheet3);

    return ok ? 0 : 1;
}
