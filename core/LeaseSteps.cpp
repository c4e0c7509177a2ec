#include "LeaseSteps.h"

#include "Lease.h"
#include "Masks.h"

#include <string>

namespace quorvex {

namespace {

LeaseRow FieldRow(const char* mask, double value)
{
    return {LeaseRow::Shows::Field, mask, value, {}};
}

LeaseRow WorkedRow(const char* mask, double value)
{
    return {LeaseRow::Shows::Worked, mask, value, {}};
}

LeaseRow FixedRow(std::string text)
{
    return {LeaseRow::Shows::Fixed, "", 0, std::move(text)};
}

// Stores what the rule set when it moved on.
template <typename T> LeaseStep Take(const StepResult<T>& rule, T& stored, LeaseRow row)
{
    if (!rule.moveOn) {
        return {rule.notice, false, {}};
    }
    stored = *rule.value;
    return {rule.notice, true, std::move(row)};
}

} // namespace

LeaseStep PassMsrp(double msrp, LeaseDeal& deal)
{
    return Take(LeaseStep1Msrp(msrp), deal.msrp, FieldRow(masks::kMoney, msrp));
}

LeaseStep PassCapCost(double capCost, LeaseDeal& deal)
{
    return Take(LeaseStep2CapCost(capCost), deal.capCost, FieldRow(masks::kMoney, capCost));
}

LeaseStep PassReduction(double downPayment, double tradeIn, double rebates, LeaseDeal& deal)
{
    const auto rule = LeaseStep3Reduction(downPayment, tradeIn, rebates);
    return Take(rule, deal.capCostReduction, WorkedRow(masks::kMoney, rule.value.value_or(0)));
}

LeaseStep PassTerm(double termValue, std::int32_t termInt, LeaseDeal& deal)
{
    // Plain decimal digits: a minus sign when negative, no separators.
    return Take(LeaseStep4Term(termValue, termInt), deal.termMonths,
                FixedRow(std::to_string(termInt)));
}

LeaseStep PassResidual(double amount, double percent, LeaseDeal& deal)
{
    const auto rule = LeaseStep5Residual(amount, percent, deal.msrp, deal.termMonths);
    // A typed amount is taken as it is, and shows as its field does.
    return Take(rule, deal.residualValue,
                amount != 0.0 ? FieldRow(masks::kMoney, amount)
                              : WorkedRow(masks::kMoney, rule.value.value_or(0)));
}

LeaseStep PassMoneyFactor(double moneyFactor, double interestRate, LeaseDeal& deal)
{
    const auto rule = LeaseStep6MoneyFactor(moneyFactor, interestRate);
    return Take(rule, deal.moneyFactor,
                moneyFactor != 0.0
                    ? FieldRow(masks::kMoneyFactor, moneyFactor)
                    : WorkedRow(masks::kMoneyFactorFromRate, rule.value.value_or(0)));
}

LeaseStep PassSalesTaxes()
{
    return {std::nullopt, true, FixedRow("Not included")};
}

void CalculateLease(LeaseDeal& deal)
{
    CalcLeasePaymentInto(deal.capCost, deal.capCostReduction, deal.residualValue, deal.moneyFactor,
                         deal.termMonths, deal.netCapCost, deal.depreciationFee, deal.financeFee,
                         deal.leasePayment);
}

} // namespace quorvex
