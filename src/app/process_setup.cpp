#include "app/process_setup.h"

#include <csignal>

namespace tf {

void ignoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace tf
