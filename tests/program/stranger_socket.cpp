// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Another user's trap for the table: listens on a Unix-domain socket at the path given and writes
// one line into the log file given for every connection it receives, until it is killed.
//
// usage: stranger-socket <socket path> <log file>

#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc != 3 || std::strlen(argv[1]) >= sizeof(sockaddr_un::sun_path))
        return 2;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, argv[1]);
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ::unlink(argv[1]);
    if (::bind(listening, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
        || ::listen(listening, 16) != 0) {
        std::perror("stranger-socket");
        return 1;
    }
    for (;;) {
        const int connection = ::accept(listening, nullptr, nullptr);
        if (connection < 0)
            continue;
        if (std::FILE *log = std::fopen(argv[2], "a")) {
            std::fputs("connected\n", log);
            std::fclose(log);
        }
        ::close(connection);
    }
}
