#pragma once

// The release this program is, as its caption and its version block must
// show it. The tests that pin the caption and the version compare with
// these, and no other test depends on them: a new release changes them here,
// together with the version in CMakeLists.txt.
#define VELNORO_PINNED_CAPTION "Velnoro v 2.0"
#define VELNORO_PINNED_FILE_VERSION "2.0.0.53"
#define VELNORO_PINNED_PRODUCT_VERSION "2.0.0.0"
