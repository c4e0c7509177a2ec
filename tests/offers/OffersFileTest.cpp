// The offer book on disk: what the reader accepts and gives back, a save cut short by a
// killed process leaving the old file whole and its copy removed by the next save, and a
// save the system refuses saying why.

#include "OfferBook.h"
#include "OfferBookFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <QDir>

#include <csignal>
#include <sys/resource.h>

using namespace quorvex;
using namespace Qt::StringLiterals;
using namespace quorvex::offers;

namespace {

// A book of several 64 KiB chunks, so that a save can be stopped with more to write.
QByteArray BigBook()
{
    QJsonArray offers;
    for (int i = 0; i < 400; ++i) {
        offers.push_back(QJsonObject{
            {u"dealer"_s, QStringLiteral("Dealer %1").arg(i)},
            {u"notes"_s, QString(400, QLatin1Char('n'))},
            {u"deal"_s, QJsonObject{{u"command"_s, u"loan payment"_s}, {u"price"_s, 20000 + i}}}});
    }
    return QJsonDocument(QJsonObject{{u"schema"_s, 1}, {u"offers"_s, offers}}).toJson();
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// While it lives, files of this process stop growing at `bytes`: writes beyond fail with
// EFBIG, as they fail with ENOSPC on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool isSet() const { return m_set; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_set = false;
};

} // namespace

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

    // A lease's contract lines: read into its fields as the deal's numbers are, written back
    // as the object quorvex-cli lease contract reads, whatever else it holds kept.
    void contractLinesAreKept_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("fieldText");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("number") << QByteArray("407.94") << u"407,94"_s << QByteArray("407.94");
        QTest::newRow("text") << QByteArray("\"30,000.50\"") << u"30000,5"_s
                              << QByteArray("30000.5");
        QTest::newRow("unreadable") << QByteArray("\"12x\"") << u"12x"_s << QByteArray("\"12x\"");
        // More digits than a double holds: kept exact, as text.
        QTest::newRow("long") << QByteArray("\"1234567890.1234567891\"")
                              << u"1234567890,1234567891"_s
                              << QByteArray("\"1234567890.1234567891\"");
    }

    void contractLinesAreKept()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, fieldText);
        QFETCH(QByteArray, written);
        const NumSeparators german{U',', U'.'};
        const QByteArray file = R"({"schema": 1, "offers": [{"deal": {"command": "lease"},)"
                                R"( "contract": {"note": "kept", "basePayment": )" +
                                value + "}}]}";
        const BookReading reading = ReadOfferBook(file, german);
        QVERIFY2(reading.book.has_value(), qPrintable(reading.error));
        const Offer& offer = reading.book->offers.at(0);
        QCOMPARE(offer.value(ContractKey("basePayment")), fieldText);
        QVERIFY(HasContract(offer));
        const QJsonObject contract = QJsonDocument::fromJson(WriteOfferBook(*reading.book, german))
                                         .object()[u"offers"_s][0][u"contract"_s]
                                         .toObject();
        QCOMPARE(contract.value(u"note"_s).toString(), u"kept"_s);
        const QByteArray out = QJsonDocument(contract).toJson(QJsonDocument::Compact);
        QVERIFY2(out.contains("\"basePayment\":" + written), out.constData());
        // Read back, the same fields.
        const BookReading again = ReadOfferBook(WriteOfferBook(*reading.book, german), german);
        QVERIFY(again.book.has_value());
        QCOMPARE(again.book->offers.at(0).values, offer.values);
    }

    void contractOfNoNumbersIsRefused()
    {
        const BookReading reading = ReadOfferBook(
            R"({"schema": 1, "offers": [{"deal": {"command": "lease"}, "contract": {"term": true}}]})",
            NumSeparators{});
        QVERIFY(!reading.book);
        QVERIFY2(reading.error.contains(u"\"term\" is not a number"_s), qPrintable(reading.error));
    }

    void killedSaveLeavesTheOldFileWhole()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray big = BigBook();
        QVERIFY(big.size() > qsizetype{3} * 64 * 1024);
        const QString source = dir.filePath(u"big.quorvex"_s);
        const QString target = dir.filePath(u"old.quorvex"_s);
        const QString marker = dir.filePath(u"ready"_s);
        const QByteArray old = R"({"schema": 1, "offers": []})";
        QVERIFY(WriteFile(source, big));
        QVERIFY(WriteFile(target, old));
        // Files beside the book that no save of it left: kept.
        const QStringList bystanders{u"old.quorvex.backup1"_s, u"old.quorvex.bak"_s,
                                     u"other.quorvex.AbCdEf"_s, u"old.quorvexAbCdEf"_s};
        for (const QString& name : bystanders) {
            QVERIFY(WriteFile(dir.filePath(name), old));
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
        file.close();
        OfferBook book{NumSeparators{}};
        QString error;
        QVERIFY2(book.load(target, error), qPrintable(error));

        // Where the file system has no unnamed temporary files, the killed save's copy stays
        // beside the book, named as QSaveFile names it, until the book is next saved.
        const QString left = dir.filePath(u"old.quorvex.XqTzbK"_s);
        if (!QFile::exists(left)) {
            QVERIFY(WriteFile(left, big.left(qsizetype{64} * 1024)));
        }
        const auto leftovers = [&] {
            return QDir(dir.path()).entryList({u"old.quorvex.??????"_s}, QDir::Files);
        };
        QVERIFY(!leftovers().isEmpty());
        QVERIFY2(book.save(target, error), qPrintable(error));
        QCOMPARE(leftovers(), QStringList());
        for (const QString& name : bystanders) {
            QVERIFY2(QFile::exists(dir.filePath(name)), qPrintable(name));
        }
    }

    void refusedSaveSaysWhyAndKeepsTheFile_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("over a book") << true;
        QTest::newRow("a new file") << false;
    }

    void refusedSaveSaysWhyAndKeepsTheFile()
    {
        QFETCH(bool, existing);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString source = dir.filePath(u"big.quorvex"_s);
        const QString target = dir.filePath(u"book.quorvex"_s);
        const QByteArray old = R"({"schema": 1, "offers": []})";
        QVERIFY(WriteFile(source, BigBook()));
        if (existing) {
            QVERIFY(WriteFile(target, old));
        }
        OfferBook book{NumSeparators{}};
        QString error;
        QVERIFY2(book.load(source, error), qPrintable(error));
        book.setValue(0, u"dealer"_s, u"Edited"_s);
        {
            // Room for the old book, not for the new: the second chunk fails, as on a disk
            // that fills during the save.
            const FileSizeLimit limit(rlim_t{100} * 1024);
            QVERIFY(limit.isSet());
            QVERIFY(!book.save(target, error));
        }
        QVERIFY2(error.contains(qt_error_string(EFBIG)), qPrintable(error));
        QVERIFY2(!error.contains(u"Unknown error"_s), qPrintable(error));
        QVERIFY(book.isModified());
        QCOMPARE(QFile::exists(target), existing);
        if (existing) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), old);
        }
        QCOMPARE(QDir(dir.path()).entryList({u"book.quorvex.*"_s}, QDir::Files), QStringList());
    }
};

QTEST_GUILESS_MAIN(OffersFileTest)
#include "OffersFileTest.moc"
