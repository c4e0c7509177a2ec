#pragma once
// The cumulative cost of leasing and of buying, month by month, as two lines in the palette's
// colours, with the break-even noted. The table beside it is its text equivalent; its
// accessible description sums it up.

#include "ChartWidget.h"
#include "core/NumText.h"

#include <cstdint>
#include <vector>

namespace quorvex::offers {

class CostChart : public ChartWidget
{
    Q_OBJECT

public:
    explicit CostChart(QWidget* parent = nullptr);

    // Cumulative cents from month 0; empty series draw nothing.
    void setSeries(const std::vector<std::int64_t>& leasing,
                   const std::vector<std::int64_t>& buying, const NumSeparators& seps);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<std::int64_t> m_leasing;
    std::vector<std::int64_t> m_buying;
    NumSeparators m_seps;
};

} // namespace quorvex::offers
