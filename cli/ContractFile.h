#pragma once
// Reading the lines of a lease contract from a JSON file: one object whose keys are the
// lines and whose values are numbers, each read as the exact decimal it is written as (not
// its double). A missing line, a value that is not a number, has more decimals than a
// Decimal holds or is too large for one, an unknown or repeated key is an error naming the
// key and, where it stands in the file, its line; nothing is silently ignored.

#include "core/LeaseContract.h"

#include <iosfwd>
#include <string>

namespace quorvex::cli {

// The lines of a contract in JSON text. Throws UsageError with the file's name as its where.
LeaseContractLines ReadContractJson(const std::string& text, const std::string& fileName);

// The whole of a file, or of standard input for "-". Throws UsageError when it cannot be
// read or holds more than 1 MiB.
std::string ReadContractText(const std::string& path, std::istream& standardInput);

// How a path is named in messages: "standard input" for "-".
std::string ContractFileName(const std::string& path);

} // namespace quorvex::cli
