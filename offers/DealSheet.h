#pragma once
// The one-page deal sheet of an offer: every input, every figure and the notices, with the
// date it was printed; for Export PDF and Print. The CSV export of the comparison lives here
// too: both write what the book computed, nothing of their own.

#include <QString>

class QPagedPaintDevice;

namespace quorvex::offers {

class OfferBook;

// The sheet as rich text.
QString DealSheetHtml(const OfferBook& book, int row);
// Lays the sheet out on the device's page (a QPdfWriter, a QPrinter).
void PrintDealSheet(const OfferBook& book, int row, QPagedPaintDevice& device);
// Writes the PDF; false with the reason when it cannot be written.
bool ExportDealSheetPdf(const OfferBook& book, int row, const QString& path, QString& error);
// Every offer's inputs and figures, one row each, in C conventions (as quorvex-cli writes
// CSV), headed with the captions the window shows (listed in the manual page).
QByteArray OffersCsv(const OfferBook& book);

} // namespace quorvex::offers
