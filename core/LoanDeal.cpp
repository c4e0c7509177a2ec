#include "LoanDeal.h"

#include "Cents.h"
#include "DealRefused.h"

namespace quorvex {

LoanDeal CalcLoanDeal(const LoanDealTerms& t)
{
    if (t.price.IsNegative()) {
        throw EDealRefused("The price cannot be negative.");
    }
    if (t.cashDown.IsNegative()) {
        throw EDealRefused("The cash down cannot be negative.");
    }
    if (t.fees.IsNegative()) {
        throw EDealRefused("A fee cannot be negative.");
    }
    if (t.taxRate.IsNegative()) {
        throw EDealRefused("The sales tax rate cannot be negative.");
    }
    LoanDeal d;
    d.tradeIn = CalcTradeInEquity(t.tradeInValue, t.tradeInOwed);
    d.cashDown = t.cashDown.Cents();
    const std::int64_t price = t.price.Cents();
    const std::int64_t credit = t.taxTradeInCredit ? d.tradeIn.value : 0;
    d.taxableAmount = price > credit ? SubCents(price, credit) : 0;
    d.salesTax =
        (t.taxRate * Decimal::FromCents(d.taxableAmount)).Div(Decimal::FromInt(100), 2).Cents();
    const std::int64_t fees = t.fees.Cents();
    d.feesFinanced = t.feesPaid ? 0 : fees;
    d.taxFinanced = t.taxPaid ? 0 : d.salesTax;
    d.paidAtSigning = AddCents(SubCents(fees, d.feesFinanced), SubCents(d.salesTax, d.taxFinanced));
    d.amountFinanced = SubCents(price, d.cashDown);
    d.amountFinanced = SubCents(d.amountFinanced, d.tradeIn.credit);
    d.amountFinanced = AddCents(d.amountFinanced, d.tradeIn.shortfall);
    d.amountFinanced = AddCents(d.amountFinanced, d.feesFinanced);
    d.amountFinanced = AddCents(d.amountFinanced, d.taxFinanced);
    if (d.amountFinanced < 0) {
        const std::int64_t paidIn = AddCents(d.cashDown, d.tradeIn.credit);
        throw EDealRefused("The cash down and trade-in credit (" + CentsText(paidIn) +
                           ") are more than the amount to finance (" +
                           CentsText(AddCents(d.amountFinanced, paidIn)) + ").");
    }
    d.schedule = CalcPayoffSchedule(t.months, d.amountFinanced, t.annualRate, t.extra);
    d.payment = d.schedule.levelPayment;
    d.totalPayments = d.schedule.totalPayments;
    d.totalInterest = SubCents(d.totalPayments, d.amountFinanced);
    d.totalCost = AddCents(AddCents(d.totalPayments, d.cashDown), d.paidAtSigning);
    return d;
}

} // namespace quorvex
