#pragma once
// Keeps what assistive technology hears in step with what the user did:
// - one focus event per key press: a button that takes the focus only to act on its access
//   key (so that the field being left reads its input) is not announced on the way; it is
//   announced afterwards only when the focus stays on it;
// - a field's own changes on entry (it empties itself, selects its text) are not sent
//   before the news that it has the focus: a screen reader that hears of text changes
//   first takes the field as already announced, and stays silent;
// - a label's new caption is sent as a change of its text (and of a value's description),
//   not only of its name.

namespace vcl {

// Installs once on the application object (done by InstallAccessibility).
void InstallAccessibleEvents();

} // namespace vcl
