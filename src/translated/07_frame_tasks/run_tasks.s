| run_tasks: one scheduler pass over the active task list, and the three handlers that only
| return. The walk is cut into blocks at every call and at the two loop heads.

        .section .at_0011BC,"ax"
at_0011BC:                                      | run_tasks
        jsr     0x1372.w                        | remove_requested_tasks
|@ words 0011BC 4EB8 1372
|@ cycles 0011BC 18
at_0011C0:
        lea     -0x7f00(%a5),%a4                | task_list_head
|@ words 0011C0 49ED 8100
|@ cycles 0011C0 8
at_0011C4:
        move.w  8(%a4),%d0
        andi.w  #0xf000,%d0
|@ words 0011C4 302C 0008 0240 F000
|@ cycles 0011C4 12
|@ cycles 0011C8 8
at_0011CC:                                      | a new band starts
        move.w  %d0,-0x2944(%a5)                | task_current_band
        clr.w   -0x2942(%a5)                    | task_band_skip
        move.w  0x10418a.l,%d1                  | task_paused_bands
|@ words 0011CC 3B40 D6BC 426D D6BE 3239 0010 418A
|@ cycles 0011CC 12
|@ cycles 0011D0 16
|@ cycles 0011D4 16
at_0011DA:
        beq.w   at_0011F4
|@ words 0011DA 6700 0018
|@ cycles 0011DA 10 t
|@ cycles 0011DA 12 n
|@ inside 0011DC 0011DA
|@ decode 0011DC "ORI.B #$58,(A0)+" 16
at_0011DE:
        rol.w   #4,%d0
|@ words 0011DE E958
|@ cycles 0011DE 14
at_0011E0:
        btst    %d0,%d1
|@ words 0011E0 0101
|@ cycles 0011E0 6
        beq.w   at_0011EC
        move.w  #0xffff,-0x2942(%a5)
|@ words 0011E2 6700 0008 3B7C FFFF D6BE
|@ cycles 0011E6 16
at_0011EC:                                      | the next block of the same band
        move.w  -0x2942(%a5),%d0
        bne.w   at_0011F8
|@ words 0011EC 302D D6BE 6600 0006
|@ cycles 0011EC 12
at_0011F4:
        movea.l (%a4),%a0
        jsr     (%a0)
|@ words 0011F4 2054 4E90
|@ cycles 0011F4 12
|@ cycles 0011F6 16
at_0011F8:                                      | run_tasks_next
        moveq   #0,%d0
at_0011FA:
        move.w  4(%a4),%d0
        cmpi.w  #0xffff,%d0
|@ words 0011F8 7000 302C 0004 0C40 FFFF
|@ cycles 0011F8 4
|@ cycles 0011FA 12
|@ cycles 0011FE 8
at_001202:
        beq.w   at_001222
|@ words 001202 6700 001E
|@ inside 001204 001202
|@ decode 001204 "ORI.B #$F9,(A6)+" 16
|@ decode 001208 "ORI.B #$00,(A0)" 16
at_001206:
        lea     0x100000.l,%a4
|@ words 001206 49F9 0010 0000
|@ cycles 001206 12
|@ inside 00120A 001206
|@ decode 00120A "ORI.B #$C0,D0" 8
at_00120C:
        adda.w  %d0,%a4
|@ words 00120C D8C0
|@ cycles 00120C 8
at_00120E:
        move.w  8(%a4),%d0
at_001212:
        andi.w  #0xf000,%d0
at_001216:
        cmp.w   -0x2944(%a5),%d0
|@ words 00120E 302C 0008 0240 F000 B06D D6BC
|@ cycles 00120E 12
|@ cycles 001212 8
|@ cycles 001216 12
|@ inside 001218 001216
|@ decode 001218 "ADD.L #$6700FFD0,D3" 16
at_00121A:
        beq.w   at_0011EC
at_00121E:
        bra.w   at_0011CC
|@ words 00121A 6700 FFD0 6000 FFAC
|@ cycles 00121E 10
at_001222:
        jsr     0x122e.w                        | commit_pending_task_handlers
|@ words 001222 4EB8 122E
|@ cycles 001222 18
at_001226:
        rts
|@ words 001226 4E75
|@ cycles 001226 16
at_001228:                                      | task_head_handler
        rts
at_00122A:                                      | task_tail_handler
        rts
at_00122C:                                      | task_null_handler
        rts
|@ words 001228 4E75 4E75 4E75

| Paths of one pass, from each step to where it ends.
|@ path 0011BC to exit = 18 1
|@ path 0011C0 to 0011CC = 28 3
|@ path 0011C4 to 0011CC = 20 2
|@ path 0011CC t to exit = 82 6
|@ path 0011CC n t to 0011EC = 86 7
|@ path 0011CC n n to 0011EC = 104 8
|@ path 0011EC n to exit = 52 4
|@ path 0011EC t to 0011F8 = 22 2
|@ path 0011F8 t to exit = 52 5
|@ path 0011F8 n t to 0011EC = 98 10
|@ path 0011F8 n n to 0011CC = 110 11
|@ path 001226 to exit = 16 1
|@ path 001228 to exit = 16 1
