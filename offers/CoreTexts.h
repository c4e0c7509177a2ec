#pragma once
// The core's texts in the user's language: its notices, its plausibility warnings, its
// reader's refusals and the deal's, worded again here as tr() texts. The core stays in English for
// quorvex-cli; a text not known here is shown as the core gives it.

#include "core/Notices.h"
#include "core/Plausibility.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <string>

namespace quorvex::offers {

class CoreTexts
{
    Q_DECLARE_TR_FUNCTIONS(quorvex::offers::CoreTexts)

public:
    static QString notice(LeaseNotice notice);
    static QString notice(LoanNotice notice);

    // name gives how the window calls an input, number how it shows a value.
    static QString warning(const PlausibilityWarning& warning,
                           const std::function<QString(DealInput)>& name,
                           const std::function<QString(double)>& number);

    // A refusal of the deal's reader: the inputs that go together, or a field's text.
    static QString readingRefusal(const std::string& message);

    // A refusal of the whole deal or of the loan's financing, its numbers as the core wrote
    // them.
    static QString dealRefusal(const std::string& message);
};

// A text of the core as the window shows it: its lone carriage returns as new lines.
QString CoreText(const std::string& text);

} // namespace quorvex::offers
