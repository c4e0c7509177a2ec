#include "Notices.h"

#include "SiteSettings.h"

namespace quorvex {

std::string NoticeText(LeaseNotice notice)
{
    switch (notice) {
    case LeaseNotice::MsrpMissing:
        return "You must enter a value for MSRP";
    case LeaseNotice::CapCostMissing:
        return "You must enter the lease price (Cap Cost) for your vehicle.\r"
               "If you don't have it yet, you can use True Market value (TMV)\r"
               "from Edmunds' website";
    case LeaseNotice::NoReduction:
        return "Since you have not entered any Capitalized Cost Reductions,\r"
               "the Net Capitalized Cost will be same as Base Capitalized Cost";
    case LeaseNotice::TermMissing:
        return "You must enter the length of your lease (in months)";
    case LeaseNotice::ResidualEstimated:
        return "Since You have not entered a Residual Value or Persentage of MSRP,\r"
               "the Residual Value will be estimated based on the lease term";
    case LeaseNotice::MoneyFactorMissing:
        // Names the same host as the interest-rate link beside the field.
        return std::string("Either Money Factor or Interest Rate must be entered.\r"
                           "You can find out the current Car-loan interest rate\r"
                           "from ") +
               sites::kInterestRates + " website";
    }
    return {};
}

std::string NoticeText(LoanNotice notice)
{
    // Only the price message ends in a full stop.
    switch (notice) {
    case LoanNotice::PriceMissing:
        return "You must enter the Price of vehicle.";
    case LoanNotice::YearsMissing:
        return "You must enter the Length of Loan in years";
    case LoanNotice::RateMissing:
        return "You must enter the Annual Interest Rate in percent";
    case LoanNotice::AffordableMonthlyMissing:
        return "You must enter the amount of your Monthly Payment";
    case LoanNotice::AffordableYearsMissing:
        return "You must enter the Length of Loan (in years)";
    case LoanNotice::AffordableRateMissing:
        return "You must enter the Annual Interest Rate (in percent)";
    }
    return {};
}

NoticeKind KindOf(LeaseNotice notice)
{
    // Only the note about missing reductions is a warning; the residual estimate's note is
    // shown as an error although the step goes on.
    return notice == LeaseNotice::NoReduction ? NoticeKind::Warning : NoticeKind::Error;
}

NoticeKind KindOf(LoanNotice)
{
    return NoticeKind::Error;
}

} // namespace quorvex
