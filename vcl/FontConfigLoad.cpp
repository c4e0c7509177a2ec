#include "FontConfigLoad.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace vcl {

FontConfigLoad::FontConfigLoad()
{
    try {
        // The library reads its configuration once per process, safely from any thread; the
        // toolkit's own call later finds it read.
        m_thread = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // Read on first use instead, as without this.
    }
}

FontConfigLoad::~FontConfigLoad()
{
    Wait();
}

void FontConfigLoad::Wait()
{
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

} // namespace vcl
