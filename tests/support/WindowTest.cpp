#include "WindowTest.h"

#include <QCoreApplication>
#include <QStringLiteral>

namespace quorvex::test {

bool OpenWindow(std::unique_ptr<TForm1>& form)
{
    form = std::make_unique<TForm1>();
    form->show();
    return QTest::qWaitForWindowActive(form.get());
}

void FillResultRows(TForm1& form)
{
    for (vcl::TLabel* value : form.Panel3->findChildren<vcl::TLabel*>()) {
        if (value->objectName().startsWith(QStringLiteral("LblVal_"))) {
            value->setCaption(QStringLiteral("12,345.67"));
        }
    }
    form.LblVal_7->setCaption(QStringLiteral("Not included"));
}

bool WindowTest::open()
{
    if (!OpenWindow(form)) {
        return false;
    }
    watch = std::make_unique<UserWatch>();
    return true;
}

bool WindowTest::settle() const
{
    QCoreApplication::processEvents();
    if (!form->isActiveWindow()) {
        form->activateWindow();
    }
    return QTest::qWaitForWindowActive(form.get());
}

bool WindowTest::clickNext() const
{
    QTest::mouseClick(form->BtnNext, Qt::LeftButton);
    return settle();
}

void WindowTest::init()
{
    QVERIFY(open());
}

void WindowTest::cleanup()
{
    watch.reset();
    form.reset();
}

} // namespace quorvex::test
