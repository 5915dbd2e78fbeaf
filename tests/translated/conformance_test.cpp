// Every translated routine (of the game, or of the instruction corpus), from every entry, agrees
// with the interpreter on at least eight seeded random states: registers, flags, PC, accesses
// with their values, cycles and instruction counts. A build from a user's ROM files runs every
// routine, those kept on the ROM's words or written by hand too (the behaviour tests that
// otherwise cover them are about the reconstruction's bytes and are left out of such a build).
// The default build runs the vector words' routines as well: the conformance bus shows the
// system's vectors, whose words they run on the ROM's words, as the interpreter does.
#include <gtest/gtest.h>

#include <string>

#include "conformance.h"
#include "routine_index.h"

namespace {

#ifndef MG_CONFORMANCE_SEEDS
#define MG_CONFORMANCE_SEEDS 12
#endif
constexpr int SEEDS_PER_ENTRY = MG_CONFORMANCE_SEEDS;

class Conformance : public ::testing::TestWithParam<size_t> {
protected:
    static void SetUpTestSuite() {
        std::string message;
        images_ok = load_conformance_images(MG_CONFORMANCE_PROG_IMAGE, MG_CONFORMANCE_SYS_IMAGE, images,
                                            message);
        load_message = message;
    }
    static ConformanceImages images;
    static bool images_ok;
    static std::string load_message;
};

ConformanceImages Conformance::images;
bool Conformance::images_ok = false;
std::string Conformance::load_message;

uint64_t name_hash(const char* name) {
    uint64_t h = 1469598103934665603ull;
    for (const char* p = name; *p; ++p) h = (h ^ static_cast<unsigned char>(*p)) * 1099511628211ull;
    return h;
}

#ifndef MG_CONFORMANCE_EVERY_ROUTINE
// The routines of the vector words, entered where the system's vectors are shown.
bool enters_the_vector_page(const TranslatedRoutine& routine) {
    for (uint32_t e = 0; e < routine.entry_count; ++e)
        if (routine.entries[e] >= 0x80) return false;
    return true;
}
#endif

TEST_P(Conformance, MatchesTheInterpreterFromEveryEntry) {
    ASSERT_TRUE(images_ok) << load_message;
    const TranslatedRoutine& routine = translated_routines[GetParam()];
#ifndef MG_CONFORMANCE_EVERY_ROUTINE
    if (routine.handwritten && !enters_the_vector_page(routine))
        GTEST_SKIP() << routine.name << " has no translated bytes (written by hand or run on the ROM's words): "
                     << "a hand-written routine is run by its subsystem's behaviour tests; the ROM's words run "
                     << "in the ROM words runner, whose own tests (DataWords0CFE.RomWords*) run the loaded ROM's "
                     << "words";
#endif
    setup_conformance_bus(images);
    for (uint32_t e = 0; e < routine.entry_count; ++e) {
        uint32_t entry = routine.entries[e];
        int differences = 0;
        for (int k = 0; k < SEEDS_PER_ENTRY; ++k) {
            uint64_t seed = mix_seed(name_hash(routine.name) ^ (uint64_t{entry} << 8) ^ static_cast<uint64_t>(k));
            CaseState state;
            make_case_state(seed, entry, state);
            CaseOutcome outcome = run_conformance_case(routine, state);
            if (!outcome.same && ++differences <= 3) {
                char where[96];
                std::snprintf(where, sizeof where, "%s entered at $%06X, seed %016llX", routine.name, entry,
                              static_cast<unsigned long long>(seed));
                ADD_FAILURE() << where << ": " << outcome.difference;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Routines, Conformance, ::testing::Range<size_t>(0, translated_routine_count),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return std::string(translated_routines[info.param].name);
                         });

}  // namespace
