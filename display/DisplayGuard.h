#pragma once
// Started where no display can be reached, Qt's window system plugins end the program with
// several lines of their own and an abort. The guard turns that into one line naming the way
// to run without a display, and exit status 1.

namespace quorvex::display {

class DisplayGuard
{
public:
    // Holds back Qt's messages from here on. `program` names the program in the line.
    explicit DisplayGuard(const char* program);
    // Passes the held messages on, as Release does.
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

    // Called once the application object has connected to the window system: the held
    // messages go on to the handler that was in place, which takes over again.
    void Release();

private:
    bool m_released = false;
};

} // namespace quorvex::display
