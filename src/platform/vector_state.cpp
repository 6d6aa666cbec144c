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

// The CPU's answers (present and enabled by the system), asked once.
struct CpuFeatures {
    bool avx = false;
    bool avx2 = false;
};

const CpuFeatures& cpuFeatures() {
    static const CpuFeatures features = [] {
        __builtin_cpu_init();
        return CpuFeatures{__builtin_cpu_supports("avx") != 0, __builtin_cpu_supports("avx2") != 0};
    }();
    return features;
}

} // namespace

void settleVectorState() {
    if (cpuFeatures().avx) {
        zeroUpperHalves();
    }
}

bool cpuHasAvx2() {
    return cpuFeatures().avx2;
}

#else

void settleVectorState() {}

bool cpuHasAvx2() {
    return false;
}

#endif

} // namespace tf
