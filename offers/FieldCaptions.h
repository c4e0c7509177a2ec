#pragma once
// The captions of the offer's fields, in the user's language, by the option they stand for.

#include <QString>

namespace quorvex::offers {

QString FieldCaption(const QString& key);
// A short hint shown in an empty field.
QString FieldHint(const QString& key);

} // namespace quorvex::offers
