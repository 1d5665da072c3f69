/*
 * Runs one password check in a child process and turns its exit code into an answer for the pool.
 * The hash and the password go over a socket pair whose far end becomes the child's standard
 * input, and the end of that stream tells the child that the request is whole. The calling thread
 * blocks until the child has ended. Where no usable answer comes back, the verifier checks the
 * password in this process instead.
 */
#include "server/password_check_process.h"

#include "server/password_hash.h"
#include "server/server_log.h"

#include <QCoreApplication>
#include <QFile>

#include <sodium.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {
bool send_all(int fd, const char *data, size_t size)
{
    while (size > 0) {
        // A child that died early must not end the server with SIGPIPE.
        const ssize_t n = send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        // A stream socket may take fewer bytes than it was offered, so the loop goes on from where
        // the last send stopped.
        data += n;
        size -= size_t(n);
    }
    return true;
}
}  // namespace

child_check check_in_child(const QString &program, const QByteArray &hash, const QByteArray &password,
                           QString &error)
{
    int fds[2];
    // Close-on-exec, so that children started meanwhile by other threads do not keep them.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return child_check::NotRun;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy made as descriptor 0 is not close-on-exec, so it outlives the exec while the
    // original pair is closed in the child.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDIN_FILENO);
    const QByteArray path = QFile::encodeName(program);
    char *argv[] = {const_cast<char *>(path.constData()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.constData(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the child's end still open here, a send to a child that died would not fail, and could
    // block once the buffer is full.
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        // posix_spawn returns the error number itself; errno need not hold it.
        error = QString::fromLocal8Bit(std::strerror(spawned));
        return child_check::NotRun;
    }
    // The child splits at the first newline, so a password may contain newlines but the hash may
    // not.
    QByteArray request = hash + '\n' + password;
    const bool sent = send_all(fds[0], request.constData(), size_t(request.size()));
    sodium_memzero(request.data(), size_t(request.size()));
    // The child reads up to the end of its input before it checks anything; without this end it
    // would wait for more, and waitpid below for it.
    shutdown(fds[0], SHUT_WR);
    close(fds[0]);
    int status = 0;
    pid_t waited;
    while ((waited = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
    }
    if (waited != pid) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return child_check::NotRun;
    }
    // Exit codes 0 and 1 count only after the whole request was sent: a child that saw half a
    // password must not turn into a refusal.
    if (sent && WIFEXITED(status) && WEXITSTATUS(status) <= 1)
        return WEXITSTATUS(status) == 0 ? child_check::Matches : child_check::DoesNotMatch;
    error = !sent                ? QStringLiteral("it did not read the request")
            : WIFEXITED(status) ? QStringLiteral("it exited with code %1").arg(WEXITSTATUS(status))
                                : QStringLiteral("it was ended by signal %1").arg(WTERMSIG(status));
    return child_check::NotRun;
}

PasswordCheckPool::verifier child_process_verifier(const QString &program)
{
    // Shared by the copies of the verifier and by the pool's threads, so that exchange() lets just
    // the first failure through to the log.
    auto said = std::make_shared<std::atomic<bool>>(false);
    return [program, said](const QByteArray &hash, const QByteArray &password) {
        QString error;
        switch (check_in_child(program, hash, password, error)) {
        case child_check::Matches:
            return true;
        case child_check::DoesNotMatch:
            return false;
        case child_check::NotRun:
            break;
        }
        if (!said->exchange(true))
            server_log(QStringLiteral("password checks run in the server itself, slower side by side: %1 failed (%2)")
                           .arg(program, error));
        return password_hash::verify(hash, password);
    };
}

QString default_password_checker()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/zorvik-password-check");
}
