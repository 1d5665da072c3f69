#pragma once
// Servers started by a test end with the test process, even when it crashes
// or is killed before its destructors run.
#include <QProcess>

#include <functional>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>
#endif

// `in_child` runs in the child before the program starts (e.g. to set limits).
inline void end_with_test(QProcess &process, std::function<void()> in_child = {})
{
#ifdef Q_OS_LINUX
    const pid_t parent = getpid();
    process.setChildProcessModifier([parent, in_child]() {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent may have gone before the call above took effect.
        if (getppid() != parent)
            _exit(1);
        if (in_child)
            in_child();
    });
#else
    Q_UNUSED(process);
    Q_UNUSED(in_child);
#endif
}
