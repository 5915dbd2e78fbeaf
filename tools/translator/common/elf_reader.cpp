/*
 * Turns an ELF file read into memory into lists of sections and symbols. read_elf checks the
 * header, collects the section headers as RawSection records, copies out the sections, and last
 * walks the symbol tables, whose names come from the string table they link to. Fields and names
 * are read through Reader, whose ok flag stays false after a read out of bounds, so the loops stop
 * and the call fails.
 */
#include "elf_reader.h"

#include <cstdio>
#include <cstring>

#include "text_util.h"

namespace tools {

namespace {

constexpr uint32_t SHT_PROGBITS = 1;
constexpr uint32_t SHT_SYMTAB = 2;

// Bounds-checked big-endian access. A failed read gives zero or an empty string and clears ok,
// which nothing sets back, so a caller can read several fields and test once.
struct Reader {
    const std::vector<uint8_t>& data;
    bool ok = true;

    uint32_t u32(size_t at) {
        if (at + 4 > data.size()) {
            ok = false;
            return 0;
        }
        return static_cast<uint32_t>(data[at] << 24 | data[at + 1] << 16 | data[at + 2] << 8 |
                                     data[at + 3]);
    }
    uint16_t u16(size_t at) {
        if (at + 2 > data.size()) {
            ok = false;
            return 0;
        }
        return static_cast<uint16_t>(data[at] << 8 | data[at + 1]);
    }
    // Takes a NUL-terminated name at offset at of a string table. The length is capped at the
    // table's end: with size 10 and at 7, no more than 3 characters are taken even when no NUL
    // follows.
    std::string str(size_t table, uint32_t size, uint32_t at) {
        if (at >= size || table + size > data.size()) {
            ok = false;
            return {};
        }
        const char* begin = reinterpret_cast<const char*>(data.data() + table + at);
        return std::string(begin, strnlen(begin, size - at));
    }
};

struct RawSection {
    uint32_t name, type, flags, addr, offset, size, link, entsize;
};

}  // namespace

bool read_elf(const std::string& path, ElfFile& out) {
    std::vector<uint8_t> data;
    if (!read_binary(path, data)) return false;
    out = ElfFile{};
    // A 32-bit ELF header is 52 bytes long, so the fixed offsets read below lie inside the data.
    // Byte 4 is the class (1 is 32-bit) and byte 5 the byte order (2 is big-endian).
    if (data.size() < 52 || std::memcmp(data.data(), "\177ELF", 4) != 0 || data[4] != 1 ||
        data[5] != 2) {
        std::fprintf(stderr, "error: %s is not a 32-bit big-endian ELF file\n", path.c_str());
        return false;
    }
    Reader r{data};
    uint32_t shoff = r.u32(32);
    uint16_t shentsize = r.u16(46);
    uint16_t shnum = r.u16(48);
    uint16_t shstrndx = r.u16(50);
    std::vector<RawSection> raw(shnum);
    for (uint16_t i = 0; i < shnum && r.ok; ++i) {
        size_t at = shoff + static_cast<size_t>(i) * shentsize;
        raw[i] = RawSection{r.u32(at), r.u32(at + 4), r.u32(at + 8), r.u32(at + 12),
                            r.u32(at + 16), r.u32(at + 20), r.u32(at + 24), r.u32(at + 36)};
    }
    if (!r.ok || shstrndx >= shnum) {
        std::fprintf(stderr, "error: %s: damaged section table\n", path.c_str());
        return false;
    }
    const RawSection& names = raw[shstrndx];
    for (uint16_t i = 0; i < shnum && r.ok; ++i) {
        ElfSection s;
        s.name = i ? r.str(names.offset, names.size, raw[i].name) : std::string();
        s.address = raw[i].addr;
        s.flags = raw[i].flags;
        s.size = raw[i].size;
        s.has_bytes = raw[i].type == SHT_PROGBITS;
        if (s.has_bytes) {
            if (static_cast<size_t>(raw[i].offset) + raw[i].size > data.size()) {
                r.ok = false;
                break;
            }
            s.bytes.assign(data.begin() + raw[i].offset,
                           data.begin() + raw[i].offset + raw[i].size);
        }
        out.sections.push_back(std::move(s));
    }
    for (uint16_t i = 0; i < shnum && r.ok; ++i) {
        if (raw[i].type != SHT_SYMTAB || raw[i].entsize < 16 || raw[i].link >= shnum) continue;
        const RawSection& strings = raw[raw[i].link];
        // Starts 16 bytes in because the first entry of a symbol table is the reserved null
        // symbol.
        for (uint32_t at = raw[i].offset + 16; at + 16 <= raw[i].offset + raw[i].size;
             at += raw[i].entsize) {
            ElfSymbol sym;
            sym.name = r.str(strings.offset, strings.size, r.u32(at));
            sym.value = r.u32(at + 4);
            uint16_t shndx = r.u16(at + 14);
            // Index 0 means undefined, and reserved indexes such as $FFF1 (absolute) lie above an
            // ordinary section count; both become -1.
            sym.section = (shndx > 0 && shndx < shnum) ? shndx : -1;
            if (!sym.name.empty()) out.symbols.push_back(std::move(sym));
        }
    }
    if (!r.ok) {
        std::fprintf(stderr, "error: %s: damaged ELF file\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace tools
