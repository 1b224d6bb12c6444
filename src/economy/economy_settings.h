#pragma once
// Addresses a release of the game is configured with. All are empty as shipped: an empty address opens
// nothing and shows nothing.

namespace economy_settings {

// The customer-service mailbox the feedback form writes to.
inline constexpr const char* kSupportAddress = "";
// The game's page in the platform store, opened by the rate-it prompt.
inline constexpr const char* kStorePageAddress = "";
// Appended to the mailbox name the host hands the customer-service label ("@example.org").
inline constexpr const char* kMailSuffix = "";

}  // namespace economy_settings
