<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en">
<context>
    <name>quorvex::offers::BalanceChart</name>
    <message>
        <source>Chart of the loan&apos;s balance and payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No schedule to draw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month 0: balance %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month %1: balance %2; payment %3, of it interest %4 and principal %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The balance falls from %1 to %8 over %2 months. The first payment, %3, is %4 interest and %5 principal; in all, %6 of interest and %7 of principal are paid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No schedule: choose a loan offer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::offers::BookText</name>
    <message>
        <source>its loan gives both years and months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its deal cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;contract&quot; is not an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the contract&apos;s &quot;%1&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;date&quot; is not a date written yyyy-mm-dd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB: too large for an offer book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged: %1 at byte %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not an offer book: it holds no JSON object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not an offer book: it has no &quot;schema&quot; number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was written by a newer version of Quorvex Offers (schema %1; this version reads schema %2). Nothing was opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged: it has no list of &quot;offers&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged: offer %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::offers::Captions</name>
    <message>
        <source>MSRP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capitalized cost (price)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trade-in credit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lease term (months)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Residual value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Residual (% of MSRP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual rate (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sales tax rate (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quoted monthly payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy rate (lender&apos;s money factor)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length of loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documentation fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disposition fee (at the end)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trade-in value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still owed on the trade-in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security deposits (count)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money factor reduction per deposit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deposit rounded up to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected miles a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allowed miles a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charge per excess mile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fees (doc, title, registration)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra payment each month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lump sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lump sum paid in month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quoted payment includes sales tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quoted due at signing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amount due at signing includes its sales tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sales tax paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cap cost reduction is taxed too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The acquisition and doc fees are capitalized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fees are taxed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first payment is not due at signing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fees are paid at signing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sales tax is paid at signing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sales tax on the price less the trade-in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compared over (months)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resale value then</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan&apos;s annual rate (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan&apos;s length (months)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan&apos;s down payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash would earn (% a year)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quoted monthly payment (gives the APR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy rate (lender&apos;s APR, %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on each payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on all payments, at signing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>added to the capitalized cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or give the quoted payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A caption before its field or figure; French puts a no-break space before the colon.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A caption and what it names; French puts a no-break space before the colon.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the lease term when empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the residual when empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the lease&apos;s cash down when empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 when empty: cash earns nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or give the down payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or give the amount due at signing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50 when empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as the lender states it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>estimated from the term when empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or give the rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or give the money factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>optional: shows the markup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty: no sales tax</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::offers::CompareModel</name>
    <message>
        <source>Leases and loans judged on their cost a month over %1 months, the leases&apos; term: a loan&apos;s cash at signing and payments until then, less what the buyer owns then (the vehicle at the leases&apos; residual, %2, less the balance).</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Leases judged on their effective monthly cost (total cost ÷ term) over %n months.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Leases judged on their effective monthly cost (total cost ÷ term) over their own terms: %1 months.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cheapest: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no lease to set them against</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the leases&apos; terms differ, so there is no common horizon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the leases&apos; residual values differ, so the vehicle&apos;s value then is not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loans stand apart (%1): judged on their effective monthly cost over %2 months.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loans stand apart (%1), and loans of different lengths (%2 months) are not ranked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cheapest loan: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No offer is called cheapest: it takes two that compare fairly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cheapest lease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cheapest loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cheapest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Term
(months)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effective
monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left at
the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Judged
a month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total
cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due at
signing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly
payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual
rate (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markup
cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cheapest</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::offers::CoreTexts</name>
    <message>
        <source>You must enter a value for MSRP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must enter the lease price (Cap Cost) for your vehicle.
If you don&apos;t have it yet, you can use True Market value (TMV)
from Edmunds&apos; website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Since you have not entered any Capitalized Cost Reductions,
the Net Capitalized Cost will be same as Base Capitalized Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must enter the length of your lease (in months)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Since You have not entered a Residual Value or Persentage of MSRP,
the Residual Value will be estimated based on the lease term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Either Money Factor or Interest Rate must be entered.
You can find out the current Car-loan interest rate
from %1 website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must enter the Price of vehicle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must enter the Length of Loan in years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must enter the Annual Interest Rate in percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must enter the amount of your Monthly Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must enter the Length of Loan (in years)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must enter the Annual Interest Rate (in percent)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 looks like a rate; did you mean %3 %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is below %4 % and looks like a money factor; did you mean %3 %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is below %3 %; rates are in percent (%4 for %4 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 looks like a rate; the buy rate is a money factor (did you mean %3 %4?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number; its fraction is dropped: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is at or above %3 %4: nothing is left to finance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 puts the residual value above %3 %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 makes a lease longer than 60 months; the term is in months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 makes a loan longer than 96 months (%3 months); is the length in the right unit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 makes a lease shorter than a year; the term is in months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 makes a loan shorter than a year; is the length in years?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is below 1 %; the sales tax rate is in percent (%3 for %3 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is above 30 %; is the decimal point where you meant it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the length of the loan in years or in months, not both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the lump sum and the month it is paid in together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the expected miles a year, the allowed miles a year and the charge per excess mile together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the money factor reduction per deposit that the lender states.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the trade-in as a credit, or as its value and what is owed on it, not both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the cash down or the amount due at signing, not both: the cash down is worked out from the amount due.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the sales tax rate that the quoted payment includes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the trade-in&apos;s value with what is still owed on it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos;: use &apos;%2&apos; for the decimal point and &apos;%3&apos; only between groups of three digits: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos;: use &apos;%2&apos; for the decimal point: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number: give a count, such as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A lease needs a term of at least one month.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A loan needs a term of at least one month.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A fee cannot be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sales tax rate cannot be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The residual value cannot be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The money factor cannot be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The price cannot be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cash down cannot be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amount financed must be above zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The buy rate cannot be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The effective monthly cost needs a term of one month or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cash down and trade-in credit (%1) are more than the amount to finance (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amount due at signing cannot be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amount due at signing, %1, is less than what is due with no cash down: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The deposit rounding must be above zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security deposits need a monthly payment above zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of security deposits cannot be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The money factor reduction per deposit cannot be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 deposits of %2 each would lower the money factor %3 below zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miles a year cannot be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The charge per excess mile cannot be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A comparison covers at most %1 months (%2 years).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The horizon must be between 1 and %1 months, the lease term.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A horizon other than the lease term needs the vehicle&apos;s resale value at the horizon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The resale value cannot be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rate that cash would earn cannot be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An extra payment cannot be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lump sum&apos;s month must be between 1 and %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra payments need an amount financed above zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trade-in value cannot be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amount owed on the trade-in cannot be negative.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::offers::CostChart</name>
    <message>
        <source>Chart of the cumulative cost of leasing and of buying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to compare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month %1: leasing %2, buying %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The cheaper way changes at month %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leasing costs %1 in all by month %2; buying costs %3 in all by month %4, the sale of the vehicle less the loan&apos;s payoff counted then.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a lease and a loan offer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>break-even, month %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leasing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buying</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::offers::DealSheet</name>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sales tax paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cap cost reduction taxed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quoted payment includes sales tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length counted in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contract check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deal sheet: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 offer dated %2; printed %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no date)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>—</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvex Offers: estimates for planning, from the figures entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF cannot be written: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (figure)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::offers::Figures</name>
    <message>
        <source>Some fields cannot be read; their figures wait for a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must enter the Length of Loan in months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the monthly payment the dealer quoted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The contract&apos;s %1 line is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The contract&apos;s %1 must be a whole number of months, 1 or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trade-in equity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fees capitalized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax capitalized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gross capitalized cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cap cost reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net capitalized cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lease term (months)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Residual value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depreciation fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finance (lease) fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment before tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly sales tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax due at signing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected excess miles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected excess mileage charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disposition fee at the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax on the disposition fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total cost of the lease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effective monthly cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equivalent annual rate (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quoted due at signing, with its tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quoted due at signing, before tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash down that makes it agree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Of the quote, met by no cash down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cash down gives the quoted amount due at signing to the cent: with %1 down, %2 of it is left over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quoted payment before tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implied money factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implied annual rate (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markup over the buy rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markup rate (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markup cost over the term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each security deposit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security deposits (refundable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money factor drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deposits&apos; monthly saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deposits&apos; saving over the term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deposits&apos; return (% a year)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due at signing: first payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due at signing: its sales tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due at signing: cash down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due at signing: acquisition fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due at signing: doc fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due at signing: tax on the fees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due at signing: sales tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due at signing: security deposits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due at signing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sales tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fees financed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sales tax financed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount financed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan term (months)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual rate (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APR of the quoted payment (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markup over the buy rate (points)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment at the buy rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markup cost over the loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total of payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finance charge (interest)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fees and tax paid at signing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total cost with cash down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid off in month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Months saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest saved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::offers::LeaseOrBuy</name>
    <message>
        <source>Choose a lease offer and a loan offer to compare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lease offer has no figures yet: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it must be quoted with a money factor or rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The loan offer has no figures yet: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the loan&apos;s annual rate and length to buy the leased vehicle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: write a whole number of months.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compared over (months)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost of leasing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan payments until then</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan balance then</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resale value then</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leasing: what its cash would earn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buying: what its cash would earn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost of buying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buying less leasing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break-even resale value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leasing is cheaper by %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buying is cheaper by %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both cost the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They cost the same when the vehicle resells for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buying costs more at any loan rate, even 0 %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buying costs no more at any loan rate up to %1 %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buying costs no more than leasing at a loan rate up to %1 %; above it, leasing is cheaper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan rate where the verdict turns (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money paid earlier counts what it would earn at %1 % a year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::offers::LeaseOrBuyView</name>
    <message>
        <source>Lease offer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan offer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lease offer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lo&amp;an offer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compared over (&amp;months):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resale val&amp;ue then:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash would earn (% a &amp;year):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lease or buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costs of leasing and buying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leasing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cumulative cost by month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy the leased vehicle with a loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, month %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::offers::MainWindow</name>
    <message>
        <source>Offer books (*.quorvex);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offe&amp;r</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison of all offers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the offers were compared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule of the loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lease or &amp;Buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New &amp;Lease Offer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Loa&amp;n Offer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Offer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Offer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offer &amp;List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a loan offer to see its schedule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 months, total interest %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1[*] — Quorvex Offers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The offer book has changes that are not saved. Save them first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Offer Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” cannot be opened.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Offer Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The offer book was not saved.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CSV file was not written: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Deal Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Loan Offer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Lease Offer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::offers::NotesField</name>
    <message>
        <source>This note is %L1 characters long: the first %L2 are shown, read-only, and the whole note is kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::offers::OfferBook</name>
    <message>
        <source>Typing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Offer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be opened: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be written: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::offers::OfferEditor</name>
    <message>
        <source>Offer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>who made the offer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dealer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Da&amp;te:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dealer quoted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a money factor or rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a monthly payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dealer &amp;quoted:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fields that cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figures of the offer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contract (the lease disclosure&apos;s lines, to check)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contract: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>if the contract prints it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contract check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The contract&apos;s lines checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the contract&apos;s differences cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length of loan counted in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an offer with Offer ▸ New Lease Offer or New Loan Offer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Implied money factor: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::offers::OfferListModel</name>
    <message>
        <source>Offer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 a month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
%2 · %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvex::offers::ScheduleModel</name>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
