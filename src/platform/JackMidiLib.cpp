/*
 * On the first get, libjack is opened with dlopen and each table pointer is looked up as "jack_"
 * plus its name; if the library or any one function is missing, get returns null for good, as it
 * always does on other platforms.
 */
#include "platform/JackMidiLib.h"

#if defined(VX_HAVE_JACK_HEADERS) && (defined(__linux__) || defined(__APPLE__))
#include <dlfcn.h>

const JackMidiLib* JackMidiLib::get()
{
    static const JackMidiLib* lib = []() -> const JackMidiLib* {
        void* handle = dlopen("libjack.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (!handle)
            return nullptr;
        static JackMidiLib table;
        bool complete = true;
#define VX_JACK_LOOKUP(name)                                                                         \
    table.name = reinterpret_cast<decltype(table.name)>(dlsym(handle, "jack_" #name));               \
    complete = complete && table.name;
        VX_JACK_FUNCTIONS(VX_JACK_LOOKUP)
#undef VX_JACK_LOOKUP
        return complete ? &table : nullptr;
    }();
    return lib;
}
#elif defined(VX_HAVE_JACK_HEADERS)
const JackMidiLib* JackMidiLib::get()
{
    return nullptr;
}
#endif
