#pragma once
// The captions of the offer's fields, in the user's language, by the option they stand for.

#include <QString>

namespace quorvex::offers {

QString FieldCaption(const QString& key);
// The caption as an offer of this command reads it (a loan's buy rate is an APR).
QString FieldCaption(const QString& key, const QString& command);
// A short hint shown in an empty field.
QString FieldHint(const QString& key);

} // namespace quorvex::offers
