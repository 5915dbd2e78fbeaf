| actor_recover_to_neutral clears the reaction bytes and hands the actor back to fighter code;
| actor_reset_direction_bytes clears +128 and sets +129 to $FF unless +128 is 6 or 8. Between
| them the two longs of actor_recoil_action_lists (banked addresses of the recoil action lists).

        .section .at_0607F4,"ax"
at_0607F4:                                      | actor_recover_to_neutral
        clr.b   175(%a4)
        clr.b   140(%a4)
        clr.b   236(%a4)
at_060800:
        clr.w   230(%a4)
at_060804:
        andi.b  #0x3f,206(%a4)
at_06080A:
        move.b  #0,133(%a4)
at_060810:
        jmp     0x31d1a.l                       | fighter_reset_request_state
at_060816:                                      | actor_recoil_action_lists
        .long   0x002c00a0
        .long   0x002c0340
at_06081E:                                      | actor_reset_direction_bytes
        cmpi.b  #6,128(%a4)
at_060824:
        bne.s   at_06082A
at_060826:
        rts
at_060828:
        nop
at_06082A:
        cmpi.b  #8,128(%a4)
at_060830:
        bne.s   at_060834
at_060832:
        rts
at_060834:
        move.b  #0,128(%a4)
at_06083A:
        move.b  #0xff,129(%a4)
at_060840:
        rts
|@ words 0607F4 422C 00AF 422C 008C 422C 00EC 426C 00E6 022C 003F 00CE 197C 0000 0085 4EF9 0003 1D1A
|@ words 060816 002C 00A0 002C 0340
|@ words 06081E 0C2C 0006 0080 6604 4E75
|@ words 06082A 0C2C 0008 0080 6602 4E75
|@ cycles 060828 4
|@ chosen 060828 2 : the 4-cycle instruction that changes no register or memory is a NOP
|@ cycles 060834 16
|@ chosen 060836 1 ignored : the byte move's unused immediate high byte
|@ words 06083A 197C 00FF 0081 4E75
|@ inside 06080C 06080A
|@ decode 06080C "ORI.B #$85,D0"
|@ inside 06080E 06080A
|@ decode 06080E "ORI.L #$4EF90003,D5"
|@ decode 060814 "MOVE.B (A2)+,-(A6)"
|@ inside 060812 060810
|@ decode 060812 "ORI.B #$1A,D3"
|@ decode 060816 "ORI.B #$A0,$2C(A4)"
|@ decode 06081C "BCHG D1,D0"

|@ chosen 060806 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06082C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06083C 1 ignored : the unused high byte of the byte immediate word
