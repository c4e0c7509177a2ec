#pragma once
// The web sites and the contact address that the link labels show and open. Each kind of
// site has one host; the labels show it and a click opens it.

namespace quorvex::sites {

// Vehicle pricing guide (MSRP and market value figures); two labels share it.
inline constexpr char kPricingGuide[] = "www.edmunds.com";
// Current loan interest rates.
inline constexpr char kInterestRates[] = "www.bankrate.com";
// Target-price guide.
inline constexpr char kTargetPrice[] = "www.carprice.com";
// Used-vehicle value guide.
inline constexpr char kUsedValues[] = "www.kbb.com";
// Automotive section of a general web portal.
inline constexpr char kPortalAutos[] = "autos.yahoo.com";
// Car-buying service.
inline constexpr char kBuyingService[] = "www.autobytel.com";
// National road-safety agency.
inline constexpr char kRoadSafety[] = "www.nhtsa.gov";
// Automotive portal.
inline constexpr char kAutoPortal[] = "www.autoweb.com";
// Car prices site.
inline constexpr char kCarPrices[] = "www.carprices.com";
// Canadian dealer-cost site.
inline constexpr char kDealerCostCanada[] = "www.carcostcanada.com";
// Vehicle quality ratings: the label shows the host, the link adds the ratings page.
inline constexpr char kQualityRatings[] = "www.consumerreports.org";
inline constexpr char kQualityRatingsPath[] = "/cc/auto/auto.jsp";
// The program's contact address.
inline constexpr char kContactAddress[] = "quorvex@example.org";

} // namespace quorvex::sites
