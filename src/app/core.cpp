// The core library only gathers the subsystem libraries.
