// The offer book on disk: what the reader accepts and gives back, and a save cut short by
// a killed process leaving the old file whole.

#include "OfferBook.h"
#include "OfferBookFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace quorvex;
using namespace Qt::StringLiterals;
using namespace quorvex::offers;

class OffersFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void numbersFollowTheUsersSeparators_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("fieldText");
        QTest::addColumn<QByteArray>("written");
        // A number of the file, and a text as the command line writes numbers, both shown
        // with a German decimal comma; an unreadable text is kept as it stands.
        QTest::newRow("number") << QByteArray("31000.5") << u"31000,5"_s << QByteArray("31000.5");
        QTest::newRow("small factor")
            << QByteArray("0.00185") << u"0,00185"_s << QByteArray("0.00185");
        QTest::newRow("text") << QByteArray("\"25,000.25\"") << u"25000,25"_s
                              << QByteArray("25000.25");
        QTest::newRow("unreadable") << QByteArray("\"12x\"") << u"12x"_s << QByteArray("\"12x\"");
    }

    void numbersFollowTheUsersSeparators()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, fieldText);
        QFETCH(QByteArray, written);
        const NumSeparators german{U',', U'.'};
        const QByteArray file =
            R"({"schema": 1, "offers": [{"deal": {"command": "loan payment", "price": )" + value +
            "}}]}";
        const BookReading reading = ReadOfferBook(file, german);
        QVERIFY2(reading.book.has_value(), qPrintable(reading.error));
        QCOMPARE(reading.book->offers.at(0).value(QStringLiteral("price")), fieldText);
        const QByteArray out = QJsonDocument::fromJson(WriteOfferBook(*reading.book, german))
                                   .toJson(QJsonDocument::Compact);
        QVERIFY2(out.contains("\"price\":" + written), out.constData());
    }

    void killedSaveLeavesTheOldFileWhole()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A book of several chunks, so that the save is stopped with more to write.
        QJsonArray offers;
        for (int i = 0; i < 400; ++i) {
            offers.push_back(QJsonObject{{u"dealer"_s, QStringLiteral("Dealer %1").arg(i)},
                                         {u"notes"_s, QString(400, QLatin1Char('n'))},
                                         {u"deal"_s, QJsonObject{{u"command"_s, u"loan payment"_s},
                                                                 {u"price"_s, 20000 + i}}}});
        }
        const QByteArray big =
            QJsonDocument(QJsonObject{{u"schema"_s, 1}, {u"offers"_s, offers}}).toJson();
        QVERIFY(big.size() > qsizetype{3} * 64 * 1024);
        const QString source = dir.filePath(u"big.quorvex"_s);
        const QString target = dir.filePath(u"old.quorvex"_s);
        const QString marker = dir.filePath(u"ready"_s);
        const QByteArray old = R"({"schema": 1, "offers": []})";
        for (const auto& [name, bytes] : {std::pair{source, big}, std::pair{target, old}}) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), bytes.size());
        }

        QProcess child;
        child.start(QStringLiteral(QUORVEX_OFFERS_SAVE_CHILD), {source, target, marker});
        QVERIFY(child.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 30000);
        QCOMPARE(::kill(static_cast<pid_t>(child.processId()), SIGKILL), 0);
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        OfferBook book{NumSeparators{}};
        QString error;
        QVERIFY2(book.load(target, error), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(OffersFileTest)
#include "OffersFileTest.moc"
