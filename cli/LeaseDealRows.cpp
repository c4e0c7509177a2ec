// The rows of a lease report with the whole deal.

#include "LeaseReport.h"
#include "MoneyRows.h"

#include "core/Cents.h"
#include "core/Masks.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvex::cli {

namespace {

std::vector<ReportRow>::iterator Find(Report& report, std::string_view key)
{
    return std::find_if(report.rows.begin(), report.rows.end(),
                        [&](const ReportRow& row) { return row.key == key; });
}

ReportRow MoneyRow(std::string key, std::string caption, std::int64_t cents)
{
    const double value = FromCents(cents);
    return {std::move(key), value, std::move(caption), ShownText::masked(masks::kMoney, value)};
}

// A figure of the bare lease that the deal changes: its value and text, in its place.
void Replace(Report& report, std::string_view key, double value, const char* mask)
{
    const auto row = Find(report, key);
    row->value = value;
    row->shown = ShownText::masked(mask, value);
}

// A line of a breakdown: its value always (json and csv keep one shape), its text only when
// it is not zero.
void AddLine(Report& report, std::string key, std::string caption, std::int64_t cents)
{
    if (cents != 0) {
        AddMoney(report, std::move(key), std::move(caption), cents);
    } else {
        AddMoneyValue(report, std::move(key), cents);
    }
}

void AddCapCostRows(Report& report, const LeaseDealFigures& d, const LeaseDealTerms& t)
{
    // The wizard's capitalized cost is the price agreed; the gross capitalized cost adds what
    // the deal capitalizes (fees, a trade-in shortfall, a capitalized tax).
    const auto price = Find(report, "capCost");
    price->key = "agreedPrice";
    price->caption = "Agreed Price";
    std::vector<ReportRow> rows;
    if (t.fees.capitalize) {
        rows.push_back(MoneyRow("capitalizedFees", "Capitalized Fees", d.capitalizedFees));
    }
    rows.push_back(MoneyRow("capCost", "Gross Cap Cost", d.grossCapCost));
    report.rows.insert(Find(report, "agreedPrice") + 1, rows.begin(), rows.end());

    Replace(report, "capCostReduction", FromCents(d.capCostReduction), masks::kMoney);
    const auto net = Find(report, "netCapCost");
    *net = MoneyRow("netCapCost", "Net Cap Cost", d.netCapCost);
}

void AddPaymentRows(Report& report, const LeaseDealFigures& d, const LeaseDealTerms& t,
                    const WholeDealShown& shown)
{
    if (d.deposits) {
        Replace(report, "moneyFactor", d.moneyFactor.ToDouble(), masks::kMoneyFactor);
    }
    Replace(report, "depreciationFee", d.payment.depreciationFee, masks::kMoney);
    Replace(report, "financeFee", d.payment.financeFee, masks::kMoney);
    Replace(report, "leasePayment", d.payment.leasePayment, masks::kMoney);
    if (!shown.taxGiven) {
        return;
    }
    const std::string method(TaxMethodName(t.taxMethod));
    Find(report, "salesTax")->shown = ShownText::maskedWith("", shown.taxRate, "% " + method);
    report.addValue("taxMethod", method);
    report.addValue("taxRate", shown.taxRate);
    switch (t.taxMethod) {
    case TaxMethod::Monthly:
        AddMoney(report, "monthlyTax", "Monthly Sales Tax", d.monthlyTax);
        AddMoney(report, "paymentWithTax", "Payment with Tax", d.monthlyPayment);
        break;
    case TaxMethod::Upfront:
        break;
    case TaxMethod::Capitalized:
        AddMoney(report, "taxCapitalized", "Tax Capitalized", d.capitalizedTax);
        break;
    }
}

void AddDueAtSigningRows(Report& report, const LeaseDealFigures& d, const WholeDealShown& shown)
{
    const DueAtSigning& due = d.dueAtSigning;
    AddLine(report, "firstPayment", "  First Payment", due.firstPayment);
    AddLine(report, "firstPaymentTax", "  Tax on the First Payment", due.firstPaymentTax);
    AddLine(report, "cashDown", "  Cash Down", due.cashDown);
    // The fees paid are one figure; the text names each.
    AddMoneyValue(report, "feesAtSigning", d.feesPaid);
    if (due.acquisitionFee != 0) {
        AddMoneyShown(report, "acquisitionFee", "  Acquisition Fee", due.acquisitionFee);
    }
    if (due.docFee != 0) {
        AddMoneyShown(report, "docFee", "  Doc Fee", due.docFee);
    }
    AddLine(report, "feeTax", "  Tax on the Fees", due.feeTax);
    if (shown.taxGiven) {
        AddLine(report, "taxDueAtSigning", "  Tax Due at Signing", due.upfrontTax);
    }
    if (due.deposits != 0) {
        AddMoneyShown(report, "depositsTotal", "  Security Deposits", due.deposits);
    }
    AddMoney(report, "dueAtSigning", "Due at Signing", due.total);
}

void AddTotalCostRows(Report& report, const LeaseDealFigures& d)
{
    const LeaseTotalCost& cost = d.totalCost;
    AddLine(report, "laterPayments", "  Payments after Signing", cost.laterPayments);
    if (cost.dispositionFee != 0) {
        AddMoneyShown(report, "dispositionFee", "  Disposition Fee", cost.dispositionFee);
    }
    AddLine(report, "dispositionFeeTax", "  Tax on the Disposition Fee", cost.dispositionFeeTax);
    if (d.mileage) {
        AddMoney(report, "mileageCharge", "  Mileage Charge", cost.excessMileage);
    }
    if (d.deposits) {
        AddMoney(report, "depositsReturned", "  Deposits Returned", cost.depositsReturned);
    }
    AddMoney(report, "totalLeaseCost", "Total Cost of the Lease", cost.total);
    AddMoney(report, "effectiveMonthlyCost", "Effective Monthly Cost", d.effectiveMonthlyCost);
}

void AddDepositRows(Report& report, const LeaseDepositsResult& r, const DepositTerms& terms)
{
    report.add("depositCount", "Security Deposits", r.count,
               ShownText::masked(masks::kMonths, r.count));
    AddDecimal(report, "depositReduction", "Money Factor Reduction Each", terms.reductionEach,
               masks::kMoneyFactor);
    report.addValue("depositRounding", terms.rounding.ToDouble());
    AddMoney(report, "depositEach", "Each Deposit", r.each);
    AddMoney(report, "depositsTotal", "Deposits Total (refundable)", r.total);
    AddDecimal(report, "moneyFactorBeforeDeposits", "Money Factor before Deposits",
               r.moneyFactorBefore, masks::kMoneyFactor);
    AddMoney(report, "paymentWithoutDeposits", "Monthly Payment without Deposits",
             r.paymentWithout);
    AddMoney(report, "depositMonthlySaving", "Monthly Saving", r.monthlySaving);
    AddMoney(report, "depositTermSaving", "Saving over the Term", r.termSaving);
    AddDecimal(report, "depositReturnRate", "Deposits' Return (% a year)", r.returnRate,
               masks::kRate);
}

void AddMileageRows(Report& report, const MileageTerms& terms, const MileageCharge& m)
{
    report.addValue("milesPerYear", terms.expectedPerYear.ToDouble());
    report.addValue("allowedMilesPerYear", terms.allowedPerYear.ToDouble());
    report.addValue("excessRate", terms.excessRate.ToDouble());
    AddDecimal(report, "excessMiles", "Excess Miles over the Term", m.excessMiles, masks::kMiles);
}

// The rows after the payment's, the same in both reports.
void AddDealRows(Report& report, const LeaseDealTerms& t, const LeaseDealFigures& d,
                 const WholeDealShown& shown)
{
    if (shown.tradeInGiven) {
        AddMoneyValue(report, "tradeInValue", d.tradeIn.value);
        AddMoneyValue(report, "tradeInOwed", d.tradeIn.owed);
        AddMoney(report, "tradeInEquity", "Trade-in Equity", d.tradeIn.equity);
    }
    AddMoneyValue(report, "acquisitionFee", t.fees.acquisition.Cents());
    AddMoneyValue(report, "docFee", t.fees.doc.Cents());
    AddMoneyValue(report, "dispositionFee", d.totalCost.dispositionFee);
    AddDueAtSigningRows(report, d, shown);
    if (t.mileage && d.mileage) {
        AddMileageRows(report, *t.mileage, *d.mileage);
    }
    AddTotalCostRows(report, d);
    if (d.deposits) {
        AddDepositRows(report, *d.deposits, t.deposits);
    }
}

} // namespace

