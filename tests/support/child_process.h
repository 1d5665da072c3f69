#pragma once
// Servers started by a test end with the test process, even when it crashes
// or is killed before its destructors run.
#include <QProcess>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>
#endif

inline void end_with_test(QProcess &process)
{
#ifdef Q_OS_LINUX
    const pid_t parent = getpid();
    process.setChildProcessModifier([parent]() {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent may have gone before the call above took effect.
        if (getppid() != parent)
            _exit(1);
    });
#else
    Q_UNUSED(process);
#endif
}
