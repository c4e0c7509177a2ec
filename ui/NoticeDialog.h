#pragma once
// A notice of the lease wizard or the Buying page in the message dialog of its kind.

#include "core/Notices.h"
#include "vcl/Dialogs.h"

#include <QString>

#include <string>

namespace quorvex::ui {

inline void ShowNoticeText(const std::string& text, NoticeKind kind)
{
    vcl::MessageDlg(QString::fromStdString(text),
                    kind == NoticeKind::Warning ? vcl::mtWarning : vcl::mtError);
}

inline void ShowNotice(LeaseNotice notice)
{
    ShowNoticeText(NoticeText(notice), KindOf(notice));
}

inline void ShowNotice(LoanNotice notice)
{
    ShowNoticeText(NoticeText(notice), KindOf(notice));
}

} // namespace quorvex::ui
