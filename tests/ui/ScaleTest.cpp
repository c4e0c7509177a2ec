// The window at the screen scale it runs at (the test is run at 1, 1.25, 1.5 and 2): every
// text fits its control on every page, and every picture is drawn from a rendering made for
// the screen's pixels, never an enlarged one.

#include "WindowTest.h"

#include "vcl/Picture.h"

#include <QTabBar>

#include <algorithm>
#include <functional>
#include <memory>

class ScaleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QVERIFY(quorvex::test::OpenWindow(form));
        quorvex::test::FillResultRows(*form);
    }
    void cleanup() { form.reset(); }

    void nothingClipped()
    {
        EveryPage([this](const QString& page) { CheckTextsFit(page); });
    }

    void picturesSharp()
    {
        const qreal scale = form->devicePixelRatioF();
        EveryPage([this, scale](const QString&) {
            for (vcl::TImage* image : form->findChildren<vcl::TImage*>()) {
                if (!image->isVisible()) {
                    continue;
                }
                const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_ARGB32);
                QCOMPARE(shown.devicePixelRatio(), scale);
                // What is shown is the picture rendered at this scale, pixel for pixel where
                // the picture is opaque (elsewhere the panel shows through).
                const QImage rendered = vcl::RenderPicture(image->Picture(), scale)
                                            .toImage()
                                            .convertToFormat(QImage::Format_ARGB32);
                int compared = 0;
                int differing = 0;
                for (int y = 0; y < std::min(shown.height(), rendered.height()); ++y) {
                    for (int x = 0; x < std::min(shown.width(), rendered.width()); ++x) {
                        const QRgb want = rendered.pixel(x, y);
                        if (qAlpha(want) == 255) {
                            ++compared;
                            differing += shown.pixel(x, y) != want ? 1 : 0;
                        }
                    }
                }
                QVERIFY2(compared >= 200, qPrintable(image->objectName()));
                QVERIFY2(
                    differing == 0,
                    qPrintable(
                        image->objectName() +
                        QStringLiteral(": %1 of %2 pixels differ").arg(differing).arg(compared)));
            }
        });
        quorvex::test::SaveScreenshot(
            form.get(),
            QStringLiteral("scale-%1").arg(scale).replace(QLatin1Char('.'), QLatin1Char('_')));
    }

private:
    void EveryPage(const std::function<void(const QString&)>& check)
    {
        form->PageControl1->setActivePage(form->TabSheet1);
        for (int page = 0; page < form->PageControl2->PageCount(); ++page) {
            form->PageControl2->setActivePageIndex(page);
            QCoreApplication::processEvents();
            check(QStringLiteral("lease %1").arg(page));
        }
        form->PageControl1->setActivePage(form->TabSheet2);
        for (vcl::TTabSheet* page : {form->TabSheet4, form->TabSheet5}) {
            form->PageControl3->setActivePage(page);
            QCoreApplication::processEvents();
            check(page->objectName());
        }
        form->PageControl1->setActivePage(form->TabSheet3);
        QCoreApplication::processEvents();
        check(QStringLiteral("about"));
    }

    void CheckTextsFit(const QString& page)
    {
        for (vcl::TLabel* label : form->findChildren<vcl::TLabel*>()) {
            if (!label->isVisible() || label->Caption().isEmpty()) {
                continue;
            }
            const QFontMetrics metrics(label->font());
            const QString where = page + QStringLiteral(": ") + label->objectName();
            if (label->wordWrap()) {
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                         qPrintable(where));
            } else {
                QVERIFY2(metrics.horizontalAdvance(label->Caption()) <= label->width(),
                         qPrintable(where));
                QVERIFY2(metrics.height() <= label->height(), qPrintable(where));
            }
        }
        for (vcl::TBitBtn* button : form->findChildren<vcl::TBitBtn*>()) {
            if (!button->isVisible()) {
                continue;
            }
            const QFontMetrics metrics(button->font());
            const int text =
                metrics.horizontalAdvance(QString(button->text()).remove(QLatin1Char('&')));
            QVERIFY2(text + 4 <= button->width(), qPrintable(page + button->objectName()));
            QVERIFY2(metrics.height() <= button->height(), qPrintable(page + button->objectName()));
        }
        for (TKvAlignNumEdit* field : form->findChildren<TKvAlignNumEdit*>()) {
            if (field->isVisible()) {
                QVERIFY2(QFontMetrics(field->font()).height() < field->height(),
                         qPrintable(page + field->objectName()));
            }
        }
        for (vcl::TPageControl* control : form->findChildren<vcl::TPageControl*>()) {
            QTabBar* tabs = control->TabBar();
            for (int i = 0; tabs->isVisible() && i < tabs->count(); ++i) {
                const QString caption = QString(tabs->tabText(i)).remove(QLatin1Char('&'));
                QVERIFY2(tabs->fontMetrics().horizontalAdvance(caption.trimmed()) <
                             tabs->tabRect(i).width(),
                         qPrintable(caption));
            }
        }
    }

    std::unique_ptr<TForm1> form;
};

QUORVEX_TEST_MAIN(ScaleTest)
#include "ScaleTest.moc"
