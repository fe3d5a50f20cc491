// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The physical baselines read with plain POSIX calls, so the figures show what the disk itself costs.
#include <fcntl.h>
#include <unistd.h>
#include <vector>

// Reads the file into the buffer with open/read/close; the number of bytes read.
inline size_t posixRead(const char *path, std::vector<char> &buffer)
{
    const int fd = ::open(path, O_RDONLY);
    size_t done = 0;
    while (fd >= 0 && done < buffer.size()) {
        const ssize_t n = ::read(fd, buffer.data() + done, buffer.size() - done);
        if (n <= 0)
            break;
        done += size_t(n);
    }
    if (fd >= 0)
        ::close(fd);
    return done;
}
