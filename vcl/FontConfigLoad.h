#pragma once
// The first text the toolkit measures makes it read the system's font configuration, which
// takes about ten milliseconds. Started on a thread of its own before the toolkit connects to
// the display (which takes longer still), that reading is over by the time the window is
// built, and the window shows that much sooner.

#include <thread>

namespace vcl {

class FontConfigLoad
{
public:
    // Starts reading; where no thread can be started, the toolkit reads it when first needed.
    FontConfigLoad();
    ~FontConfigLoad();
    FontConfigLoad(const FontConfigLoad&) = delete;
    FontConfigLoad& operator=(const FontConfigLoad&) = delete;

    // Waits until the configuration is read. Called before the window is built, so that the
    // toolkit never reads it a second time alongside.
    void Wait();

private:
    std::thread m_thread;
};

} // namespace vcl
