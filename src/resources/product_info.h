#pragma once
// The product's own addresses and version, used by the banner of a new drawing,
// the Help menu, the About box and the web export.

namespace tf::product {

inline constexpr const char* kTitle = "Tactiform";
inline constexpr const char* kWebAddress = "www.tactiform.example";
inline constexpr const char* kMailAddress = "sales@tactiform.example";
inline constexpr int kVersionMajor = 3;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;

} // namespace tf::product
