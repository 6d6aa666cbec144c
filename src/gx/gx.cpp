// The player-drawing library; filled by the rendering work.
namespace tf::gx {
int libraryVersion() { return 1; }
} // namespace tf::gx
