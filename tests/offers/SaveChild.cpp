// A program that opens an offer book and saves it to another file, stopping for good once
// the first chunk is written: the file test kills it there, in the middle of the save.
// Usage: quorvex_offers_save_child SOURCE TARGET READY-MARKER

#include "OfferBook.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fputs("usage: quorvex_offers_save_child SOURCE TARGET READY-MARKER\n", stderr);
        return 2;
    }
    quorvex::offers::OfferBook book(quorvex::NumSeparators{});
    QString error;
    if (!book.load(args.at(1), error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    book.save(args.at(2), error, [&](qint64) {
        QFile marker(args.at(3));
        if (marker.open(QIODevice::WriteOnly)) {
            marker.close();
        }
        QThread::sleep(600);
    });
    return 3; // never reached: the test kills the program first
}
