// A character device for a history to lead to. As root, a private node of
// the same device in `folder`, so that a rewrite that wrongly replaced it
// would spoil only the test's copy, never the system's /dev; otherwise the
// system's device itself (which only root could replace).
#pragma once

#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace history_test {

inline std::string DeviceNode(const std::string& folder, const std::string& device) {
    struct stat info = {};
    if (::geteuid() != 0 || ::stat(device.c_str(), &info) != 0 || !S_ISCHR(info.st_mode)) {
        return device;
    }
    const std::string node = folder + "/device-" + device.substr(device.rfind('/') + 1);
    if (::mknod(node.c_str(), S_IFCHR | 0666, info.st_rdev) != 0) {
        return device;
    }
    // A folder on a file system mounted nodev opens no device.
    const int fd = ::open(node.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        ::unlink(node.c_str());
        return device;
    }
    ::close(fd);
    return node;
}

} // namespace history_test
