// The most memory a piece of work makes this process hold: Linux resets a process's high-water
// mark of resident memory when "5" is written to its clear_refs, so the mark read after the work
// is the work's own peak (with what the process held before it).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quillo::bench {

// A line "Name:  N kB" of /proc/self/status, in MiB; 0 when there is none.
inline double status_mib(const char* name) {
    double kib = 0;
    if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        const std::size_t n = std::strlen(name);
        while (std::fgets(line, sizeof line, f))
            if (std::strncmp(line, name, n) == 0 && line[n] == ':') kib = std::atof(line + n + 1);
        std::fclose(f);
    }
    return kib / 1024;
}

struct PeakMemory {
    double before_mib = 0;  // resident when the work began
    double peak_mib = 0;    // the most resident while it ran; 0 where it cannot be read
};

template <class Work>
PeakMemory peak_memory_of(Work&& work) {
    PeakMemory m{status_mib("VmRSS"), 0};
    std::FILE* f = std::fopen("/proc/self/clear_refs", "w");
    if (!f) return m;
    const bool reset = std::fputs("5", f) >= 0;
    std::fclose(f);
    work();
    if (reset) m.peak_mib = status_mib("VmHWM");
    return m;
}

}  // namespace quillo::bench
