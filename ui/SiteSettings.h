#pragma once
// The site hosts live in the core, where the command-line front end reads them too.

#include "core/SiteSettings.h"
