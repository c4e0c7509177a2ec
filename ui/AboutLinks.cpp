// The link labels of the wizard and the About page, and how a link is opened.

#include "FormText.h"
#include "QuorvexMainUnit.h"

#include "core/SiteSettings.h"
#include "vcl/Shell.h"

using quorvex::ui::Text;

QString NullTerminated(const QString& text)
{
    if (text.isEmpty() || text.back() == QChar(u'\0')) {
        return text;
    }
    return text + QChar(u'\0');
}

void TForm1::LblURLClick(QObject* Sender)
{
    FUrl.clear();
    bool mail = false;
    const auto* label = qobject_cast<vcl::TLabel*>(Sender);
    if (label == nullptr) {
        return;
    }
    switch (label->Tag()) {
    case 0:
        FUrl = LblURL_0->Caption();
        break;
    case 1:
        FUrl = LblURL_1->Caption();
        break;
    case 2:
        FUrl = LblURL_2->Caption();
        break;
    case 3:
        FUrl = LblURL_3->Caption();
        break;
    case 4:
        FUrl = LblURL_4->Caption();
        mail = true;
        break;
    case 5:
        FUrl = LblURL_5->Caption();
        break;
    case 6:
        FUrl = LblURL_6->Caption();
        break;
    case 7:
        FUrl = LblURL_7->Caption();
        break;
    case 8:
        FUrl = LblURL_8->Caption();
        break;
    case 9:
        FUrl = LblURL_9->Caption();
        break;
    case 10:
        FUrl = LblURL_10->Caption();
        break;
    case 11:
        FUrl = LblURL_11->Caption();
        break;
    case 12:
        FUrl = Text(quorvex::sites::kQualityRatings) + Text(quorvex::sites::kQualityRatingsPath);
        break;
    default:
        return;
    }
    LinkToUrl(FUrl, mail);
}

void TForm1::LinkToUrl(const QString& link, bool mail)
{
    QString target = mail ? NullTerminated(link) : QStringLiteral("http://") + NullTerminated(link);
    // The terminating NUL belongs to the text handed over, not to the link itself.
    if (target.endsWith(QChar(u'\0'))) {
        target.chop(1);
    }
    vcl::ShellOpen(target);
}
