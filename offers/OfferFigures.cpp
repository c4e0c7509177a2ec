// The lease runs the wizard's step rules in their order, as quorvex-cli lease does, and a
// loan the Monthly Payment calculator's checks. Every figure is the core's.

#include "OfferFigures.h"

#include "DealFigures.h"

#include "core/Cents.h"
#include "core/Errors.h"
#include "core/IntConv.h"
#include "core/Lease.h"
#include "core/LeaseImplied.h"
#include "core/LeaseSteps.h"
#include "core/LeaseTax.h"
#include "core/LineBreaks.h"
#include "core/Loan.h"
#include "core/LoanCalculators.h"
#include "core/Masks.h"
#include "core/Notices.h"
#include "core/ReadNumber.h"

#include <QCoreApplication>

namespace quorvex::offers {

namespace {

// The core's texts separate lines with a carriage return alone.
QString CoreText(const std::string& text)
{
    return QString::fromStdString(LoneCrsAsNewlines(text));
}

QString SepText(char32_t c)
{
    return QString::fromStdString(Utf8(c));
}

class Figures
{
    Q_DECLARE_TR_FUNCTIONS(quorvex::offers::Figures)

public:
    Figures(const Offer& offer, const NumSeparators& seps) : m_offer(offer), m_seps(seps) {}

    OfferFigures compute()
    {
        readFields();
        if (!m_f.fieldErrors.isEmpty()) {
            m_f.refusal = tr("Some fields cannot be read; their figures wait for a number.");
            return m_f;
        }
        try {
            const QString command = m_offer.command();
            if (command == kLease) {
                lease();
            } else if (command == kLeaseImplied) {
                leaseImplied();
            } else if (command == kLoanPayment) {
                loan();
            } else {
                m_f.refusal = tr("This offer is neither a lease nor a loan.");
            }
        } catch (const EPaymentBelowDepreciation& refused) {
            m_f.refusal = CoreText(refused.Text(m_seps));
        } catch (const Exception& fault) {
            m_f.refusal = CoreText(ErrorReportText(fault.what()));
        }
        if (!m_f.refusal.isEmpty()) {
            m_f.rows.clear();
            m_f.monthlyPayment.reset();
            m_f.totalOfPayments.reset();
            m_f.totalPaid.reset();
            m_f.annualRate.reset();
            m_f.markupCost.reset();
            m_f.dueAtSigning.reset();
            m_f.totalCost.reset();
            m_f.effectiveMonthlyCost.reset();
            m_f.leaseTerms.reset();
            m_f.loanTerms.reset();
            m_f.schedule.reset();
        }
        return m_f;
    }

private:
    void readFields()
    {
        for (const QString& key : NumberKeys(m_offer.command())) {
            const QString text = m_offer.value(key).trimmed();
            try {
                m_numbers[key] = ReadWholeTypedNumber(text.toStdString(), m_seps);
            } catch (const EConvertError&) {
                QString grouping;
                if (m_seps.thousand) {
                    grouping = tr(" and “%1” between thousands").arg(SepText(*m_seps.thousand));
                }
                m_f.fieldErrors[key] = tr("“%1” is not a number: write digits, with “%2” for "
                                          "the decimal point%3.")
                                           .arg(text, SepText(m_seps.decimal), grouping);
            }
        }
    }

    double number(const QString& key) const { return m_numbers.value(key).value; }
    bool given(const QString& key) const { return !m_offer.value(key).trimmed().isEmpty(); }
    bool flag(const QString& key) const { return m_offer.value(key) == kTrue; }

    void add(const QString& key, const QString& caption, double value, const char* mask)
    {
        m_f.rows.push_back({key, caption, value, text(value, mask)});
    }
    void addMoney(const QString& key, const QString& caption, double value)
    {
        add(key, caption, value, masks::kMoney);
    }
    QString text(double value, const char* mask) const
    {
        return QString::fromStdString(FormatNumText(mask, value, m_seps));
    }

    // A step that moved on passes its notice on as a warning; one that stays is the refusal.
    bool take(const LeaseStep& step)
    {
        const QString text = step.notice ? CoreText(NoticeText(*step.notice)) : QString();
        if (!step.moveOn) {
            m_f.refusal = text;
            return false;
        }
        if (step.notice) {
            m_f.warnings.push_back(text);
        }
        return true;
    }

    // Steps 1 to 5; false, with the refusal set, when one stays.
    bool leaseDeal(LeaseDeal& deal)
    {
        const double termValue = number(QStringLiteral("term"));
        if (!take(PassMsrp(number(QStringLiteral("msrp")), deal)) ||
            !take(PassCapCost(number(QStringLiteral("cap-cost")), deal)) ||
            !take(PassReduction(number(QStringLiteral("down")), number(QStringLiteral("trade-in")),
                                number(QStringLiteral("rebates")), deal)) ||
            !take(PassTerm(termValue, TruncToInt32(termValue), deal)) ||
            !take(PassResidual(number(QStringLiteral("residual")),
                               number(QStringLiteral("residual-pct")), deal))) {
            return false;
        }
        addMoney(QStringLiteral("capCostReduction"), tr("Cap cost reduction"),
                 deal.capCostReduction);
        return true;
    }

