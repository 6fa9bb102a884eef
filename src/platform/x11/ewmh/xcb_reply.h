#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace x11 {

// xcb hands out replies, errors and events as malloc'd blocks the caller frees.
struct FreeWithFree {
    void operator()(void* block) const noexcept { std::free(block); }
};

template <class T>
using Reply = std::unique_ptr<T, FreeWithFree>;

using Event = Reply<xcb_generic_event_t>;
using Error = Reply<xcb_generic_error_t>;

}  // namespace x11
