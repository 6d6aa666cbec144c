#include "platform/vector_state.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace tf {

#if defined(__x86_64__) && defined(__GNUC__)

namespace {

// Built for AVX on its own, so that the rest of the program stays plain
// x86-64; only ever called after the CPU check below.
__attribute__((target("avx"), noinline)) void zeroUpperHalves() {
    _mm256_zeroupper();
}

// The CPU's answer (AVX present and enabled by the system), asked once.
bool hasAvx() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx") != 0;
    }();
    return has;
}

} // namespace

void settleVectorState() {
    if (hasAvx()) {
        zeroUpperHalves();
    }
}

bool cpuHasAvx2() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}

#else

void settleVectorState() {}

bool cpuHasAvx2() {
    return false;
}

#endif

} // namespace tf
