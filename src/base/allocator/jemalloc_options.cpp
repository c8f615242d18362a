// Options read by jemalloc when the program starts, before its first allocation.
//
// Building the recognition tables and checking records touch tens of megabytes of fresh memory
// within a fraction of a second. On virtual machines every first touch of a 4 KB page is an
// expensive trap into the hypervisor, and with several workers those faults also serialise on the
// process's address space: asking for transparent huge pages turns 512 such faults into one.
// Where the system has huge pages off, or on for everything anyway, the option changes nothing.
//
// One arena for all threads: each thread still allocates from a cache of its own, while records
// made on a worker and released on the calling thread go back where they came from, and the
// tables built by short-lived threads share the huge pages of the rest.
extern "C" {
extern const char* malloc_conf;
const char* malloc_conf = "thp:always,metadata_thp:always,narenas:1";
}