void AddWholeDealRows(Report& report, const LeaseDealTerms& t, const LeaseDealFigures& d,
                      const WholeDealShown& shown)
{
    AddCapCostRows(report, d, t);
    AddPaymentRows(report, d, t, shown);
    AddDealRows(report, t, d, shown);
}

void AddImpliedWholeDealRows(Report& report, const LeaseDealTerms& t, const LeaseDealFigures& d,
                             const WholeDealShown& shown)
{
    if (t.fees.capitalize) {
        AddMoney(report, "capitalizedFees", "Capitalized Fees", d.capitalizedFees);
    }
    AddMoney(report, "grossCapCost", "Gross Cap Cost", d.grossCapCost);
    AddMoney(report, "dealNetCapCost", "Net Cap Cost of the Deal", d.netCapCost);
    if (d.deposits) {
        AddDecimal(report, "moneyFactor", "Money Factor with Deposits", d.moneyFactor,
                   masks::kMoneyFactor);
    }
    report.add("dealPayment", "Monthly Payment of the Deal", d.payment.leasePayment, masks::kMoney);
    if (shown.taxGiven) {
        report.addValue("taxMethod", std::string(TaxMethodName(t.taxMethod)));
        switch (t.taxMethod) {
        case TaxMethod::Monthly:
            AddMoney(report, "monthlyTax", "Monthly Sales Tax", d.monthlyTax);
            AddMoney(report, "monthlyPayment", "Monthly Payment with Tax", d.monthlyPayment);
            break;
        case TaxMethod::Upfront:
            break;
        case TaxMethod::Capitalized:
            AddMoney(report, "taxCapitalized", "Tax Capitalized", d.capitalizedTax);
            break;
        }
    }
    AddDealRows(report, t, d, shown);
}

} // namespace quorvex::cli
