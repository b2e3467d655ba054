#pragma once

namespace zemko {

/// Provides the port of every sign-in provider. Each asks through the TestAccountSheet, and Apple's
/// two work only while the app behaves as an Apple phone.
void ProvideTestProviders();

} // namespace zemko
