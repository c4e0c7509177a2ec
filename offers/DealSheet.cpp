#include "DealSheet.h"

#include "FieldCaptions.h"
#include "OfferBook.h"
#include "OfferListModel.h"

#include "core/ReadNumber.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

#include <charconv>
#include <set>

namespace quorvex::offers {

namespace {

class Sheet
{
    Q_DECLARE_TR_FUNCTIONS(quorvex::offers::DealSheet)
};

QString Row(const QString& caption, const QString& value)
{
    return QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td></tr>")
        .arg(caption.toHtmlEscaped(), value.toHtmlEscaped());
}

QString ChoiceText(const QString& key, const QString& value)
{
    if (key == KeyText(keys::kTaxMethod)) {
        // No method chosen is the usual one.
        return ChoiceItemText(key, value.isEmpty() ? QStringLiteral("monthly") : value);
    }
    if (key == kLoanTermUnit) {
        return ChoiceItemText(key, value);
    }
    return value == kTrue ? Sheet::tr("yes") : Sheet::tr("no");
}

QString ChoiceCaption(const QString& key)
{
    if (key == KeyText(keys::kTaxMethod)) {
        return Sheet::tr("Sales tax paid");
    }
    if (key == KeyText(keys::kTaxReduction)) {
        return Sheet::tr("Cap cost reduction taxed");
    }
    if (key == KeyText(keys::kPaymentIncludesTax)) {
        return Sheet::tr("Quoted payment includes sales tax");
    }
    if (key == kLoanTermUnit) {
        return Sheet::tr("Length counted in");
    }
    return FieldCaption(key);
}

// A figure in C conventions, plain, for machine-read output.
QString CNumber(double value)
{
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? QString::fromLatin1(buffer, end - buffer) : QString();
}

QString CsvField(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
        return text;
    }
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The contract's lines as the check gives them, the differing ones in bold, and what the
// differences cost.
QString ContractHtml(const OfferFigures& figures)
{
    if (!figures.contract) {
        return {};
    }
    const ContractFigures& c = *figures.contract;
    QString html = QStringLiteral("<h3>%1</h3>").arg(Sheet::tr("Contract check").toHtmlEscaped());
    if (!c.refusal.isEmpty()) {
        return html + QStringLiteral("<p>%1</p>").arg(c.refusal.toHtmlEscaped());
    }
    html +=
        QStringLiteral("<table width=\"100%\"><tr><th align=\"left\">%1</th>"
                       "<th align=\"right\">%2</th><th align=\"right\">%3</th>"
                       "<th align=\"left\">%4</th></tr>")
            .arg(Sheet::tr("Line"), Sheet::tr("Given"), Sheet::tr("Computed"), Sheet::tr("Check"));
    for (const ContractCheckRow& line : c.lines) {
        const QString open = line.ok ? QString() : QStringLiteral("<b>");
        const QString close = line.ok ? QString() : QStringLiteral("</b>");
        html += QStringLiteral("<tr><td>%1%2%3</td><td align=\"right\">%4</td>"
                               "<td align=\"right\">%5</td><td>%1%6%3</td></tr>")
                    .arg(open, line.caption.toHtmlEscaped(), close, line.given.toHtmlEscaped(),
                         line.computed.toHtmlEscaped(), line.check.toHtmlEscaped());
    }
    html += QStringLiteral("</table>");
    for (const QString& line : c.summary.split(QLatin1Char('\n'))) {
        html += QStringLiteral("<p>%1</p>").arg(line.toHtmlEscaped());
    }
    return html;
}

} // namespace

QString DealSheetHtml(const OfferBook& book, int row)
{
    const Offer& offer = book.offer(row);
    const OfferFigures& figures = book.figures(row);
    QString html = QStringLiteral("<html><body>");
    html += QStringLiteral("<h2>%1</h2>")
                .arg(Sheet::tr("Deal sheet: %1")
                         .arg(OfferListModel::OfferName(book, row))
                         .toHtmlEscaped());
    html += QStringLiteral("<p>%1</p>")
                .arg(Sheet::tr("%1 offer dated %2; printed %3.")
                         .arg(offer.isLoan() ? Sheet::tr("Loan") : Sheet::tr("Lease"),
                              offer.value(kDate).isEmpty() ? Sheet::tr("(no date)")
                                                           : offer.value(kDate),
                              QDate::currentDate().toString(Qt::ISODate))
                         .toHtmlEscaped());
    if (!offer.value(kNotes).isEmpty()) {
        html += QStringLiteral("<p>%1</p>").arg(offer.value(kNotes).toHtmlEscaped());
    }
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\"><tr>"
                           "<td valign=\"top\" width=\"50%\"><h3>%1</h3><table width=\"95%\">")
                .arg(Sheet::tr("Inputs").toHtmlEscaped());
    for (const QString& key : NumberKeys(offer.command())) {
        const QString text = offer.value(key).trimmed();
        html += Row(FieldCaption(key), text.isEmpty() ? Sheet::tr("—") : text);
    }
    for (const QString& key : ChoiceKeys(offer.command())) {
        html += Row(ChoiceCaption(key), ChoiceText(key, offer.value(key)));
    }
    html += QStringLiteral("</table></td><td valign=\"top\" width=\"50%\"><h3>%1</h3>"
                           "<table width=\"95%\">")
                .arg(Sheet::tr("Figures").toHtmlEscaped());
    for (const Figure& figure : figures.rows) {
        html += Row(figure.caption, figure.text);
    }
    html += QStringLiteral("</table></td></tr></table>");
    html += ContractHtml(figures);
    QStringList notices;
    if (!figures.refusal.isEmpty()) {
        notices.push_back(figures.refusal);
    }
    for (auto it = figures.fieldErrors.begin(); it != figures.fieldErrors.end(); ++it) {
        notices.push_back(CaptionAndText(FieldCaption(it.key()), it.value()));
    }
    notices += figures.warnings;
    for (const QString& notice : notices) {
        html += QStringLiteral("<p>%1</p>").arg(notice.toHtmlEscaped());
    }
    html += QStringLiteral("<p><small>%1</small></p></body></html>")
                .arg(Sheet::tr("Quorvex Offers: estimates for planning, from the figures "
                               "entered.")
                         .toHtmlEscaped());
    return html;
}

