// The pictures the build renders ahead of time: each copy is pixel for pixel what drawing its
// SVG gives now, the window's first page and icon find theirs, and bytes that do not hold an
// image are refused.

#include "vcl/Prerendered.h"
#include "vcl/Picture.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>

#include <cstdint>
#include <cstring>

class PrerenderedTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void copiesMatchDrawing()
    {
        const QRegularExpression name(QStringLiteral("^:/prerendered/(.+)@([0-9]+)(x|px)\\.argb$"));
        int copies = 0;
        QDirIterator it(QStringLiteral(":/prerendered"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QRegularExpressionMatch match = name.match(path);
            QVERIFY2(match.hasMatch(), qPrintable(path));
            const QString svg = QStringLiteral(":/%1.svg").arg(match.captured(1));
            const int n = match.captured(2).toInt();
            const QSize device = match.captured(3) == QStringLiteral("px")
                                     ? QSize(n, n)
                                     : QSvgRenderer(svg).viewBox().size() * n;
            const QString variant = QStringLiteral("@%1%2").arg(n).arg(match.captured(3));
            const QImage copy = vcl::ReadPrerendered(svg, variant);
            QVERIFY2(!copy.isNull(), qPrintable(path));
            QCOMPARE(copy.size(), device);
            QVERIFY2(copy == vcl::RenderSvg(svg, device), qPrintable(path));
            ++copies;
        }
        QVERIFY(copies > 0);
    }

    void firstPageAndIconHaveCopies()
    {
        for (const char* picture : {"sportscar", "arrow-left", "arrow-right"}) {
            const QString svg = QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(picture));
            for (const qreal ratio : {1.0, 2.0}) {
                QVERIFY2(!vcl::ReadPrerendered(svg, QStringLiteral("@%1x").arg(ratio)).isNull(),
                         picture);
                // The picture as the window draws it is that copy.
                QVERIFY(vcl::RenderPicture(svg, ratio).toImage() ==
                        vcl::ReadPrerendered(svg, QStringLiteral("@%1x").arg(ratio)));
            }
            QCOMPARE(vcl::PictureSize(svg), QSvgRenderer(svg).viewBox().size());
        }
        const QString icon = QStringLiteral(":/icons/quorvex.svg");
        const QList<QSize> sizes = vcl::PictureIcon(icon).availableSizes();
        QVERIFY(!sizes.isEmpty());
        for (const QSize& size : sizes) {
            QVERIFY(
                !vcl::ReadPrerendered(icon, QStringLiteral("@%1px").arg(size.width())).isNull());
        }
        // A density the build made no copy for is drawn from the SVG, at that density.
        const QString car = QStringLiteral(":/pictures/sportscar.svg");
        QVERIFY(vcl::RenderPicture(car, 1.5).toImage() == vcl::RenderSvg(car, QSize(98, 74)));
    }

    void badBytesRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const auto header = [](std::uint32_t w, std::uint32_t h) {
            QByteArray b(8, '\0');
            std::memcpy(b.data(), &w, 4);
            std::memcpy(b.data() + 4, &h, 4);
            return b;
        };
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("short header") << QByteArray(7, '\1');
        QTest::newRow("zero width") << header(0, 2) + QByteArray(8, '\0');
        QTest::newRow("pixels missing") << header(2, 2) + QByteArray(15, '\0');
        QTest::newRow("pixels over") << header(2, 2) + QByteArray(17, '\0');
        QTest::newRow("huge") << header(0xFFFFFFFFu, 0xFFFFFFFFu);
    }

    void badBytesRefused()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(vcl::DecodePrerendered(bytes).isNull());
    }

    void roundTrip()
    {
        QImage image(3, 2, QImage::Format_ARGB32_Premultiplied);
        image.fill(qRgba(10, 20, 30, 40));
        image.setPixel(2, 1, qRgba(0, 0, 0, 0));
        QCOMPARE(vcl::DecodePrerendered(vcl::EncodePrerendered(image)), image);
        QVERIFY(
            vcl::PrerenderedPath(QStringLiteral("/tmp/a.svg"), QStringLiteral("@1x")).isEmpty());
        QVERIFY(vcl::ReadPrerendered(QStringLiteral(":/pictures/none.svg"), QStringLiteral("@1x"))
                    .isNull());
    }
};

QTEST_MAIN(PrerenderedTest)
#include "PrerenderedTest.moc"
