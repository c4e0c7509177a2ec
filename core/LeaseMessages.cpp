#include "LeaseMessages.h"

#include "SiteSettings.h"

namespace quorvex {

std::string LeaseMessageText(int n)
{
    switch (n) {
    case 1:
        return "You must enter a value for MSRP";
    case 2:
        return "You must enter the lease price (Cap Cost) for your vehicle.\r"
               "If you don't have it yet, you can use True Market value (TMV)\r"
               "from Edmunds' website";
    case 3:
        return "Since you have not entered any Capitalized Cost Reductions,\r"
               "the Net Capitalized Cost will be same as Base Capitalized Cost";
    case 4:
        return "You must enter the length of your lease (in months)";
    case 5:
        return "Since You have not entered a Residual Value or Persentage of MSRP,\r"
               "the Residual Value will be estimated based on the lease term";
    case 6:
        // Names the same host as the interest-rate link beside the field.
        return std::string("Either Money Factor or Interest Rate must be entered.\r"
                           "You can find out the current Car-loan interest rate\r"
                           "from ") +
               sites::kInterestRates + " website";
    default:
        return {};
    }
}

MessageKind LeaseMessageKind(int n)
{
    // Only the note about missing reductions is a warning; the residual estimate's note is
    // shown as an error although the step goes on.
    return n == 3 ? MessageKind::Warning : MessageKind::Error;
}

} // namespace quorvex