void PrintDealSheet(const OfferBook& book, int row, QPagedPaintDevice& device)
{
    QTextDocument document;
    document.setHtml(DealSheetHtml(book, row));
    document.print(&device);
}

bool ExportDealSheetPdf(const OfferBook& book, int row, const QString& path, QString& error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = Sheet::tr("The PDF cannot be written: %1.").arg(file.errorString());
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setTitle(Sheet::tr("Deal sheet: %1").arg(OfferListModel::OfferName(book, row)));
        writer.setCreator(QStringLiteral("Quorvex Offers"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        PrintDealSheet(book, row, writer);
    }
    if (!file.commit()) {
        error = Sheet::tr("The PDF cannot be written: %1.").arg(file.errorString());
        return false;
    }
    return true;
}

QByteArray OffersCsv(const OfferBook& book)
{
    // Columns: the offer's own, every input of any offer, then every figure, in the order
    // they first appear, each headed with its caption in the window.
    QStringList inputs;
    QStringList figureKeys;
    QStringList figureCaptions;
    QList<OfferFigures> figures;
    for (int row = 0; row < book.count(); ++row) {
        const QString command = book.offer(row).command();
        for (const QString& key : NumberKeys(command) + ChoiceKeys(command)) {
            if (!inputs.contains(key)) {
                inputs.push_back(key);
            }
        }
        figures.push_back(book.figures(row));
        for (const Figure& figure : figures.back().rows) {
            if (!figureKeys.contains(figure.key)) {
                figureKeys.push_back(figure.key);
                figureCaptions.push_back(figure.caption);
            }
        }
    }
    QStringList header{FieldCaption(kDealer), FieldCaption(kDate), FieldCaption(kNotes),
                       Sheet::tr("Kind")};
    for (const QString& key : inputs) {
        header.push_back(ChoiceCaption(key));
    }
    for (const QString& caption : figureCaptions) {
        // A figure that restates an input (the lease's term) is told from it.
        header.push_back(header.contains(caption) ? Sheet::tr("%1 (figure)").arg(caption)
                                                  : caption);
    }
    for (QString& caption : header) {
        caption = CsvField(caption);
    }
    QString csv = header.join(QLatin1Char(',')) + QLatin1Char('\n');
    for (int row = 0; row < book.count(); ++row) {
        const Offer& offer = book.offer(row);
        QStringList fields{offer.value(kDealer), offer.value(kDate), offer.value(kNotes),
                           offer.command()};
        for (const QString& key : inputs) {
            QString text = offer.value(key).trimmed();
            // Numbers in C conventions, as quorvex-cli reads and writes them.
            if (NumberKeys(offer.command()).contains(key) && !text.isEmpty()) {
                try {
                    text = CNumber(ReadWholeNumber(text.toStdString(), book.separators()));
                } catch (const std::exception&) {
                }
            }
            fields.push_back(text);
        }
        for (const QString& key : figureKeys) {
            const Figure* figure = figures.at(row).row(key);
            fields.push_back(figure != nullptr ? CNumber(figure->value) : QString());
        }
        for (QString& field : fields) {
            field = CsvField(field);
        }
        csv += fields.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return csv.toUtf8();
}

} // namespace quorvex::offers
