// zorvik-server: the user-space server of the Zorvik program.
#include "server/account_commands.h"
#include "server/file_limit.h"
#include "server/password_hash.h"
#include "server/server_log.h"
#include "server/server_options.h"
#include "server/user_store.h"
#include "server/zorvik_server.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zorvik-server"));

    server_options options;
    QString error;
    bool help = false;
    if (!parse_server_options(QCoreApplication::arguments(), options, error, help)) {
        std::fprintf(help ? stdout : stderr, "%s%s\n", help ? "" : "zorvik-server: ", error.toLocal8Bit().constData());
        return help ? 0 : 2;
    }

    UserStore store;
    if (!store.open(options.database, error)) {
        std::fprintf(stderr, "zorvik-server: cannot open the database %s: %s\n",
                     options.database.toLocal8Bit().constData(), error.toLocal8Bit().constData());
        return 1;
    }
    if (options.action != server_options::Action::Serve)
        return run_account_command(store, options);

    if (!password_hash::init()) {
        std::fprintf(stderr, "zorvik-server: libsodium could not be started\n");
        return 1;
    }
    // Each client holds a descriptor: as many as the system allows.
    raise_file_limit();
    ZorvikServer server(store, options);
    if (!server.listen(error)) {
        std::fprintf(stderr, "zorvik-server: cannot listen on %s:%u: %s\n", options.listen.toLocal8Bit().constData(),
                     unsigned(options.port), error.toLocal8Bit().constData());
        return 1;
    }
    // Tests and scripts read this line to learn the port.
    std::fprintf(stderr, "listening on %s:%u\n", options.listen.toLocal8Bit().constData(), unsigned(server.port()));
    std::fflush(stderr);
    server_log(QStringLiteral("database %1").arg(options.database));


    // Stopped by a signal: every request is committed when it is answered,
    // so there is nothing to save on the way out.
    return app.exec();
}
