// Reader for the 32-bit big-endian ELF files that the 68000 assembler and linker write: the
// sections (name, address, bytes) and the symbols (name, value).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

struct ElfSection {
    std::string name;
    uint32_t address;
    uint32_t flags;           // SHF_* bits
    uint32_t size;
    bool has_bytes;           // PROGBITS (NOBITS sections occupy no file bytes)
    std::vector<uint8_t> bytes;
};

struct ElfSymbol {
    std::string name;
    uint32_t value;
    int section;  // index into ElfFile::sections, or -1 for absolute/undefined
};

struct ElfFile {
    std::vector<ElfSection> sections;  // index 0 is the null section
    std::vector<ElfSymbol> symbols;
};

constexpr uint32_t ELF_SECTION_ALLOC = 0x2;

// Reads an ELF file; false with a message naming the file when it is not a readable
// 32-bit big-endian ELF file.
bool read_elf(const std::string& path, ElfFile& out);

}  // namespace tools
