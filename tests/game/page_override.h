// One 64 KB page of the bus served by test memory for the life of the object, then given back.
// Reads and writes may use different buffers: memory that drops its writes and reads back a
// fixed image, or a page whose writes a test inspects while reads still reach the device.
#pragma once

#include <cstdint>

#include "machine/bus.h"

class PageOverride {
public:
    // A null buffer leaves that direction with the device (the slow path).
    PageOverride(uint32_t page, uint8_t* read, uint8_t* write)
        : page_(page), saved_read_(read_pages[page]), saved_write_(write_pages[page]) {
        read_pages[page] = read;
        write_pages[page] = write;
    }
    ~PageOverride() {
        read_pages[page_] = saved_read_;
        write_pages[page_] = saved_write_;
    }
    PageOverride(const PageOverride&) = delete;
    PageOverride& operator=(const PageOverride&) = delete;

private:
    uint32_t page_;
    uint8_t* saved_read_;
    uint8_t* saved_write_;
};
