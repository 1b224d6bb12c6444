#pragma once
// Addresses and the store key a release of the game is configured with. All are empty as shipped: an
// empty address opens nothing and shows nothing, and with no key the purchase bridge checks nothing.

namespace economy_settings {

// The customer-service mailbox the feedback form writes to.
inline constexpr const char* kSupportAddress = "";
// The game's page in the platform store, opened by the rate-it prompt.
inline constexpr const char* kStorePageAddress = "";
// The platform store's public key that the purchase bridge checks purchases with (Base64).
inline constexpr const char* kStorePublicKey = "";
// Appended to the mailbox name the host hands the customer-service label ("@example.org").
inline constexpr const char* kMailSuffix = "";

}  // namespace economy_settings
