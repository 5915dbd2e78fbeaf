// Linked with every object of the core and of the interpreter and nothing else (see
// src/CMakeLists.txt): the processor's memory is all the core may take from the machine, so this
// file defines what core/memory.h declares and no more. A call from core into any other part of
// the machine, or up into the host, is an undefined reference here.
#include "core/memory.h"

PageTables page_tables;
uint32_t rom2_bank_offset;

uint8_t bus_read8(uint32_t) { return 0xFF; }
uint16_t bus_read16(uint32_t) { return 0xFFFF; }
void bus_write8(uint32_t, uint8_t) {}
void bus_write16(uint32_t, uint16_t) {}
uint16_t bus_peek16(uint32_t) { return 0xFFFF; }
void access_log_begin() {}
size_t access_log_end(const AccessLogEntry** log) {
    *log = nullptr;
    return 0;
}

int main() { return 0; }
