// fsync half a second late, as on a disk busy with other writers. Loaded
// with LD_PRELOAD under the scenarios in which a save leaves the screen
// standing as it stood, so a step that takes the old screen for the one its
// key brings fails every time instead of now and then.
#include <dlfcn.h>

#include <ctime>

namespace {
using Fsync = int (*)(int);
}

extern "C" int fsync(int fd)
{
    static const Fsync egentlig = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    const timespec pause{0, 500'000'000};
    nanosleep(&pause, nullptr);
    return egentlig(fd);
}