    // The whole deal's rows in place of the steps' rows, at this money factor; false when the
    // deal is refused.
    bool wholeLease(const LeaseDeal& deal, double moneyFactor)
    {
        m_f.rows.clear();
        const LeaseBasics basics{
            deal.capCost,
            number(QStringLiteral("down")),
            number(QStringLiteral("trade-in")) + number(QStringLiteral("rebates")),
            deal.residualValue,
            moneyFactor,
            deal.termMonths,
        };
        AddLeaseDeal(basics, m_offer, m_numbers, m_seps, m_f);
        return m_f.refusal.isEmpty();
    }

    void lease()
    {
        LeaseDeal deal;
        if (!leaseDeal(deal)) {
            return;
        }
        if (!take(PassMoneyFactor(number(QStringLiteral("money-factor")),
                                  number(QStringLiteral("rate")), deal))) {
            return;
        }
        // The steps' capCostReduction row is the whole deal's, with the trade-in's equity.
        if (!wholeLease(deal, deal.moneyFactor)) {
            return;
        }
        // The money factor the payment implies is the one it was computed from; its rate is
        // the equivalent annual rate.
        const double payment = *m_f.leasePaymentBeforeTax;
        const LeaseImplied implied = CalcLeaseImplied(*m_f.netCapCost, 0.0, deal.residualValue,
                                                      deal.termMonths, payment, std::nullopt);
        m_f.annualRate = implied.rate;
        add(QStringLiteral("annualRate"), tr("Equivalent annual rate (%)"), implied.rate,
            masks::kRate);
    }

    void leaseImplied()
    {
        LeaseDeal deal;
        if (!leaseDeal(deal)) {
            return;
        }
        const double quoted = number(QStringLiteral("payment"));
        if (quoted == 0) {
            m_f.refusal = tr("Enter the monthly payment the dealer quoted.");
            return;
        }
        const bool includesTax = flag(QStringLiteral("payment-includes-tax"));
        if (includesTax && !given(QStringLiteral("tax-rate"))) {
            m_f.refusal = tr("Enter the sales tax rate that the quoted payment includes.");
            return;
        }
        const double beforeTax =
            includesTax ? PaymentBeforeTax(quoted, number(QStringLiteral("tax-rate"))) : quoted;
        std::optional<double> buyRate;
        if (given(QStringLiteral("buy-rate"))) {
            buyRate = number(QStringLiteral("buy-rate"));
        }
        const LeaseImplied implied =
            CalcLeaseImplied(deal.capCost, deal.capCostReduction, deal.residualValue,
                             deal.termMonths, beforeTax, buyRate);
        // The money factor the quote implies stands for a quoted one: the whole deal around it
        // is the one a lease quoted with that money factor has.
        if (!wholeLease(deal, implied.moneyFactor)) {
            return;
        }
        addMoney(QStringLiteral("payment"), tr("Quoted payment before tax"), beforeTax);
        add(QStringLiteral("impliedMoneyFactor"), tr("Implied money factor"), implied.moneyFactor,
            masks::kMoneyFactor);
        add(QStringLiteral("impliedRate"), tr("Implied annual rate (%)"), implied.rate,
            masks::kRate);
        m_f.annualRate = implied.rate;
        if (implied.markup) {
            const MoneyFactorMarkup& m = *implied.markup;
            add(QStringLiteral("markup"), tr("Markup over the buy rate"), m.markup,
                masks::kMoneyFactor);
            add(QStringLiteral("markupRate"), tr("Markup rate (%)"), m.markupRate, masks::kRate);
            addMoney(QStringLiteral("markupCost"), tr("Markup cost over the term"), m.markupCost);
            m_f.markupCost = m.markupCost;
        }
    }

    void loan()
    {
        const double term = number(kLoanTerm);
        const bool inMonths = m_offer.value(kLoanTermUnit) == QLatin1String("months");
        const std::int32_t months =
            inMonths ? TruncToInt32(term) : SaturatingMul(TruncToInt32(term), 12);
        AddLoanDeal(months, m_offer, m_numbers, m_seps, m_f);
    }

    const Offer& m_offer;
    NumSeparators m_seps;
    FieldNumbers m_numbers;
    OfferFigures m_f;
};

} // namespace

const Figure* OfferFigures::row(const QString& key) const
{
    for (const Figure& figure : rows) {
        if (figure.key == key) {
            return &figure;
        }
    }
    return nullptr;
}

OfferFigures ComputeFigures(const Offer& offer, const NumSeparators& seps)
{
    return Figures(offer, seps).compute();
}

QString MoneyText(double value, const NumSeparators& seps)
{
    return QString::fromStdString(FormatNumText(masks::kMoney, value, seps));
}

} // namespace quorvex::offers
