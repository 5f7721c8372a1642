#pragma once
// Values of the build: the product's web host, addresses and version.

namespace ohm::BuildSettings {
// The web host of the tutorial pages; also the target of the reachability check.
inline constexpr const char* webHost = "ohmquill.example.org";
inline constexpr const char* homePage = "https://ohmquill.example.org";
inline constexpr const char* feedbackAddress = "feedback@ohmquill.example.org";
inline constexpr const char* version = OHM_VERSION;
inline constexpr const char* buildNumber = "1";
}  // namespace ohm::BuildSettings
