# One Debian package with everything the project installs: `cpack -G DEB` in the build folder
# (or scripts/package) writes quorvex_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvex)
# A native package: the version has no Debian revision and the changelog is changelog.gz.
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}")
set(CPACK_PACKAGE_VENDOR "The Quorvex developers")
set(CPACK_PACKAGE_CONTACT "The Quorvex developers <quorvex@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "lease and loan calculator for vehicle buyers")
set(CPACK_PACKAGE_DESCRIPTION [[
Quorvex is a small desktop calculator for people who are about to lease or
buy a vehicle. It explains each term of a lease deal in plain words and works
out the payments the way dealers and leasing companies do.

A lease wizard of nine pages takes the vehicle's price, the capitalized cost
and its reductions, the lease term, the residual value, the money factor and
the sales taxes, and gives the monthly depreciation fee, finance fee and lease
payment. Two loan calculators give the monthly payment and total cost of a
car loan, or the price of vehicle an affordable payment buys.

Quorvex Offers, a second program in the package, keeps the lease and loan
offers of several dealers in an offer book, checks each one (the money factor
and markup a quoted payment implies), compares them and prints a deal sheet.

The calculator keeps nothing between runs; Quorvex Offers saves a book only
when asked. Neither sends anything: they have no network code of their own.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt opens the About page's links through xdg-open; without it a click does nothing visible.
# Qt's own texts (its dialogs' buttons) in Quorvex Offers' languages come from Qt's
# translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")
# Man pages and the changelog go into the package compressed, as Debian policy asks.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianStaging.cmake)
set(CPACK_QUORVEX_STRIP "${CMAKE_STRIP}")

include(CPack)
