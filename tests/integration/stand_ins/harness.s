| Start-up harness: stands for the power-on sequence and memory clear, which need services
| of the system ROM that are not translated yet. It sets what sys_init_system_variables
| leaves behind and hands over to the state dispatch in start-up state 2, whose step enters
| the game with the request the system makes for an attract start.

        .section .at_C1FF00,"ax"
        move.w  #0x2700,%sr
        lea     (0x10F300).l,%a5
        move.w  (0x00C00400).l,(0x10FD82).l     | arcade_mode, region_code
        move.l  #0x0010FF00,(0x10FDBE).l        | message_list_end
        move.b  #2,(0x10FD81).l                 | sys_state
        jmp     (0x00C11142).l                  | sys_dispatch_state
