#pragma once
// The captions of the offer's fields, in the user's language, by the option they stand for.

#include <QList>
#include <QString>

#include <utility>

namespace quorvex::offers {

QString FieldCaption(const QString& key);
// The caption as an offer of this command reads it (a loan's buy rate is an APR).
QString FieldCaption(const QString& key, const QString& command);
// A short hint shown in an empty field.
QString FieldHint(const QString& key);
QString FieldHint(const QString& key, const QString& command);

// A choice's values with their texts in the user's language, in the vocabulary's order.
QList<std::pair<QString, QString>> ChoiceItems(const QString& key);
// The text of one value of a choice; the value itself when it is none of them.
QString ChoiceItemText(const QString& key, const QString& value);

// A caption as it stands before its field or figure, with the colon as the user's language
// sets it ("Loyer :" in French, with a no-break space).
QString CaptionBefore(const QString& caption);
// A caption and what it names, as a notice or a screen reader says them: "Rent: 399.00".
QString CaptionAndText(const QString& caption, const QString& text);

} // namespace quorvex::offers
