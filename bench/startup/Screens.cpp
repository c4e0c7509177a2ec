// Saves a picture of every page of the main window, and of the window icon at the usual
// sizes, into a folder: two runs, before and after a change, compare pixel by pixel.
// Usage: quorvex_screens FOLDER

#include "ui/QuorvexMainUnit.h"
#include "vcl/TApplication.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

#include <utility>

namespace {

void save(QWidget* widget, const QDir& dir, const QString& name)
{
    QApplication::processEvents();
    widget->grab().save(dir.filePath(name + QStringLiteral(".png")));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication qtApp(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: quorvex_screens FOLDER\n";
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    dir.mkpath(QStringLiteral("."));

    vcl::TApplication application;
    application.Initialize();
    application.setTitle(QStringLiteral("Quorvex"));
    application.CreateForm(Form1);
    TForm1* form = Form1;
    form->show();
    QApplication::processEvents();

    save(form, dir, QStringLiteral("start"));
    const std::pair<vcl::TTabSheet*, const char*> wizard[] = {
        {form->TabSheet_1, "wizard1"}, {form->TabSheet_2, "wizard2"},
        {form->TabSheet_3, "wizard3"}, {form->TabSheet_4, "wizard4"},
        {form->TabSheet_5, "wizard5"}, {form->TabSheet_6, "wizard6"},
        {form->TabSheet_7, "wizard7"}, {form->TabSheet_8, "wizard8"},
        {form->TabSheet_9, "wizard9"}};
    for (const auto& [page, name] : wizard) {
        form->PageControl2->setActivePage(page);
        save(form, dir, QString::fromLatin1(name));
    }
    form->PageControl2->setActivePage(form->TabSheet_1);
    form->PageControl1->setActivePage(form->TabSheet2);
    save(form, dir, QStringLiteral("buying_monthly"));
    form->PageControl3->setActivePage(form->TabSheet5);
    save(form, dir, QStringLiteral("buying_affordable"));
    form->PageControl3->setActivePage(form->TabSheet4);
    form->PageControl1->setActivePage(form->TabSheet3);
    save(form, dir, QStringLiteral("about"));
    // The buttons' disabled pictures.
    form->PageControl1->setActivePage(form->TabSheet1);
    form->BtnNext->setEnabled(false);
    form->BtnBack->setEnabled(true);
    save(form, dir, QStringLiteral("buttons_toggled"));

    const QIcon icon = form->windowIcon();
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        icon.pixmap(QSize(side, side)).save(dir.filePath(QStringLiteral("icon%1.png").arg(side)));
    }
    return 0;
}
