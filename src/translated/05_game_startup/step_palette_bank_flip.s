| step_palette_bank_flip: once per main-loop pass. Game code asks for a number of flip cycles
| in palette_flip_count; each pass then switches palette_bank_select between bank 0 (bit 4)
| and bank 1 (0) and sets bit 7, which makes the frame work latch the bank at the next vertical
| blank (and clear bit 7 again). A negative count holds the current bank. The palette-slot
| update runs on the passes with no flip in progress and on those that complete a cycle.
|
|   palette_flip_count      -$2948(A5) = $1056B8   byte, signed
|   palette_bank_select     -$2947(A5) = $1056B9   byte
|   palette_update_counter  -$3E6C(A5) = $104194   word: +1 per slot update

        .section .at_009D44,"ax"
at_009D44:                                      | step_palette_bank_flip
        tst.b   -0x2948(%a5)                    | palette_flip_count
        bne.w   at_009D66
|@ words 009D44 4A2D D6B8 6600 001C
|@ decode 009D44 "TST.B -$2948(A5)"
|@ decode 009D48 "BNE.W $009D66"
at_009D4C:                                      | no flip in progress
        tst.b   -0x2947(%a5)                    | palette_bank_select
        beq.w   at_009D5A
        move.b  #0x80,-0x2947(%a5)              | latch bank 1
|@ words 009D4C 4A2D D6B9 6700 0008 1B7C 0080 D6B9
|@ decode 009D50 "BEQ.W $009D5A"
|@ decode 009D54 "MOVE.B #$80,-$2947(A5)"
at_009D5A:
        jsr     0x72fbe.l                       | update_palette_slots
at_009D60:
        addq.w  #1,-0x3e6c(%a5)                 | palette_update_counter
at_009D64:
        rts
|@ words 009D5A 4EB9 0007 2FBE 526D C194 4E75
|@ decode 009D5A "JSR $72FBE.L"
|@ decode 009D60 "ADDQ.W #1,-$3E6C(A5)"
|@ inside 009D62 009D60
|@ decode 009D62 "AND.L D0,(A4)"
at_009D66:
        bmi.w   at_009D82                       | negative: hold the bank
at_009D6A:
        eori.b  #0x10,-0x2947(%a5)              | the other bank
at_009D70:
        bne.w   at_009D82
at_009D74:                                      | back at bank 1: one cycle done
        subq.b  #1,-0x2948(%a5)
at_009D78:
        jsr     0x72fbe.l                       | update_palette_slots
|@ words 009D66 6B00 001A 0A2D 0010 D6B9 6600 0010 532D D6B8 4EB9 0007 2FBE
|@ decode 009D66 "BMI.W $009D82"
|@ decode 009D6A "EORI.B #$10,-$2947(A5)"
|@ decode 009D70 "BNE.W $009D82"
|@ decode 009D74 "SUBQ.B #1,-$2948(A5)"
|@ decode 009D78 "JSR $72FBE.L"
at_009D7E:
        addq.w  #1,-0x3e6c(%a5)
at_009D82:                                      | palette_bank_flip_end: ask for the latch
        ori.b   #0x80,-0x2947(%a5)
at_009D88:
        rts
|@ words 009D7E 526D C194 002D 0080 D6B9 4E75
|@ decode 009D82 "ORI.B #$80,-$2947(A5)"

|@ path 009D44 n t to exit = 66 5               | no flip, select 0: no latch request
|@ path 009D44 n n to exit = 84 6               | no flip, a bank was selected: latch bank 1
|@ path 009D60 to exit = 32 2
|@ path 009D44 t t to exit = 68 5               | held
|@ path 009D44 t n t to exit = 100 7            | flipped, cycle still running
|@ path 009D44 t n n to exit = 102 7            | back at bank 1
|@ path 009D7E to exit = 52 3
|@ path 009D82 to exit = 36 2
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 009D56 1 ignored : the unused high byte of the byte immediate word
|@ chosen 009D6C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 009D84 1 ignored : the unused high byte of the byte immediate word
