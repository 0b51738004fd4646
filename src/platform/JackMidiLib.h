#pragma once

// The few libjack functions our own JACK MIDI ports use, looked up at run
// time like the server probe does, so the editor still starts without JACK.

#if __has_include(<jack/jack.h>) && __has_include(<jack/midiport.h>) && __has_include(<jack/ringbuffer.h>)
#define VX_HAVE_JACK_HEADERS 1
#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

#define VX_JACK_FUNCTIONS(X)                                                                                 \
    X(client_open) X(client_close) X(get_client_name) X(activate) X(deactivate) X(set_process_callback)     \
    X(set_port_registration_callback) X(client_thread_id) X(port_register) X(port_unregister) X(port_name)  \
    X(port_by_name) X(port_by_id) X(port_is_mine) X(port_connected) X(port_get_buffer) X(connect)             \
    X(get_ports) X(free) X(midi_get_event_count) X(midi_event_get) X(midi_clear_buffer) X(midi_event_reserve) \
    X(ringbuffer_create) X(ringbuffer_free) X(ringbuffer_read_space) X(ringbuffer_write_space)                \
    X(ringbuffer_peek) X(ringbuffer_read) X(ringbuffer_read_advance) X(ringbuffer_write)

struct JackMidiLib {
#define VX_JACK_MEMBER(name) decltype(&::jack_##name) name = nullptr;
    VX_JACK_FUNCTIONS(VX_JACK_MEMBER)
#undef VX_JACK_MEMBER

    // Null when libjack (or one of these functions) is missing. Loaded once
    // and kept for the life of the program.
    static const JackMidiLib* get();
};
#endif
